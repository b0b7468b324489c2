// SPDX-License-Identifier: MIT
#include "shell/player_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>

#include "shell/application_chooser.h"
#include "shell/menu_bar.h"
#include "shell/recent_applications.h"
#include "shell/shell.h"

namespace korset::ui {

// Builds the player's own popup menu for one window and carries out its entries. The file chooser
// and the Recent list both end in the open_ callback, which by default starts a second player
// process with this player's display options on its command line. The Recent entries are read from
// their file again whenever the menu is about to show. Trace lines gather in a bounded queue, from
// which the trace window is filled when it is first made.
QStringList NewPlayerArguments(const Options& options, const QString& path) {
  QStringList args;
  args << "--codepage" << QString::fromUtf8(options.codec.name());
  // The scale options are left out only when the scale is 1 and not fitted. A scale of 2 gives
  // "--scale 2" and the filter; a fitted one gives "--scale fit" whatever the number is.
  if (options.scale != 1 || options.scale_fit) {
    args << "--scale" << (options.scale_fit ? QString("fit") : QString::number(options.scale));
    args << "--scale-filter" << (options.scale_filter == ScaleFilter::Pixel ? "pixel" : "smooth");
  }
  if (options.fullscreen) args << "--fullscreen";
  for (const std::string& qt : options.qt_arguments) args << QString::fromStdString(qt);
  args << "--" << path;
  return args;
}

void OpenInNewPlayer(const Options& options, const QString& path) {
  QProcess::startDetached(QCoreApplication::applicationFilePath(),
                          NewPlayerArguments(options, path));
}

PlayerMenu::PlayerMenu(Shell& shell, QWidget* window, Open open)
    : shell_(shell), window_(window), open_(std::move(open)) {
  // The default holds a reference to the shell's options, not a copy: it uses them as they stand
  // when an application is opened, and the shell must outlive the menu.
  if (!open_)
    open_ = [&options = shell_.options()](const QString& path) { OpenInNewPlayer(options, path); };
  menu_.setTitle("korset");
  // Heads the menu so that it never reads as one of the application's. A
  // disabled item, not a section: the classic style draws a section's
  // title as a bare line.
  menu_.addAction("korset " KORSET_VERSION)->setEnabled(false);
  menu_.addSeparator();
  QObject::connect(menu_.addAction("&About korset..."), &QAction::triggered, &menu_,
                   [this] { About(); });
  QObject::connect(menu_.addAction("&Open Application..."), &QAction::triggered, &menu_,
                   [this] { OpenOther(); });
  recent_ = menu_.addMenu("&Recent");
  if (shell_.options().trace)
    QObject::connect(menu_.addAction("&Trace"), &QAction::triggered, &menu_,
                     [this] { ShowTrace(); });
  QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this] { FillRecent(); });

  // The application's own accelerators come first: one that uses the key
  // keeps it, and the menu then has no key.
  if (!AnyItemHasAccelerator(shell_.app().menu_items, kKey)) {
    key_ = new QAction(window_);
    key_->setShortcut(*KeysOfAccelerator(kKey));
    key_->setShortcutContext(Qt::ApplicationShortcut);
    // A shortcut works only through a widget its action was added to; the window carries it, so
    // the key works while the menu is hidden.
    window_->addAction(key_);
    QObject::connect(key_, &QAction::triggered, &menu_, [this] { Popup(); });
  }
}

PlayerMenu::~PlayerMenu() {
  // The trace window has no parent that would delete it; if it was never shown, this deletes null,
  // which does nothing.
  delete trace_view_;
}

void PlayerMenu::Popup() {
  QWidget* client = window_;
  if (auto* main = qobject_cast<QMainWindow*>(window_); main && main->centralWidget())
    client = main->centralWidget();
  menu_.popup(client->mapToGlobal(QPoint(0, 0)));
}

void PlayerMenu::FillRecent() {
  // Clearing also deletes the old entries, which the submenu owns, and their connections go with
  // them.
  recent_->clear();
  const QStringList list = RecentApplications(RecentApplications::DefaultFile()).List();
  for (const QString& path : list)
    QObject::connect(recent_->addAction(path), &QAction::triggered, &menu_,
                     [this, path] { open_(path); });
  recent_->setEnabled(!list.isEmpty());
}

void PlayerMenu::About() {
  QMessageBox::about(
      window_, "About korset",
      QString("<b>korset %1</b><p>Plays applications made with the authoring "
              "tool.</p><p>Playing: %2</p><p>Ctrl+Shift+F1 opens this menu.</p>")
          .arg(KORSET_VERSION,
               QString::fromStdString(shell_.options().app_dir.string()).toHtmlEscaped()));
}

void PlayerMenu::OpenOther() {
  const QStringList recent = RecentApplications(RecentApplications::DefaultFile()).List();
  if (std::optional<QString> path = ChooseApplication(recent, window_)) open_(*path);
}

void PlayerMenu::AddTraceLine(const QString& line) {
  trace_.push_back(line);
  // With 5000 lines kept, the next one pushes out the oldest. The queue is filled even without a
  // trace window, so that one made later starts with the earlier lines.
  if (trace_.size() > kTraceLines) trace_.pop_front();
  if (trace_view_) trace_view_->appendPlainText(line);
}

void PlayerMenu::ShowTrace() {
  if (!trace_view_) {
    trace_view_ = new QPlainTextEdit;
    trace_view_->setWindowTitle("Trace - korset");
    trace_view_->setReadOnly(true);
    // The trace never keeps the player running after its main window closed.
    trace_view_->setAttribute(Qt::WA_QuitOnClose, false);
    trace_view_->setMaximumBlockCount(static_cast<int>(kTraceLines));
    trace_view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines(trace_.begin(), trace_.end());
    trace_view_->setPlainText(lines.join('\n'));
    trace_view_->resize(600, 400);
  }
  trace_view_->show();
  trace_view_->raise();
}

}  // namespace korset::ui
