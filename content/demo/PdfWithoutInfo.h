#pragma once

#include <QByteArray>

#include <optional>

namespace DemoContent {

// The PDF without its document information and with an identifier computed from its content,
// so one drawing always gives the same bytes; nothing when qpdf cannot read or write it. Kept
// apart from the drawing code, in C++17, because qpdf's headers do not compile as C++20 under
// clang with libstdc++ 12 (the fuzz build).
std::optional<QByteArray> withoutInfo(const QByteArray& drawn);

} // namespace DemoContent
