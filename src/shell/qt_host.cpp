// SPDX-License-Identifier: MIT
#include "shell/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>
#include <cstdio>

#include "actions/app_ops.h"
#include "actions/dialog_rules.h"
#include "appfile/records.h"
#include "controls/rich_edit.h"
#include "controls/web_browser.h"
#include "forms/dialog_window.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/form_windows.h"
#include "forms/run_name_event.h"
#include "platform/string_table.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/program_gate.h"
#include "sound/sound_player.h"

namespace korset::ui {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QtHost::QtHost(Shell& shell) : shell_(shell) {}

QWidget* QtHost::OwnerWindow(WindowHandle owner) const {
  // A window that has gone since the handle was given leaves the main window.
  if (QWidget* w = shell_.windows().WidgetOf(owner)) return w->window();
  return shell_.main_window();
}
QtHost::~QtHost() = default;

void QtHost::set_programs(std::unique_ptr<ProgramGate> programs) {
  programs_ = std::move(programs);
}

QString QtHost::Quote(std::string_view bytes) const {
  QString s = shell_.Text(bytes);
  s.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r");
  return '"' + s + '"';
}

void QtHost::ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                            MessageIcon icon) {
  QWidget* parent = OwnerWindow(owner);
  QMessageBox box(QtIcon(icon), shell_.Text(caption), shell_.Text(text), QMessageBox::Ok, parent);
  box.exec();  // a nested loop: timers and posted names go on running
}

void QtHost::ShowErrorBox(int id) {
  ShowMessageBox(FocusWindow(), StringTableText(id), kErrorBoxCaption, MessageIcon::Exclamation);
}

WindowHandle QtHost::FocusWindow() {
  return shell_.windows().HandleOf(QApplication::focusWidget());
}

void QtHost::InvalidateFocusWindow() {
  if (QWidget* w = QApplication::focusWidget()) w->update();
}

