#include "drafting/MailComposer.h"

#include "foundation/CoreLog.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace MailComposer {
namespace {

const QLatin1String logCategory("MAIL DRAFT");

// The reply prefixes compared with the lower-cased subject.
const QStringList& replyPrefixes()
{
    static const QStringList prefixes { QStringLiteral("re:"),  QStringLiteral("aw:"),  QStringLiteral("antw:"), QStringLiteral("sv:"),
                                        QStringLiteral("vs:"),  QStringLiteral("odp:"), QStringLiteral("ynt:"),  QStringLiteral("res:"),
                                        QStringLiteral("rif:"), QStringLiteral("r:"),   QStringLiteral("回复:"), QStringLiteral("回复："),
                                        QStringLiteral("答复:"), QStringLiteral("答复："), QStringLiteral("回覆:"), QStringLiteral("回覆："),
                                        QStringLiteral("رد:") };
    return prefixes;
}

bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

void appendEncoded(QByteArray& out, const QByteArray& utf8)
{
    static const char hex[] = "0123456789ABCDEF";
    for (char c : utf8) {
        if (isUnreserved(c)) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
}

// Every line break (CR LF, a lone CR, a lone LF) as CR LF, as mail bodies carry them.
QString withMailLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

Outcome failure(const QString& reason)
{
    CoreLog::write(logCategory, QStringLiteral("no draft: ") + reason);
    return Outcome { LogLevel::error, MessageFormat::localizedFormat("The mail draft could not be created: %@", reason) };
}

Outcome success()
{
    return Outcome { LogLevel::success, MessageFormat::localized("Reply draft opened in your mail program – review and send it there.") };
}

// Starts the program with the one argument, its standard streams on /dev/null and the signal
// state a new program expects; the process id, or the error number.
std::pair<pid_t, int> spawn(const QString& program, const QByteArray& argument)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int signal : { SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP })
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const QByteArray file = QFile::encodeName(program);
    QByteArray name = file;
    QByteArray uri = argument;
    char* argv[] = { name.data(), uri.data(), nullptr };
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, file.constData(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return { rc == 0 ? pid : -1, rc };
}

} // namespace

QString replySubject(const QString& subject)
{
    const QString trimmed = Unicode::trimmedWhitespace(subject);
    const QString lower = Unicode::lowercased(trimmed);
    for (const QString& prefix : replyPrefixes()) {
        if (lower.startsWith(prefix))
            return trimmed;
    }
    return QStringLiteral("Re: ") + trimmed;
}

std::optional<QString> emailAddress(const QString& sender)
{
    const qsizetype open = sender.lastIndexOf(u'<');
    const qsizetype close = sender.lastIndexOf(u'>');
    if (open >= 0 && close >= 0 && open < close) {
        const QString inner = Unicode::trimmedWhitespace(QStringView(sender).mid(open + 1, close - open - 1));
        if (inner.contains(u'@'))
            return inner;
        return std::nullopt;
    }
    const QString whole = Unicode::trimmedWhitespace(sender);
    if (whole.contains(u'@') && !whole.contains(u' '))
        return whole;
    return std::nullopt;
}

bool isPlainAddress(QStringView address)
{
    qsizetype characters = 0;
    int atSigns = 0;
    for (qsizetype i = 0; i < address.size(); ++i) {
        char32_t c = address[i].unicode();
        if (QChar::isHighSurrogate(char16_t(c)) && i + 1 < address.size() && address[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), address[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            return false;
        }
        ++characters;
        if (c == U'@') {
            ++atSigns;
            continue;
        }
        if (c < 0x80 && QByteArrayView("._+-=!#$^~").contains(char(c)))
            continue;
        switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
            continue;
        default:
            return false;
        }
    }
    return atSigns == 1 && characters <= 254;
}

QByteArray mailtoUri(const std::optional<QString>& address, const QString& subject, const QString& body)
{
    QByteArray uri("mailto:");
    if (address) {
        const qsizetype at = address->indexOf(u'@');
        if (at < 0) {
            appendEncoded(uri, address->toUtf8());
        } else {
            appendEncoded(uri, address->left(at).toUtf8());
            uri += '@';
            appendEncoded(uri, address->mid(at + 1).toUtf8());
        }
    }
    uri += "?subject=";
    appendEncoded(uri, withMailLineBreaks(subject).toUtf8());
    uri += "&body=";
    appendEncoded(uri, withMailLineBreaks(body).toUtf8());
    return uri;
}

Outcome createDraft(const std::optional<QString>& sender, const QString& subject, const QString& body, std::chrono::milliseconds wait,
                    const QString& program)
{
    try {
        std::optional<QString> address = sender ? emailAddress(*sender) : std::nullopt;
        if (address && !isPlainAddress(*address)) {
            CoreLog::write(logCategory, QStringLiteral("the sender's address holds characters a mail link cannot carry safely; "
                                                       "the draft has no recipient"));
            address.reset();
        }
        const QByteArray uri = mailtoUri(address, replySubject(subject), body);
        if (uri.size() > longestUri)
            return failure(MessageFormat::localized("The reply is too long to hand to the mail program."));

        const auto [pid, error] = spawn(program, uri);
        if (pid < 0) {
            if (error == ENOENT)
                return failure(MessageFormat::localized("xdg-email could not be found. Install xdg-utils."));
            return failure(MessageFormat::localizedFormat("xdg-email could not be started: %@", qt_error_string(error)));
        }

        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            int status = 0;
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    return success();
                if (WIFEXITED(status))
                    return failure(MessageFormat::localizedFormat("xdg-email ended with status %d.", WEXITSTATUS(status)));
                return failure(MessageFormat::localizedFormat("xdg-email was ended by signal %d.", WTERMSIG(status)));
            }
            if (done < 0 && errno != EINTR) {
                // Reaped by someone else (children ignored by the process): nothing more to learn.
                return success();
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                // It started a mail program that keeps running: reaped whenever it ends.
                std::thread([pid = pid] {
                    int status = 0;
                    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                    }
                }).detach();
                return success();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    } catch (const std::exception& error) {
        return failure(QString::fromUtf8(error.what()));
    }
}

void openDraft(const std::optional<QString>& sender, const QString& subject, const QString& body)
{
    try {
        std::thread([sender, subject, body] {
            const Outcome outcome = createDraft(sender, subject, body);
            LogManager::shared().log(outcome.message, outcome.level);
        }).detach();
    } catch (const std::system_error& error) {
        const Outcome outcome = failure(QString::fromUtf8(error.what()));
        LogManager::shared().log(outcome.message, outcome.level);
    }
}

} // namespace MailComposer
