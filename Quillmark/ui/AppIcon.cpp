#include "Quillmark/ui/AppIcon.h"

static void loadResources()
{
    // The icons live in the application library; a static library needs its resources named.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(quillmark);
        return true;
    }();
    (void)loaded;
}

namespace AppIcon {

QIcon application()
{
    loadResources();
    return QIcon::fromTheme(QStringLiteral("com.veltane.quillmark"), QIcon(QStringLiteral(":/quillmark/icon.svg")));
}

QIcon sparkles()
{
    loadResources();
    return QIcon(QStringLiteral(":/quillmark/sparkles.svg"));
}

} // namespace AppIcon
