// SPDX-License-Identifier: MIT
#pragma once

// The window that asks which application to play: when the player starts
// without one, and from the player menu. An application is its folder, its
// SS01.INI or its application file, chosen by a file dialog, from the
// recent ones, or dropped on the window.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QListWidget;
class QMimeData;
class QPushButton;

namespace korset::ui {

class ApplicationChooser : public QDialog {
 public:
  explicit ApplicationChooser(const QStringList& recent, QWidget* parent = nullptr);

  /// What the user chose, once the dialog was accepted.
  const QString& chosen() const { return chosen_; }
  /// Takes `path` as the choice and closes the dialog.
  void Choose(const QString& path);

  QListWidget* recent_list() const { return recent_; }
  QPushButton* open_button() const { return open_; }

  /// The first local file or folder that `data` carries, if any.
  static std::optional<QString> DroppedPath(const QMimeData* data);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ChooseFolder();
  void ChooseFile();
  void ChooseRecent();

  QListWidget* recent_ = nullptr;
  QPushButton* open_ = nullptr;
  QString chosen_;
};

/// Shows the chooser over `parent`; the path chosen, or nullopt when the
/// user cancelled. `sized` learns the chooser's size before it shows.
std::optional<QString> ChooseApplication(const QStringList& recent, QWidget* parent = nullptr,
                                         const std::function<void(QSize)>& sized = {});

}  // namespace korset::ui
