// SPDX-License-Identifier: MIT
#pragma once

// What actions do to controls. Each operation finds the first control named
// `t` among all forms; a control whose form is not open has no window, so its
// record flags still change and its window calls do nothing.

#include <string_view>

#include "appfile/reserved_names.h"
#include "state/player.h"

namespace korset {

void ClickControl(Player& p, std::string_view t);
void GetControlText(Player& p, std::string_view t, std::string_view s);
void ShowBoundValue(Player& p, std::string_view t, std::string_view s);
void SetButtonCaption(Player& p, std::string_view t, std::string_view s);
void SetBlink(Player& p, std::string_view t, bool on);
void EnableControl(Player& p, std::string_view t, bool enable, bool repaint);
void ShowControl(Player& p, std::string_view t, bool show);
void ShowControlInGroup(Player& p, std::string_view t);
void SetHoverHighlight(Player& p, std::string_view t, bool on);
void SetPointerCursor(Player& p, std::string_view t, bool on);
void SetTabStop(Player& p, std::string_view t, bool on);
void FocusControl(Player& p, std::string_view t);
void SetControlEvent(Player& p, std::string_view t, std::string_view s);
void CheckAndClick(Player& p, std::string_view t);
void Uncheck(Player& p, std::string_view t);
void StoreCheckState(Player& p, std::string_view t, std::string_view s);
void StartAnimation(Player& p, std::string_view t);
void StopAnimation(Player& p, std::string_view t);

void ListAdd(Player& p, std::string_view t, std::string_view s);
void ListDeleteSelected(Player& p, std::string_view t);
void ListGetSelected(Player& p, std::string_view t, std::string_view s);
void ListSelect(Player& p, std::string_view t, std::string_view s);
void ListCount(Player& p, std::string_view t, std::string_view s);
void ListClear(Player& p, std::string_view t);

void ComboAdd(Player& p, std::string_view t, std::string_view s);
void ComboDeleteSelected(Player& p, std::string_view t);
void ComboGetSelected(Player& p, std::string_view t, std::string_view s);
void ComboSelect(Player& p, std::string_view t, std::string_view s);
void ComboCount(Player& p, std::string_view t, std::string_view s);
void ComboClear(Player& p, std::string_view t);

void SetEditText(Player& p, std::string_view t, std::string_view s);
void TypeIntoEdit(Player& p, std::string_view t, std::string_view s);

}  // namespace korset
