// SPDX-License-Identifier: MIT
#pragma once

// One look for the whole player, of the authoring tool's period: Qt's
// classic "Windows" style for the controls Qt draws (scroll bars, combo
// boxes, check and radio marks, edits, menus, message boxes) beside the
// push buttons and bitmap faces the player paints itself, that style's
// standard palette, and one font family for menus, boxes and controls.

#include <string>
#include <vector>

namespace korset::ui {

/// Whether Qt's own arguments (`-style NAME`, as the player hands them on)
/// name a style this Qt has: the user's, to keep. A name Qt does not know
/// is ignored by Qt, and the player's look then applies as without it.
bool NamesAvailableStyle(const std::vector<std::string>& qt_arguments);

/// Applies the look to the running QApplication; call once, before any
/// window is made. `keep_given_style`: the user named a style of their own
/// (Qt's -style), which then stays; the fonts and the rest still apply.
void ApplyPlayerLook(bool keep_given_style = false);

}  // namespace korset::ui
