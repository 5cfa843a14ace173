#include "content/StringCatalogue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Owned here and installed on the application; only the thread of the application object
// installs (at start-up), while any thread may look texts up through QCoreApplication.
std::unique_ptr<QTranslator> catalogue;
std::unique_ptr<QTranslator> qtTexts;
AppLanguage installedLanguage = AppLanguage::en;

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// Qt's translations of the language: the regional variant of the session's locale when it is of
// this language (Brazilian or European Portuguese, simplified or traditional Chinese), else the
// language's usual one.
std::unique_ptr<QTranslator> qtTranslations(AppLanguage language, const QLocale& locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QList<QLocale> candidates;
    for (const QString& name : locale.uiLanguages()) {
        if (AppLanguage::fromRawValue(name.left(2).toLower()) == language) {
            candidates.append(QLocale(name));
            break;
        }
    }
    candidates.append(QLocale(language.rawValue()));
    auto translator = std::make_unique<QTranslator>();
    for (const QLocale& candidate : candidates) {
        if (translator->load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

namespace StringCatalogue {

QString resourcePath(AppLanguage language)
{
    if (language == AppLanguage::en)
        return QString();
    return QStringLiteral(":/i18n/quillmark_%1.qm").arg(language.rawValue());
}

bool install(AppLanguage language, const QLocale& locale)
{
    remove(catalogue);
    remove(qtTexts);
    installedLanguage = AppLanguage::en;

    bool loaded = true;
    if (language != AppLanguage::en) {
        auto translator = std::make_unique<QTranslator>();
        loaded = translator->load(resourcePath(language));
        if (loaded) {
            QCoreApplication::installTranslator(translator.get());
            catalogue = std::move(translator);
            installedLanguage = language;
        }
    }
    // English keeps Qt's English texts; a language without our catalogue keeps them too, so
    // the standard dialogs do not speak another language than the windows.
    if (installedLanguage != AppLanguage::en) {
        qtTexts = qtTranslations(installedLanguage, locale);
        if (qtTexts)
            QCoreApplication::installTranslator(qtTexts.get());
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(QLocale(installedLanguage.rawValue()).textDirection());
    return loaded;
}

bool installForSession()
{
    return install(AppLanguage::current(), QLocale::system());
}

AppLanguage installed()
{
    return installedLanguage;
}

} // namespace StringCatalogue
