// SPDX-License-Identifier: MIT
#include "shell/application_chooser.h"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace korset::ui {

// Lets the user pick an application by folder dialog, file dialog, recent list or drop, and hands
// back its path. Each way in ends in Choose, which stores the path and accepts the dialog.
// ChooseApplication runs the dialog modally and reads the stored path only after acceptance.
// Whether the path holds an application is not checked here, so a caller has to be ready for one
// that does not.
ApplicationChooser::ApplicationChooser(const QStringList& recent, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Open Application - korset");
  setAcceptDrops(true);
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(
      "Choose the application to play: its folder, its SS01.INI or its application file.\n"
      "You can also drop one on this window.",
      this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* recent_title = new QLabel("Recent applications:", this);
  recent_ = new QListWidget(this);
  recent_->addItems(recent);
  recent_title->setBuddy(recent_);
  // Without recent applications the title, the list and the Open button are hidden, and Open
  // Folder becomes the default button in place of Open.
  recent_title->setVisible(!recent.isEmpty());
  recent_->setVisible(!recent.isEmpty());
  // Selecting the first row gives ChooseRecent an item to act on when the user presses Open
  // straight away.
  if (!recent.isEmpty()) recent_->setCurrentRow(0);
  layout->addWidget(recent_title);
  layout->addWidget(recent_);

  auto* buttons = new QHBoxLayout;
  auto* folder = new QPushButton("Open &Folder...", this);
  auto* file = new QPushButton("Open F&ile...", this);
  open_ = new QPushButton("&Open", this);
  auto* cancel = new QPushButton("Cancel", this);
  open_->setVisible(!recent.isEmpty());
  open_->setDefault(!recent.isEmpty());
  folder->setDefault(recent.isEmpty());
  buttons->addWidget(folder);
  buttons->addWidget(file);
  buttons->addStretch();
  buttons->addWidget(open_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(folder, &QPushButton::clicked, this, [this] { ChooseFolder(); });
  connect(file, &QPushButton::clicked, this, [this] { ChooseFile(); });
  connect(open_, &QPushButton::clicked, this, [this] { ChooseRecent(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(recent_, &QListWidget::itemActivated, this, [this] { ChooseRecent(); });
  // With the list hidden the layout's own height is enough; otherwise 300 pixels leave room for
  // the rows.
  resize(480, recent.isEmpty() ? sizeHint().height() : 300);
}

void ApplicationChooser::Choose(const QString& path) {
  // The file dialogs return an empty string when cancelled; the chooser then stays open for
  // another try.
  if (path.isEmpty()) return;
  // Stored before accept(), so the path is in place by the time exec() returns.
  chosen_ = path;
  accept();
}

void ApplicationChooser::ChooseFolder() {
  Choose(QFileDialog::getExistingDirectory(this, "Open Application Folder"));
}

void ApplicationChooser::ChooseFile() {
  Choose(QFileDialog::getOpenFileName(this, "Open Application", {},
                                      "Start-up settings (SS01.INI ss01.ini);;All files (*)"));
}

void ApplicationChooser::ChooseRecent() {
  if (QListWidgetItem* item = recent_->currentItem()) Choose(item->text());
}

std::optional<QString> ApplicationChooser::DroppedPath(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  // Entries that are not local are skipped: a drop of a web link followed by a file yields the
  // file.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
  return std::nullopt;
}

void ApplicationChooser::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the later move and drop events only if the enter event was accepted, so the same
  // test is made here as in dropEvent.
  if (DroppedPath(event->mimeData())) event->acceptProposedAction();
}

void ApplicationChooser::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppedPath(event->mimeData())) event->acceptProposedAction();
}

void ApplicationChooser::dropEvent(QDropEvent* event) {
  if (std::optional<QString> path = DroppedPath(event->mimeData())) {
    event->acceptProposedAction();
    // The window system is still inside its drop while this runs: closing
    // the dialog here brings the player down under X11, so it closes once
    // the drop is over.
    QMetaObject::invokeMethod(
        this, [this, chosen = *path] { Choose(chosen); }, Qt::QueuedConnection);
  }
}

std::optional<QString> ChooseApplication(const QStringList& recent, QWidget* parent,
                                         const std::function<void(QSize)>& sized) {
  ApplicationChooser chooser(recent, parent);
  if (sized) sized(chooser.size());
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  // The optional takes a copy of the string, since the chooser it belongs to is destroyed on
  // return.
  return chooser.chosen();
}

}  // namespace korset::ui
