// SPDX-License-Identifier: MIT
#pragma once

// What a control holds when its window is created, whatever front end
// creates it.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/item_lines.h"
#include "state/player.h"

namespace korset {

/// The window text control `c` is created with: `today` (actions/date_text.h) for
/// a label bound to a date field, else the value of its content name (empty
/// when nothing has that name). Nothing for kinds created without a text.
std::optional<std::string> FirstText(Player& p, const ControlRec& c, std::string_view today);

/// The item files read while one form is created: lists that name the same
/// file get its lines from one read (and one resolution of its name).
class ItemFileCache {
 public:
  /// The lines of the item file named `name`, or null when it names no
  /// file or cannot be read.
  const ItemLines* Lines(Player& p, const std::string& name);

 private:
  std::unordered_map<std::string, std::optional<ItemLines>> files_;
};

/// The rest of a new control's first content, given to its window: a list
/// or combo box gets the lines of its item file and, with option5, its first
/// item selected; a check box or radio button with option5 starts checked.
/// Item files come from `cache` when one is given.
void GiveFirstContent(Player& p, ControlRec& c, ItemFileCache* cache = nullptr);

}  // namespace korset
