// SPDX-License-Identifier: MIT
#include "modules/module_dirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace korset::ui {

QStringList ModuleDirs() {
  const QString dir = QCoreApplication::applicationDirPath();
  return {dir, QDir::cleanPath(dir + "/" KORSET_MODULE_DIR_FROM_BIN)};
}

QFunctionPointer FindModuleFunction(const QStringList& dirs, const QString& name,
                                    const char* symbol) {
  for (const QString& dir : dirs) {
    // Never unloaded: the module's code is used until the end.
    QLibrary module(dir + "/" + name);
    if (!module.load()) continue;
    if (QFunctionPointer f = module.resolve(symbol)) return f;
  }
  return nullptr;
}

}  // namespace korset::ui
