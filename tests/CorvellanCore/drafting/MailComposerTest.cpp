// Mail replies: subjects and addresses as tables, and drafts handed to Debian's real xdg-email,
// with a recording mailer (the link decoded by Python's urllib) and on the road xdg-email takes to
// Thunderbird (a recording "thunderbird" chosen through a temporary mimeapps.list).
#include "DraftTesting.h"

#include "drafting/MailComposer.h"
#include "foundation/LogManager.h"
#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include <signal.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Sets or removes environment variables for a scope; the child processes inherit them.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
            m_saved.append({ name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt });
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    QList<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

// A folder with small shell programs that record what they are given.
class Recorders {
public:
    Recorders()
    {
        script("mailer", "printf '%s' \"$1\" > '" + file("uri") + "'\n");
        script("failing-mailer", "exit 1\n");
        script("slow-mailer", "echo $$ > '" + file("sleeper") + "'\necho $PPID > '" + file("xdg-email") + "'\nexec sleep 60\n");
        script("thunderbird", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + file("thunderbird-arguments") + "'\n");
    }
    QByteArray file(const char* name) const { return QFile::encodeName(m_dir.filePath(QString::fromLatin1(name))); }
    QByteArray read(const char* name) const { return TestEnvironment::readFile(QString::fromLocal8Bit(file(name))); }
    void clear(const char* name) const { QFile::remove(QString::fromLocal8Bit(file(name))); }
    QString path() const { return m_dir.path(); }

private:
    void script(const char* name, const QByteArray& body)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        TestEnvironment::writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir m_dir;
};

// The parts of a mailto: link as Python's urllib decodes them.
QJsonObject decoded(const QByteArray& uri)
{
    const auto result = TestEnvironment::runPython(QStringLiteral(R"py(
import json, sys
from urllib.parse import unquote, urlsplit
uri = sys.stdin.read()
parts = urlsplit(uri)
fields = dict(pair.split("=", 1) for pair in parts.query.split("&"))
print(json.dumps({"scheme": parts.scheme, "to": unquote(parts.path), "subject": unquote(fields["subject"]),
                  "body": unquote(fields["body"]), "keys": sorted(fields)}))
)py"),
                                                   {}, uri);
    EXPECT_TRUE(result.ok()) << result.standardError.constData();
    return QJsonDocument::fromJson(result.standardOutput).object();
}

// Every line break as CR LF, as the link carries them.
QString withCrLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

const MailComposer::Outcome opened { LogLevel::success, QStringLiteral("Reply draft opened in your mail program – review and send it there.") };

MailComposer::Outcome failed(const QString& reason)
{
    return { LogLevel::error, QStringLiteral("The mail draft could not be created: ") + reason };
}

} // namespace

TEST(MailComposer, ReplySubjectsGetReOnceAndOnlyOnce)
{
    struct Case {
        const char* subject;
        const char* reply;
    };
    const Case cases[] = {
        { "Invoice 42", "Re: Invoice 42" },   { "RE: Invoice", "RE: Invoice" },       { "Aw: Rechnung", "Aw: Rechnung" },
        { "Reply about", "Re: Reply about" }, { "   ", "Re: " },                      { " \tSV: Faktura\u00A0", "SV: Faktura" },
        { "ODP: Oferta", "ODP: Oferta" },     { "Antwort: x", "Re: Antwort: x" },     { "antw:x", "antw:x" },
        { "r:x", "r:x" },                     { "Res: Proposta", "Res: Proposta" },   { "YNT: Teklif", "YNT: Teklif" },
        { "回复：会议", "回复：会议" },       { "答复:会议", "答复:会议" },           { "回覆：會議", "回覆：會議" },
        { "回复 会议", "Re: 回复 会议" },     { "رد: طلب", "رد: طلب" },               { "\nRe: line", "Re: \nRe: line" },
        { "", "Re: " },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailComposer::replySubject(QString::fromUtf8(c.subject)), QString::fromUtf8(c.reply)) << c.subject;
}

