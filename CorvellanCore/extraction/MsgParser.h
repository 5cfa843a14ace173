#pragma once

#include "extraction/EmailParser.h"

#include <QByteArray>

#include <optional>

// Reads an Outlook message file (.msg: MAPI properties in a compound file) into the same record
// as the Internet mail reader: subject, sender, recipients, date, plain-text body, attachments.
// Only those properties are read: no RTF or HTML body, no recipient tables, no embedded messages
// as messages, no named properties. Nothing is written, logged or thrown.
//
// Stateless: callable from any thread at once.
namespace MsgParser {

// The parsed message; nothing when the data are not a readable compound file or hold neither
// subject, sender nor body.
std::optional<EmailParser::ParsedEmail> parse(const QByteArray& data);

// The client submit time as the date line shows it when the transport headers have none: day,
// abbreviated month, year, hour and minute in the current locale and time zone.
QString formattedSubmitTime(double secondsSince1970);

} // namespace MsgParser