void QtHost::Note(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

void QtHost::OpenDialog(const DialogRec& dialog, WindowHandle owner) {
  if (DialogWindow* open = DialogWindow::OpenNamed(shell_, dialog.name)) {
    open->TakeFocus();
    return;
  }
  const DialogMode mode = DialogModeOf(dialog);
  if (mode == DialogMode::DoesNotOpen) return;
  const std::optional<DialogTemplate> shape = DialogTemplateOf(dialog);
  if (!shape) {
    ShowErrorBox(kErrorCreateDialog);
    return;
  }
  Note("open dialog " + shell_.Text(dialog.name));
  // The dialog deletes itself once it has closed; a modal one returns from
  // Open only then.
  auto* window = new DialogWindow(shell_, dialog, *shape, OwnerWindow(owner), shell_.main_window());
  window->Open(mode);
}

void QtHost::CloseDialog(const DialogRec& dialog) {
  Note("close dialog " + shell_.Text(dialog.name));
  if (DialogWindow* open = DialogWindow::OpenNamed(shell_, dialog.name))
    open->RequestClose(DialogCloseRequest::Action);
}

std::optional<std::string> QtHost::WindowTitle(const TitledWindow& window) {
  if (window.kind == TitledWindow::Kind::Main && shell_.main_window())
    return shell_.Bytes(shell_.main_window()->windowTitle());
  if (window.kind == TitledWindow::Kind::Window && window.window) {
    if (FormWindow* open = OpenWindowOf(shell_, *window.window)) return shell_.Bytes(open->title());
  }
  if (window.kind == TitledWindow::Kind::Dialog && window.dialog)
    if (DialogWindow* open = DialogWindow::OpenNamed(shell_, window.dialog->name))
      return shell_.Bytes(open->windowTitle());
  return std::nullopt;
}

void QtHost::SetWindowTitle(const TitledWindow& window, std::string_view title) {
  if (window.kind == TitledWindow::Kind::Main && shell_.main_window())
    shell_.main_window()->setWindowTitle(shell_.Text(title));
  if (window.kind == TitledWindow::Kind::Window && window.window) {
    if (FormWindow* open = OpenWindowOf(shell_, *window.window)) open->SetTitle(shell_.Text(title));
  }
  if (window.kind == TitledWindow::Kind::Dialog && window.dialog)
    if (DialogWindow* open = DialogWindow::OpenNamed(shell_, window.dialog->name))
      open->setWindowTitle(shell_.Text(title));
}

void QtHost::ShowFormWindow(const WindowRec& window, bool show) {
  if (FormWindow* open = OpenWindowOf(shell_, window)) open->setVisible(show);
}

void QtHost::PostRunNameAtFocus(std::string name) {
  if (MainWindow* w = shell_.main_window()) w->PostRunNameAtFocus(std::move(name));
}

void QtHost::PostClose() {
  if (MainWindow* w = shell_.main_window()) w->PostClose();
}

void QtHost::SetMenuItemText(const MenuItemRec& item, std::string_view text) {
  if (MainWindow* w = shell_.main_window())
    if (QAction* a = w->menus()->ActionOf(item)) a->setText(shell_.Text(text));
}

std::optional<std::string> QtHost::MenuItemText(const MenuItemRec& item) {
  if (MainWindow* w = shell_.main_window())
    if (QAction* a = w->menus()->ActionOf(item)) return shell_.Bytes(a->text());
  return std::nullopt;
}

void QtHost::SetMenuItemState(const MenuItemRec& item, MenuItemState state) {
  MainWindow* w = shell_.main_window();
  QAction* a = w ? w->menus()->ActionOf(item) : nullptr;
  if (!a) return;
  // The state is replaced, not combined.
  a->setEnabled(state != MenuItemState::Grayed);
  a->setChecked(state == MenuItemState::Checked);
}

void QtHost::PlayWave(const std::filesystem::path& file, bool loop) {
  // The sound module is loaded when it is first needed, so that a run
  // without sounds never loads the multimedia libraries; without the
  // module the application plays silently.
  if (!sound_tried_) {
    sound_tried_ = true;
    sound_ = LoadSoundPlayer(SoundModuleDirs());
  }
  if (sound_) sound_->Play(QString::fromStdString(file.string()), loop);
}

void QtHost::StopSound() {
  if (sound_) sound_->Stop();
}

ProgramRequest QtHost::RequestOf(std::string_view command_line) const {
  ProgramRequest request;
  if (std::optional<std::filesystem::path> document =
          DocumentOfCommand(shell_.player(), command_line)) {
    request.document = QString::fromStdString(document->string());
    return request;
  }
  QStringList words = QProcess::splitCommand(shell_.Text(command_line));
  if (words.isEmpty()) return request;
  request.program = words.takeFirst();
  request.arguments = words;
  return request;
}

void QtHost::RunProgram(std::string_view command_line) {
  const ProgramRequest request = RequestOf(command_line);
  if (!programs_ || !programs_->MayStart(request)) return;
  if (request.is_document())
    QDesktopServices::openUrl(QUrl::fromLocalFile(request.document));
  else
    QProcess::startDetached(request.program, request.arguments);
}

std::optional<std::string> QtHost::ChooseFile(FileDialog kind, WindowHandle owner,
                                              std::string_view title,
                                              std::string_view filter_description,
                                              std::string_view filter_pattern,
                                              std::string_view initial_name) {
  QWidget* parent = OwnerWindow(owner);
  QString filter =
      shell_.Text(filter_description).trimmed() + " (" + shell_.Text(filter_pattern) + ")";
  QString initial = QString::fromStdString(std::string(initial_name));
  // Only existing files can be chosen, in both dialogs.
  QString chosen = kind == FileDialog::Open
                       ? QFileDialog::getOpenFileName(parent, shell_.Text(title), initial, filter)
                       : QFileDialog::getSaveFileName(parent, shell_.Text(title), initial, filter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

void QtHost::LoadRichText(const ControlRec& control, const std::filesystem::path& file) {
  if (auto* rich = dynamic_cast<RichEdit*>(control.window)) rich->ShowFile(file);
}

// No print target yet: the run says what would be printed.
void QtHost::Print(const ControlRec& control, PrintSource) {
  Note("print " + shell_.Text(control.name));
}

void QtHost::Browse(const ControlRec& control, BrowserCommand command, std::string_view address) {
  auto* browser = dynamic_cast<WebBrowserHost*>(control.window);
  if (!browser) return;
  // The page's print belongs with the other prints: said until it is printed.
  if (command == BrowserCommand::Print) Note("print " + shell_.Text(control.name));
  browser->Run(command, shell_.Text(address));
}

}  // namespace korset::ui
