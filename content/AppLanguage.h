#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The content language: the language of the prompts sent to the model, of the default document
// types and of the fixed answer sentences. Twenty-two languages, identified by their two-letter
// lower-case code; English and German are written by hand, the other twenty are machine
// translations of the English texts.
//
//     AppLanguage lang = AppLanguage::current();
//     if (lang == AppLanguage::de) …;  switch (lang) { case AppLanguage::ja: … }
class AppLanguage {
public:
    enum Code : quint8 { en, de, es, pt, tr, fr, it, pl, nl, sv, da, nb, fi, zh, ja, hi, ar, vi, id, ko, th, ms };
    static constexpr int count = 22;

    constexpr AppLanguage(Code code) : m_code(code) {}
    constexpr operator Code() const { return m_code; }
    constexpr int index() const { return int(m_code); }

    // The exact two-letter code; anything else (upper case, a region, empty) gives nothing.
    static std::optional<AppLanguage> fromRawValue(QStringView code);
    QString rawValue() const;
    // The language's own name for itself ("Deutsch", "日本語").
    QString displayName() const;
    bool isMachineTranslated() const { return m_code != en && m_code != de; }

    // All 22 in declaration order, English first and Malay last.
    static const std::array<AppLanguage, count>& allCases();

    // The content language of this process, computed on every call from the preferred
    // localizations (see preferredLocalizations()).
    static AppLanguage current();

    // The choice rule: the first entry whose first two characters, lower-cased, are a language
    // code decides ("pt-BR" -> pt, "zh-Hans" -> zh); "no", "Base" and the like yield nothing;
    // without a deciding entry the language is English.
    static AppLanguage choose(const QStringList& preferredLocalizations);

    // The ordered list the choice reads: the override when one is set, else the user's interface
    // languages from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads them).
    // The application ships a translation for each content language, so every entry of the
    // user's list counts.
    static QStringList preferredLocalizations();
    // Sets (or, with nothing, removes) the process-wide override; any thread.
    static void setPreferredLocalizationsOverride(std::optional<QStringList> localizations);

private:
    Code m_code;
};

inline size_t qHash(AppLanguage language, size_t seed = 0)
{
    return ::qHash(language.rawValue(), seed);
}
