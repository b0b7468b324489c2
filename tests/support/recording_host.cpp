// SPDX-License-Identifier: MIT
#include "support/recording_host.h"

#include "actions/dispatcher.h"
#include "appfile/records.h"
#include "session/session.h"

namespace korset::testing {
namespace {

// Stands in for a real host by writing each request down as a line of text and answering from
// values a test has set beforehand. Every host call goes through Record, which stores the line and
// then runs the optional callback, so a test can check the order of calls or step in during one.
// Titles, menu texts and file choices supply the answers. RunLoop plays the message loop, working
// through posted entries with a session until the queue is empty, the window closes or a limit is
// reached.
const char* StateName(MenuItemState state) {
  switch (state) {
    case MenuItemState::Enabled:
      return "enabled";
    case MenuItemState::Grayed:
      return "grayed";
    case MenuItemState::Checked:
      return "checked";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new state lacks a name.
  return "?";
}

const char* SourceName(PrintSource source) {
  switch (source) {
    case PrintSource::RichEdit:
      return "rich_edit";
    case PrintSource::ListBox:
      return "list_box";
    case PrintSource::Edit:
      return "edit";
  }
  return "?";
}

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace

// The line is stored before the callback runs, so the callback already finds its own call at the
// end of the list.
void RecordingHost::Record(std::string line) {
  calls.push_back(line);
  if (on_call) on_call(line);  // a copy: a nested run may grow `calls`
}

// Builds the key under which titles are stored and looked up. The prefix keeps a dialog and a
// window of the same name apart, and a missing record gives "?" in place of its name.
std::string RecordingHost::TitleKey(const TitledWindow& window) {
  switch (window.kind) {
    case TitledWindow::Kind::Main:
      return "MAIN_WINDOW";
    case TitledWindow::Kind::Dialog:
      return "dialog " + (window.dialog ? window.dialog->name : "?");
    case TitledWindow::Kind::Window:
      return "window " + (window.window ? window.window->name : "?");
  }
  return "?";
}

namespace {

// The desktop of the recording host's loop: the close is only noted, and
// every window a name was posted to still exists.
class LoopDesktop final : public SessionDesktop {
 public:
  explicit LoopDesktop(std::function<void()> close) : close_(std::move(close)) {}
  void CloseMainWindow() override { close_(); }
  bool WindowExists(WindowHandle) override { return true; }
  void DestroyControls() override {}
  void DestroyWindows() override {}
  void DestroyDialogs() override {}

 private:
  std::function<void()> close_;
};

}  // namespace

// Returns how many entries were handled. The closed flag is not reset here, so once the window has
// closed, a later call handles nothing and returns 0.
int RecordingHost::RunLoop(Player& player, int limit) {
  Session session(player, focus);
  LoopDesktop desktop([this] {
    Record("closed");
    closed = true;
  });
  int handled = 0;
  // The limit ends the loop even when entries keep posting new ones, which would otherwise never
  // let the queue run empty.
  while (!closed && handled < limit && !player.posted().waiting().empty()) {
    const PostedNames::Entry& next = player.posted().waiting().front();
    // The reference points into the queue, so the name is recorded before the entry is run and the
    // queue can change. Entries of other kinds are run and counted without a line.
    if (next.kind == PostedNames::Entry::Kind::Name) Record("loop runs " + next.name);
    session.RunPosted(desktop);
    ++handled;
  }
  return handled;
}

void RecordingHost::ShowMessageBox(WindowHandle owner, std::string_view text,
                                   std::string_view caption, MessageIcon icon) {
  Record("message_box owner=" + std::to_string(owner) + " caption=" + Quoted(caption) +
         " text=" + Quoted(text) + " icon=" + MessageIconName(icon));
  // The text and caption are copied into strings because the views need not outlive this call.
  message_boxes.push_back({owner, std::string(text), std::string(caption), icon});
  // The callback gets a copy of its own: if it leads to another message box, the list grows and a
  // reference to its last element could dangle.
  if (on_message_box) on_message_box(MessageBoxCall(message_boxes.back()));
}

void RecordingHost::ShowErrorBox(int id) {
  Record("error_box " + std::to_string(id));
}

void RecordingHost::ShowNotSavedBox(std::string_view text) {
  Record("not_saved_box " + Quoted(text));
}

void RecordingHost::InvalidateFocusWindow() {
  Record("invalidate_focus " + std::to_string(focus));
}

void RecordingHost::OpenDialog(const DialogRec& dialog, WindowHandle owner) {
  Record("open_dialog " + dialog.name + " owner=" + std::to_string(owner));
  // Runs after the line is recorded, so whatever the callback sets off appears after the opening
  // in the list of calls.
  if (on_open_dialog) on_open_dialog(dialog, owner);
}

void RecordingHost::CloseDialog(const DialogRec& dialog) {
  Record("close_dialog " + dialog.name);
}

// A title is known only if a test has put it in the map; otherwise the answer is nullopt, which
// differs from a title that is present but empty.
std::optional<std::string> RecordingHost::WindowTitle(const TitledWindow& window) {
  std::string key = TitleKey(window);
  Record("window_title " + key);
  auto it = titles.find(key);
  if (it == titles.end()) return std::nullopt;
  return it->second;
}

void RecordingHost::SetWindowTitle(const TitledWindow& window, std::string_view title) {
  std::string key = TitleKey(window);
  Record("set_window_title " + key + " " + Quoted(title));
  auto it = titles.find(key);
  // Only a title that is already in the map changes. Setting one for an unlisted window is
  // recorded but adds no entry, so reading it back still gives nullopt.
  if (it != titles.end()) it->second = title;
}

void RecordingHost::ShowFormWindow(const WindowRec& window, bool show) {
  Record((show ? "show_window " : "hide_window ") + window.name);
}

void RecordingHost::WakeLater() {
  Record("wake");
}

void RecordingHost::SetMenuItemText(const MenuItemRec& item, std::string_view text) {
  Record("set_menu_text " + item.item_name + " " + Quoted(text));
  // Unlike window titles, a menu text is added when it is not there yet, so a later MenuItemText
  // returns it. Items that share a name share one entry.
  menu_texts[item.item_name] = text;
}

std::optional<std::string> RecordingHost::MenuItemText(const MenuItemRec& item) {
  Record("menu_text " + item.item_name);
  auto it = menu_texts.find(item.item_name);
  if (it == menu_texts.end()) return std::nullopt;
  return it->second;
}

void RecordingHost::SetMenuItemState(const MenuItemRec& item, MenuItemState state) {
  Record("set_menu_state " + item.item_name + " " + StateName(state));
  menu_states[item.item_name] = state;
}

void RecordingHost::PlayWave(const std::filesystem::path& file, bool loop) {
  // The generic form uses forward slashes, so the expected line is the same on every platform.
  Record("play_wave " + file.generic_string() + (loop ? " loop" : " once"));
}

void RecordingHost::StopSound() {
  Record("stop_sound");
}

void RecordingHost::RunProgram(std::string_view command_line) {
  Record("run_program " + Quoted(command_line));
}

// One flag decides for every file and kind of access; the line holds the decision too, so a test
// can see what was asked and how it was answered.
bool RecordingHost::MayUseOutsideFile(const std::filesystem::path& file, FileAccess access) {
  Record(std::string("outside_file ") + FileAccessName(access) + " " + Quoted(file.string()) +
         (allow_outside_files ? " allowed" : " refused"));
  return allow_outside_files;
}

std::optional<std::string> RecordingHost::ChooseFile(FileDialog kind, WindowHandle owner,
                                                     std::string_view title,
                                                     std::string_view filter_description,
                                                     std::string_view filter_pattern,
                                                     std::string_view initial_name) {
  Record(std::string(kind == FileDialog::Open ? "choose_open_file" : "choose_save_file") +
         " owner=" + std::to_string(owner) + " title=" + Quoted(title) +
         " filter=" + Quoted(filter_description) + "|" + Quoted(filter_pattern) +
         " initial=" + Quoted(initial_name));
  // With no choice queued, the chooser returns no file. A queued nullopt does the same for one
  // call, which lets a test place it between real choices.
  if (file_choices.empty()) return std::nullopt;
  // The answer is moved out before the pop, which destroys the front element.
  std::optional<std::string> answer = std::move(file_choices.front());
  file_choices.pop_front();
  return answer;
}

void RecordingHost::LoadRichText(const ControlRec& control, const std::filesystem::path& file) {
  Record("load_rich_text " + control.name + " " + file.generic_string());
}

void RecordingHost::Print(const ControlRec& control, const PrintRequest& request) {
  // The full request is kept before the line is recorded, so a callback can already read it; the
  // line gives only the number of lines, not their text.
  prints.push_back(request);
  Record("print " + control.name + " " + SourceName(request.source) + " " +
         Quoted(request.document_name) + " " + std::to_string(request.lines.size()) + " lines");
}

void RecordingHost::Browse(const ControlRec& control, BrowserCommand command,
                           std::string_view address) {
  // An empty address is left out together with its blank, so such a line ends with the command's
  // name.
  Record("browse " + control.name + " " + BrowserCommandName(command) +
         (address.empty() ? "" : " " + std::string(address)));
}

}  // namespace korset::testing
