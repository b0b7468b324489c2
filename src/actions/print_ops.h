// SPDX-License-Identifier: MIT
#pragma once

// The print actions: an edit's lines (136), a list box's items (106) and a
// rich edit's document (90), each handed to the front end once the engine
// has decided there is something to print.

#include <optional>
#include <string_view>

#include "actions/print_plan.h"
#include "platform/codec.h"

namespace korset {

class Player;

inline constexpr std::string_view kNothingToPrint = "Nothing to print";
inline constexpr std::string_view kNothingToPrintEditCaption = "INFORMATION";
inline constexpr std::string_view kNothingToPrintListCaption = "NO INFORMATION";

/// What a print of `c` prints; nullopt when there is nothing to print. An
/// edit with one line (empty, or one line without a line break) and a list
/// box without items have nothing, and so has a control of another kind
/// than the print expects. `c` must have a window.
std::optional<PrintRequest> PlanPrint(const Application& app, ControlRec& c, PrintSource source,
                                      const Codec& codec);

/// Prints the first control named `name` as `source` says. Nothing happens
/// when there is no such control, its form is closed, or a print of it is
/// still under way (a click while its pages are made); "Nothing to print"
/// is said in a box when the edit or list has nothing.
void PrintControl(Player& p, std::string_view name, PrintSource source);

}  // namespace korset
