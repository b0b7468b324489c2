// SPDX-License-Identifier: MIT
#include "actions/text_file_ops.h"

#include "actions/app_ops.h"
#include "actions/outside_files.h"
#include "appfile/limits.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"
#include "platform/line_list.h"
#include "platform/safe_file.h"
#include "platform/string_table.h"
#include "state/ask_user.h"
#include "state/item_rules.h"
#include "state/not_saved.h"

namespace korset {
namespace {

// Moves text between controls and files, and lets the user choose a file name. In the load and
// save functions t names the control and s the value holding the file name. Item files are located
// with AppFile and fail to load without a message; edit files go through EditFilePath, which may
// ask the user, and failures end in the error box. Values arrive through the shared scratch text,
// so each operation changes it. This limit, in bytes, bounds both the name proposed and the path
// accepted in ChooseFile.
constexpr std::size_t kMaxFileName = 767;

ControlWindow* WindowOf(Player& p, std::string_view t) {
  ControlRec* c = p.names().First(p.app().controls, t);
  return c ? c->window : nullptr;
}

// The value of S, or empty.
std::string ValueOf(Player& p, std::string_view s) {
  // GetValue answers in the scratch text; returning a copy keeps the name intact when later calls
  // overwrite it.
  GetValue(p, s);
  return p.values().scratch;
}

// Edit files are named by the value alone, typically a full path from a file
// dialog; one outside the application's directory only with the user's leave.
std::optional<std::filesystem::path> EditFilePath(Player& p, std::string_view value,
                                                  FileAccess access) {
  std::optional<std::filesystem::path> path = FileNamedByValue(p, value);
  if (!path || !MayUseFile(p, *path, access)) return std::nullopt;
  return path;
}

void ErrorOpeningFile(Player& p) {
  AskMessageBox(p, p.host().FocusWindow(), kErrorOpeningFile, "", MessageIcon::None);
}

}  // namespace

std::optional<ItemLines> ReadItemFile(const std::filesystem::path& file) {
  std::string bytes;
  // An unreadable file gives nullopt rather than an empty list, so FillItemsFromFile leaves the
  // present items alone instead of clearing them.
  if (file.empty() || !ReadWholeFile(file, bytes, limits::kMaxItemFile)) return std::nullopt;
  return ReadItemLines(bytes, kItemFileRules);
}

void FillItems(Player& p, ControlRec& c, const ItemLines& lines) {
  ItemTarget items = ItemsOf(&c, p.codec());
  if (!items.HasWindow()) return;
  items.Clear();
  items.AddAll(lines);
}

void FillItemsFromFile(Player& p, ControlRec& c, const std::filesystem::path& file) {
  if (!ItemsOf(&c, p.codec()).HasWindow()) return;
  if (std::optional<ItemLines> lines = ReadItemFile(file)) FillItems(p, c, *lines);
}

void LoadItemFile(Player& p, std::string_view t, std::string_view s) {
  std::string value = ValueOf(p, s);
  ControlRec* c = p.names().First(p.app().controls, t);
  if (!c || !c->window || value.empty()) return;
  if (std::optional<std::filesystem::path> file = p.AppFile(value)) FillItemsFromFile(p, *c, *file);
}

void SaveItemFile(Player& p, std::string_view t, std::string_view s) {
  std::string value = ValueOf(p, s);
  ControlRec* c = p.names().First(p.app().controls, t);
  ItemTarget items = ItemsOf(c, p.codec());
  if (!items.HasWindow() || value.empty()) return;
  std::optional<std::filesystem::path> file = p.AppFile(value);
  if (!file) return;
  std::string bytes;
  std::string item;
  // Each item ends with a line break, the last one included: items a and b give "a\r\nb\r\n".
  for (int i = 0, n = items.Count(); i < n; ++i)
    if (items.ReadItem(i, item)) bytes += item + "\r\n";
  // Nothing is lost: the control is emptied only once the file is written.
  if (std::optional<EngineError> failed = ReplaceFileContents(*file, bytes)) {
    SayNotSaved(p, *file, *failed, SaveBox::Once);
    return;
  }
  if (items.Count() > 0) items.Clear();
}

void LoadEditFile(Player& p, std::string_view t, std::string_view s) {
  std::string value = ValueOf(p, s);
  ControlWindow* w = WindowOf(p, t);
  if (!w || value.empty()) return;
  w->SetText(value);  // shows which file is being loaded
  std::string bytes;
  // If the file is refused or cannot be read, the control keeps showing the file name set above.
  std::optional<std::filesystem::path> file = EditFilePath(p, value, FileAccess::Read);
  if (!file || !ReadWholeFile(*file, bytes, limits::kMaxEditFile)) {
    ErrorOpeningFile(p);
    return;
  }
  // Removes the file name before the test for an empty file, which would otherwise leave the name
  // standing as the text.
  w->SetText("");
  if (bytes.empty()) return;
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Gives a lone line feed its carriage return and leaves existing pairs alone: "a\nb\r\n"
    // becomes "a\r\nb\r\n".
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) text += '\r';
    text += bytes[i];
  }
  w->SetText(text);
}

