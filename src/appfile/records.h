// SPDX-License-Identifier: MIT
#pragma once

// One struct per record kind of the application file. Members carry the
// design values decoded from the file; the byte layout lives in the field
// tables (record_fields.h), never in these structs.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appfile/record_table.h"

namespace korset {

class ControlWindow;

/// Bytes of a record that its decoded fields do not reproduce (unused bytes,
/// link words, run-time slots, bytes after a text's terminator). Only the
/// authoring tool keeps them, so that a dump builds back to the same file.
struct RawPatch {
  std::uint32_t offset = 0;
  std::string bytes;
  bool operator==(const RawPatch&) const = default;
};
/// The patches of one record: almost always none, so they cost one pointer
/// until there is one (a record list of a large application holds hundreds
/// of thousands of records).
class RawPatches {
 public:
  RawPatches() = default;
  RawPatches(std::initializer_list<RawPatch> patches) {
    for (const RawPatch& p : patches) push_back(p);
  }
  RawPatches(const RawPatches& o) : list_(o.empty() ? nullptr : new List(*o.list_)) {}
  RawPatches(RawPatches&&) noexcept = default;
  RawPatches& operator=(const RawPatches& o) {
    if (this != &o) list_.reset(o.empty() ? nullptr : new List(*o.list_));
    return *this;
  }
  RawPatches& operator=(RawPatches&&) noexcept = default;

  bool empty() const { return !list_ || list_->empty(); }
  std::size_t size() const { return list_ ? list_->size() : 0; }
  void clear() { list_.reset(); }
  void push_back(RawPatch p) {
    if (!list_) list_ = std::make_unique<List>();
    list_->push_back(std::move(p));
  }
  RawPatch* begin() { return list_ ? list_->data() : nullptr; }
  RawPatch* end() { return list_ ? list_->data() + list_->size() : nullptr; }
  const RawPatch* begin() const { return list_ ? list_->data() : nullptr; }
  const RawPatch* end() const { return list_ ? list_->data() + list_->size() : nullptr; }

  bool operator==(const RawPatches& o) const {
    return std::equal(begin(), end(), o.begin(), o.end());
  }

