// SPDX-License-Identifier: MIT
#pragma once

// The engine's Host on Qt: real boxes, file and printer dialogs, sounds and
// programs.
// HeadlessHost derives from it and replaces only those answers.

#include <QString>
#include <memory>

#include "browser/browser_view.h"
#include "platform/host.h"
#include "shell/program_request.h"
#include "shell/shell.h"

namespace korset::ui {

class PrinterJob;
class WebBrowserHost;
class OutsideFileGate;
class ProgramGate;
class SoundPlayer;

class QtHost : public Host, public PageBoxes {
 public:
  /// Shows the boxes that the pages of `shell`'s browsers ask for, while
  /// it lives.
  explicit QtHost(Shell& shell);
  ~QtHost() override;

  /// What decides whether the application may start programs; without it
  /// none starts.
  void set_programs(std::unique_ptr<ProgramGate> programs);
  /// What decides whether the application may use files outside its
  /// folder; without it none is used.
  void set_outside_files(std::unique_ptr<OutsideFileGate> files);
  /// The program and arguments, or the document, that `command_line` names.
  ProgramRequest RequestOf(std::string_view command_line) const;

  void ShowMessageBox(WindowHandle owner, std::string_view text, std::string_view caption,
                      MessageIcon icon) override;
  void ShowNotSavedBox(std::string_view text) override;
  /// The error box of a start that failed, with `detail` (the file it is
  /// about and why) beneath its text.
  virtual void ShowStartErrorBox(int id, const QString& detail);
  WindowHandle FocusWindow() override;
  void InvalidateFocusWindow() override;
  void OpenDialog(const DialogRec& dialog, WindowHandle owner) override;
  void CloseDialog(const DialogRec& dialog) override;
  std::optional<std::string> WindowTitle(const TitledWindow& window) override;
  void SetWindowTitle(const TitledWindow& window, std::string_view title) override;
  void ShowFormWindow(const WindowRec& window, bool show) override;
  void WakeLater() override;
  void SetMenuItemText(const MenuItemRec& item, std::string_view text) override;
  std::optional<std::string> MenuItemText(const MenuItemRec& item) override;
  void SetMenuItemState(const MenuItemRec& item, MenuItemState state) override;
  void PlayWave(const std::filesystem::path& file, bool loop) override;
  void StopSound() override;
  void RunProgram(std::string_view command_line) override;
  bool MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) override;
  std::optional<std::string> ChooseFile(FileDialog kind, WindowHandle owner, std::string_view title,
                                        std::string_view filter_description,
                                        std::string_view filter_pattern,
                                        std::string_view initial_name) override;
  void LoadRichText(const ControlRec& control, const std::filesystem::path& file) override;
  void Print(const ControlRec& control, const PrintRequest& request) override;
  void Browse(const ControlRec& control, BrowserCommand command, std::string_view address) override;

  // Printing, for every print of the front end (the controls' and the
  // browser's pages).
  /// Asks for a printer for `document_name`: the printer dialog, owned by
  /// the focus window and centred over the main window (a headless run
  /// takes the script's answer instead). The job comes back set up for the
  /// document: its name, and a PDF file written through a temporary file
  /// beside its target. Null when the user cancelled (nothing is said) or
  /// no file could be made for the PDF (a box says so).
  std::unique_ptr<PrinterJob> ChoosePrinter(const QString& document_name);
  /// Ends a job whose pages were drawn; `painted` false when drawing
  /// failed. A complete PDF takes its target's place; otherwise nothing of
  /// the job is left and one box says why. True when the job printed.
  bool FinishPrint(PrinterJob& job, bool painted);
  /// Prints the page `browser` shows through the printer dialog.
  void PrintPage(WebBrowserHost& browser);

  /// A page's box, owned by the window that holds its browser.
  PageBoxAnswer ShowPageBox(QWidget& browser, const PageBox& box) override;

 protected:
  /// The user's printer for `document_name`, as the dialog gave it (not
  /// opened yet); null when cancelled.
  virtual std::unique_ptr<PrinterJob> AskForPrinterJob(const QString& document_name);
  /// A box of texts already decoded: the application's, and the front
  /// end's own.
  virtual void ShowBox(QWidget* owner, MessageIcon icon, const QString& caption,
                       const QString& text);
  /// A text of the front end as a quoted, escaped line.
  static QString QuoteText(const QString& text);
  /// What the front end does not build yet (browsing) and the
  /// dialogs opened and closed, said on one line.
  virtual void Note(const QString& line);
  /// Bytes of the application as a quoted, escaped line of text.
  QString Quote(std::string_view bytes) const;
  /// The top-level window of `owner`, else the main window.
  QWidget* OwnerWindow(WindowHandle owner) const;
  Shell& shell() const { return shell_; }

 private:
  /// The one box of a print that failed.
  void SayNotPrinted(const QString& document_name, const QString& why);

  Shell& shell_;
  std::unique_ptr<ProgramGate> programs_;
  std::unique_ptr<OutsideFileGate> outside_files_;
  std::unique_ptr<SoundPlayer> sound_;  // loaded with the first sound
  bool sound_tried_ = false;
};

}  // namespace korset::ui
