// SPDX-License-Identifier: MIT
#pragma once

// The applications the user played last, newest first, kept in an INI file
// of the user's configuration so that the start window and the player menu
// can offer them again.

#include <QString>
#include <QStringList>

namespace korset::ui {

class RecentApplications {
 public:
  /// How many are kept.
  static constexpr int kMax = 8;

  /// The list kept in the INI file `file` (made when the first is added).
  explicit RecentApplications(QString file) : file_(std::move(file)) {}

  /// The player's own file: recent.ini in the user's configuration folder
  /// of korset ($XDG_CONFIG_HOME/korset, usually ~/.config/korset).
  static QString DefaultFile();

  /// The applications that are still there, newest first: each as the user
  /// named it (a folder, an SS01.INI or an application file), made absolute.
  QStringList List() const;
  /// Puts `path` first, dropping an older entry of the same place and the
  /// oldest beyond kMax.
  void Add(const QString& path);

 private:
  QString file_;
};

}  // namespace korset::ui