 private:
  using List = std::vector<RawPatch>;
  std::unique_ptr<List> list_;
};

/// A colour as three 32-bit fields of which only the low byte is used.
struct Rgb {
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

/// A font description laid out as the desktop's 60-byte logical font.
struct LogFont {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strike_out = 0;
  std::uint8_t char_set = 0;
  std::uint8_t out_precision = 0;
  std::uint8_t clip_precision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitch_and_family = 0;
  std::string face_name;
  bool operator==(const LogFont&) const = default;
};

/// The main window's settings, 352 bytes at the start of the file.
struct AppHeader {
  static constexpr std::uint32_t kSize = 352;
  std::string title;
  std::int32_t border_style = 0;
  std::int32_t sunken_frame = 0;
  std::int32_t modal_frame = 0;
  std::int32_t minimize_box = 0;
  std::int32_t maximize_box = 0;
  std::int32_t start_maximized = 0;
  std::int32_t fixed_position = 0;
  std::int32_t topmost = 0;
  std::int32_t centered = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t scroll_height = 0;
  std::int32_t scroll_width = 0;
  std::int32_t bitmap_background = 0;
  std::int32_t system_window_colour = 0;
  std::int32_t system_dialog_colour = 0;
  std::int32_t stretch_bitmap = 0;
  std::int32_t centre_bitmap = 0;
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  std::string background_bitmap;
  std::string icon_bitmap;
  std::string on_open;
  std::string on_close;
  std::int32_t keep_focus = 0;
  std::int32_t show_pointer_position = 0;
  RawPatches raw;
  bool operator==(const AppHeader&) const = default;
};

struct MenuItemRec {
  static constexpr std::uint32_t kSize = 276;
  std::string popup;
  std::string text;
  std::string item_name;
  std::string hint;
  std::string shortcut;
  std::int32_t key = 0;
  std::int32_t ctrl = 0;
  std::int32_t shift = 0;
  std::int32_t alt = 0;
  std::int32_t grayed = 0;
  std::int32_t checked = 0;
  std::string action;
  RawPatches raw;
  // Run time.
  /// Command id given when the menu bar is built; 0 for separators.
  std::int32_t command_id = 0;
  bool operator==(const MenuItemRec&) const = default;
};

/// A read-only text; `data` is its text block cut at the terminator.
struct StringVarRec {
  static constexpr std::uint32_t kSize = 64;
  std::string name;
  std::int32_t size = 0;
  std::string database;
  std::string data;
  RawPatches raw;
  RawPatches block_raw;
  bool operator==(const StringVarRec&) const = default;
};

/// A settable text of at most `capacity` characters; `data` is its value.
struct TextVarRec {
  static constexpr std::uint32_t kSize = 80;
  std::string name;
  std::int32_t capacity = 0;
  std::int32_t length = 0;
  std::int32_t is_hint = 0;
  std::int32_t is_time = 0;
  std::int32_t is_date = 0;
  std::string database;
  std::string data;
  RawPatches raw;
  RawPatches block_raw;
  bool operator==(const TextVarRec&) const = default;
};

struct IntVarRec {
  static constexpr std::uint32_t kSize = 68;
  std::string name;
  std::int32_t width = 0;
  std::int32_t value = 0;
  std::int32_t zero_pad = 0;
  std::string database;
  RawPatches raw;
  bool operator==(const IntVarRec&) const = default;
};

struct NumberVarRec {
  static constexpr std::uint32_t kSize = 80;
  std::string name;
  std::int32_t width = 0;
  std::int32_t decimals = 0;
  double value = 0.0;
  std::int32_t currency = 0;
  std::int32_t zero_pad = 0;
  std::string database;
  RawPatches raw;
  bool operator==(const NumberVarRec&) const;
};

/// A database: the base name of its field list and data file.
struct DbLinkRec {
  static constexpr std::uint32_t kSize = 56;
  std::string name;
  std::int32_t record_size = 0;
  std::int32_t record_count = 0;
  std::int32_t open_flag = 0;
  RawPatches raw;
  // Run time: the records in memory, record_size bytes each, and the
  // position of the current one.
  RecordTable records;
  std::optional<std::size_t> current;
  bool operator==(const DbLinkRec&) const = default;
};

struct MessageBoxRec {
  static constexpr std::uint32_t kSize = 76;
  std::string name;
  std::string caption_var;
  std::string text_var;
  std::int32_t icon = 0;
  RawPatches raw;
  bool operator==(const MessageBoxRec&) const = default;
};

struct DialogRec {
  static constexpr std::uint32_t kSize = 344;
  std::string name;
  std::string title;
  std::int32_t mode = 0;
  std::int32_t frame_style = 0;
  std::int32_t caption_template = 0;
  std::int32_t sunken_frame = 0;
  std::int32_t modal_frame = 0;
  std::int32_t centered = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t scroll_height = 0;
  std::int32_t scroll_width = 0;
  std::int32_t bitmap_background = 0;
  std::int32_t system_window_colour = 0;
  std::int32_t system_dialog_colour = 0;
  std::int32_t stretch_bitmap = 0;
  std::int32_t centre_bitmap = 0;
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  std::string background_bitmap;
  std::string on_open;
  std::string on_close;
  std::int32_t no_close = 0;
  RawPatches raw;
  bool operator==(const DialogRec&) const = default;
};

struct WindowRec {
  static constexpr std::uint32_t kSize = 332;
  std::string name;
  std::string owner_name;
  std::string title;
  std::int32_t visible = 0;
  std::int32_t border_style = 0;
  std::int32_t sunken_frame = 0;
  std::int32_t modal_frame = 0;
  std::int32_t dock_top = 0;
  std::int32_t dock_bottom = 0;
  std::int32_t size_grip = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t scroll_height = 0;
  std::int32_t scroll_width = 0;
  std::int32_t bitmap_background = 0;
  std::int32_t system_window_colour = 0;
  std::int32_t system_dialog_colour = 0;
  std::int32_t stretch_bitmap = 0;
  std::int32_t centre_bitmap = 0;
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  std::string background_bitmap;
  RawPatches raw;
  bool operator==(const WindowRec&) const = default;
};

struct FontRec {
  static constexpr std::uint32_t kSize = 100;
  std::string name;
  LogFont logfont;
  RawPatches raw;
  bool operator==(const FontRec&) const = default;
};

/// A named colour.
struct BrushRec {
  static constexpr std::uint32_t kSize = 48;
  std::string name;
  std::int32_t red = 0;
  std::int32_t green = 0;
  std::int32_t blue = 0;
  RawPatches raw;
  bool operator==(const BrushRec&) const = default;
};

struct ControlRec {
  static constexpr std::uint32_t kSize = 472;
  std::string name;
  std::string form_name;
  std::int32_t kind = 0;
  std::string content;
  std::int32_t option1 = 0;
  std::int32_t option2 = 0;
  std::int32_t option3 = 0;
  std::int32_t option4 = 0;
  std::int32_t visible = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t border = 0;
  std::int32_t align = 0;
  std::int32_t transparent = 0;
  std::string font_name;
  Rgb colour1;
  Rgb colour2;
  Rgb colour3;
  Rgb colour4;
  std::string back_name;
  std::string alt_name;
  std::int32_t option5 = 0;
  std::int32_t option6 = 0;
  std::int32_t option7 = 0;
  std::int32_t option8 = 0;
  std::int32_t option9 = 0;
  std::int32_t entry_sound = 0;
  std::string hint_name;
  std::string tooltip_name;
  std::string group_name;
  /// Edit controls read their print scale from here; bitmap kinds keep
  /// their first face at run time instead.
  std::int32_t image1 = 0;
  std::int32_t edge3d = 0;
  std::string click_name;
  std::int32_t pressed = 0;
  RawPatches raw;
  // Run time.
  /// Child-window id: the record's 1-based position, set by the loader.
  std::int32_t id = 0;
  /// The control's window while its form is open, else null.
  ControlWindow* window = nullptr;
  /// Animation frames: the first and the one shown.
  std::int32_t first_frame = 0;
  std::int32_t current_frame = 0;
  /// A print of this control is under way (the application keeps running
  /// while its pages are made).
  bool printing = false;
  bool operator==(const ControlRec&) const = default;
};

struct ActionRec {
  static constexpr std::uint32_t kSize = 128;
  std::string name;
  std::int32_t kind = 0;
  std::int32_t option = 0;
  std::string target;
  std::string operand;
  std::string text;
  RawPatches raw;
  bool operator==(const ActionRec&) const = default;
};

}  // namespace korset
