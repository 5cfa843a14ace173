/*
 * Tests the shell from drop zone to process exit: the processing view, the menus, the rules for
 * quitting, the hand-over between two starts and the desktop entry. Most tests build a Fixture,
 * push states into its fake pipeline or settings and read the widgets back by object name. What
 * cannot be observed inside one process, such as a real exit or a kill, runs in a child:
 * startChild() launches this same executable with a filter and QM_SHELL_CHILD, and the child tests
 * skip themselves when that variable does not name their mode. Parent and child talk through lines
 * on standard output and files under a shared root folder.
 */
#include "FakePipeline.h"
#include "FakeWatch.h"

#include "Quillmark/BuildConfiguration.h"
#include "Quillmark/MLXClient.h"
#include "Quillmark/shell/DropZone.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/ProcessingView.h"
#include "Quillmark/shell/QuillmarkApp.h"
#include "Quillmark/shell/ShellPorts.h"
#include "Quillmark/shell/SingleInstance.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "widgets/Seams.h"
#include "Quillmark/ui/Werbung.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/Eventually.h"
#include "support/FakeSecretBackend.h"
#include "support/RecordingUrlOpener.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace {

// The order of the members matters: the settings and the log take their paths from the folder, so
// it has to be built first, and being first it is also removed last, after both have let go of
// their files.
struct Fixture {
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("defaults.json")) };
    LogManager log { dir.filePath(QStringLiteral("logs")) };
    FakePipeline pipeline;
};

// Empty in an ordinary run, which is what makes the child tests skip themselves there.
QString childMode() { return qEnvironmentVariable("QM_SHELL_CHILD"); }

// Runs one test of this executable in a child process with QM_SHELL_CHILD set.
QProcess* startChild(const QString& test, const QString& mode, const QString& root)
{
    // The process has no parent object, so the caller owns it; the callers below put it into a
    // unique_ptr at once.
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QM_SHELL_CHILD"), mode);
    env.insert(QStringLiteral("QM_SHELL_ROOT"), root);
    process->setProcessEnvironment(env);
    // Error output stays on its own channel, so it cannot break up the lines the parent looks for
    // on standard output.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // Returns without waiting for the child to start; a caller that needs it ready waits for a
    // line from it.
    process->start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=") + test });
    return process;
}

