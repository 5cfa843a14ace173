#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Six everyday kinds of business document, recognised in a piece of text (a kind's name such as
// "Kündigung" or "Invoice", up to a whole document) by keywords of the 22 content languages. No
// model and no settings: a fixed keyword table, a fixed matching rule and the declaration order as
// the order of precedence. Pure; any thread.
class Dokumentart {
public:
    // In declaration order, which is also the order of precedence when recognising.
    enum Fall { kuendigung, mahnung, angebot, rechnung, vertrag, brief };

    constexpr Dokumentart(Fall fall) : m_fall(fall) {}
    constexpr operator Fall() const { return m_fall; }
    constexpr bool operator==(const Dokumentart&) const = default;

    static const std::array<Dokumentart, 6>& allCases();
    // The case name ("kuendigung"); fromRawValue() accepts exactly these names, case-sensitively.
    QString rawValue() const;
    static std::optional<Dokumentart> fromRawValue(QStringView raw);

    // The first kind, in declaration order, of which any keyword of any language matches the
    // text; nothing for a text that is empty after trimming or matches no keyword.
    static std::optional<Dokumentart> erkenne(QStringView text);

private:
    Fall m_fall;
};

size_t qHash(Dokumentart art, size_t seed = 0) noexcept;
