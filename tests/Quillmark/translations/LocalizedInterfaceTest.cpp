// The application in the session's language: started under a German or Arabic locale, its log,
// its file names and its windows speak that language; the windows are pictured under Xvfb in the
// longest and the hardest scripts (German, Arabic, Japanese, Thai), with no text cut off and no
// text the code looks up that the catalogue lacks.
#include "Quillmark/shell/FakePipeline.h"

#include "Quillmark/doctypes/DocumentTypeEditorSheet.h"
#include "Quillmark/doctypes/DocumentTypesPage.h"
#include "Quillmark/settings/SettingsWindow.h"
#include "Quillmark/shell/MainWindow.h"
#include "Quillmark/shell/OnboardingPresenter.h"
#include "Quillmark/shell/OnboardingView.h"
#include "Quillmark/shell/ProcessingView.h"
#include "content/StringCatalogue.h"
#include "foundation/LogManager.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "support/FakeProviderServer.h"
#include "support/FakeSecretBackend.h"
#include "support/Screenshot.h"
#include "support/TestEnvironment.h"
#include "translations/tool/Catalogue.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

struct Session {
    const char* lang;   // the LANG of the session
    AppLanguage language;
};

constexpr Session sessions[] = {
    { "de_DE.UTF-8", AppLanguage::de },
    { "ar_EG.UTF-8", AppLanguage::ar },
    { "ja_JP.UTF-8", AppLanguage::ja },
    { "th_TH.UTF-8", AppLanguage::th },
};

bool compiled(AppLanguage language)
{
    return QFile::exists(StringCatalogue::resourcePath(language));
}

// A key's text in a language, from the compiled catalogue.
QString translated(AppLanguage language, const char* key)
{
    QTranslator translator;
    if (!translator.load(StringCatalogue::resourcePath(language)))
        return QString();
    return translator.translate(Catalogue::contextName, key);
}

QString readAll(const QString& path)
{
    return QString::fromUtf8(TestEnvironment::readFile(path));
}

// The environment of a session in a language: nothing else names a language.
QProcessEnvironment sessionEnvironment(const char* lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    return env;
}

} // namespace

// The application itself, started as a user starts it with a file: the catalogue of the
// session's language is loaded at start, the pipeline's log speaks it, and a document whose type
// the model left empty is named with the language's word for "Document".
TEST(LocalizedStartup, TheApplicationSpeaksTheSessionsLanguageFromItsStart)
{
    int ran = 0;
    for (const Session& session : { sessions[0], sessions[1] }) {
        if (!compiled(session.language))
            continue;
        SCOPED_TRACE(session.lang);
        ++ran;
        FakeProviderServer server(FakeProviderServer::Flavor::ollama);
        FakeProviderServer::Answer answer;
        answer.pieces = { QStringLiteral(R"({"date": "2024-03-15", "type": "", "details": "Stadtwerke Linz"})") };
        server.answer(answer);

        QTemporaryDir home;
        QProcessEnvironment env = sessionEnvironment(session.lang);
        TestEnvironment::useOwnUserFolders(env, home.path());
        {
            QDir().mkpath(home.filePath(QStringLiteral("XDG_CONFIG_HOME/Quillmark")));
            UserDefaults defaults(home.filePath(QStringLiteral("XDG_CONFIG_HOME/Quillmark/defaults.json")));
            defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
            defaults.setBool(QStringLiteral("crashReportsAsked"), true);
            defaults.setString(SettingsKeys::provider, QStringLiteral("ollama"));
            defaults.setString(SettingsKeys::ollamaURL, server.root().toString());
            defaults.setString(SettingsKeys::ollamaModel, QStringLiteral("served-model"));
        }
        const QString letter = home.filePath(QStringLiteral("letter.txt"));
        ASSERT_TRUE(TestEnvironment::writeFile(letter, "Stadtwerke Linz\nRechnung vom 15. März 2024\nBetrag: 84,20 EUR\n"));

        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(QM_QUILLMARK_BINARY), { letter });
        ASSERT_TRUE(app.waitForStarted());

        const QString document = translated(session.language, "Document");
        ASSERT_FALSE(document.isEmpty());
        if (session.language == AppLanguage::de) {
            EXPECT_EQ(document, u"Dokument");
        }
        const QString renamed = home.filePath(QStringLiteral("2024-03-15 - %1 - Stadtwerke Linz.txt").arg(document));
        const QString started = translated(session.language, "Quillmark started. Log file: %@").section(QStringLiteral("%@"), 0, 0);
        const QString renamedLine = translated(session.language, "File renamed to: %@").section(QStringLiteral("%@"), 0, 0);
        QString log;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            QDirIterator logs(home.filePath(QStringLiteral("XDG_DATA_HOME")), { QStringLiteral("app.log") }, QDir::Files, QDirIterator::Subdirectories);
            log = logs.hasNext() ? readAll(logs.next()) : QString();
            if (QFile::exists(renamed) && log.contains(renamedLine))
                break;
            QTest::qWait(100);
        }
        app.terminate();
        if (!app.waitForFinished(10000))
            app.kill();
        const QString output = QString::fromUtf8(app.readAll());
        EXPECT_TRUE(QFile::exists(renamed)) << renamed.toStdString() << "\n" << log.toStdString() << output.toStdString();
        EXPECT_TRUE(log.contains(started)) << log.toStdString();
        EXPECT_TRUE(log.contains(renamedLine + renamed.section(QLatin1Char('/'), -1))) << log.toStdString();
        EXPECT_FALSE(log.contains(u"File renamed to")) << log.toStdString();
    }
    EXPECT_GE(ran, 1);
}