// Reads the child's output line by line until one equals the given line, ignoring surrounding
// white space. Lines read on the way are used up, so a later readAllStandardOutput() returns only
// what follows. Gives false when the time is over or the child has ended without the line.
bool waitForLine(QProcess* process, const QByteArray& line, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    QByteArray seen;
    while (!deadline.hasExpired()) {
        // Waiting in steps of 100 ms brings the loop back to the deadline and to the check for an
        // ended child, instead of blocking for the full time.
        if (process->canReadLine() || process->waitForReadyRead(100)) {
            while (process->canReadLine()) {
                seen = process->readLine().trimmed();
                if (seen == line)
                    return true;
            }
        }
        if (process->state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

// fromLocalFile() treats the name as a plain path, so characters such as "#" stay part of it and
// do not start a fragment.
QUrl file(const QString& path) { return QUrl::fromLocalFile(path); }

// Observes the application's exit instead of ending the test process.
struct ScopedExit {
    // The hook is static, so the observer acts on every QuillmarkApp in the process. The
    // destructor clears it rather than restoring an earlier one, so two of these must not be
    // nested.
    explicit ScopedExit(std::function<void(int)> observe) { QuillmarkApp::exitProcess = std::move(observe); }
    ~ScopedExit() { QuillmarkApp::exitProcess = {}; }
};

} // namespace

TEST(ProcessingView, DropsBecomeOneRequestInDropOrder)
{
    Fixture f;
    ProcessingView view(f.pipeline, f.log, nullptr, nullptr, &f.defaults);
    struct Row {
        const char* name;
        QList<QUrl> urls;
        bool accepted;
        QStringList request; // empty: none
        const char* line = nullptr; // the log line it gives, if any
        LogLevel level = LogLevel::error;
    };
    const QString folder = f.dir.path();
    // The rows fix three outcomes for an entry: a local file joins the request in its place, a web
    // address is left out without a word, and a file address that gives no usable path is left out
    // with one log line. A drop counts as accepted when at least one usable file remains.
    const Row rows[] = {
        { "files", { file(QStringLiteral("/tmp/b.pdf")), file(QStringLiteral("/tmp/a.pdf")), file(QStringLiteral("/tmp/c d.txt")) }, true,
          { QStringLiteral("/tmp/b.pdf"), QStringLiteral("/tmp/a.pdf"), QStringLiteral("/tmp/c d.txt") } },
        { "folder", { file(folder) }, true, { folder } },
        { "web address", { QUrl(QStringLiteral("https://example.com/a.pdf")) }, false, {} },
        { "file and web address", { QUrl(QStringLiteral("http://example.com/x")), file(QStringLiteral("/tmp/R&D/x.pdf")) }, true,
          { QStringLiteral("/tmp/R&D/x.pdf") } },
        { "text only", {}, false, {} },
        { "relative file and a file", { QUrl(QStringLiteral("file:a.pdf")), file(QStringLiteral("/tmp/b.pdf")) }, true,
          { QStringLiteral("/tmp/b.pdf") }, "Dropped item could not be read as a file." },
        { "a name that is no UTF-8 and a file", { QUrl(QStringLiteral("file:///tmp/bad%FF.pdf")), file(QStringLiteral("/tmp/b.pdf")) }, true,
          { QStringLiteral("/tmp/b.pdf") }, "File name is not valid UTF-8 – skipped: /tmp/bad\uFFFD.pdf", LogLevel::warning },
    };
    for (const Row& row : rows) {
        f.pipeline.requests.clear();
        // The log grows from row to row, so each row is measured by the difference: one new line
        // if it names one, otherwise none.
        const qsizetype linesBefore = f.log.entries().size();
        EXPECT_EQ(view.handleDrop(row.urls), row.accepted) << row.name;
        // Delivers what the drop left in the event queue before the log and the request are read.
        QCoreApplication::sendPostedEvents();
        const QList<LogEntry> entries = f.log.entries();
        EXPECT_EQ(entries.size() - linesBefore, row.line ? 1 : 0) << row.name;
        if (row.line && !entries.isEmpty()) {
            EXPECT_EQ(entries.last().message, QString::fromUtf8(row.line)) << row.name;
            EXPECT_EQ(entries.last().level, row.level) << row.name;
        }
        if (row.request.isEmpty()) {
            EXPECT_TRUE(f.pipeline.requests.isEmpty()) << row.name;
        } else {
            // An assertion that stops the test, because the next line reads the first element.
            ASSERT_EQ(f.pipeline.requests.size(), 1) << row.name;
            EXPECT_EQ(f.pipeline.requests[0], row.request) << row.name;
        }
    }

    // The zone takes a drag only when it carries a local file.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    DropZone* zone = view.dropZone();
    // Without a file the zone must refuse the drag, yet the drop is sent anyway, to show that the
    // zone checks the data again and starts no request. With a file there is exactly one request,
    // and the highlight is gone after the drop.
    for (const bool withFile : { false, true }) {
        QMimeData data;
        if (withFile)
            data.setUrls({ file(QStringLiteral("/tmp/x.pdf")) });
        else
            data.setText(QStringLiteral("just text"));
        QDragEnterEvent enter(zone->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(zone, &enter);
        EXPECT_EQ(enter.isAccepted(), withFile);
        EXPECT_EQ(zone->isDropTargeted(), withFile);
        f.pipeline.requests.clear();
        QDropEvent drop(QPointF(zone->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(zone, &drop);
        EXPECT_EQ(f.pipeline.requests.size(), withFile ? 1 : 0);
        EXPECT_FALSE(zone->isDropTargeted());
    }
}

TEST(ProcessingView, ProgressStatesAndResume)
{
    Fixture f;
    ProcessingView view(f.pipeline, f.log, nullptr, nullptr, &f.defaults);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* section = view.findChild<QWidget*>(QStringLiteral("progress-section"));
    auto* counter = view.findChild<QLabel*>(QStringLiteral("progress-counter"));
    auto* stop = view.findChild<QToolButton*>(QStringLiteral("progress-stop"));
    auto* resume = view.findChild<QToolButton*>(QStringLiteral("progress-resume"));
    auto* bar = view.findChild<QProgressBar*>(QStringLiteral("progress-bar"));
    auto* card = view.findChild<QWidget*>(QStringLiteral("werbung-nachStapel"));
    ASSERT_TRUE(section && counter && stop && resume && bar && card);
    EXPECT_FALSE(section->isVisible());
    EXPECT_FALSE(card->isVisible());

    struct Row {
        const char* name;
        int active, total, completed, failed;
        bool stopped, loading;
        int resumable;
        const char* title;
        bool stopShown;
        const char* resumeText; // empty: no resume button
        bool cardShown;
        const char* counter;
        QColor tint; // invalid: the accent colour
    };
    const QColor green(52, 199, 89), orange(255, 149, 0);
    // Failed files are counted in completed too, so "2 of 2, 2 failed" means that none succeeded.
    // The card needs an idle pipeline and at least one completed file, even a failed one. The bar
    // is green only when a run ended by itself without failures; stopped runs and runs with
    // failures end orange, and work in progress keeps the accent colour.
    const Row rows[] = {
        { "working", 3, 5, 2, 0, false, false, 0, "Processing files …", true, "", false, "2 of 5", {} },
        { "working, one failed", 3, 5, 2, 1, false, false, 0, "Processing files …", true, "", false, "2 of 5, 1 failed", {} },
        { "loading model", 5, 5, 0, 0, false, true, 0, "Loading the AI model – first use after launch …", true, "", false, "0 of 5", {} },
        { "stopped with files left", 0, 5, 2, 1, true, false, 3, "Stopped", false, "Resume (3)", true, "2 of 5, 1 failed", orange },
        { "stopped before a file was done", 0, 5, 0, 0, true, false, 0, "Stopped", false, "", false, "0 of 5", orange },
        { "stopped, every file failed", 0, 2, 2, 2, true, false, 0, "Stopped", false, "", true, "2 of 2, 2 failed", orange },
        { "done", 0, 4, 4, 0, false, false, 0, "Done", false, "", true, "4 of 4", green },
        // Three of four failed: not a full green bar that says all went well.
        { "done with failures", 0, 4, 4, 3, false, false, 0, "Done", false, "", true, "4 of 4, 3 failed", orange },
    };
    for (const Row& row : rows) {
        // The indicator is shared and keeps its state between rows, so it is moved only when it
        // differs from what the row wants. This has to come before set(), so that the title is
        // read with both states in place.
        while (ModelLoadIndicator::shared().isLoadingModel() != row.loading) {
            if (row.loading)
                ModelLoadIndicator::shared().beginLoad();
            else
                ModelLoadIndicator::shared().endLoad();
        }
        f.pipeline.set(row.active, row.total, row.completed, row.failed, row.stopped, row.resumable);
        EXPECT_TRUE(section->isVisible()) << row.name;
        EXPECT_EQ(view.progressTitle(), QString::fromUtf8(row.title)) << row.name;
        EXPECT_EQ(counter->text(), QString::fromUtf8(row.counter)) << row.name;
        // The bar runs from 0 to 1000 and counts completed files, failed ones included: 2 of 5
        // gives 400, 4 of 4 gives 1000. The total divides here, so a row must not have a total of
        // 0.
        EXPECT_EQ(bar->value(), 1000 * row.completed / row.total) << row.name;
        EXPECT_EQ(bar->palette().color(QPalette::Highlight), row.tint.isValid() ? row.tint : view.palette().color(QPalette::Highlight))
            << row.name;
        EXPECT_EQ(stop->isVisible(), row.stopShown) << row.name;
        // The text is a C string, so a first character of 0 means empty, and then the button has
        // to be hidden.
        EXPECT_EQ(resume->isVisible(), *row.resumeText != 0) << row.name;
        if (*row.resumeText) {
            EXPECT_EQ(resume->text(), QString::fromUtf8(row.resumeText)) << row.name;
        }
        EXPECT_EQ(card->isVisible(), row.cardShown) << row.name;
        if (row.cardShown) {
            auto* zusatz = card->findChild<QLabel*>(QStringLiteral("werbung-zusatz"));
            // The card names only the successes: 4 completed with 3 failed must read "1 file(s)
            // named."
            EXPECT_TRUE(zusatz->text().startsWith(QStringLiteral("%1 file(s) named.").arg(row.completed - row.failed))) << row.name;
        }
    }
    // Leaves the shared indicator at rest for the tests that follow in this process.
    while (ModelLoadIndicator::shared().isLoadingModel())
        ModelLoadIndicator::shared().endLoad();
    // Stopped with 3 files left is the state that offers the resume button; the call after the
    // click returns to running work, which offers the stop button.
    f.pipeline.set(0, 5, 2, 0, true, 3);
    resume->click();
    EXPECT_EQ(f.pipeline.resumes, 1);
    f.pipeline.set(2, 5, 2);
    stop->click();
    EXPECT_EQ(f.pipeline.stops, 1);
    // Nothing queued, nothing finished: no section.
    f.pipeline.set(0, 0, 0);
    EXPECT_FALSE(section->isVisible());
}

TEST(ProcessingView, SidecarHintAndItsLink)
{
    Fixture f;
    ScopedUrlOpener scoped;
    auto& opener = scoped.opener;
    QStringList pages;
    // The installed function writes into a local list, so it is replaced by an empty one before
    // the test returns; otherwise a later call would reach a list that is gone.
    SettingsOpener::install([&pages](const QString& page) { pages << page; });
    const std::pair<const char*, const char*> rows[] = {
        { "none", "As configured, no [sidecar](quillmark:sidecar) files are created." },
        { "json", "In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created." },
        { "csv", "In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created." },
    };
    for (const auto& [format, text] : rows) {
        UserDefaults::standard().setString(SettingsKeys::sidecarFormat, QString::fromLatin1(format));
        EXPECT_EQ(ProcessingView::sidecarHint(), QString::fromUtf8(text)) << format;
    }
    // The view gets the standard store because sidecarHint() is static and reads the format from
    // there, where the loop above has just written it. The last row left "csv", so the switch to
    // "json" below is a real change.
    ProcessingView view(f.pipeline, f.log, nullptr, nullptr, &UserDefaults::standard());
    auto* hint = view.findChild<QLabel*>(QStringLiteral("sidecar-hint"));
    // The text is kept in Markdown form with [sidecar](...) and reaches the label as an HTML link,
    // which is what makes it clickable.
    EXPECT_TRUE(hint->text().contains(QStringLiteral("<a href=\"quillmark:sidecar\">sidecar</a>")));
    // A change made in the settings window shows at once.
    UserDefaults::standard().setString(SettingsKeys::sidecarFormat, QStringLiteral("json"));
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("In addition, JSON <a href=\"quillmark:sidecar\">sidecar</a>"))) << hint->text().toStdString();
    // The two links take different roads: the internal address opens the settings at the "filing"
    // page, the web address goes to the URL opener. Each list must hold just its own entry.
    emit hint->linkActivated(QStringLiteral("quillmark:sidecar"));
    emit hint->linkActivated(QStringLiteral("https://example.com/"));
    EXPECT_EQ(pages, QStringList { QStringLiteral("filing") });
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_EQ(opener->opened[0], QUrl(QStringLiteral("https://example.com/")));
    SettingsOpener::install({});
    UserDefaults::standard().remove(SettingsKeys::sidecarFormat);
}

TEST(ProcessingView, WatchedFolderInTheHeader)
{
    Fixture f;
    ScopedUrlOpener scoped;
    FakeWatch watch;
    ProcessingView view(f.pipeline, f.log, &watch, nullptr, &f.defaults);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* button = view.findChild<QToolButton*>(QStringLiteral("watch-folder-status"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    watch.folder = QDir::homePath() + QStringLiteral("/R&D #2");
    watch.setEnabled(true);
    EXPECT_TRUE(button->isVisible());
    // The button shows only the folder's last part, with "&" doubled because Qt reads a single one
    // as a mnemonic mark. The tooltip is no button text, so it keeps "R&D", and it shows the path
    // with the home folder shortened to "~".
    EXPECT_EQ(button->text(), QStringLiteral("Watching “R&&D #2”"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Watching \"~/R&D #2\" – click to open the folder in the file manager"));
    button->click();
    ASSERT_EQ(scoped.opener->opened.size(), 1);
    // The folder name contains "#", so comparing with fromLocalFile() also shows that it was not
    // cut off as a URL fragment.
    EXPECT_EQ(scoped.opener->opened[0], QUrl::fromLocalFile(watch.folder));
    watch.setEnabled(false);
    EXPECT_FALSE(button->isVisible());
}

TEST(MainWindow, MenuCommandsInTheirOrderWithTheirActions)
{
    Fixture f;
    // With the flag stored the assistant starts out hidden, so finding it presented at the end can
    // only come from its menu command.
    f.defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    OnboardingPresenter onboarding(f.defaults);
    ScopedUrlOpener scoped;
    QStringList done;
    QStringList pages;
    SettingsOpener::install([&pages](const QString& page) { pages << page; });
    MainWindow window(f.pipeline, f.log, onboarding,
                      { [&] { done << QStringLiteral("about"); }, [&] { done << QStringLiteral("updates"); }, [&] { done << QStringLiteral("quit"); } },
                      nullptr, &f.defaults);
    QStringList menus;
    QList<QList<QAction*>> items;
    for (QAction* entry : window.menuBar()->actions()) {
        menus << entry->text();
        items << entry->menu()->actions();
    }
    // No "New Window" or File menu: there is one main window.
    EXPECT_EQ(menus, (QStringList { QStringLiteral("&Quillmark"), QStringLiteral("&Help") }));
    const auto titles = [](const QList<QAction*>& actions) {
        QStringList out;
        for (QAction* a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    // Stops the test here if a menu is missing, since both are read by index below.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(titles(items[0]), (QStringList { QStringLiteral("About Quillmark"), QStringLiteral("Check for Updates…"), QStringLiteral("-"),
                                               QStringLiteral("Setup Assistant…"), QStringLiteral("-"), QStringLiteral("Settings…"),
                                               QStringLiteral("-"), QStringLiteral("Quit Quillmark") }));
    EXPECT_EQ(titles(items[1]), (QStringList { QStringLiteral("Quillmark Help"), QStringLiteral("Get to Know Corvellan…"), QStringLiteral("-"),
                                               QStringLiteral("Contact Developer…") }));
    // Triggers the commands from top to bottom, so the three recorded lists come out in menu order
    // and a wrong connection shows up as a wrong entry or a wrong position.
    for (const QList<QAction*>& menu : items)
        for (QAction* a : menu) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
            if (!a->isSeparator())
                a->trigger();
        }
    EXPECT_EQ(done, (QStringList { QStringLiteral("about"), QStringLiteral("updates"), QStringLiteral("quit") }));
    EXPECT_TRUE(onboarding.isPresented()) << "Setup Assistant… presents the assistant again";
    // The settings command passes an empty page name, so it asks for no page in particular.
    EXPECT_EQ(pages, QStringList { QString() });
    // The three addresses belong to the Help menu: the help page, the page behind the second
    // entry, and a mail with the subject already filled in.
    ASSERT_EQ(scoped.opener->opened.size(), 3);
    EXPECT_EQ(scoped.opener->opened[0], QUrl(BuildConfiguration::websiteURL()));
    EXPECT_EQ(scoped.opener->opened[1], Werbung::direktURL());
    EXPECT_EQ(scoped.opener->opened[1].scheme(), QStringLiteral("https"));
    EXPECT_EQ(scoped.opener->opened[1].fragment(), QStringLiteral("direkt"));
    EXPECT_EQ(scoped.opener->opened[2].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(scoped.opener->opened[2].query(), QStringLiteral("subject=Quillmark"));
    EXPECT_FALSE(scoped.opener->opened[2].path().isEmpty());
    SettingsOpener::install({});
}

TEST(ProcessingView, LongModelAndFolderNamesFitTheHeader)
{
    Fixture f;
    FakeWatch watch;
    // A single word of 90 letters offers no place for a line break, so only shortening can make it
    // fit.
    watch.folder = QStringLiteral("/home/user/") + QString(90, QLatin1Char('S'));
    watch.bookmark = true;
    watch.setEnabled(true);
    UserDefaults::standard().setString(SettingsKeys::provider, QStringLiteral("ollama"));
    UserDefaults::standard().setString(SettingsKeys::ollamaModel, QStringLiteral("hf.co/someone/") + QString(90, QLatin1Char('m')));
    ProcessingView view(f.pipeline, f.log, &watch, nullptr, &UserDefaults::standard());
    view.resize(MainWindow::defaultWidth, MainWindow::defaultHeight);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The header never asks for more than the window's width: the names are shortened, not cut.
    EXPECT_LE(view.layout()->minimumSize().width(), ProcessingView::minimumWidth);
    auto* model = view.findChild<QLabel*>(QStringLiteral("model-name"));
    auto* button = view.findChild<QToolButton*>(QStringLiteral("watch-folder-status"));
    ASSERT_TRUE(model && button);
    // The button has to end at least 20 pixels before the right edge, and the check below it makes
    // sure that it does not overlap the model name.
    EXPECT_LE(button->geometry().right(), view.width() - 20);
    EXPECT_GE(button->geometry().left(), model->geometry().right());
    EXPECT_TRUE(button->toolTip().contains(QString(90, QLatin1Char('S')))) << "the whole path stays in the tooltip";
    UserDefaults::standard().remove(SettingsKeys::provider);
    UserDefaults::standard().remove(SettingsKeys::ollamaModel);
}

TEST(QuillmarkApp, LastWindowClosedQuitsUnlessSomethingIsServed)
{
    Fixture f;
    OnboardingPresenter onboarding(f.defaults);
    QuillmarkApp app({ &f.pipeline, &f.log, &f.defaults, &onboarding, nullptr });
    struct Row { bool watching, tray; bool quits; };
    // Without a system tray (the offscreen platform has none) the tray setting reads as off.
    const bool tray = QuillmarkApp::trayAvailable();
    const Row rows[] = {
        { false, false, true },
        { true, false, false },
        { true, true, false },
        { false, true, !tray },
    };
    for (const Row& row : rows) {
        // The settings are changed on a living application, so the answer has to come from the
        // stored values at the time of the call, not from a copy taken at construction.
        f.defaults.setBool(SettingsKeys::watchFolderEnabled, row.watching);
        f.defaults.setBool(SettingsKeys::menuBarIconEnabled, row.tray);
        EXPECT_EQ(app.shouldQuitAfterLastWindowClosed(), row.quits) << row.watching << row.tray;
    }
}

TEST(QuillmarkApp, TheLastWindowToCloseEndsTheApplicationWhicheverItIs)
{
    Fixture f;
    f.defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    OnboardingPresenter onboarding(f.defaults);
    QuillmarkApp app({ &f.pipeline, &f.log, &f.defaults, &onboarding, nullptr });
    int exits = 0;
    // The observer returns, unlike a real exit, so the test can go on and count. A second exit for
    // the same closing would show as 2.
    const ScopedExit exit([&exits](int status) {
        EXPECT_EQ(status, 0);
        ++exits;
    });
    MainWindow* main = app.showMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QWidget other; // the settings window, say
    other.setWindowTitle(QStringLiteral("Settings"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    // The tray's "Open Quillmark" brings a visible window to the front and opens no main window.
    main->close();
    // Gives a check that was queued by the close time to run, so a count of 0 means the
    // application decided to stay and not merely that it had not looked yet.
    QTest::qWait(20);
    EXPECT_EQ(exits, 0) << "another window is still open";
    app.bringWindowToFront();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(other.isVisible());

    // A help popover or menu does not count as a window; the last real one ends the application.
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    // The menu is still open when the last window closes; if it counted as a window, the exit
    // below would not come.
    menu.popup(QPoint(10, 10));
    other.close();
    QM_ASSERT_EVENTUALLY(exits == 1);
}

TEST(QuillmarkApp, OpenFromTheTrayShowsTheMainWindowWhenNoneIsVisible)
{
    Fixture f;
    f.defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    // Without this setting, closing the only window would end the application and leave nothing to
    // reopen.
    f.defaults.setBool(SettingsKeys::watchFolderEnabled, true); // closing keeps it running
    OnboardingPresenter onboarding(f.defaults);
    QuillmarkApp app({ &f.pipeline, &f.log, &f.defaults, &onboarding, nullptr });
    int exits = 0;
    const ScopedExit exit([&exits](int) { ++exits; });
    MainWindow* main = app.showMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->close();
    QTest::qWait(20);
    EXPECT_EQ(exits, 0);
    app.bringWindowToFront();
    // The closed window is shown again, not replaced by a second one.
    EXPECT_EQ(app.mainWindow(), main);
    EXPECT_TRUE(main->isVisible());
}

TEST(QuillmarkApp, FilesFromAnotherStartQueueOnceAndShowOneWindow)
{
    Fixture f;
    f.defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    OnboardingPresenter onboarding(f.defaults);
    QuillmarkApp app({ &f.pipeline, &f.log, &f.defaults, &onboarding, nullptr });
    app.openFiles({ QStringLiteral("/tmp/a.pdf"), QStringLiteral("/tmp/b.pdf") });
    MainWindow* window = app.mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // A start without files brings up the window that is already there and adds no request, which
    // the count of 1 further down confirms.
    app.openFiles({});
    EXPECT_EQ(app.mainWindow(), window);
    int mainWindows = 0;
    // Goes through every top-level widget of the process, so a second main window that the
    // application itself does not know of would be found too.
    for (QWidget* w : QApplication::topLevelWidgets())
        mainWindows += qobject_cast<MainWindow*>(w) && w->isVisible();
    EXPECT_EQ(mainWindows, 1);
    ASSERT_EQ(f.pipeline.requests.size(), 1);
    EXPECT_EQ(f.pipeline.requests[0].size(), 2);
    // The entry may arrive after openFiles() has returned, so the log is polled instead of being
    // read at once.
    QM_ASSERT_EVENTUALLY(!f.log.entries().isEmpty());
    EXPECT_EQ(f.log.entries().last().message, QStringLiteral("2 file(s) received via the file manager."));

    // Names that are no valid UTF-8 cannot be opened again: each is named, the others go on.
    app.openFiles({ QStringLiteral("/tmp/c.pdf") }, { QStringLiteral("bad\uFFFD.pdf"), QStringLiteral("worse\uFFFD\n.pdf") });
    ASSERT_EQ(f.pipeline.requests.size(), 2);
    EXPECT_EQ(f.pipeline.requests[1], QStringList { QStringLiteral("/tmp/c.pdf") });
    QStringList lines;
    // One line from the first call and three from this one make 4; only then do the last three
    // entries belong to this call.
    QM_ASSERT_EVENTUALLY(f.log.entries().size() >= 4);
    for (const LogEntry& entry : f.log.entries().mid(f.log.entries().size() - 3))
        lines.append(entry.message);
    // The skipped names come first, then the count, which covers only the readable files. The line
    // break inside a name is written as a backslash and "n", so that one entry stays one line in
    // the log.
    EXPECT_EQ(lines, (QStringList { QStringLiteral("File name is not valid UTF-8 – skipped: bad\uFFFD.pdf"),
                                    QStringLiteral("File name is not valid UTF-8 – skipped: worse\uFFFD\\n.pdf"),
                                    QStringLiteral("1 file(s) received via the file manager.") }));
}

TEST(SingleInstance, CommandLineKeepsNamesThatAreNotUtf8Apart)
{
    // The arguments are arrays rather than literals because argv consists of pointers to writable
    // characters.
    char program[] = "quillmark";
    char good[] = "Rechnung M\xc3\xa4rz.pdf";
    char bad[] = "scan\xff\xfe.pdf";
    char absolute[] = "/tmp/a.txt";
    char* argv[] = { program, good, bad, absolute, nullptr };
    // The count of 4 includes the program name, which must not appear in the result. The two bytes
    // c3 a4 are valid UTF-8 for "ä"; ff and fe can never occur in UTF-8, and each becomes one
    // replacement character.
    const SingleInstance::CommandLine line = SingleInstance::commandLine(4, argv);
    EXPECT_EQ(line.arguments, (QStringList { QStringLiteral("Rechnung März.pdf"), QStringLiteral("/tmp/a.txt") }));
    EXPECT_EQ(line.notUtf8, QStringList { QStringLiteral("scan\uFFFD\uFFFD.pdf") });
}

TEST(QuillmarkApp, OnboardingSheetClosedByEscapeLeavesItUncompleted)
{
    Fixture f;
    OnboardingPresenter onboarding(f.defaults);
    ASSERT_TRUE(onboarding.isPresented());
    std::function<void()> complete;
    // The plain dialog stands in for the assistant, and the completion callback is kept so that
    // the test can finish the setup without clicking through the pages. A new sheet overwrites it
    // with its own.
    MainWindow::setSheetFactory([&complete](QWidget* parent, std::function<void()> completed) {
        complete = std::move(completed);
        return new QDialog(parent);
    });
    MainWindow window(f.pipeline, f.log, onboarding, {}, nullptr, &f.defaults);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QM_ASSERT_EVENTUALLY(window.onboardingSheet() != nullptr);
    // Escape rejects a QDialog without calling the completion callback, so it stands for a user
    // who puts the setup off.
    QTest::keyClick(window.onboardingSheet(), Qt::Key_Escape);
    QM_ASSERT_EVENTUALLY(window.onboardingSheet() == nullptr);
    EXPECT_FALSE(onboarding.isPresented());
    // Asks whether a value is stored, not whether it is false: nothing may be written, so the
    // assistant comes up again at the next start.
    EXPECT_FALSE(f.defaults.hasStoredValue(SettingsKeys::hasCompletedOnboarding));
    // The menu command shows it again; completing it stores the flag and closes it.
    onboarding.setPresented(true);
    QM_ASSERT_EVENTUALLY(window.onboardingSheet() != nullptr);
    complete();
    EXPECT_TRUE(f.defaults.boolValue(SettingsKeys::hasCompletedOnboarding));
    EXPECT_FALSE(onboarding.isPresented());
    QM_ASSERT_EVENTUALLY(window.onboardingSheet() == nullptr);
    // The factory is static and refers to a local variable, so it is taken out before the test
    // returns.
    MainWindow::setSheetFactory({});
}

// --- Quitting and the single instance, each in child processes of this executable.

TEST(QuitChild, QuitWhileAFileIsInWork)
{
    // The child side of the quit test. The mode selects the road: "quit" calls quit() directly,
    // "quit-signal" waits in the event loop for a signal from the parent, and "quit-unloaded"
    // quits directly without a local model.
    const QString mode = childMode();
    if (!mode.startsWith(QLatin1String("quit")))
        GTEST_SKIP() << "runs as a child of QuillmarkApp.QuitWaitsForTheFileInWork";
    const QString root = qEnvironmentVariable("QM_SHELL_ROOT");
    UserDefaults defaults(root + QStringLiteral("/defaults.json"));
    LogManager log(root + QStringLiteral("/logs"));
    FakePipeline pipeline;
    OnboardingPresenter onboarding(defaults);
    // A local model is loaded, except in the "-unloaded" run.
    QuillmarkApp::localModelLoaded = [mode] { return !mode.endsWith(QLatin1String("-unloaded")); };
    QuillmarkApp app({ &pipeline, &log, &defaults, &onboarding, nullptr });
    // The log line marks the start of the quit for the parent, which compares the order of the
    // lines. The path is printed because the child's standard store lies in a folder the parent
    // does not know.
    QObject::connect(&app, &QuillmarkApp::willTerminate, [&] {
        log.log(QStringLiteral("will terminate"), LogLevel::info);
        std::printf("standard=%s\n", qPrintable(UserDefaults::standard().filePath()));
        // Output into a pipe is buffered, and an immediate exit would lose it without this flush.
        std::fflush(stdout);
    });
    // A file is in work; after the stop it finishes its move a moment later.
    pipeline.idle = false;
    // The file finishes through a timer, so quitting has to keep handling events while it waits.
    // If it blocked or did not wait, the line "file finished" would be missing from the log.
    pipeline.onStop = [&] {
        QTimer::singleShot(300, [&] {
            log.log(QStringLiteral("file finished"), LogLevel::success);
            pipeline.idle = true;
        });
    };
    // Written shortly before the end, so the parent can see whether settings reach the disk
    // although the process exits at once.
    defaults.setString(SettingsKeys::ollamaModel, QStringLiteral("llama3"));
    // The settings window is open with a naming prompt that lost its placeholder.
    ScopedFakeSecrets secrets;
    UserDefaults::standard().setString(SettingsKeys::pdfPromptTemplate, QStringLiteral("Name the document."));
    // Never deleted here: the process is to end while the window is still open.
    auto* settings = new SettingsWindow;
    settings->show();
    if (!mode.startsWith(QLatin1String("quit-signal"))) {
        app.quit(); // ends the process
    } else {
        // The handlers have to be in place before "ready" is printed, because the parent sends its
        // signal as soon as it reads that line.
        app.handleTerminationSignals();
        std::printf("ready\n");
        std::fflush(stdout);
        // Keeps a child from hanging when no signal arrives: the event loop ends after 20 seconds
        // and the child prints "not reached", which the parent treats as a failure.
        QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
        QCoreApplication::exec();
    }
    std::printf("not reached\n");
    std::fflush(stdout);
}

TEST(QuillmarkApp, QuitWaitsForTheFileInWork)
{
    // The menu's quit and the signals of a logout or kill take the same road.
    const std::pair<const char*, int> rows[] = { { "quit", 0 }, { "quit-signal", SIGTERM }, { "quit-signal", SIGHUP },
                                                 { "quit-signal", SIGINT }, { "quit-unloaded", 0 } };
    for (const auto& [mode, signal] : rows) {
        SCOPED_TRACE(signal ? strsignal(signal) : mode);
        // A new root for each row, so that exactly one log file can be expected in it.
        QTemporaryDir root;
        std::unique_ptr<QProcess> child(startChild(QStringLiteral("QuitChild.*"), QString::fromLatin1(mode), root.path()));
        if (signal) {
            ASSERT_TRUE(waitForLine(child.get(), "ready"));
            ::kill(pid_t(child->processId()), signal);
        }
        // Longer than the child's own limit of 20 seconds, so a child that got no signal still
        // ends by itself and its output can be read.
        ASSERT_TRUE(child->waitForFinished(30000));
        // A process killed by the signal itself would report a crash here. A normal exit with code
        // 0 shows that the signal was caught and turned into an orderly quit.
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0);
        const QByteArray out = child->readAllStandardOutput();
        EXPECT_FALSE(out.contains("not reached"));
        QDir logs(root.filePath(QStringLiteral("logs")));
        const QStringList files = logs.entryList({ QStringLiteral("*.log") }, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        const QList<QByteArray> lines = TestEnvironment::readFile(logs.filePath(files[0])).trimmed().split('\n');
        // The quit line is the last one, and only when a local model is loaded.
        const bool loaded = !QByteArrayView(mode).endsWith("-unloaded");
        // Counted from the end, because other lines may come first. With a loaded model the last
        // three are "will terminate", "file finished" and the quit line, so the first of them is
        // at size - 3; without a model the quit line is missing and it is at size - 2.
        ASSERT_GE(lines.size(), loaded ? 3 : 2);
        EXPECT_TRUE(lines[lines.size() - (loaded ? 3 : 2)].contains("will terminate"));
        EXPECT_TRUE(lines[lines.size() - (loaded ? 2 : 1)].contains("file finished"));
        EXPECT_EQ(lines.last().contains("Quitting with a loaded local model – skipping the model's teardown."), loaded);
        // Read by a new object from the file, so the value must have been written completely
        // before the child ended.
        UserDefaults reread(root.filePath(QStringLiteral("defaults.json")));
        EXPECT_TRUE(reread.loadError().isEmpty());
        EXPECT_EQ(reread.stringValue(SettingsKeys::ollamaModel), QStringLiteral("llama3"));
        // The open settings window's prompt got its placeholder back before the end.
        const qsizetype at = out.indexOf("standard=");
        ASSERT_GE(at, 0) << out.constData();
        // Takes the text between "standard=", which is 9 characters long, and the end of its line.
        // With the mark at 0 and the line break at 29, the path is the 20 characters from position
        // 9.
        const QString standardFile = QString::fromLocal8Bit(out.mid(at + 9, out.indexOf('\n', at) - at - 9));
        UserDefaults standard(standardFile);
        EXPECT_EQ(standard.stringValue(SettingsKeys::pdfPromptTemplate),
                  QStringLiteral("Name the document.\n\nDocument text:\n{{DOKUMENTTEXT}}"));
        // The child's own test folder (…/quillmark-test-*/config/Quillmark) outlives the immediate exit.
        QDir childRoot = QFileInfo(standardFile).dir();
        // Two steps up lead from the settings folder to the child's test root. The name is checked
        // before the recursive delete, so an unexpected path leaves the folders alone.
        if (childRoot.cdUp() && childRoot.cdUp() && childRoot.dirName().startsWith(QLatin1String("quillmark-test-")))
            childRoot.removeRecursively();
    }
}

TEST(SingleInstanceChild, Serve)
{
    if (childMode() != QLatin1String("serve"))
        GTEST_SKIP() << "runs as a child of SingleInstance.*";
    // The address lies under the root that the parent handed over, so both sides meet at the same
    // socket and tests with other roots do not disturb each other.
    SingleInstance instance(qEnvironmentVariable("QM_SHELL_ROOT") + QStringLiteral("/instance"));
    ASSERT_EQ(instance.start({}), SingleInstance::Role::primary);
    // Prints what arrived, joined with "|", and ends after the first message, so the parent can
    // simply wait for the process to finish.
    QObject::connect(&instance, &SingleInstance::received, [](const QStringList& paths, const QStringList& notUtf8) {
        std::printf("received %s\n", qPrintable(paths.join(QLatin1Char('|'))));
        std::printf("not utf-8 %s\n", qPrintable(notUtf8.join(QLatin1Char('|'))));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    // Ends the event loop after 20 seconds if nobody connects, so a failed parent leaves no
    // process behind.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    QCoreApplication::exec();
}

TEST(SingleInstance, SecondStartForwardsAbsolutePaths)
{
    QTemporaryDir root;
    std::unique_ptr<QProcess> first(startChild(QStringLiteral("SingleInstanceChild.*"), QStringLiteral("serve"), root.path()));
    ASSERT_TRUE(waitForLine(first.get(), "ready"));

    QDir(root.path()).mkpath(QStringLiteral("elsewhere/sub"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    const QString previousDir = QDir::currentPath();
    // Relative names have to be resolved by the start that received them, since the serving
    // process has a different working directory. Changing it here makes a wrong base visible in
    // the result.
    QDir::setCurrent(elsewhere);
    SingleInstance second(root.filePath(QStringLiteral("instance")));
    const auto role = second.start({ QStringLiteral("sub/a.pdf"), QStringLiteral("file:///tmp/Scans%20%232/b.pdf"),
                                     QStringLiteral("https://example.com/c.pdf"), QStringLiteral("../d.txt") },
                                   { QStringLiteral("bad\uFFFD.pdf") });
    // Put back before the checks, so a failed one cannot leave the rest of the process in a folder
    // that is about to be removed.
    QDir::setCurrent(previousDir);
    EXPECT_EQ(role, SingleInstance::Role::forwarded);
    ASSERT_TRUE(first->waitForFinished(10000));
    const QByteArray out = first->readAllStandardOutput();
    // The order is kept and the web address is gone. In the file address %20 becomes a space and
    // %23 a "#", and "../d.txt" is resolved to a path directly under the root. None of the files
    // exist, so a path is forwarded without being looked up.
    const QString expected = QStringList { elsewhere + QStringLiteral("/sub/a.pdf"), QStringLiteral("/tmp/Scans #2/b.pdf"),
                                           root.filePath(QStringLiteral("d.txt")) }.join(QLatin1Char('|'));
    EXPECT_TRUE(out.contains(("received " + expected).toUtf8())) << out.constData();
    EXPECT_TRUE(out.contains(QStringLiteral("not utf-8 bad\uFFFD.pdf").toUtf8())) << out.constData();
}

TEST(SingleInstance, NextStartServesAfterTheFirstWasKilled)
{
    QTemporaryDir root;
    std::unique_ptr<QProcess> first(startChild(QStringLiteral("SingleInstanceChild.*"), QStringLiteral("serve"), root.path()));
    ASSERT_TRUE(waitForLine(first.get(), "ready"));
    ::kill(pid_t(first->processId()), SIGKILL);
    // SIGKILL cannot be caught, so the first instance had no chance to clean up; once it has
    // ended, its socket file has no one behind it.
    ASSERT_TRUE(first->waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("instance")))) << "the socket file stays behind";
    SingleInstance next(root.filePath(QStringLiteral("instance")));
    // The left-over file must not be taken for a running instance: the new start has to replace it
    // and serve, not try to forward.
    EXPECT_EQ(next.start({}), SingleInstance::Role::primary) << next.errorString().toStdString();
    // And it serves the start after it.
    SingleInstance third(root.filePath(QStringLiteral("instance")));
    QStringList received;
    QObject::connect(&next, &SingleInstance::received, [&](const QStringList& p) { received = p; });
    // The third start gets a thread of its own, so this thread stays free to handle events for the
    // instance that lives here and receives the message.
    QThread* thread = QThread::create([&] { EXPECT_EQ(third.start({ QStringLiteral("/x.pdf") }), SingleInstance::Role::forwarded); });
    thread->start();
    QM_ASSERT_EVENTUALLY_WITHIN(thread->isFinished(), 10000);
    // A QThread must not be destroyed while it is still running, so the wait comes before the
    // delete.
    thread->wait();
    delete thread;
    EXPECT_EQ(received, QStringList { QStringLiteral("/x.pdf") });
}

TEST(DesktopEntry, ValidatesClean)
{
    if (!TestEnvironment::hasProgram(QStringLiteral("desktop-file-validate")))
        GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
    const auto result = TestEnvironment::run(QStringLiteral("desktop-file-validate"),
        { TestEnvironment::sourceDir() + QStringLiteral("/data/com.veltane.quillmark.desktop") });
    EXPECT_TRUE(result.ok());
    // The output is checked as well as the result, so a remark from the validator fails the test
    // even when it reports success.
    EXPECT_TRUE(result.standardOutput.trimmed().isEmpty()) << result.standardOutput.constData();
    const QByteArray entry = TestEnvironment::readFile(TestEnvironment::sourceDir() + QStringLiteral("/data/com.veltane.quillmark.desktop"));
    // The line breaks on both sides make sure the whole line matches. %F stands for a list of file
    // paths, so several files opened together arrive in one start.
    EXPECT_TRUE(entry.contains("\nExec=quillmark %F\n"));
    EXPECT_TRUE(entry.contains("\nIcon=com.veltane.quillmark\n"));
}