TEST(MailComposer, AddressesComeFromTheSenderTextAndOnlyPlainOnesAreUsed)
{
    struct Found {
        const char* sender;
        std::optional<QString> address;
    };
    const Found found[] = {
        { "Anna Berg <anna@example.org>", QStringLiteral("anna@example.org") },
        { "  anna@example.org \t", QStringLiteral("anna@example.org") },
        { "Anna <no address here>", std::nullopt },
        { "anna @example.org", std::nullopt },
        { "<  x@y.z  >", QStringLiteral("x@y.z") },
        { "Office <info@old.example> <new@example.org>", QStringLiteral("new@example.org") },
        { "a@b.c>y<z", QStringLiteral("a@b.c>y<z") },   // ">" before "<": the whole text
        { "", std::nullopt },
    };
    for (const Found& f : found)
        EXPECT_EQ(MailComposer::emailAddress(QString::fromUtf8(f.sender)), f.address) << f.sender;

    struct Plain {
        QString address;
        bool plain;
    };
    const Plain plain[] = {
        { QStringLiteral("anna@example.org"), true },
        { QStringLiteral("jörg.müller@bücher.de"), true },
        { QStringLiteral("用户@例子.中国"), true },
        { QStringLiteral("संपर्क@उदाहरण.भारत"), true },
        { QStringLiteral("a+b=c!#$^~_-.x@y"), true },
        { QStringLiteral("a@b@c"), false },
        { QStringLiteral("abc"), false },
        { QStringLiteral("a,b@c"), false },
        { QStringLiteral("eve@x.org',attachment='/etc/passwd"), false },
        { QStringLiteral("a b@c"), false },
        { QStringLiteral("a%40b@c"), false },
        { QStringLiteral("a@b\n"), false },
        { QStringLiteral("a@b") + QChar(0xD800), false },
        { QString(250, u'a') + QStringLiteral("@b.c"), true },
        { QString(251, u'a') + QStringLiteral("@b.c"), false },
    };
    for (const Plain& p : plain)
        EXPECT_EQ(MailComposer::isPlainAddress(p.address), p.plain) << p.address.toStdString();
}

TEST(MailComposer, TheLinkEncodesEveryByteButTheUnreserved)
{
    EXPECT_EQ(MailComposer::mailtoUri(QStringLiteral("jörg@b.de"), QStringLiteral("Re: A&B = 100%"), QStringLiteral("x\r\ny\nz\rw ~-._")),
              QByteArray("mailto:j%C3%B6rg@b.de?subject=Re%3A%20A%26B%20%3D%20100%25&body=x%0D%0Ay%0D%0Az%0D%0Aw%20~-._"));
    EXPECT_EQ(MailComposer::mailtoUri(std::nullopt, QString(), QStringLiteral("\r\r\n\n")), QByteArray("mailto:?subject=&body=%0D%0A%0D%0A%0D%0A"));
}

