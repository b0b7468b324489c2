// SPDX-License-Identifier: MIT
#pragma once

// The web browser control, whatever browser the front end embeds: which
// record an action addresses, what the kept back and forward flags allow,
// the start page, and what each of the browser's five events does to the
// hint text, the variables and the busy animation before its name runs.
// The front end calls the events from its browser's signals and carries out
// the commands through Host::Browse. A record has a browser exactly while
// its window is set.

#include <optional>
#include <string>
#include <string_view>

#include "appfile/reserved_names.h"
#include "state/player.h"

namespace korset {

/// The browser commands whose availability the browser reports.
enum class BrowserHistoryCommand { Forward = 1, Back = 2 };

/// Whether any control of `app` is a browser: only then is the process set
/// up for the browser engine before the front end starts.
bool HasBrowserControl(const Application& app);

/// The browser an action of `command` addresses: the first control named
/// `target`; back, forward, home, refresh and stop pass over records whose
/// `visible` is clear. Null when there is none or it has no browser (it is
/// of another kind, or its form is closed).
ControlRec* BrowserFor(Player& p, std::string_view target, BrowserCommand command);

/// Runs a browser action other than navigate on `target`. Back and forward
/// go only where the browser last said they can; hide and show keep
/// `visible`.
void RunBrowserCommand(Player& p, std::string_view target, BrowserCommand command);

/// Navigates `target` to the value named `operand`: with `text` exactly "T"
/// a page of the application directory (a name leaving it is refused),
/// else the value as an address. An empty value navigates nowhere.
void NavigateBrowser(Player& p, std::string_view target, std::string_view operand,
                     std::string_view text);

/// The page a new browser opens: the value named by its content, as an
/// address, or with option6 as a page of the application directory that
/// must exist (given as a file: URL). Nullopt: no page.
std::optional<std::string> BrowserStartPage(Player& p, const ControlRec& c);

/// The file: URL of a file of the application directory (ASCII, so the
/// same bytes in every code page).
std::string FileUrl(const std::filesystem::path& file);

// The browser's events, for the record whose browser raised them.

/// The status text became `text`: it is the hint text now.
void BrowserStatusText(Player& p, std::string_view text);
/// A download began: the busy animation starts, then "%s_DLBEGIN" runs.
void BrowserDownloadBegin(Player& p, const ControlRec& c);
/// A download ended at `location`: every URL_LOCATION variable takes it,
/// the busy animation stops, then "%s_DLEND" runs.
void BrowserDownloadComplete(Player& p, const ControlRec& c, std::string_view location);
/// The page's title became `title`: the variable named by back_name takes
/// it, then "%s_TITLECHG" runs; without that variable nothing happens.
void BrowserTitleChange(Player& p, const ControlRec& c, std::string_view title);
/// Whether the browser can go back or forward now: the kept flag follows,
/// then "%s_NAVBACKT/F" or "%s_NAVFWDT/F" runs. Other commands do nothing.
void BrowserCommandStateChange(Player& p, ControlRec& c, int command, bool enabled);

}  // namespace korset
