#pragma once

#include "foundation/LogManager.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <chrono>
#include <optional>

// Replies to mails as drafts in the user's mail program: the reply's subject, the address out of
// a sender text, and the compose window opened through xdg-email (xdg-utils) with one mailto: URI
// (RFC 6068) as its only argument. The program is started directly (no shell); its output goes
// nowhere, and no subject or body reaches a log.
namespace MailComposer {

// The longest argument the system hands to a program (MAX_ARG_STRLEN less its terminating NUL).
inline constexpr qsizetype longestUri = 131071;
// How long a start waits for xdg-email to finish; still running then, it has started a mail
// program that stays open, which counts as success.
inline constexpr std::chrono::milliseconds startWait { 10000 };

// The subject trimmed of white space, with "Re: " before it unless it already begins with one of
// the 17 reply prefixes ("re:", "aw:", "sv:", "回复：" …, ignoring letter case).
QString replySubject(const QString& subject);

// The address in a sender text: between its last "<" and a later ">" (when that holds an "@"),
// else the whole trimmed text when it holds an "@" and no space.
std::optional<QString> emailAddress(const QString& sender);

// Whether the address can go into the link as every mail program reads it: exactly one "@",
// otherwise only letters, marks and digits of any script and . _ + - = ! # $ ^ ~, at most 254
// characters. Debian's xdg-email writes the address undecoded into Thunderbird's option text,
// where a quote or comma would start an option of its own (such as an attachment).
bool isPlainAddress(QStringView address);

// "mailto:" + address + "?subject=" + subject + "&body=" + body: every UTF-8 byte but A-Z a-z 0-9
// - . _ ~ percent-encoded (the address keeps its "@"), each line break (CR LF, CR or LF) as %0D%0A.
QByteArray mailtoUri(const std::optional<QString>& address, const QString& subject, const QString& body);

// What a start came to: the line for the application log.
struct Outcome {
    LogLevel level = LogLevel::info;
    QString message;
    bool operator==(const Outcome&) const = default;
};

// Starts the compose window and waits up to `wait` for the program: the recipient from the
// sender text (when it is plain; otherwise none, with a "MAIL DRAFT" warning on the core's log
// sink), the reply subject of `subject`, the body as given. A program still running after the
// wait is reaped later on a thread of its own. Blocks; never throws.
Outcome createDraft(const std::optional<QString>& sender, const QString& subject, const QString& body,
                    std::chrono::milliseconds wait = startWait, const QString& program = QStringLiteral("xdg-email"));

// createDraft() on a background thread; the outcome goes to the application log. Returns at once.
void openDraft(const std::optional<QString>& sender, const QString& subject, const QString& body);

} // namespace MailComposer
