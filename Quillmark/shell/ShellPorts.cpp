#include "Quillmark/shell/ShellPorts.h"


ModelLoadIndicator& ModelLoadIndicator::shared()
{
    static ModelLoadIndicator* indicator = new ModelLoadIndicator;
    return *indicator;
}

void ModelLoadIndicator::setLoadingModel(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit changed();
}

namespace SettingsOpener {
namespace {
Opener& slot()
{
    static Opener opener;
    return opener;
}
} // namespace

void install(Opener opener) { slot() = std::move(opener); }
bool isInstalled() { return bool(slot()); }
void open(const QString& page)
{
    if (slot())
        slot()(page);
}
} // namespace SettingsOpener
