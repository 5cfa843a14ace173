#pragma once

#include "knowledge/KBDocTemplate.h"

#include <initializer_list>

// How the built-in templates are written down: English texts that are keys of the application's
// string catalogue, looked up for the current locale whenever a template is built. Shared by the
// starter and the household templates.
namespace BuiltInTemplate {

struct Field {
    const char* name;
    KBFieldType type;
    const char* hint = nullptr;
    const char* question = nullptr;
    const char* defaultAnswer = nullptr;
    bool defaultAnswerIsFixed = false;   // a fixed text such as a number, not looked up
};

struct Point {
    const char* text;
    const char* mustContain = nullptr;   // a fixed phrase, not looked up
};

struct Description {
    const char* title;   // name and kind
    DraftTone tone;
    bool citeSources;
    qint64 position;
    const char* structure;
    std::initializer_list<Field> fields;
    std::initializer_list<Point> checklist;
};

// A fresh template of the project: new upper-case UUIDs for it and every checklist point, created
// and modified now, every text but the fixed ones in the current locale's wording.
KBDocTemplate build(const Description& description, const QString& projectId);

} // namespace BuiltInTemplate