namespace {

// Asks after the catalogue: records every key of the catalogue's context the catalogue did not
// answer, so a text the code looks up without lupdate seeing it shows up here.
class MissedKeys : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (context && qstrcmp(context, Catalogue::contextName) == 0 && source)
            missed.insert(QString::fromUtf8(source));
        return QString();
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> missed;
};

// Texts of a window that do not fit where they are shown, and English texts of the catalogue that
// are shown untranslated.
QStringList faults(QWidget* window, const QHash<QString, QString>& keys)
{
    QStringList found;
    const QString where = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
    const auto check = [&](QWidget* widget, const QString& text) {
        if (text.isEmpty() || !widget->isVisibleTo(window) || widget->width() <= 0)
            return;
        const QString plain = QString(text).remove(QLatin1Char('&'));
        if (const auto it = keys.constFind(text); it != keys.cend() && *it != text)
            found << QStringLiteral("%1: \"%2\" is shown in English").arg(where, text);
        // Plain QLabel and buttons only: their own subclasses elide on purpose.
        const bool wraps = qobject_cast<QLabel*>(widget) && static_cast<QLabel*>(widget)->wordWrap();
        if (wraps) {
            if (widget->heightForWidth(widget->width()) > widget->height() + 1)
                found << QStringLiteral("%1: \"%2\" is cut off below (%3 px for %4)").arg(where, plain).arg(widget->height()).arg(widget->heightForWidth(widget->width()));
        } else {
            // A label needs the width of its longest line, a button its size hint (text and frame).
            int needed = widget->sizeHint().width();
            int room = widget->width();
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                needed = 0;
                for (const QString& line : plain.split(QLatin1Char('\n')))
                    needed = std::max(needed, label->fontMetrics().horizontalAdvance(line));
                room = label->contentsRect().width() - 2 * std::max(0, label->indent()) - 2 * label->margin();
            }
            if (needed > room + 1)
                found << QStringLiteral("%1: \"%2\" is cut off (%3 px for %4)").arg(where, plain).arg(room).arg(needed);
        }
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        if (typeid(*label) == typeid(QLabel) && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
            check(label, label->text());
    for (QListWidget* list : window->findChildren<QListWidget*>())
        if (list->isVisibleTo(window) && list->sizeHintForColumn(0) > list->viewport()->width())
            found << QStringLiteral("%1: a list's entries are cut off (%2 px for %3)").arg(where).arg(list->viewport()->width()).arg(list->sizeHintForColumn(0));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (typeid(*button) == typeid(QPushButton) || typeid(*button) == typeid(QCheckBox) || typeid(*button) == typeid(QRadioButton))
            check(button, button->text());
    return found;
}

QHash<QString, QString> catalogueOf(AppLanguage language)
{
    QHash<QString, QString> keys;
    const auto file = Catalogue::readTs(QDir(TestEnvironment::sourceDir()).filePath(QStringLiteral("translations/") + Catalogue::fileName(language.rawValue())));
    if (file)
        for (const Catalogue::Message& m : file->messages)
            keys.insert(m.source, m.translation);
    return keys;
}

} // namespace

