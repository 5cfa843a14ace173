/*
 * Maps language codes to the content languages and picks the one this process uses. current() asks
 * preferredLocalizations() for an ordered list and hands it to choose(), which tries each entry
 * through fromRawValue() and falls back to English. Nothing is cached, so a changed override takes
 * effect at the next call. Codes and names come from one constant table, and the override is the
 * only state that changes.
 */
#include "content/AppLanguage.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Info {
    const char16_t* code;
    const char16_t* name;
};

// The rows must stand in the order of AppLanguage::Code, because index() is used directly as the
// position here: de is 1 and finds "Deutsch".
constexpr std::array<Info, AppLanguage::count> infos { {
    { u"en", u"English" },
    { u"de", u"Deutsch" },
    { u"es", u"Español" },
    { u"pt", u"Português" },
    { u"tr", u"Türkçe" },
    { u"fr", u"Français" },
    { u"it", u"Italiano" },
    { u"pl", u"Polski" },
    { u"nl", u"Nederlands" },
    { u"sv", u"Svenska" },
    { u"da", u"Dansk" },
    { u"nb", u"Norsk" },
    { u"fi", u"Suomi" },
    { u"zh", u"中文" },
    { u"ja", u"日本語" },
    { u"hi", u"हिन्दी" },
    { u"ar", u"العربية" },
    { u"vi", u"Tiếng Việt" },
    { u"id", u"Bahasa Indonesia" },
    { u"ko", u"한국어" },
    { u"th", u"ไทย" },
    { u"ms", u"Bahasa Melayu" },
} };

QMutex overrideMutex;
std::optional<QStringList> overrideList;

} // namespace

std::optional<AppLanguage> AppLanguage::fromRawValue(QStringView code)
{
    for (int i = 0; i < count; ++i) {
        if (code == QStringView(infos[i].code))
            return AppLanguage(Code(i));
    }
    return std::nullopt;
}

QString AppLanguage::rawValue() const
{
    return QString::fromUtf16(infos[index()].code);
}

QString AppLanguage::displayName() const
{
    return QString::fromUtf16(infos[index()].name);
}

const std::array<AppLanguage, AppLanguage::count>& AppLanguage::allCases()
{
    // AppLanguage has no default constructor, so the array needs count starting values before the
    // loop can put in the real ones.
    static const std::array<AppLanguage, count> all = [] {
        std::array<AppLanguage, count> list { en, en, en, en, en, en, en, en, en, en, en,
                                              en, en, en, en, en, en, en, en, en, en, en };
        for (int i = 0; i < count; ++i)
            list[i] = AppLanguage(Code(i));
        return list;
    }();
    return all;
}

AppLanguage AppLanguage::choose(const QStringList& preferredLocalizations)
{
    for (const QString& entry : preferredLocalizations) {
        if (std::optional<AppLanguage> language = fromRawValue(entry.left(2).toLower()))
            return *language;
    }
    return en;
}

QStringList AppLanguage::preferredLocalizations()
{
    {
        // The lock covers only the copy of the override and is released before the system is
        // asked.
        QMutexLocker lock(&overrideMutex);
        if (overrideList)
            return *overrideList;
    }
    return QLocale::system().uiLanguages();
}

void AppLanguage::setPreferredLocalizationsOverride(std::optional<QStringList> localizations)
{
    QMutexLocker lock(&overrideMutex);
    overrideList = std::move(localizations);
}

AppLanguage AppLanguage::current()
{
    return choose(preferredLocalizations());
}
