#pragma once

#include "foundation/Date.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// One typed fact read from a document's text: which fact it is, the fact as display text and, for
// facts that name a day, that day. The pattern rules and the model-read document facts both
// produce lists of these; other parts keep such a list with a document as one compact JSON text.
struct ExtractedField {
    class Kind {
    public:
        // In declaration order, which is also the order of allCases().
        enum Case { sender, date, amount, dueDate, invoiceNumber, customerNumber, iban, contractEnd, noticePeriod, cancelBy, warrantyUntil };

        constexpr Kind(Case value) : m_case(value) {}
        constexpr operator Case() const { return m_case; }
        constexpr bool operator==(const Kind&) const = default;

        static const std::array<Kind, 11>& allCases();
        // The case name ("dueDate"); fromRawValue() accepts exactly these names, case-sensitively.
        QString rawValue() const;
        static std::optional<Kind> fromRawValue(QStringView raw);
        // The display title, translated through the application's string table ("Due").
        QString label() const;
        // The name of the icon drawn beside the field ("calendar").
        QString symbol() const;

    private:
        Case m_case;
    };

    Kind kind = Kind::sender;
    QString value;
    std::optional<Date> date;

    ExtractedField() = default;
    ExtractedField(Kind k, QString v, std::optional<Date> d = std::nullopt) : kind(k), value(std::move(v)), date(d) {}

    // Fields of one kind share an identity: the kind's raw value.
    QString id() const { return kind.rawValue(); }
    bool operator==(const ExtractedField&) const = default;

    // The stored form of a list: a compact JSON array of {"kind", "value", "date"} objects, the date
    // as seconds since 2001-01-01 UTC and left out when absent. An empty list has no stored form.
    static std::optional<QString> encode(const QList<ExtractedField>& fields);
    // The list back from its stored form; all or nothing: any element that does not decode gives
    // an empty list.
    static QList<ExtractedField> decode(const std::optional<QString>& json);
};

size_t qHash(const ExtractedField& field, size_t seed = 0) noexcept;
