// SPDX-License-Identifier: MIT
#pragma once

// The player's modules are libraries it loads when it first needs them, so
// that it starts without the libraries they bring. They are looked for
// beside the player (the build) and in the installed module folder, found
// relative to the player so that the installed tree may be moved.

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace korset::ui {

/// Beside the player, then the installed module folder.
QStringList ModuleDirs();

/// The function `symbol` of module `name` from the first of `dirs` whose
/// module loads and exports it, or null. A module once loaded stays loaded.
QFunctionPointer FindModuleFunction(const QStringList& dirs, const QString& name,
                                    const char* symbol);

}  // namespace korset::ui
