// SPDX-License-Identifier: MIT
#include "check_context.h"

#include <cstdio>
#include <system_error>

#include "platform/app_path.h"
#include "platform/safe_file.h"

namespace korset::tool {
namespace {

// Gathers the names an application defines, looks up the files it refers to, and collects
// findings. The constructor fills one name set per record kind; the header's Is… queries read
// those sets, and OtherKinds combines them to explain a reference to the wrong kind. ExpectFile
// turns the state LookFor returns into a finding, which goes through Site::Report into the
// context's list. Names are kept and compared as the record's own bytes, and converted to UTF-8
// only for messages.
template <class R>
void AddNames(const std::vector<R>& list, std::unordered_set<std::string>& set) {
  for (const R& r : list) set.insert(r.name);
}

}  // namespace

// Keeps references to `app` and `codec`, so both must outlive the context; the directory path is
// copied. The name sets are filled once here and do not follow later changes to `app`.
CheckContext::CheckContext(const Application& app, const std::filesystem::path& app_dir,
                           const Codec& codec)
    : app_(app), app_dir_(app_dir), codec_(codec) {
  AddNames(app.string_vars, string_vars_);
  AddNames(app.text_vars, text_vars_);
  AddNames(app.int_vars, int_vars_);
  AddNames(app.number_vars, number_vars_);
  AddNames(app.databases, databases_);
  AddNames(app.message_boxes, message_boxes_);
  AddNames(app.dialogs, dialogs_);
  AddNames(app.windows, windows_);
  AddNames(app.controls, controls_);
  AddNames(app.actions, actions_);
  // Menu items are looked up by `item_name`, not `name`, so AddNames does not fit them.
  for (const MenuItemRec& m : app.menu_items) menu_items_.insert(m.item_name);
}

std::string CheckContext::Quoted(std::string_view bytes) const {
  return "'" + EscapeControls(Utf8(bytes)) + "'";
}

void CheckContext::Report(Severity severity, std::string_view section, std::size_t index,
                          std::string_view name, std::string message) {
  // Only `name` is converted here; `message` must already be UTF-8.
  findings_.push_back({severity, std::string(section), index, Utf8(name), std::move(message)});
}

std::string CheckContext::OtherKinds(std::string_view n) const {
  std::vector<std::string_view> kinds;
  if (n == kMainWindow) kinds.push_back("the main window");
  if (IsStringVar(n)) kinds.push_back("a string variable");
  if (IsTextVar(n)) kinds.push_back("a text variable");
  if (IsIntVar(n)) kinds.push_back("an integer variable");
  if (IsNumberVar(n)) kinds.push_back("a number variable");
  if (IsDatabase(n)) kinds.push_back("a database");
  if (IsMessageBox(n)) kinds.push_back("a message box");
  if (IsDialog(n)) kinds.push_back("a dialog");
  if (IsWindow(n)) kinds.push_back("a window");
  if (IsControl(n)) kinds.push_back("a control");
  if (kinds.empty()) return {};
  std::string out = " (it names ";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // The last of several kinds is joined with "and", the earlier ones with commas: " (it names a
    // text variable, a dialog and a control)".
    if (i > 0) out += i + 1 == kinds.size() ? " and " : ", ";
    out += kinds[i];
  }
  return out + ")";
}

FileState CheckContext::LookFor(std::string_view name, std::filesystem::path* found) const {
  auto path = AppPath(app_dir_, name, codec_);
  if (!path) return FileState::Outside;
  std::error_code ec;
  // The error_code overload keeps a failed query from throwing; it counts as Missing, as does a
  // directory of that name.
  if (!std::filesystem::is_regular_file(*path, ec)) return FileState::Missing;
  if (found) *found = *path;
  return FileState::Present;
}

std::optional<std::string> CheckContext::ReadAppFile(std::string_view name,
                                                     std::uint64_t limit) const {
  std::filesystem::path path;
  if (LookFor(name, &path) != FileState::Present) return std::nullopt;
  std::string bytes;
  if (!ReadWholeFile(path, bytes, limit)) return std::nullopt;
  return bytes;
}

bool Site::ExpectFile(std::string_view field, std::string_view file, Severity severity,
                      std::string_view consequence) const {
  if (file.empty()) return false;
  std::string message = std::string(field) + " " + cx.Quoted(file);
  switch (cx.LookFor(file)) {
    case FileState::Present:
      return true;
    case FileState::Missing:
      message += " is missing from the application directory";
      break;
    case FileState::Outside:
      message += " names a file outside the application directory";
      break;
  }
  if (!consequence.empty()) message += "; " + std::string(consequence);
  Report(severity, std::move(message));
  return false;
}

std::string EscapeControls(std::string_view s) {
  std::string out;
  for (char c : s) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the `< 0x20`
    // test; as unsigned they are copied unchanged.
    auto b = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      char buf[8];
      // Byte 0x1B becomes the four characters \x1B, which fit the buffer with their terminator.
      std::snprintf(buf, sizeof buf, "\\x%02X", b);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace korset::tool
