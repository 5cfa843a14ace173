#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reads an Internet mail message (RFC 822 / MIME, an .eml file) into its subject, sender,
// recipients, date, one plain-text body and its attachments; and turns HTML into plain text.
// Handles unfolded headers, quoted parameters, encoded words (B and Q), base64 and
// quoted-printable bodies, nested multipart bodies and declared character sets. Not handled:
// parameter continuations (name*0=…), forwarded messages as messages, hexadecimal character
// references in HTML.
//
// Stateless: every function may run on any thread at the same time; none throws.
namespace EmailParser {

// One attachment of a mail. `filename` is outside input, exactly as the sender wrote it: it may
// hold folders ("../../x"), an absolute path or control characters. Whoever writes an attachment
// to disk must first reduce the name to a plain file name (strip folders and control
// characters).
struct Attachment {
    QString filename;  // "attachment" when the mail gives none
    QString mimeType;  // lower-cased media type without parameters; "application/octet-stream" when empty
    QByteArray data;   // the decoded content; never empty from the mail readers

    bool operator==(const Attachment&) const = default;
};

// One parsed mail, the result of both mail readers (this one and MsgParser).
struct ParsedEmail {
    QString subject;   // encoded words decoded, spaces and tabs trimmed
    QString from;
    QString to;
    QString date;      // as written, spaces and tabs trimmed, not parsed
    QString bodyText;  // plain text, trimmed of white space and line breaks
    QList<Attachment> attachments;  // in the order of the message

    bool operator==(const ParsedEmail&) const = default;
};

// A structured header value split into its main value and parameters (names lower-cased).
struct HeaderValue {
    QString value;
    QHash<QString, QString> params;
};

// The parsed message; nothing when no header line can be found (also for an empty message or one
// that starts with a blank line).
std::optional<ParsedEmail> parse(QByteArrayView data);

// Plain text of an HTML text: style, script, head blocks and comments removed, line-ending tags
// turned into line feeds, other tags removed, common entities and decimal references replaced,
// runs of spaces and tabs collapsed, at most one blank line in a row. Not trimmed. Linear in the
// length of the input, whatever its shape.
QString htmlToText(const QString& html);

HeaderValue parseHeaderValue(const QString& value);
// The parts of a multipart body between its delimiter lines ("--" + boundary); the preamble and a
// part not closed by a delimiter are dropped.
QStringList splitMultipart(const QString& body, const QString& boundary);
QByteArray decodeQuotedPrintable(QStringView text);
// Decodes the first ten RFC 2047 encoded words ("=?charset?B?…?=", "=?charset?Q?…?="), from left
// to right; white space between two adjacent encoded words is dropped, a word that is not valid
// base64 decodes to nothing.
QString decodeEncodedWords(const QString& text);

} // namespace EmailParser
