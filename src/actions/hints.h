// SPDX-License-Identifier: MIT
#pragma once

// The hint text: what the pointer is over says what it does. Labels bound
// to a hint variable show it; controls and menu items with a hint name set
// it while the pointer is on them.

#include <string_view>

#include "state/player.h"

namespace korset {

/// Longest hint text a display shows (the buffer's 2048 bytes, less two).
inline constexpr std::size_t kMaxHintText = 2046;

/// Every label bound to a hint variable shows the hint text.
void RefreshHintDisplays(Player& p);
/// The hint text := `text`, and every hint display shows it.
void SetHintText(Player& p, std::string_view text);
/// The pointer entered a control: the value of its hint name becomes the
/// hint text. False (nothing changes) for a control without a hint name.
bool ShowControlHint(Player& p, const ControlRec& c);
/// The pointer left a control whose hint was shown: the hint text empties.
void HideControlHint(Player& p);
/// The pointer is over a menu item: its hint, or nothing when it has none.
void ShowMenuHint(Player& p, const MenuItemRec& item);

}  // namespace korset
