// SPDX-License-Identifier: MIT
#pragma once

// The loaded application: the header and one list per record kind, in file
// order. The lists never change after loading.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "appfile/records.h"

namespace korset {

inline constexpr int kSectionCount = 13;

/// What a file carries besides its records; kept so that the authoring tool
/// rebuilds a file byte for byte.
struct FileExtras {
  /// The count stored for each section whose list is empty (zero or negative).
  std::array<std::int32_t, kSectionCount> empty_counts{};
  /// Bytes after the last section, which the player ignores.
  std::string trailing;
  bool operator==(const FileExtras&) const = default;
};

struct Application {
  AppHeader header;
  std::vector<MenuItemRec> menu_items;
  std::vector<StringVarRec> string_vars;
  std::vector<TextVarRec> text_vars;
  std::vector<IntVarRec> int_vars;
  std::vector<NumberVarRec> number_vars;
  std::vector<DbLinkRec> databases;
  /// The 4-byte value between the databases and the message boxes; unused.
  std::int32_t after_databases = 0;
  std::vector<MessageBoxRec> message_boxes;
  std::vector<DialogRec> dialogs;
  std::vector<WindowRec> windows;
  std::vector<FontRec> fonts;
  std::vector<BrushRec> brushes;
  std::vector<ControlRec> controls;
  std::vector<ActionRec> actions;
  FileExtras extras;
  bool operator==(const Application&) const = default;
};

/// Calls f(index, key, list) for the thirteen sections in file order; `key`
/// is the section's name in the authoring tool's YAML.
template <class App, class F>
void ForEachSection(App& app, F&& f) {
  f(0, "menu_items", app.menu_items);
  f(1, "string_vars", app.string_vars);
  f(2, "text_vars", app.text_vars);
  f(3, "int_vars", app.int_vars);
  f(4, "number_vars", app.number_vars);
  f(5, "databases", app.databases);
  f(6, "message_boxes", app.message_boxes);
  f(7, "dialogs", app.dialogs);
  f(8, "windows", app.windows);
  f(9, "fonts", app.fonts);
  f(10, "brushes", app.brushes);
  f(11, "controls", app.controls);
  f(12, "actions", app.actions);
}

/// The first record of `list` whose name is exactly `name`, or null.
template <class R>
const R* FindByName(const std::vector<R>& list, std::string_view name) {
  for (const R& r : list)
    if (r.name == name) return &r;
  return nullptr;
}

template <class R>
R* FindByName(std::vector<R>& list, std::string_view name) {
  for (R& r : list)
    if (r.name == name) return &r;
  return nullptr;
}

/// The first menu item whose item name is exactly `name`, or null.
inline const MenuItemRec* FindMenuItem(const std::vector<MenuItemRec>& list,
                                       std::string_view name) {
  for (const MenuItemRec& r : list)
    if (r.item_name == name) return &r;
  return nullptr;
}

}  // namespace korset
