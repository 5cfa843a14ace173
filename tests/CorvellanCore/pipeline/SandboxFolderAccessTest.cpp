#include "PipelineTesting.h"

#include "fields/SidecarWriter.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FolderBookmark.h"
#include "pipeline/SandboxFolderAccess.h"
#include "platform/SafeFiles.h"

#include <QThread>

#include <thread>

using TestEnvironment::writeFile;

namespace {

class FolderAccessTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        defaults = std::make_unique<UserDefaults>(settingsDir.filePath("defaults.json"));
        access = std::make_unique<SandboxFolderAccess>(*log, *defaults);
        SandboxFolderAccess::folderPanel.set([this](const QString& folder, const QString& message, const QString& confirm) {
            panels.append(folder);
            panelMessage = message;
            panelConfirm = confirm;
            EXPECT_EQ(QThread::currentThread(), qApp->thread());
            return answer;
        });
    }
    void TearDown() override
    {
        SandboxFolderAccess::folderPanel.reset();
        FileProcessor::folderAccessRequest.reset();
        SidecarWriter::writeAccessRequest.reset();
        PipelineTest::TearDown();
    }
    QStringList saved() const
    {
        return defaults->dictionary(SandboxFolderAccess::bookmarksKey).value_or(QVariantMap()).keys();
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<SandboxFolderAccess> access;
    QStringList panels;
    QString panelMessage, panelConfirm;
    std::optional<QString> answer;
};

TEST_F(FolderAccessTest, AsksOnceRemembersTheGrantAndUsesItInTheNextRun)
{
    QDir().mkpath(path("inbox"));
    // Cancelled: false, the line, nothing remembered, so the next call asks again.
    EXPECT_FALSE(access->ensureWriteAccess(path("inbox")));
    EXPECT_TRUE(logged("Access to folder \"inbox\" required – showing picker dialog …"));
    EXPECT_TRUE(logged("Folder access for \"inbox\" was denied or cancelled."));
    EXPECT_EQ(panelConfirm, "Allow Access");
    EXPECT_TRUE(panelMessage.endsWith(" needs write access to this folder to rename the file. Please confirm with \"Open\"."));
    EXPECT_TRUE(saved().isEmpty());

    answer = path("inbox");
    EXPECT_TRUE(access->ensureWriteAccess(path("inbox/./")));
    EXPECT_EQ(panels, (QStringList { path("inbox"), path("inbox") }));
    EXPECT_TRUE(logged("Access to \"inbox\" granted and saved for future runs."));
    EXPECT_EQ(saved(), QStringList { path("inbox") });

    // Same process, same folder spelled otherwise: no panel, no line.
    const qsizetype lines = log->entries().size();
    EXPECT_TRUE(access->ensureWriteAccess(path("inbox/sub/..")));
    EXPECT_EQ(messages().size(), lines);
    EXPECT_EQ(panels.size(), 2);

    // The next run uses the saved grant.
    SandboxFolderAccess nextRun(*log, *defaults);
    EXPECT_TRUE(nextRun.ensureWriteAccess(path("inbox")));
    EXPECT_TRUE(logged("Used saved folder access for \"inbox\"."));
    EXPECT_EQ(panels.size(), 2);

    // A folder deleted and made again is a stale grant that still resolves: used, not rewritten.
    const QVariantMap before = defaults->dictionary(SandboxFolderAccess::bookmarksKey).value();
    ASSERT_TRUE(QDir(path("inbox")).removeRecursively());
    QDir().mkpath(path("inbox"));
    ASSERT_TRUE(FolderBookmark::resolve(before.value(path("inbox")).toByteArray())->stale);
    SandboxFolderAccess third(*log, *defaults);
    EXPECT_TRUE(third.ensureWriteAccess(path("inbox")));
    EXPECT_EQ(defaults->dictionary(SandboxFolderAccess::bookmarksKey).value(), before);

    // A deleted folder does not resolve: the panel is shown.
    ASSERT_TRUE(QDir(path("inbox")).removeRecursively());
    answer.reset();
    SandboxFolderAccess fourth(*log, *defaults);
    EXPECT_FALSE(fourth.ensureWriteAccess(path("inbox")));
    EXPECT_EQ(panels.size(), 3);
}

TEST_F(FolderAccessTest, AnotherConfirmedFolderAndForeignStoredValues)
{
    QDir().mkpath(path("a/b"));
    // Something else under the key counts as no grants and is replaced by the next grant.
    defaults->setValue(SandboxFolderAccess::bookmarksKey, QStringLiteral("junk"));
    answer = path("a");
    EXPECT_TRUE(access->ensureWriteAccess(path("a/b")));
    EXPECT_EQ(saved(), QStringList { path("a/b") });
    // The grant stands for the requested folder; it is the confirmed folder's bookmark.
    const QByteArray data = defaults->dictionary(SandboxFolderAccess::bookmarksKey)->value(path("a/b")).toByteArray();
    EXPECT_EQ(FolderBookmark::resolve(data)->path, path("a"));

    // A confirmed folder that does not exist cannot be activated.
    answer = path("missing");
    EXPECT_FALSE(access->ensureWriteAccess(path("a")));
    EXPECT_TRUE(logged("Access to \"missing\" could not be activated."));
}

TEST_F(FolderAccessTest, RenameAndSidecarWritesFromTheWorkerAskThroughIt)
{
    access->installAsAccessRequest();
    answer = dir.path();
    ASSERT_TRUE(writeFile(path("a.txt"), "1"));
    // The first rename and the first sidecar write are refused; the retry after the grant works.
    auto refusedRename = std::make_shared<bool>(false);
    FileFaults::Scope scope([refusedRename](FileFaults::Step step, const QString&) {
        if (step == FileFaults::Step::RenameNoReplace && !*refusedRename) {
            *refusedRename = true;
            return EACCES;
        }
        return 0;
    });
    QString renamed;
    std::thread worker([&] { renamed = processor->rename(path("a.txt"), "b.txt"); });
    EXPECT_TRUE(waitFor([&] { return !renamed.isEmpty(); }, 10000));
    worker.join();
    EXPECT_EQ(renamed, path("b.txt"));
    EXPECT_EQ(panels, QStringList { dir.path() });
    // The sidecar writer's question is answered from the remembered grant.
    bool granted = false;
    std::thread second([&] { granted = (*SidecarWriter::writeAccessRequest.get())(dir.path()); });
    EXPECT_TRUE(waitFor([&] { return granted; }, 10000));
    second.join();
    EXPECT_EQ(panels.size(), 1);
}

} // namespace
