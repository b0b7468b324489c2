// SPDX-License-Identifier: MIT
#include "shell/qt_host.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "actions/app_ops.h"
#include "actions/dialog_frame.h"
#include "actions/print_plan.h"
#include "appfile/records.h"
#include "controls/rich_edit.h"
#include "controls/web_browser.h"
#include "forms/dialog_window.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/form_windows.h"
#include "modules/module_dirs.h"
#include "platform/host_lines.h"
#include "platform/string_table.h"
#include "printing/printer_dialog.h"
#include "printing/printer_job.h"
#include "printing/rich_text_printer.h"
#include "printing/text_printer.h"
#include "session/dialog_opening.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/message_box.h"
#include "shell/page_box.h"
#include "shell/program_gate.h"
#include "sound/sound_player.h"

namespace korset::ui {

// Carries out on the Qt desktop what a running application asks for, from boxes, dialogs and
// titles to sounds, programs and printing. Calls bring handles, records and bytes; the Shell finds
// the live windows for them and converts the application's text both ways. Starting programs and
// using outside files go through gates that are handed over after construction, and without its
// gate each is refused. Boxes and modal dialogs run nested event loops, so a window or control may
// be gone when they return. The host registers itself with the shell for page boxes and must not
// outlive it.
QtHost::QtHost(Shell& shell) : shell_(shell) {
  shell_.set_page_boxes(this);
}

// Turns a handle into the parent for a box or dialog. The handle may belong to a control, as when
// FocusWindow gives the focused widget's, so window() goes up to the top-level window around it.
QWidget* QtHost::OwnerWindow(WindowHandle owner) const {
  // A window that has gone since the handle was given leaves the main window.
  if (QWidget* w = shell_.windows().WidgetOf(owner)) return w->window();
  return shell_.main_window();
}
QtHost::~QtHost() {
  // Only the host's own registration is withdrawn; if another has taken its place since, that one
  // stays.
  if (shell_.page_boxes() == this) shell_.set_page_boxes(nullptr);
}

PageBoxAnswer QtHost::ShowPageBox(QWidget& browser, const PageBox& box) {
  return ShowPageBoxOnDesktop(browser, box);
}

void QtHost::set_programs(std::unique_ptr<ProgramGate> programs) {
  programs_ = std::move(programs);
}

void QtHost::set_outside_files(std::unique_ptr<OutsideFileGate> files) {
  outside_files_ = std::move(files);
}

QString QtHost::QuoteText(const QString& s) {
  return QString::fromStdString(korset::QuoteText(s.toStdString()));
}

QString QtHost::Quote(std::string_view bytes) const {
  return QuoteText(shell_.Text(bytes));
}

void QtHost::ShowBox(QWidget* owner, MessageIcon icon, const QString& caption,
                     const QString& text) {
  std::unique_ptr<QMessageBox> box = MakeMessageBox(icon, caption, text, owner);
  box->exec();  // a nested loop: timers and posted names go on running
}

void QtHost::ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                            MessageIcon icon) {
  ShowBox(OwnerWindow(owner), icon, shell_.Text(caption), shell_.Text(text));
}

void QtHost::ShowStartErrorBox(int id, const QString& detail) {
  QMessageBox box(QMessageBox::Warning, shell_.Text(kErrorBoxCaption),
                  shell_.Text(StringTableText(id)), QMessageBox::Ok, shell_.main_window());
  // This comes before the label is looked up, because the message box makes that label only once
  // it has informative text. A detail 400 pixels wide then gets a line of at least 408, and one of
  // 900 stops at 640.
  box.setInformativeText(detail);
  // A path has no blanks to wrap at: the line gets the width it needs, up
  // to a limit past which it wraps after all.
  if (auto* line = box.findChild<QLabel*>("qt_msgbox_informativelabel"))
    line->setMinimumWidth(std::min(line->fontMetrics().horizontalAdvance(detail) + 8, 640));
  box.exec();
}

