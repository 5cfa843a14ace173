#include "Quillmark/shell/ShellPorts.h"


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
