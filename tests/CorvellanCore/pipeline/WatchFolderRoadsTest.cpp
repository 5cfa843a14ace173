#include "WatchTesting.h"

#include "support/TestPdf.h"

#include <QProcessEnvironment>

#include <sys/stat.h>
#include <unistd.h>

using TestEnvironment::readFile;
using TestEnvironment::writeFile;

namespace {

int linesWith(const QStringList& lines, const QString& text) { return int(lines.count(text)); }

TEST_F(WatchTest, AScanWithoutTextIsRecognisedOnceAndNeverAgain)
{
    watch(watched());
    QImage blank(1240, 1754, QImage::Format_RGB32);
    blank.fill(Qt::white);
    TestPdf::ScanPage page;
    page.image = blank;
    const QByteArray scan = TestPdf::scanPdf({ page });
    ASSERT_TRUE(writeFile(dir.filePath("staged.pdf"), scan));
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("staged.pdf")).constData(),
                       QFile::encodeName(watched() + "/blank.pdf").constData()), 0);
    ASSERT_TRUE(waitFor([&] { return logged("PDF contains no recognizable text – file left unchanged."); }, 120000));
    // The searchable copy took the scan's place under a new identity; later looks leave it.
    for (int i = 0; i < 3; ++i) {
        pause(2 * monitor->timing().stabilityMs);
        settle(1);
    }
    EXPECT_TRUE(processor->isIdle());
    EXPECT_EQ(linesWith(messages(), "No searchable text found – OCR started (Vision) …"), 1);
    EXPECT_EQ(processor->totalCount(), 1);
    EXPECT_EQ(namingCalls(), 0);
    EXPECT_TRUE(QFile::exists(watched() + "/blank.pdf"));
}

// As an unprivileged user (a child of this test started with setpriv when the suite runs as root):
// a file nobody may read and a folder nobody may write are reported by the pipeline once each and
// left as they are.
TEST_F(WatchTest, UnreadableFilesAndReadOnlyFoldersAsAnUnprivilegedUser)
{
    if (::geteuid() == 0) {
        QM_REQUIRE_PROGRAM("setpriv");
        const QString self = QCoreApplication::applicationFilePath();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString filter = QStringLiteral("%1.%2").arg(info->test_suite_name(), info->name());
        qputenv("QM_UNPRIVILEGED_CHILD", "1");
        const TestEnvironment::ProcessResult child = TestEnvironment::run(
            "setpriv", { "--reuid=65534", "--regid=65534", "--clear-groups", "--", self, "--gtest_filter=" + filter },
            {}, 120000);
        qunsetenv("QM_UNPRIVILEGED_CHILD");
        if (child.standardOutput.contains("[  SKIPPED ]") || child.exitCode == 126 || child.exitCode == 127)
            GTEST_SKIP() << "the unprivileged user cannot run the tests here";
        EXPECT_TRUE(child.ok()) << child.standardOutput.toStdString() << child.standardError.toStdString();
        EXPECT_TRUE(child.standardOutput.contains("[  PASSED  ] 1 test")) << child.standardOutput.toStdString();
        return;
    }
    watch(watched(), true);
    const QString locked = watched() + "/locked.txt";
    ASSERT_TRUE(writeFile(locked, "ID:locked"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    QDir().mkpath(watched() + "/ro");
    ASSERT_TRUE(writeFile(watched() + "/ro/doc.txt", "ID:readonly"));
    ASSERT_EQ(::chmod(QFile::encodeName(watched() + "/ro").constData(), 0555), 0);

    // The two may come in one batch or in two.
    ASSERT_TRUE(waitFor([&] {
        return logged("Error with locked.txt: Permission denied") && logged("Error with doc.txt: Permission denied")
            && processor->isIdle();
    })) << messages().join('\n').toStdString();
    for (int i = 0; i < 3; ++i) {
        pause(2 * monitor->timing().stabilityMs);
        settle(1);
    }
    const QStringList lines = messages();
    EXPECT_EQ(linesWith(lines, "File detected: locked.txt"), 1);
    EXPECT_EQ(linesWith(lines, "File detected: doc.txt"), 1);
    EXPECT_EQ(linesWith(lines, "Error with locked.txt: Permission denied"), 1);
    EXPECT_EQ(namingCalls(), 1);
    EXPECT_TRUE(logged("Renaming failed (Permission denied) – requesting folder access …"));
    EXPECT_TRUE(QFile::exists(watched() + "/ro/doc.txt"));
    ::chmod(QFile::encodeName(watched() + "/ro").constData(), 0755);
    ::chmod(QFile::encodeName(locked).constData(), 0644);
    expectNothingLost({ "ID:locked", "ID:readonly" });
}

} // namespace
