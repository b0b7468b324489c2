// SPDX-License-Identifier: MIT
#include "shell/recent_applications.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace korset::ui {
namespace {

// Keeps a list of application paths, newest first, under one key of an INI file. Add rewrites the
// list with its path in front, and List returns the entries whose files still exist. Neither holds
// the list in memory between calls.
constexpr char kKey[] = "applications";

QString Absolute(const QString& path) {
  QFileInfo info(path);
  // Resolves links and relative parts, so that one file has one spelling and Add finds its
  // duplicates; the result is empty for a missing file.
  QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

QString RecentApplications::DefaultFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/korset/recent.ini";
}

// Read afresh each time: another player may have added to it meanwhile.
QStringList RecentApplications::List() const {
  QSettings settings(file_, QSettings::IniFormat);
  QStringList out;
  for (const QString& path : settings.value(kKey).toStringList())
    if (!path.isEmpty() && QFileInfo::exists(path) && !out.contains(path)) out << path;
  // Cut after the filtering, so that vanished files take no places.
  return out.mid(0, kMax);
}

void RecentApplications::Add(const QString& path) {
  const QString entry = Absolute(path);
  QSettings settings(file_, QSettings::IniFormat);
  QStringList list = settings.value(kKey).toStringList();
  // Removed before it is put in front: with A, B, C kept, adding C gives C, A, B.
  list.removeAll(entry);
  list.prepend(entry);
  settings.setValue(kKey, list.mid(0, kMax));
  settings.sync();
}

}  // namespace korset::ui