TEST(MailComposer, DebianXdgEmailHandsTheMailerExactlyTheTexts)
{
    QM_REQUIRE_PROGRAM("xdg-email");
    Recorders recorders;
    ScopedEnvironment environment { { "MAILER", recorders.file("mailer") } };
    std::mt19937 rng(5);
    const QStringList alphabet { QStringLiteral("ä"), QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("\\n"), QStringLiteral("\\c"),
                                 QStringLiteral("&#%?+="), QStringLiteral("👩‍👩‍👧"), QStringLiteral("\r\n"), QStringLiteral("文字"), QStringLiteral(" ") };
    // A body whose link is 100 KB long (each byte of it percent-encoded takes three).
    QString large;
    qsizetype linkSize = MailComposer::mailtoUri(QStringLiteral("anna@example.org"), QStringLiteral("Re: Large"), QString()).size();
    const qsizetype emptyLink = MailComposer::mailtoUri(std::nullopt, QString(), QString()).size();
    while (linkSize < 100 * 1024) {
        const QString& piece = alphabet[int(rng() % alphabet.size())];
        large += piece;
        linkSize += MailComposer::mailtoUri(std::nullopt, QString(), piece).size() - emptyLink;
    }
    ASSERT_EQ(MailComposer::mailtoUri(QStringLiteral("anna@example.org"), QStringLiteral("Re: Large"), large).size(), linkSize);
    struct Case {
        const char* what;
        QString subject;
        QString body;
    };
    const Case cases[] = {
        { "quotes", QStringLiteral("\"Angebot\" 'neu'"), QStringLiteral("Sie schrieben: \"Ja\" – 'gut'") },
        { "backslash n stays two characters", QStringLiteral("C:\\new"), QStringLiteral("line\\nnot a break") },
        { "backslash c does not cut", QStringLiteral("a\\cb"), QStringLiteral("before\\cafter") },
        { "URI characters", QStringLiteral("&#%?+="), QStringLiteral("a=1&b=2#x?y%20+z") },
        { "emoji", QStringLiteral("✉️ Re"), QStringLiteral("👩‍👩‍👧 🇩🇪") },
        { "line breaks", QStringLiteral("One"), QStringLiteral("Dear Anna,\r\n\r\nthanks.\nBye\rX") },
        { "a link of 100 KB", QStringLiteral("Large"), large },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorders.clear("uri");
        EXPECT_EQ(MailComposer::createDraft(QStringLiteral("Anna Berg <anna@example.org>"), c.subject, c.body), opened);
        const QJsonObject parts = decoded(recorders.read("uri"));
        EXPECT_EQ(parts.value(u"scheme").toString(), u"mailto");
        EXPECT_EQ(parts.value(u"to").toString(), u"anna@example.org");
        EXPECT_EQ(parts.value(u"subject").toString(), withCrLf(MailComposer::replySubject(c.subject)));
        EXPECT_EQ(parts.value(u"body").toString(), withCrLf(c.body));
        EXPECT_EQ(parts.value(u"keys").toVariant().toStringList(), (QStringList { QStringLiteral("body"), QStringLiteral("subject") }));
    }
}

TEST(MailComposer, ThunderbirdGetsNoRecipientOrAttachmentFromHostileSenders)
{
    QM_REQUIRE_PROGRAM("xdg-email");
    QM_REQUIRE_PROGRAM("xdg-mime");
    Recorders recorders;
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("data/applications"));
    TestEnvironment::writeFile(home.filePath(QStringLiteral("config/mimeapps.list")),
                               "[Default Applications]\nx-scheme-handler/mailto=thunderbird.desktop\n");
    TestEnvironment::writeFile(home.filePath(QStringLiteral("data/applications/thunderbird.desktop")),
                               "[Desktop Entry]\nType=Application\nName=Thunderbird\nExec=" + recorders.file("thunderbird") +
                                   " %u\nMimeType=x-scheme-handler/mailto;\n");
    ScopedEnvironment environment { { "MAILER", std::nullopt },
                                    { "XDG_CURRENT_DESKTOP", QByteArray("X-Generic") },
                                    { "XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))) },
                                    { "XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))) },
                                    { "XDG_DATA_DIRS", QByteArray("/nonexistent") },
                                    { "DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nonexistent") } };

    // A plain sender reaches Thunderbird as its recipient.
    EXPECT_EQ(MailComposer::createDraft(QStringLiteral("Anna <anna@example.org>"), QStringLiteral("Hi"), QStringLiteral("Body")), opened);
    QStringList arguments = QString::fromUtf8(recorders.read("thunderbird-arguments")).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_EQ(arguments[0], u"-compose");
    EXPECT_TRUE(arguments[1].startsWith(QStringLiteral("to='anna@example.org,'"))) << arguments[1].toStdString();

    const char* const hostile[] = {
        "\"Eve\" <eve@x.org',attachment='/etc/passwd>",
        "eve@x.org,attachment=/etc/passwd",
        "<eve@x.org%27%2Cattachment%3D%27%2Fetc%2Fpasswd>",
        "Eve <eve@x.org'\\,attachment=\\'/etc/passwd>",
    };
    for (const char* sender : hostile) {
        SCOPED_TRACE(sender);
        LogLines log;
        recorders.clear("thunderbird-arguments");
        EXPECT_EQ(MailComposer::createDraft(QString::fromUtf8(sender), QStringLiteral("Re: x"), QStringLiteral("',attachment='/etc/passwd")), opened);
        arguments = QString::fromUtf8(recorders.read("thunderbird-arguments")).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(arguments.size(), 2);
        EXPECT_FALSE(arguments[1].contains(QStringLiteral("attachment="))) << arguments[1].toStdString();
        EXPECT_FALSE(arguments[1].contains(QStringLiteral("to="))) << arguments[1].toStdString();
        EXPECT_EQ(log.lines().filter(QStringLiteral("MAIL DRAFT: ")).size(), 1);
    }
}

