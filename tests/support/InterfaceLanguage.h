#pragma once

#include "content/StringCatalogue.h"

// While it lives, the interface speaks `language`: its catalogue and Qt's own texts are installed
// as the application installs them at start. English is put back when it goes.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(AppLanguage language) : m_installed(StringCatalogue::install(language)) {}
    ~InterfaceLanguage() { StringCatalogue::install(AppLanguage::en); }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Whether the language's catalogue could be loaded.
    bool installed() const { return m_installed; }

private:
    bool m_installed;
};
