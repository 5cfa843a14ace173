#pragma once

#include <QIcon>

// The application's icons: the theme's where installed, else the ones built into the program.
namespace AppIcon {
QIcon application();
QIcon sparkles();
} // namespace AppIcon