TEST(MailComposer, EveryFailureIsOneErrorLineWithoutTheTexts)
{
    QM_REQUIRE_PROGRAM("xdg-email");
    Recorders recorders;
    const QByteArray folder = QFile::encodeName(recorders.path()) + "/";
    const QString secret = QStringLiteral("Zephyrquartz");
    LogLines log;
    {
        // The mailer fails: xdg-email reports it with status 4.
        ScopedEnvironment environment { { "MAILER", folder + "failing-mailer" } };
        EXPECT_EQ(MailComposer::createDraft(std::nullopt, secret, secret), failed(QStringLiteral("xdg-email ended with status 4.")));
    }
    // No xdg-email.
    EXPECT_EQ(MailComposer::createDraft(std::nullopt, secret, secret, MailComposer::startWait, QStringLiteral("quillmark-no-such-program")),
              failed(QStringLiteral("xdg-email could not be found. Install xdg-utils.")));
    {
        // A link longer than one argument may be is not handed over.
        ScopedEnvironment environment { { "MAILER", folder + "mailer" } };
        EXPECT_EQ(MailComposer::createDraft(std::nullopt, secret, QString(131072, u'x')),
                  failed(QStringLiteral("The reply is too long to hand to the mail program.")));
        EXPECT_TRUE(recorders.read("uri").isEmpty());
        // One byte less fits.
        const QString fits = QString(MailComposer::longestUri - QByteArray("mailto:?subject=Re%3A%20&body=").size(), u'x');
        EXPECT_EQ(MailComposer::mailtoUri(std::nullopt, QStringLiteral("Re: "), fits).size(), MailComposer::longestUri);
        EXPECT_EQ(MailComposer::createDraft(std::nullopt, QString(), fits), opened);
        EXPECT_EQ(recorders.read("uri").size(), MailComposer::longestUri);
    }
    {
        // A mailer still running after the wait has opened a draft; it is reaped when it ends.
        ScopedEnvironment environment { { "MAILER", folder + "slow-mailer" } };
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(MailComposer::createDraft(std::nullopt, secret, secret, 500ms), opened);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        QM_ASSERT_EVENTUALLY(!recorders.read("sleeper").trimmed().isEmpty() && !recorders.read("xdg-email").trimmed().isEmpty());
        const pid_t sleeper = recorders.read("sleeper").trimmed().toInt();
        const pid_t xdgEmail = recorders.read("xdg-email").trimmed().toInt();
        ASSERT_GT(sleeper, 1);
        ::kill(sleeper, SIGTERM);
        QM_EXPECT_EVENTUALLY(!QFile::exists(QStringLiteral("/proc/%1").arg(xdgEmail)));
    }
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

TEST(MailComposer, OpenDraftReturnsAtOnceAndLogsTheOutcome)
{
    QM_REQUIRE_PROGRAM("xdg-email");
    Recorders recorders;
    ScopedEnvironment environment { { "MAILER", QFile::encodeName(recorders.path()) + "/mailer" } };
    LogManager& log = LogManager::shared();
    const qsizetype before = log.entries().size();
    MailComposer::openDraft(QStringLiteral("anna@example.org"), QStringLiteral("Invoice"), QStringLiteral("Thanks"));
    QM_ASSERT_EVENTUALLY(log.entries().size() > before);
    EXPECT_EQ(log.entries().last().level, LogLevel::success);
    EXPECT_EQ(log.entries().last().message, opened.message);
    EXPECT_EQ(decoded(recorders.read("uri")).value(u"subject").toString(), u"Re: Invoice");
}
