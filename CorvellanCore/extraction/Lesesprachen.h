#pragma once

#include "platform/TextRecognizer.h"

#include <QStringList>

// Which recognition languages a text request gets: the user's preferred languages mapped onto
// the languages the recognizer supports at each level.
namespace Lesesprachen {

// Used when the recognizer reports no languages for a level.
QStringList fallback(); // "en-US", "fr-FR", "it-IT", "de-DE", "es-ES", "pt-BR"

// The supported tags per level, asked of the recognizer once per process.
const QStringList& unterstuetztGenau();
const QStringList& unterstuetztSchnell();
const QStringList& unterstuetzt(bool schnell);

// The user's preferred languages (BCP-47 tags, most preferred first), from the locale settings
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QStringList bevorzugt();

// The default languages: the preferred ones mapped onto the accurate level's list. Computed on
// every call.
QStringList vorgabe();

// Maps preferred tags onto supported ones: the first supported tag of each preferred language
// (Chinese by script, Norwegian as nb or no), then de-DE and en-US when supported; else the first
// supported tag alone; else nothing.
QStringList sprachen(const QStringList& bevorzugt, const QStringList& unterstuetzt);

// Sets level, languages, language correction and automatic detection of a request.
void richteEin(TextRecognitionRequest& request, const QStringList& languages, bool fast);

} // namespace Lesesprachen
