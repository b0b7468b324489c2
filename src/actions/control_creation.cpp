// SPDX-License-Identifier: MIT
#include "actions/control_creation.h"

#include "actions/text_file_ops.h"
#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/named_values.h"
#include "platform/control_window.h"
#include "state/item_rules.h"

namespace korset {

std::optional<std::string> FirstText(Player& p, const ControlRec& c, std::string_view today) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  if (!t) return std::nullopt;
  switch (t->first_text) {
    case StartText::ValueOrDate:
      if (IsDateField(p, c.content)) return std::string(today);
      [[fallthrough]];
    case StartText::Value:
      GetValue(p, c.content);
      return p.values().scratch;
    default:
      return std::nullopt;
  }
}

const ItemLines* ItemFileCache::Lines(Player& p, const std::string& name) {
  auto it = files_.find(name);
  if (it == files_.end()) {
    std::optional<ItemLines> lines;
    if (std::optional<std::filesystem::path> file = p.AppFile(name)) lines = ReadItemFile(*file);
    it = files_.emplace(name, std::move(lines)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void GiveFirstContent(Player& p, ControlRec& c, ItemFileCache* cache) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  if (!c.window || !t) return;
  switch (t->first_state) {
    case StartState::Items:
      if (c.content.empty()) {
      } else if (cache) {
        if (const ItemLines* lines = cache->Lines(p, c.content)) FillItems(p, c, *lines);
      } else if (std::optional<std::filesystem::path> file = p.AppFile(c.content)) {
        FillItemsFromFile(p, c, *file);
      }
      if (StartsChosen(c)) ItemsOf(&c, p.codec()).Select(0);
      break;
    case StartState::Checked:
      if (StartsChosen(c)) c.window->SetCheckState(1);
      break;
    default:
      break;
  }
}

}  // namespace korset
