// SPDX-License-Identifier: MIT
// The byte layout of every record kind.

#include <bit>
#include <utility>

#include "appfile/field_table.h"

namespace korset {

// Builds the row of a valued member. The macro needs a local alias `Rec` for the record type. The
// member's spelling becomes the row's name, so renaming a member also renames its field, and
// `logfont.height` gives "logfont.height". The kind follows from the member's type, and a type
// without a kind stops the build. The width is not checked against that type, so both must be
// changed together: an Int32 row is read as four bytes whatever width it states.
#define KORSET_FIELD(off, width, member)                                                 \
  Field<Rec> {                                                                           \
#member, off, width,                                                                 \
        KindOfMember < std::remove_cvref_t < decltype(std::declval <Rec&>().member)>>(), \
        [](Rec & r) -> void* { return &r.member; }                                       \
  }
// Builds a row for bytes that have no member to fill. Its null accessor makes DecodeFields and
// EncodeFields pass over it, so decoding leaves the record alone and encoding leaves the caller's
// zeros in place. The row still has to be listed, because the tables account for each byte range
// in offset order.
#define KORSET_GAP(off, width, kind, label)     \
  Field<Rec> {                                  \
    label, off, width, FieldKind::kind, nullptr \
  }
// Three Int32 rows for a nested colour, 12 bytes in all. With offset 144 and `colour1`, red is at
// 144, green at 148 and blue at 152, so the next row starts at 156.
#define KORSET_RGB(off, member)                                             \
  KORSET_FIELD(off, 4, member.red), KORSET_FIELD(off + 4, 4, member.green), \
      KORSET_FIELD(off + 8, 4, member.blue)

// In this table, as in those below, a row's offset plus its width is the offset of the next row.
// The numbers are the file's layout, not the layout of the C++ struct, so members may be reordered
// freely but offsets and widths may not change. The rows here end at 352.
template <>
std::span<const Field<AppHeader>> Fields<AppHeader>() {
  using Rec = AppHeader;
  // Static storage is what lets the returned span outlive the call. Being constexpr, the table is
  // built at compile time, and an offset or width too large for 16 bits is a compile error. Two
  // valued fields, `keep_focus` and `show_pointer_position`, sit among the run-time slots near the
  // end, so that stretch can't be merged into one gap.
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 84, title),
      KORSET_FIELD(84, 4, border_style),
      KORSET_FIELD(88, 4, sunken_frame),
      KORSET_FIELD(92, 4, modal_frame),
      KORSET_FIELD(96, 4, minimize_box),
      KORSET_FIELD(100, 4, maximize_box),
      KORSET_FIELD(104, 4, start_maximized),
      KORSET_FIELD(108, 4, fixed_position),
      KORSET_FIELD(112, 4, topmost),
      KORSET_FIELD(116, 4, centered),
      KORSET_FIELD(120, 4, x),
      KORSET_FIELD(124, 4, y),
      KORSET_FIELD(128, 4, width),
      KORSET_FIELD(132, 4, height),
      KORSET_FIELD(136, 4, scroll_height),
      KORSET_FIELD(140, 4, scroll_width),
      KORSET_FIELD(144, 4, bitmap_background),
      KORSET_FIELD(148, 4, system_window_colour),
      KORSET_FIELD(152, 4, system_dialog_colour),
      KORSET_FIELD(156, 4, stretch_bitmap),
      KORSET_FIELD(160, 4, centre_bitmap),
      KORSET_FIELD(164, 4, red),
      KORSET_FIELD(168, 4, green),
      KORSET_FIELD(172, 4, blue),
      KORSET_FIELD(176, 31, background_bitmap),
      KORSET_FIELD(207, 31, icon_bitmap),
      KORSET_FIELD(238, 21, on_open),
      KORSET_FIELD(259, 21, on_close),
      KORSET_GAP(280, 4, Slot, "menu_handle"),
      KORSET_GAP(284, 4, Slot, "accelerator_handle"),
      KORSET_GAP(288, 4, Slot, "background_handle"),
      KORSET_GAP(292, 4, Slot, "background_palette"),
      KORSET_GAP(296, 16, Slot, "background_rect"),
      KORSET_GAP(312, 4, Unused, ""),
      KORSET_GAP(316, 4, Slot, "top_band"),
      KORSET_GAP(320, 4, Slot, "bottom_band"),
      KORSET_FIELD(324, 4, keep_focus),
      KORSET_GAP(328, 4, Slot, "tooltip_window"),
      KORSET_GAP(332, 4, Slot, "fast_timer_id"),
      KORSET_GAP(336, 4, Slot, "slow_timer_id"),
      KORSET_FIELD(340, 4, show_pointer_position),
      KORSET_GAP(344, 4, Slot, "frame_window"),
      KORSET_GAP(348, 4, Slot, "child_window"),
  };
  return table;
}