// Caption and text are decoded as UTF-8, not through shell_.Text as the application's own text is.
// The lengths are passed along because a string_view need not end in a null character.
void QtHost::ShowNotSavedBox(std::string_view text) {
  ShowBox(OwnerWindow(FocusWindow()), MessageIcon::Exclamation,
          QString::fromUtf8(kNotSavedBoxCaption.data(),
                            static_cast<qsizetype>(kNotSavedBoxCaption.size())),
          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

WindowHandle QtHost::FocusWindow() {
  return shell_.windows().HandleOf(QApplication::focusWidget());
}

void QtHost::InvalidateFocusWindow() {
  if (QWidget* w = QApplication::focusWidget()) w->update();
}

void QtHost::Note(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  // Flushed at once, so that a program reading the output through a pipe gets the line when the
  // event happens and not when the buffer fills.
  std::fflush(stdout);
}

void QtHost::OpenDialog(const DialogRec& dialog, WindowHandle owner) {
  // OpenDialog calls back through this object with the template and mode to use. It lives on the
  // stack and refers to the host, so it is valid only until this function returns.
  struct Opener final : DialogOpener {
    explicit Opener(QtHost& h) : host(h) {}
    void OpenNewDialog(const DialogRec& d, DialogTemplate t, DialogMode mode,
                       WindowHandle owner) override {
      // The line is written before the dialog opens: Open returns from a modal dialog only after
      // it has closed, and a line written then would come after everything the dialog did.
      host.Note(QString::fromStdString(OpenDialogLine(host.shell_.Text(d.name).toStdString())));
      // The dialog deletes itself once it has closed; a modal one returns
      // from Open only then.
      auto* window =
          new DialogWindow(host.shell_, d, t, host.OwnerWindow(owner), host.shell_.main_window());
      window->Open(mode);
    }
    QtHost& host;
  } opener(*this);
  korset::OpenDialog(shell_.player(), dialog, owner, opener);
}

// The line is written even when no dialog of that name is open. An open one is asked to close,
// with the reason that an action wanted it.
void QtHost::CloseDialog(const DialogRec& dialog) {
  Note(QString::fromStdString(CloseDialogLine(shell_.Text(dialog.name).toStdString())));
  if (DialogWindow* open = DialogWindow::OpenNamed(shell_, dialog.name))
    open->RequestClose(DialogCloseRequest::Action);
}

// The title is read from the live window and not from its record, so a title changed at run time
// is the one returned. A window that is not open falls through the tests to no value.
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

// Changes only a window that is open now; nothing is kept here for one that opens later.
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

void QtHost::WakeLater() {
  if (MainWindow* w = shell_.main_window()) w->WakeLater();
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

// Enabling and check mark are both set on each call, so an item that is Checked and then Grayed
// ends up disabled and without its mark.
void QtHost::SetMenuItemState(const MenuItemRec& item, MenuItemState state) {
  MainWindow* w = shell_.main_window();
  QAction* a = w ? w->menus()->ActionOf(item) : nullptr;
  if (!a) return;
  // The state is replaced, not combined.
  a->setEnabled(state != MenuItemState::Grayed);
  ShowMenuCheck(*a, state == MenuItemState::Checked);
}

void QtHost::PlayWave(const std::filesystem::path& file, bool loop) {
  // The sound module is loaded when it is first needed, so that a run
  // without sounds never loads the multimedia libraries; without the
  // module the application plays silently.
  if (!sound_tried_) {
    // Set before the attempt, so that a failed load is not repeated for each sound; sound_ then
    // stays null, and both playing and stopping pass it by.
    sound_tried_ = true;
    sound_ = LoadSoundPlayer(ModuleDirs());
  }
  if (sound_) sound_->Play(QString::fromStdString(file.string()), loop);
}

void QtHost::StopSound() {
  if (sound_) sound_->Stop();
}

// A command that names a document is taken as one first; only the others are split into words.
// Quotes hold words together: "my tool" -x "a b" gives the program my tool with the arguments -x
// and a b. A blank command gives an empty request, which the gate refuses without a question.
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
  // The request is built once, and the same object is put to the user and then started, so that
  // what was agreed to is what runs.
  const ProgramRequest request = RequestOf(command_line);
  if (!programs_ || !programs_->MayStart(request)) return;
  // The user may have taken some time to answer in a nested loop before this point. A program gets
  // its arguments as a list, with no shell to expand them, and the player does not wait for it to
  // end.
  if (request.is_document())
    QDesktopServices::openUrl(QUrl::fromLocalFile(request.document));
  else
    QProcess::startDetached(request.program, request.arguments);
}

bool QtHost::MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) {
  return outside_files_ && outside_files_->MayUse(file, access);
}

std::optional<std::string> QtHost::ChooseFile(FileDialog kind, WindowHandle owner,
                                              std::string_view title,
                                              std::string_view filter_description,
                                              std::string_view filter_pattern,
                                              std::string_view initial_name) {
  QWidget* parent = OwnerWindow(owner);
  // Qt expects the description followed by the patterns in brackets: "Text files" and "*.txt"
  // become "Text files (*.txt)".
  QString filter =
      shell_.Text(filter_description).trimmed() + " (" + shell_.Text(filter_pattern) + ")";
  QString initial = QString::fromStdString(std::string(initial_name));
  // Only existing files can be chosen, in both dialogs.
  QString chosen = kind == FileDialog::Open
                       ? QFileDialog::getOpenFileName(parent, shell_.Text(title), initial, filter)
                       : QFileDialog::getSaveFileName(parent, shell_.Text(title), initial, filter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
  // An empty name means the user cancelled. A chosen path goes back as UTF-8, as the initial name
  // came in, and not in the application's code page.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

// A control without a window, or with one of another kind, gives a null cast and is passed over.
void QtHost::LoadRichText(const ControlRec& control, const std::filesystem::path& file) {
  if (auto* rich = dynamic_cast<RichEdit*>(control.window)) rich->ShowFile(file);
}

std::unique_ptr<PrinterJob> QtHost::AskForPrinterJob(const QString& document_name) {
  return AskForPrinter(OwnerWindow(FocusWindow()), shell_.main_window(), document_name);
}

void QtHost::SayNotPrinted(const QString& document_name, const QString& why) {
  ShowBox(
      OwnerWindow(FocusWindow()), MessageIcon::Exclamation,
      QString::fromLatin1(kErrorBoxCaption.data(), static_cast<qsizetype>(kErrorBoxCaption.size())),
      "\"" + document_name + "\" was not printed: " + why + ".");
}

// Null means either that the asking gave no job or that the job could not be opened. The second
// has already been reported in a box, so callers simply stop on null.
std::unique_ptr<PrinterJob> QtHost::ChoosePrinter(const QString& document_name) {
  std::unique_ptr<PrinterJob> job = AskForPrinterJob(document_name);
  if (!job) return nullptr;
  QString error;
  if (!job->Open(&error)) {
    SayNotPrinted(document_name, error);
    return nullptr;
  }
  return job;
}

// Finish runs whether or not the painting succeeded; it is told which, and gives the reason shown
// to the user when it fails.
bool QtHost::FinishPrint(PrinterJob& job, bool painted) {
  QString error;
  if (job.Finish(painted, &error)) return true;
  SayNotPrinted(job.printer().docName(), error);
  return false;
}

void QtHost::Print(const ControlRec& control, const PrintRequest& request) {
  // The document is copied before the dialog: the control may close while
  // the dialog or the pages let the application run.
  std::unique_ptr<QTextDocument> rich;
  // For other sources the copy stays null, which later selects the plain text pages.
  if (request.source == PrintSource::RichEdit) {
    auto* edit = dynamic_cast<RichEdit*>(control.window);
    if (!edit) return;
    rich = PrintCopyOf(*edit->document());
  }
  std::unique_ptr<PrinterJob> job = ChoosePrinter(QString::fromStdString(request.document_name));
  if (!job) return;
  // The area under the closed dialog is painted before the pages are made.
  QCoreApplication::processEvents();
  // From here on the control is not touched, since it may have closed by now: rich pages come from
  // the copy, text pages from the request.
  const bool painted = rich ? PrintRichPages(job->printer(), *rich)
                            : PrintTextPages(job->printer(), request, shell_.codec());
  FinishPrint(*job, painted);
}

void QtHost::Browse(const ControlRec& control, BrowserCommand command, std::string_view address) {
  auto* browser = dynamic_cast<WebBrowserHost*>(control.window);
  if (!browser) return;
  // Printing needs a dialog and a printer job, which the host provides; other commands go straight
  // to the browser.
  if (command == BrowserCommand::Print) return PrintPage(*browser);
  browser->Run(command, shell_.Text(address));
}

void QtHost::PrintPage(WebBrowserHost& browser) {
  if (!browser.has_browser()) return;
  // The dialog and the pages let the application run: the form may close.
  QPointer<WebBrowserHost> alive(&browser);
  std::unique_ptr<PrinterJob> job = ChoosePrinter(QString::fromUtf8(
      kWebPageDocumentName.data(), static_cast<qsizetype>(kWebPageDocumentName.size())));
  // The pointer turns null if the browser was destroyed while the dialog was open. The reference
  // would then dangle, so the code below goes through the pointer.
  if (!job || !alive) return;
  // A PDF is written by the browser itself, its text kept as text; a
  // printer takes the pages as pictures.
  const bool painted = job->pdf_path().isEmpty() ? alive->PrintPage(job->printer())
                                                 : alive->PrintPageToPdf(job->printer());
  // Only the job is needed now, not the browser, which may have closed while the pages were made.
  FinishPrint(*job, painted);
}

}  // namespace korset::ui
