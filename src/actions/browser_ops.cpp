// SPDX-License-Identifier: MIT
#include "actions/browser_ops.h"

#include <algorithm>
#include <system_error>

#include "actions/control_ops.h"
#include "actions/dispatcher.h"
#include "actions/hints.h"
#include "appfile/control_kinds.h"
#include "appfile/control_options.h"
#include "appfile/named_values.h"

namespace korset {
namespace {

// The commands that only a shown browser takes.
bool NeedsVisible(BrowserCommand command) {
  switch (command) {
    case BrowserCommand::Back:
    case BrowserCommand::Forward:
    case BrowserCommand::Home:
    case BrowserCommand::Refresh:
    case BrowserCommand::Stop:
      return true;
    case BrowserCommand::Navigate:
    case BrowserCommand::Hide:
    case BrowserCommand::Show:
    case BrowserCommand::Print:
      break;
  }
  return false;
}

// `text` cut to `limit` characters, a negative limit counting as none.
std::string_view Cut(std::string_view text, std::int32_t limit) {
  return text.substr(0, static_cast<std::size_t>(std::max(limit, 0)));
}

// Event names are the control's name and a suffix.
void RunEvent(Player& p, const ControlRec& c, std::string_view suffix) {
  RunActions(p, c.name + std::string(suffix));
}

}  // namespace

bool HasBrowserControl(const Application& app) {
  return std::any_of(app.controls.begin(), app.controls.end(), [](const ControlRec& c) {
    return c.kind == static_cast<std::int32_t>(ControlKind::WebBrowser);
  });
}

ControlRec* BrowserFor(Player& p, std::string_view target, BrowserCommand command) {
  const bool needs_visible = NeedsVisible(command);
  // A later one of the name may do when the first is hidden.
  ControlRec* c = p.names().FirstWhere(p.app().controls, target, [&](const ControlRec& r) {
    return !needs_visible || r.visible != 0;
  });
  // A record of another kind has no browser, whatever window it has.
  const bool browser = c && c->kind == static_cast<std::int32_t>(ControlKind::WebBrowser);
  return browser && c->window ? c : nullptr;
}

void RunBrowserCommand(Player& p, std::string_view target, BrowserCommand command) {
  ControlRec* c = BrowserFor(p, target, command);
  if (!c) return;
  // The browser is never asked to go where it said it cannot.
  const ControlRun& run = p.run_of(*c);
  if (command == BrowserCommand::Back && !run.can_go_back) return;
  if (command == BrowserCommand::Forward && !run.can_go_forward) return;
  if (command == BrowserCommand::Hide) c->visible = 0;
  if (command == BrowserCommand::Show) c->visible = 1;
  p.host().Browse(*c, command, {});
}

void NavigateBrowser(Player& p, std::string_view target, std::string_view operand,
                     std::string_view text) {
  GetValue(p, operand);
  if (p.values().scratch.empty()) return;
  ControlRec* c = BrowserFor(p, target, BrowserCommand::Navigate);
  if (!c) return;
  // Looking the browser up read nothing, but the value is read again as
  // the address the browser gets.
  GetValue(p, operand);
  std::string address = p.values().scratch;
  if (address.empty()) return;
  if (text == "T") {
    // No test that the page exists: the browser shows its own error page.
    std::optional<std::filesystem::path> file = p.AppFile(address);
    if (!file) return;  // a name that leaves the application directory
    address = FileUrl(*file);
  }
  p.host().Browse(*c, BrowserCommand::Navigate, address);
}

std::optional<std::string> BrowserStartPage(Player& p, const ControlRec& c) {
  GetValue(p, c.content);
  std::string page = p.values().scratch;
  if (page.empty()) return std::nullopt;
  if (!StartPageIsFile(c)) return page;
  std::optional<std::filesystem::path> file = p.AppFile(page);
  std::error_code ec;
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  return FileUrl(*file);
}

std::string FileUrl(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec).lexically_normal();
  for (unsigned char ch : (ec ? file : absolute).generic_string()) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                       (ch >= '0' && ch <= '9') || ch == '/' || ch == '-' || ch == '_' ||
                       ch == '.' || ch == '~';
    if (plain) {
      url += static_cast<char>(ch);
    } else {
      url += '%';
      url += kHex[ch >> 4];
      url += kHex[ch & 15];
    }
  }
  return url;
}

void BrowserStatusText(Player& p, std::string_view text) {
  SetHintText(p, text);
}

void BrowserDownloadBegin(Player& p, const ControlRec& c) {
  StartAnimation(p, c.font_name);
  RunEvent(p, c, "_DLBEGIN");
}

void BrowserDownloadComplete(Player& p, const ControlRec& c, std::string_view location) {
  p.SetScratch(location);
  // Written directly, to every variable of the name: their displays keep
  // what they show until they are refreshed.
  p.names().ForEach(p.app().text_vars, kUrlLocation,
                    [&](TextVarRec& v) { v.data.assign(Cut(p.values().scratch, v.capacity - 2)); });
  StopAnimation(p, c.font_name);
  RunEvent(p, c, "_DLEND");
}

void BrowserTitleChange(Player& p, const ControlRec& c, std::string_view title) {
  TextVarRec* v = p.names().First(p.app().text_vars, c.back_name);
  if (!v) return;
  v->data.assign(Cut(title, v->capacity - 1));
  p.SetScratch(c.name + "_TITLECHG");
  RunActions(p, p.values().scratch);
}

void BrowserCommandStateChange(Player& p, ControlRec& c, int command, bool enabled) {
  if (command == static_cast<int>(BrowserHistoryCommand::Forward)) {
    p.run_of(c).can_go_forward = enabled;
    RunEvent(p, c, enabled ? "_NAVFWDT" : "_NAVFWDF");
  } else if (command == static_cast<int>(BrowserHistoryCommand::Back)) {
    p.run_of(c).can_go_back = enabled;
    RunEvent(p, c, enabled ? "_NAVBACKT" : "_NAVBACKF");
  }
}

}  // namespace korset