// The rows end at 276. The link words stand here with `prev` before `next`, the reverse of the
// tables below; neither is decoded, so the order matters only for the names.
template <>
std::span<const Field<MenuItemRec>> Fields<MenuItemRec>() {
  using Rec = MenuItemRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 26, popup),
      KORSET_FIELD(26, 26, text),
      KORSET_FIELD(52, 30, item_name),
      KORSET_GAP(82, 66, Unused, ""),
      KORSET_GAP(148, 4, Slot, "command_id"),
      KORSET_FIELD(152, 36, hint),
      KORSET_FIELD(188, 28, shortcut),
      KORSET_FIELD(216, 4, key),
      KORSET_FIELD(220, 4, ctrl),
      KORSET_FIELD(224, 4, shift),
      KORSET_FIELD(228, 4, alt),
      KORSET_FIELD(232, 4, grayed),
      KORSET_FIELD(236, 4, checked),
      KORSET_GAP(240, 4, Unused, ""),
      KORSET_FIELD(244, 24, action),
      KORSET_GAP(268, 4, Link, "prev"),
      KORSET_GAP(272, 4, Link, "next"),
  };
  return table;
}

// The rows end at 64. `data` is a slot, so DecodeFields sets `size` but never the text that
// ReadStringVar returns; that has to be filled in separately.
template <>
std::span<const Field<StringVarRec>> Fields<StringVarRec>() {
  using Rec = StringVarRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),       KORSET_FIELD(24, 4, size),
      KORSET_GAP(28, 4, Slot, "data"), KORSET_FIELD(32, 24, database),
      KORSET_GAP(56, 4, Link, "next"), KORSET_GAP(60, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 80. As with string variables, the text is not decoded from this record.
// `capacity` is, and it is the byte limit WriteTextVar applies to a new value.
template <>
std::span<const Field<TextVarRec>> Fields<TextVarRec>() {
  using Rec = TextVarRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),       KORSET_FIELD(24, 4, capacity),
      KORSET_FIELD(28, 4, length),     KORSET_FIELD(32, 4, is_hint),
      KORSET_FIELD(36, 4, is_time),    KORSET_FIELD(40, 4, is_date),
      KORSET_GAP(44, 4, Slot, "data"), KORSET_FIELD(48, 24, database),
      KORSET_GAP(72, 4, Link, "next"), KORSET_GAP(76, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 68. Here `value` is a valued field, so the variable's starting number comes
// straight from the record, together with the width and padding that IntVarText formats it with.
template <>
std::span<const Field<IntVarRec>> Fields<IntVarRec>() {
  using Rec = IntVarRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),       KORSET_FIELD(24, 4, width),
      KORSET_FIELD(28, 4, value),      KORSET_FIELD(32, 4, zero_pad),
      KORSET_FIELD(36, 24, database),  KORSET_GAP(60, 4, Link, "next"),
      KORSET_GAP(64, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 80. `value` is the one eight-byte number in these tables: it takes 32 to 39, and
// `currency` follows at 40. Its member has to stay a double for KindOfMember to choose the
// eight-byte read.
template <>
std::span<const Field<NumberVarRec>> Fields<NumberVarRec>() {
  using Rec = NumberVarRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),       KORSET_FIELD(24, 4, width),
      KORSET_FIELD(28, 4, decimals),   KORSET_FIELD(32, 8, value),
      KORSET_FIELD(40, 4, currency),   KORSET_FIELD(44, 4, zero_pad),
      KORSET_FIELD(48, 24, database),  KORSET_GAP(72, 4, Link, "next"),
      KORSET_GAP(76, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 56. The three record positions are slots, so whatever the file holds there is
// ignored and the links start out without a current record from decoding.
template <>
std::span<const Field<DbLinkRec>> Fields<DbLinkRec>() {
  using Rec = DbLinkRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),
      KORSET_FIELD(24, 4, record_size),
      KORSET_FIELD(28, 4, record_count),
      KORSET_FIELD(32, 4, open_flag),
      KORSET_GAP(36, 4, Slot, "first_record"),
      KORSET_GAP(40, 4, Slot, "current_record"),
      KORSET_GAP(44, 4, Slot, "last_record"),
      KORSET_GAP(48, 4, Link, "next"),
      KORSET_GAP(52, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 76. The text widths 21, 21 and 22 add up to 64, which puts `icon` on a multiple
// of four without a gap row.
template <>
std::span<const Field<MessageBoxRec>> Fields<MessageBoxRec>() {
  using Rec = MessageBoxRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 21, name), KORSET_FIELD(21, 21, caption_var), KORSET_FIELD(42, 22, text_var),
      KORSET_FIELD(64, 4, icon), KORSET_GAP(68, 4, Link, "next"),   KORSET_GAP(72, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 344. Many fields match those of AppHeader but lie at other offsets, so rows
// can't be copied from one table to the other unchanged. `on_close` is 24 bytes wide where
// `on_open` has 21.
template <>
std::span<const Field<DialogRec>> Fields<DialogRec>() {
  using Rec = DialogRec;
  // `no_close` at 324 is a valued field between slots and has to keep its own row, or the setting
  // would be lost on both reading and writing.
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 21, name),
      KORSET_FIELD(21, 83, title),
      KORSET_FIELD(104, 4, mode),
      KORSET_FIELD(108, 4, frame_style),
      KORSET_FIELD(112, 4, caption_template),
      KORSET_FIELD(116, 4, sunken_frame),
      KORSET_FIELD(120, 4, modal_frame),
      KORSET_FIELD(124, 4, centered),
      KORSET_GAP(128, 4, Unused, ""),
      KORSET_FIELD(132, 4, x),
      KORSET_FIELD(136, 4, y),
      KORSET_FIELD(140, 4, width),
      KORSET_FIELD(144, 4, height),
      KORSET_FIELD(148, 4, scroll_height),
      KORSET_FIELD(152, 4, scroll_width),
      KORSET_FIELD(156, 4, bitmap_background),
      KORSET_FIELD(160, 4, system_window_colour),
      KORSET_FIELD(164, 4, system_dialog_colour),
      KORSET_FIELD(168, 4, stretch_bitmap),
      KORSET_FIELD(172, 4, centre_bitmap),
      KORSET_FIELD(176, 4, red),
      KORSET_FIELD(180, 4, green),
      KORSET_FIELD(184, 4, blue),
      KORSET_FIELD(188, 31, background_bitmap),
      KORSET_FIELD(219, 21, on_open),
      KORSET_FIELD(240, 24, on_close),
      KORSET_GAP(264, 4, Slot, "window"),
      KORSET_GAP(268, 4, Slot, ""),
      KORSET_GAP(272, 4, Slot, "background_handle"),
      KORSET_GAP(276, 4, Slot, "background_palette"),
      KORSET_GAP(280, 16, Slot, "background_rect"),
      KORSET_GAP(296, 4, Unused, ""),
      KORSET_GAP(300, 4, Slot, "top_band"),
      KORSET_GAP(304, 4, Slot, "bottom_band"),
      KORSET_GAP(308, 4, Unused, ""),
      KORSET_GAP(312, 4, Slot, "tooltip_window"),
      KORSET_GAP(316, 4, Slot, "fast_timer_id"),
      KORSET_GAP(320, 4, Unused, ""),
      KORSET_FIELD(324, 4, no_close),
      KORSET_GAP(328, 4, Slot, "frame_window"),
      KORSET_GAP(332, 4, Slot, "child_window"),
      KORSET_GAP(336, 4, Link, "next"),
      KORSET_GAP(340, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 332. The bitmap name is 32 bytes wide here, against 31 in AppHeader and
// DialogRec, so a 32-byte name fits this record but is cut by one byte when encoded in the others.
template <>
std::span<const Field<WindowRec>> Fields<WindowRec>() {
  using Rec = WindowRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 21, name),
      KORSET_FIELD(21, 21, owner_name),
      KORSET_FIELD(42, 82, title),
      KORSET_FIELD(124, 4, visible),
      KORSET_FIELD(128, 4, border_style),
      KORSET_FIELD(132, 4, sunken_frame),
      KORSET_FIELD(136, 4, modal_frame),
      KORSET_FIELD(140, 4, dock_top),
      KORSET_FIELD(144, 4, dock_bottom),
      KORSET_FIELD(148, 4, size_grip),
      KORSET_FIELD(152, 4, x),
      KORSET_FIELD(156, 4, y),
      KORSET_FIELD(160, 4, width),
      KORSET_FIELD(164, 4, height),
      KORSET_FIELD(168, 4, scroll_height),
      KORSET_FIELD(172, 4, scroll_width),
      KORSET_FIELD(176, 4, bitmap_background),
      KORSET_FIELD(180, 4, system_window_colour),
      KORSET_FIELD(184, 4, system_dialog_colour),
      KORSET_FIELD(188, 4, stretch_bitmap),
      KORSET_FIELD(192, 4, centre_bitmap),
      KORSET_FIELD(196, 4, red),
      KORSET_FIELD(200, 4, green),
      KORSET_FIELD(204, 4, blue),
      KORSET_FIELD(208, 32, background_bitmap),
      KORSET_GAP(240, 4, Slot, "window"),
      KORSET_GAP(244, 4, Slot, "parent"),
      KORSET_GAP(248, 4, Unused, ""),
      KORSET_GAP(252, 4, Slot, "background_handle"),
      KORSET_GAP(256, 4, Slot, "background_palette"),
      KORSET_GAP(260, 16, Slot, "background_rect"),
      KORSET_GAP(276, 24, Unused, ""),
      KORSET_GAP(300, 4, Slot, "fast_timer_id"),
      KORSET_GAP(304, 4, Unused, ""),
      KORSET_GAP(308, 4, Slot, "frame_window"),
      KORSET_GAP(312, 4, Slot, "child_window"),
      KORSET_GAP(316, 4, Slot, "size_bar"),
      KORSET_GAP(320, 4, Slot, "tooltip_window"),
      KORSET_GAP(324, 4, Link, "next"),
      KORSET_GAP(328, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 100. Offsets 24 to 83 follow the 60 bytes of the Windows LOGFONTA structure:
// five 32-bit numbers, eight single bytes and a 32-byte face name.
template <>
std::span<const Field<FontRec>> Fields<FontRec>() {
  using Rec = FontRec;
  // The eight members from `italic` to `pitch_and_family` have to stay std::uint8_t. Were `italic`
  // a 32-bit integer, its row would read bytes 44 to 47 and take in the three fields after it.
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),
      KORSET_FIELD(24, 4, logfont.height),
      KORSET_FIELD(28, 4, logfont.width),
      KORSET_FIELD(32, 4, logfont.escapement),
      KORSET_FIELD(36, 4, logfont.orientation),
      KORSET_FIELD(40, 4, logfont.weight),
      KORSET_FIELD(44, 1, logfont.italic),
      KORSET_FIELD(45, 1, logfont.underline),
      KORSET_FIELD(46, 1, logfont.strike_out),
      KORSET_FIELD(47, 1, logfont.char_set),
      KORSET_FIELD(48, 1, logfont.out_precision),
      KORSET_FIELD(49, 1, logfont.clip_precision),
      KORSET_FIELD(50, 1, logfont.quality),
      KORSET_FIELD(51, 1, logfont.pitch_and_family),
      KORSET_FIELD(52, 32, logfont.face_name),
      KORSET_GAP(84, 4, Unused, ""),
      KORSET_GAP(88, 4, Slot, "font"),
      KORSET_GAP(92, 4, Link, "next"),
      KORSET_GAP(96, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 48. Each colour part takes a full 32-bit number, so a file can hold values
// outside 0 to 255 and decoding passes them on unchanged.
template <>
std::span<const Field<BrushRec>> Fields<BrushRec>() {
  using Rec = BrushRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),        KORSET_FIELD(24, 4, red),
      KORSET_FIELD(28, 4, green),       KORSET_FIELD(32, 4, blue),
      KORSET_GAP(36, 4, Slot, "brush"), KORSET_GAP(40, 4, Link, "next"),
      KORSET_GAP(44, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 472. `content` holds the variable name that RefreshBoundControls compares, while
// `window` is a slot that decoding leaves alone.
template <>
std::span<const Field<ControlRec>> Fields<ControlRec>() {
  using Rec = ControlRec;
  // The options are split: 1 to 4 start at 72, 5 to 9 at 236, so an option's offset can't be
  // worked out from its number alone. `image1` is read from the file, but `image2` to `image4` are
  // slots. The two-byte gaps follow pairs of 21-byte names: 21 + 21 = 42, and the gap brings
  // `kind` to 44.
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 21, name),
      KORSET_FIELD(21, 21, form_name),
      KORSET_GAP(42, 2, Unused, ""),
      KORSET_FIELD(44, 4, kind),
      KORSET_FIELD(48, 24, content),
      KORSET_FIELD(72, 4, option1),
      KORSET_FIELD(76, 4, option2),
      KORSET_FIELD(80, 4, option3),
      KORSET_FIELD(84, 4, option4),
      KORSET_FIELD(88, 4, visible),
      KORSET_FIELD(92, 4, x),
      KORSET_FIELD(96, 4, y),
      KORSET_FIELD(100, 4, width),
      KORSET_FIELD(104, 4, height),
      KORSET_FIELD(108, 4, border),
      KORSET_FIELD(112, 4, align),
      KORSET_FIELD(116, 4, transparent),
      KORSET_FIELD(120, 24, font_name),
      KORSET_RGB(144, colour1),
      KORSET_RGB(156, colour2),
      KORSET_RGB(168, colour3),
      KORSET_RGB(180, colour4),
      KORSET_FIELD(192, 21, back_name),
      KORSET_FIELD(213, 21, alt_name),
      KORSET_GAP(234, 2, Unused, ""),
      KORSET_FIELD(236, 4, option5),
      KORSET_FIELD(240, 4, option6),
      KORSET_FIELD(244, 4, option7),
      KORSET_FIELD(248, 4, option8),
      KORSET_FIELD(252, 4, option9),
      KORSET_FIELD(256, 4, entry_sound),
      KORSET_FIELD(260, 21, hint_name),
      KORSET_FIELD(281, 21, tooltip_name),
      KORSET_FIELD(302, 21, group_name),
      KORSET_GAP(323, 21, Unused, ""),
      KORSET_GAP(344, 4, Slot, "window"),
      KORSET_GAP(348, 4, Slot, "parent"),
      KORSET_FIELD(352, 4, image1),
      KORSET_GAP(356, 4, Slot, "palette1"),
      KORSET_GAP(360, 16, Slot, "image1_rect"),
      KORSET_GAP(376, 4, Slot, "image2"),
      KORSET_GAP(380, 4, Slot, "palette2"),
      KORSET_GAP(384, 4, Slot, "image3"),
      KORSET_GAP(388, 4, Slot, "palette3"),
      KORSET_GAP(392, 4, Slot, "image4"),
      KORSET_GAP(396, 4, Slot, "palette4"),
      KORSET_FIELD(400, 4, edge3d),
      KORSET_GAP(404, 4, Unused, ""),
      KORSET_GAP(408, 4, Slot, "entry_sound_played"),
      KORSET_GAP(412, 4, Slot, "browser_host"),
      KORSET_FIELD(416, 24, click_name),
      KORSET_FIELD(440, 4, pressed),
      KORSET_GAP(444, 4, Slot, "hint_shown"),
      KORSET_GAP(448, 4, Slot, "focused"),
      KORSET_GAP(452, 4, Slot, "id"),
      KORSET_GAP(456, 4, Slot, "first_frame"),
      KORSET_GAP(460, 4, Slot, "current_frame"),
      KORSET_GAP(464, 4, Link, "next"),
      KORSET_GAP(468, 4, Link, "prev"),
  };
  return table;
}

// The rows end at 128. EncodeFields copies at most the field's width, so a `target` of 21 bytes or
// more fills 32 to 52 completely and leaves no terminating zero before `operand` at 53.
template <>
std::span<const Field<ActionRec>> Fields<ActionRec>() {
  using Rec = ActionRec;
  static constexpr Field<Rec> table[] = {
      KORSET_FIELD(0, 24, name),        KORSET_FIELD(24, 4, kind),
      KORSET_FIELD(28, 4, option),      KORSET_FIELD(32, 21, target),
      KORSET_FIELD(53, 21, operand),    KORSET_FIELD(74, 46, text),
      KORSET_GAP(120, 4, Link, "next"), KORSET_GAP(124, 4, Link, "prev"),
  };
  return table;
}

#undef KORSET_RGB
#undef KORSET_GAP
#undef KORSET_FIELD

// Comparing bits also makes 0.0 and -0.0 unequal, and two NaNs equal only when their bits agree.
// `raw` has no row in the field table but counts here, so records with the same decoded fields can
// still differ. A member added to the record has to be added here by hand.
bool NumberVarRec::operator==(const NumberVarRec& o) const {
  // Bit equality, so that a NaN read from a file equals itself.
  return name == o.name && width == o.width && decimals == o.decimals &&
         std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(o.value) &&
         currency == o.currency && zero_pad == o.zero_pad && database == o.database && raw == o.raw;
}

}  // namespace korset