void SaveEditFile(Player& p, std::string_view t, std::string_view s) {
  std::string value = ValueOf(p, s);
  ControlWindow* w = WindowOf(p, t);
  if (!w || value.empty()) return;
  // A single-line edit saves its one line.
  std::string bytes;
  // Lines are joined with a bare line feed, which LoadEditFile turns back into a pair. The text is
  // collected before EditFilePath may ask the user.
  for (const std::string& line : w->Lines()) bytes += line + "\n";
  std::optional<std::filesystem::path> file = EditFilePath(p, value, FileAccess::Write);
  if (!file) return ErrorOpeningFile(p);
  std::optional<EngineError> failed = ReplaceFileContents(*file, bytes);
  if (!failed) return;
  SayNotSaved(p, *file, *failed, SaveBox::None);
  ErrorOpeningFile(p);
}

void ChooseFile(Player& p, FileDialog kind, std::string_view t, std::string_view s) {
  // The filter's last character separates description and pattern.
  std::string filter(StringTableText(kTextFileFilter));
  char separator = filter.back();
  std::size_t split = filter.find(separator);
  std::string description = filter.substr(0, split);
  // Takes what lies between the first separator and the last: "Text|*.txt|" has 11 characters and
  // splits at 4, so the pattern is the 5 characters "*.txt". The filter must not be empty, since
  // back() needs a character.
  std::string pattern = filter.substr(split + 1, filter.size() - split - 2);

  std::string initial;
  if (kind == FileDialog::Save) {
    // Without a text variable named T the proposal is whatever the scratch
    // text holds.
    if (p.names().First(p.app().text_vars, t)) GetValue(p, t);
    initial = p.codec().ToUtf8(std::string_view(p.values().scratch).substr(0, kMaxFileName));
  }
  std::string_view title =
      StringTableText(kind == FileDialog::Open ? kOpenTextFileTitle : kSaveTextFileTitle);
  std::optional<std::string> chosen =
      AskFile(p, kind, p.host().FocusWindow(), title, description, pattern, initial);
  IntVarRec* flag = p.names().First(p.app().int_vars, s);
  // On cancel only the flag changes here; the variable t keeps its value.
  if (!chosen) {
    if (flag) flag->value = 0;
    return;
  }
  // A path the code page cannot write is as unusable as one too long.
  std::string path = p.codec().FromUtf8(*chosen).value_or(std::string());
  // An unusable path still counts as a choice: the scratch text and the variable become empty, yet
  // the flag is set to 1.
  if (path.size() > kMaxFileName) path.clear();
  p.SetScratch(path);
  // A path longer than the variable's capacity empties it instead of being cut to a wrong name;
  // the scratch text still holds the whole path. With capacity 20, a 25-byte path leaves the
  // variable empty. A negative capacity counts as 0.
  if (TextVarRec* v = p.names().First(p.app().text_vars, t))
    v->data =
        path.size() <= static_cast<std::size_t>(std::max(v->capacity, 0)) ? path : std::string();
  if (flag) flag->value = 1;
}

}  // namespace korset
