#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The plain text of an RTF document, as a text reader of rich text gives it: the body's
// characters with paragraph and line breaks as "\n", tabs as "\t", table cells separated by "\t"
// and rows ended by "\n"; fonts, colours, styles, pictures, embedded objects, headers, footers,
// footnotes, comments, hidden text and field instructions are left out (a field's shown result is
// kept). Characters come from \uN (with its \ucN fallback skipped), from \'hh bytes and plain
// bytes in the code page of the current font (its \fcharset or \cpg) or of the document
// (\ansicpg, \mac, \pc, \pca), decoded together so double-byte code pages read correctly.
//
// Nothing when the bytes are not RTF (they do not start with "{\rtf"). Runs in linear time with
// bounded memory for nesting; unbalanced braces end the document or are ignored. Pure and safe on
// any thread.
namespace RtfText {

std::optional<QString> plainText(QByteArrayView rtf);

} // namespace RtfText