TEST(LocalizedWindowsChild, EveryWindowInTheSessionsLanguage)
{
    if (qEnvironmentVariable("QM_I18N_CHILD") != QLatin1String("shots"))
        GTEST_SKIP() << "runs under Xvfb as a child of LocalizedWindows.UnderXvfb";
    MissedKeys recorder;
    QCoreApplication::installTranslator(&recorder);
    ASSERT_TRUE(StringCatalogue::installForSession());
    const AppLanguage language = StringCatalogue::installed();
    const QString code = language.rawValue();
    const QHash<QString, QString> keys = catalogueOf(language);
    ASSERT_FALSE(keys.isEmpty());
    const Qt::LayoutDirection direction = QLocale(code).textDirection();
    ScopedFakeSecrets secrets;
    QStringList problems;
    QStringList written;
    const auto shot = [&](QWidget* window, const QString& name) {
        QTest::qWait(150);
        EXPECT_EQ(window->layoutDirection(), direction) << name.toStdString();
        written << Screenshot::save(window, QStringLiteral("i18n-%1-%2").arg(code, name));
        problems += faults(window, keys);
    };

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    defaults.setBool(SettingsKeys::hasCompletedOnboarding, true);
    LogManager log(dir.filePath(QStringLiteral("logs")));
    FakePipeline pipeline;
    OnboardingPresenter onboarding(defaults);
    {
        MainWindow window(pipeline, log, onboarding, {}, nullptr, &defaults);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        shot(&window, QStringLiteral("main"));
        pipeline.set(2, 5, 3);
        shot(&window, QStringLiteral("main-processing"));
        pipeline.set(0, 5, 2, 1, true, 3);
        log.log(translated(language, "Processing stopped by user."), LogLevel::warning);
        window.processingView()->setLogVisible(true);
        shot(&window, QStringLiteral("main-stopped-log"));
        for (QAction* entry : window.menuBar()->actions())
            EXPECT_TRUE(keys.values().contains(entry->text())) << entry->text().toStdString();
    }

    DocumentTypesPage::installieren();
    for (const SettingsTab tab : { SettingsTab::languageModel, SettingsTab::prompt, SettingsTab::documentTypes, SettingsTab::filing,
                                   SettingsTab::advanced, SettingsTab::corvellan }) {
        SettingsWindowState::shared().setSelectedTab(tab);
        SettingsWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QString name = QStringLiteral("settings-%1").arg(int(tab));
        shot(&window, name);
        QWidget* page = window.currentPage();
        QList<QScrollArea*> areas = page->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly);
        if (auto* area = qobject_cast<QScrollArea*>(page))
            areas = { area };
        for (QScrollArea* area : areas) {
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << name.toStdString() << " scrolls sideways";
            if (area->verticalScrollBar()->maximum() > 0) {
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                shot(&window, name + QStringLiteral("-end"));
            }
        }
    }

    {
        QWidget parent;
        parent.show();
        auto* editor = new DocumentTypeEditorSheet(TagRule(QStringLiteral("ID-1"), translated(language, "Document"), {}, {}, std::nullopt, false),
                                                   true, {}, [](const TagRule&) {}, &parent);
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        shot(editor, QStringLiteral("doctype-editor"));
        delete editor;
    }
    {
        OnboardingView assistant({}, nullptr, &defaults);
        assistant.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&assistant));
        shot(&assistant, QStringLiteral("onboarding"));
    }

    for (const QString& file : written)
        EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    QStringList missed(recorder.missed.begin(), recorder.missed.end());
    missed.sort();
    EXPECT_TRUE(missed.isEmpty()) << "looked up but not in the catalogue (lupdate does not see these keys):\n"
                                  << missed.join(QLatin1Char('\n')).toStdString();
    QCoreApplication::removeTranslator(&recorder);
}

TEST(LocalizedWindows, UnderXvfb)
{
    if (!TestEnvironment::hasProgram(QStringLiteral("xvfb-run")))
        GTEST_SKIP() << "xvfb-run (xvfb) is not installed";
    for (const Session& session : sessions) {
        if (!compiled(session.language))
            continue;
        SCOPED_TRACE(session.lang);
        const QString failure = Screenshot::runUnderXvfb(QStringLiteral("LocalizedWindowsChild.*"),
                                                         { { QStringLiteral("QM_I18N_CHILD"), QStringLiteral("shots") },
                                                           { QStringLiteral("LANG"), QString::fromLatin1(session.lang) },
                                                           { QStringLiteral("LANGUAGE"), QString() },
                                                           { QStringLiteral("LC_ALL"), QString() },
                                                           { QStringLiteral("LC_MESSAGES"), QString() } });
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    }
}
