#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The text forms a fuzz input gives the chat's text converters: its bytes as UTF-8, and its bytes
// as UTF-16 code units (so that lone surrogates, NULs and any code unit reach them).
namespace ChatTextInput {

inline QString asUtf8(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString asUtf16(const std::uint8_t* data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    return text;
}

template <typename Check>
void forEachForm(const std::uint8_t* data, std::size_t size, Check check)
{
    check(asUtf8(data, size));
    check(asUtf16(data, size));
}

} // namespace ChatTextInput
