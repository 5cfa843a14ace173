#pragma once

#include "content/AppLanguage.h"

#include <QLocale>
#include <QString>

// The application's string catalogue: the interface texts of the core and the application for
// one language, with the English text as key and as fallback. The catalogue of each language
// beside English is compiled from translations/quillmark_<code>.ts and built into the content
// module (":/i18n/quillmark_<code>.qm").
//
// The interface language is the content language (AppLanguage::current()), so the window, the
// log and the prompts the model gets speak the same language. Qt's own texts (the standard
// dialogs, the text fields' context menus) come from Qt's translations for the same language.
namespace StringCatalogue {

// Installs the catalogue of the language and Qt's own translations on the application, in place
// of what an earlier call installed, and lays the widgets out in the language's direction (right
// to left for Arabic). English installs no catalogue. `locale` picks the regional variant of Qt's
// translations (pt_BR, zh_TW) when it is of the same language. Returns false when the language's
// catalogue could not be loaded (the English texts are shown then).
bool install(AppLanguage language, const QLocale& locale = QLocale::system());

// install() for the language and locale of this session: what the application does at start.
bool installForSession();

// The language whose catalogue is installed (English when none is).
AppLanguage installed();

// The resource path of a language's compiled catalogue (none for English).
QString resourcePath(AppLanguage language);

} // namespace StringCatalogue
