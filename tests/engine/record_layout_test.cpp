// SPDX-License-Identifier: MIT
// The field tables against the file layout of every record kind. The
// expected lists are written out by hand, offset by offset, so that a slip in
// a table (a wrong offset, width, member or kind) shows up here.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "appfile/field_table.h"

namespace korset {
namespace {

// Holds the field table of each record kind against a hand-written list, then checks the bytes
// themselves. Each layout test only supplies Expected rows; CheckLayout does the work, walking
// Fields<R>() once for its tiling and comparing the named entries with the rows. The last test
// sends a byte image through DecodeFields and EncodeFields and expects the same bytes back. The
// tests share nothing but constants, so their order is free.
struct Expected {
  std::string name;
  std::uint16_t offset;
  std::uint16_t width;
  FieldKind kind;
};

// T, I, B and D are the kinds that must carry a value; S and L must not. FieldKind::Unused gets no
// alias because such entries have no name and so can't appear in an expected list.
constexpr FieldKind T = FieldKind::Text;
constexpr FieldKind I = FieldKind::Int32;
constexpr FieldKind B = FieldKind::UInt8;
constexpr FieldKind D = FieldKind::Double;
constexpr FieldKind S = FieldKind::Slot;
constexpr FieldKind L = FieldKind::Link;

// The table covers the record from 0 to R::kSize without gaps or overlaps,
// valued fields have a member and fit their kind, and the named entries are
// exactly `expected`. Unnamed entries are the bytes the player never reads.
const std::map<FieldKind, int> kFixedWidth = {{I, 4}, {B, 1}, {D, 8}};

// Works in two passes: the first checks the table by itself and collects its named entries, the
// second strikes out those that `expected` lists. Whatever is left at the end is an entry nobody
// listed. Rows are matched by name, so their order doesn't matter, and every check is non-fatal,
// so one run reports all the slips of a record.
template <class R>
void CheckLayout(const std::vector<Expected>& expected) {
  // The end of the previous field, where the next must begin. In StringVarRec, `name` covers 0 to
  // 24, so `size` has to start at 24.
  std::uint32_t at = 0;
  // Keeps pointers to the table's entries, which the second pass follows, so the table must
  // outlive the first loop.
  std::map<std::string, const Field<R>*> named;
  for (const Field<R>& f : Fields<R>()) {
    SCOPED_TRACE("field '" + std::string(f.name) + "' at " + std::to_string(f.offset));
    EXPECT_EQ(f.offset, at) << "gap or overlap before this field";
    // An entry of width zero would leave `at` where it was and slip through the tiling check.
    EXPECT_GT(f.width, 0);
    // Continues from the field's own offset, not from the expected one, so one wrong offset
    // doesn't make every later field fail too.
    at = f.offset + f.width;
    // The comparison works both ways: a valued field without a member fails, and so does a slot or
    // link that has one.
    bool valued = f.kind == T || f.kind == I || f.kind == B || f.kind == D;
    EXPECT_EQ(f.HasValue(), valued);
    // Text, slot and link widths vary by field (a slot may be a 16-byte rectangle), so only the
    // expected lists pin them down.
    if (auto w = kFixedWidth.find(f.kind); w != kFixedWidth.end()) {
      EXPECT_EQ(f.width, w->second);
    }
    // The reverse isn't demanded: a nameless entry of another kind passes here and is never
    // compared with `expected`.
    if (f.kind == FieldKind::Unused) {
      EXPECT_TRUE(f.name.empty());
    }
    if (!f.name.empty()) {
      // On a repeated name emplace keeps the first entry, and the second pass compares that one.
      EXPECT_TRUE(named.emplace(std::string(f.name), &f).second) << "twice";
    }
  }
  // The loop only compares where fields start, so a last field that is too short or too long shows
  // up here alone.
  EXPECT_EQ(at, R::kSize) << "the table does not end at the record size";

  for (const Expected& e : expected) {
    auto it = named.find(e.name);
    if (it == named.end()) {
      ADD_FAILURE() << "no field '" << e.name << "'";
      // There is no entry to dereference; the remaining rows are still checked.
      continue;
    }
    const Field<R>& f = *it->second;
    EXPECT_EQ(f.offset, e.offset) << e.name;
    EXPECT_EQ(f.width, e.width) << e.name;
    EXPECT_EQ(f.kind, e.kind) << e.name;
    // Safe for `f`, which refers to the table's entry and not to the map node. It also means that
    // a name listed twice in `expected` fails the second time as missing.
    named.erase(it);
  }
  for (const auto& [name, f] : named) ADD_FAILURE() << "unexpected field '" << name << "'";
}

// The rectangle ends at 312 and `top_band` starts at 316, so the table needs nameless filler for
// those four bytes. The odd text widths add up to an aligned end: 176 + 31 + 31 + 21 + 21 = 280,
// where the slots begin.
TEST(RecordLayout, AppHeader) {
  CheckLayout<AppHeader>({
      {"title", 0, 84, T},
      {"border_style", 84, 4, I},
      {"sunken_frame", 88, 4, I},
      {"modal_frame", 92, 4, I},
      {"minimize_box", 96, 4, I},
      {"maximize_box", 100, 4, I},
      {"start_maximized", 104, 4, I},
      {"fixed_position", 108, 4, I},
      {"topmost", 112, 4, I},
      {"centered", 116, 4, I},
      {"x", 120, 4, I},
      {"y", 124, 4, I},
      {"width", 128, 4, I},
      {"height", 132, 4, I},
      {"scroll_height", 136, 4, I},
      {"scroll_width", 140, 4, I},
      {"bitmap_background", 144, 4, I},
      {"system_window_colour", 148, 4, I},
      {"system_dialog_colour", 152, 4, I},
      {"stretch_bitmap", 156, 4, I},
      {"centre_bitmap", 160, 4, I},
      {"red", 164, 4, I},
      {"green", 168, 4, I},
      {"blue", 172, 4, I},
      {"background_bitmap", 176, 31, T},
      {"icon_bitmap", 207, 31, T},
      {"on_open", 238, 21, T},
      {"on_close", 259, 21, T},
      {"menu_handle", 280, 4, S},
      {"accelerator_handle", 284, 4, S},
      {"background_handle", 288, 4, S},
      {"background_palette", 292, 4, S},
      {"background_rect", 296, 16, S},
      {"top_band", 316, 4, S},
      {"bottom_band", 320, 4, S},
      {"keep_focus", 324, 4, I},
      {"tooltip_window", 328, 4, S},
      {"fast_timer_id", 332, 4, S},
      {"slow_timer_id", 336, 4, S},
      {"show_pointer_position", 340, 4, I},
      {"frame_window", 344, 4, S},
      {"child_window", 348, 4, S},
  });
}

// Here `prev` comes before `next`, the reverse of the other linked records. Bytes 82 to 148 and
// 240 to 244 aren't listed, so the table must cover them without a name.
TEST(RecordLayout, MenuItemRec) {
  CheckLayout<MenuItemRec>({
      {"popup", 0, 26, T},
      {"text", 26, 26, T},
      {"item_name", 52, 30, T},
      {"command_id", 148, 4, S},
      {"hint", 152, 36, T},
      {"shortcut", 188, 28, T},
      {"key", 216, 4, I},
      {"ctrl", 220, 4, I},
      {"shift", 224, 4, I},
      {"alt", 228, 4, I},
      {"grayed", 232, 4, I},
      {"checked", 236, 4, I},
      {"action", 244, 24, T},
      {"prev", 268, 4, L},
      {"next", 272, 4, L},
  });
}

TEST(RecordLayout, StringVarRec) {
  CheckLayout<StringVarRec>({
      {"name", 0, 24, T},
      {"size", 24, 4, I},
      {"data", 28, 4, S},
      {"database", 32, 24, T},
      {"next", 56, 4, L},
      {"prev", 60, 4, L},
  });
}

TEST(RecordLayout, TextVarRec) {
  CheckLayout<TextVarRec>({
      {"name", 0, 24, T},
      {"capacity", 24, 4, I},
      {"length", 28, 4, I},
      {"is_hint", 32, 4, I},
      {"is_time", 36, 4, I},
      {"is_date", 40, 4, I},
      {"data", 44, 4, S},
      {"database", 48, 24, T},
      {"next", 72, 4, L},
      {"prev", 76, 4, L},
  });
}

TEST(RecordLayout, IntVarRec) {
  CheckLayout<IntVarRec>({
      {"name", 0, 24, T},
      {"width", 24, 4, I},
      {"value", 28, 4, I},
      {"zero_pad", 32, 4, I},
      {"database", 36, 24, T},
      {"next", 60, 4, L},
      {"prev", 64, 4, L},
  });
}

// The one record with a double, which takes 32 to 40. Its rows leave no hole from 0 to 80, and the
// round trip at the end of the file uses it.
TEST(RecordLayout, NumberVarRec) {
  CheckLayout<NumberVarRec>({
      {"name", 0, 24, T},
      {"width", 24, 4, I},
      {"decimals", 28, 4, I},
      {"value", 32, 8, D},
      {"currency", 40, 4, I},
      {"zero_pad", 44, 4, I},
      {"database", 48, 24, T},
      {"next", 72, 4, L},
      {"prev", 76, 4, L},
  });
}

TEST(RecordLayout, DbLinkRec) {
  CheckLayout<DbLinkRec>({
      {"name", 0, 24, T},
      {"record_size", 24, 4, I},
      {"record_count", 28, 4, I},
      {"open_flag", 32, 4, I},
      {"first_record", 36, 4, S},
      {"current_record", 40, 4, S},
      {"last_record", 44, 4, S},
      {"next", 48, 4, L},
      {"prev", 52, 4, L},
  });
}

// `text_var` is 22 wide, not 21 like its neighbours, which brings the texts to 64: 21 + 21 + 22.
TEST(RecordLayout, MessageBoxRec) {
  CheckLayout<MessageBoxRec>({
      {"name", 0, 21, T},
      {"caption_var", 21, 21, T},
      {"text_var", 42, 22, T},
      {"icon", 64, 4, I},
      {"next", 68, 4, L},
      {"prev", 72, 4, L},
  });
}

// Much like the application header, but rows can't be copied over: `on_close` is 24 wide here, not
// 21, and ends at 264. Five holes of four bytes go unlisted, at 128, 268, 296, 308 and 320.
TEST(RecordLayout, DialogRec) {
  CheckLayout<DialogRec>({
      {"name", 0, 21, T},
      {"title", 21, 83, T},
      {"mode", 104, 4, I},
      {"frame_style", 108, 4, I},
      {"caption_template", 112, 4, I},
      {"sunken_frame", 116, 4, I},
      {"modal_frame", 120, 4, I},
      {"centered", 124, 4, I},
      {"x", 132, 4, I},
      {"y", 136, 4, I},
      {"width", 140, 4, I},
      {"height", 144, 4, I},
      {"scroll_height", 148, 4, I},
      {"scroll_width", 152, 4, I},
      {"bitmap_background", 156, 4, I},
      {"system_window_colour", 160, 4, I},
      {"system_dialog_colour", 164, 4, I},
      {"stretch_bitmap", 168, 4, I},
      {"centre_bitmap", 172, 4, I},
      {"red", 176, 4, I},
      {"green", 180, 4, I},
      {"blue", 184, 4, I},
      {"background_bitmap", 188, 31, T},
      {"on_open", 219, 21, T},
      {"on_close", 240, 24, T},
      {"window", 264, 4, S},
      {"background_handle", 272, 4, S},
      {"background_palette", 276, 4, S},
      {"background_rect", 280, 16, S},
      {"top_band", 300, 4, S},
      {"bottom_band", 304, 4, S},
      {"tooltip_window", 312, 4, S},
      {"fast_timer_id", 316, 4, S},
      {"no_close", 324, 4, I},
      {"frame_window", 328, 4, S},
      {"child_window", 332, 4, S},
      {"next", 336, 4, L},
      {"prev", 340, 4, L},
  });
}

// The largest hole follows the rectangle: 260 + 16 = 276, and the next listed field starts at 300.
// Shorter ones lie at 248 and 304.
TEST(RecordLayout, WindowRec) {
  CheckLayout<WindowRec>({
      {"name", 0, 21, T},
      {"owner_name", 21, 21, T},
      {"title", 42, 82, T},
      {"visible", 124, 4, I},
      {"border_style", 128, 4, I},
      {"sunken_frame", 132, 4, I},
      {"modal_frame", 136, 4, I},
      {"dock_top", 140, 4, I},
      {"dock_bottom", 144, 4, I},
      {"size_grip", 148, 4, I},
      {"x", 152, 4, I},
      {"y", 156, 4, I},
      {"width", 160, 4, I},
      {"height", 164, 4, I},
      {"scroll_height", 168, 4, I},
      {"scroll_width", 172, 4, I},
      {"bitmap_background", 176, 4, I},
      {"system_window_colour", 180, 4, I},
      {"system_dialog_colour", 184, 4, I},
      {"stretch_bitmap", 188, 4, I},
      {"centre_bitmap", 192, 4, I},
      {"red", 196, 4, I},
      {"green", 200, 4, I},
      {"blue", 204, 4, I},
      {"background_bitmap", 208, 32, T},
      {"window", 240, 4, S},
      {"parent", 244, 4, S},
      {"background_handle", 252, 4, S},
      {"background_palette", 256, 4, S},
      {"background_rect", 260, 16, S},
      {"fast_timer_id", 300, 4, S},
      {"frame_window", 308, 4, S},
      {"child_window", 312, 4, S},
      {"size_bar", 316, 4, S},
      {"tooltip_window", 320, 4, S},
      {"next", 324, 4, L},
      {"prev", 328, 4, L},
  });
}

// The font structure runs from 24 to 84: five integers (20), eight single bytes (8) and the face
// name (32) make 60. Bytes 84 to 88 are unlisted.
TEST(RecordLayout, FontRec) {
  // The logical font in the order of the desktop's 60-byte structure.
  CheckLayout<FontRec>({
      {"name", 0, 24, T},
      {"logfont.height", 24, 4, I},
      {"logfont.width", 28, 4, I},
      {"logfont.escapement", 32, 4, I},
      {"logfont.orientation", 36, 4, I},
      {"logfont.weight", 40, 4, I},
      {"logfont.italic", 44, 1, B},
      {"logfont.underline", 45, 1, B},
      {"logfont.strike_out", 46, 1, B},
      {"logfont.char_set", 47, 1, B},
      {"logfont.out_precision", 48, 1, B},
      {"logfont.clip_precision", 49, 1, B},
      {"logfont.quality", 50, 1, B},
      {"logfont.pitch_and_family", 51, 1, B},
      {"logfont.face_name", 52, 32, T},
      {"font", 88, 4, S},
      {"next", 92, 4, L},
      {"prev", 96, 4, L},
  });
}

TEST(RecordLayout, BrushRec) {
  CheckLayout<BrushRec>({
      {"name", 0, 24, T},
      {"red", 24, 4, I},
      {"green", 28, 4, I},
      {"blue", 32, 4, I},
      {"brush", 36, 4, S},
      {"next", 40, 4, L},
      {"prev", 44, 4, L},
  });
}

// Texts of 21 bytes leave small holes before the integers, such as 42 to 44 and 234 to 236.
// `pressed` is an integer among slots, so its value must be decoded although its neighbours' are
// not.
TEST(RecordLayout, ControlRec) {
  CheckLayout<ControlRec>({
      {"name", 0, 21, T},
      {"form_name", 21, 21, T},
      {"kind", 44, 4, I},
      {"content", 48, 24, T},
      {"option1", 72, 4, I},
      {"option2", 76, 4, I},
      {"option3", 80, 4, I},
      {"option4", 84, 4, I},
      {"visible", 88, 4, I},
      {"x", 92, 4, I},
      {"y", 96, 4, I},
      {"width", 100, 4, I},
      {"height", 104, 4, I},
      {"border", 108, 4, I},
      {"align", 112, 4, I},
      {"transparent", 116, 4, I},
      {"font_name", 120, 24, T},
      {"colour1.red", 144, 4, I},
      {"colour1.green", 148, 4, I},
      {"colour1.blue", 152, 4, I},
      {"colour2.red", 156, 4, I},
      {"colour2.green", 160, 4, I},
      {"colour2.blue", 164, 4, I},
      {"colour3.red", 168, 4, I},
      {"colour3.green", 172, 4, I},
      {"colour3.blue", 176, 4, I},
      {"colour4.red", 180, 4, I},
      {"colour4.green", 184, 4, I},
      {"colour4.blue", 188, 4, I},
      {"back_name", 192, 21, T},
      {"alt_name", 213, 21, T},
      {"option5", 236, 4, I},
      {"option6", 240, 4, I},
      {"option7", 244, 4, I},
      {"option8", 248, 4, I},
      {"option9", 252, 4, I},
      {"entry_sound", 256, 4, I},
      {"hint_name", 260, 21, T},
      {"tooltip_name", 281, 21, T},
      {"group_name", 302, 21, T},
      {"window", 344, 4, S},
      {"parent", 348, 4, S},
      {"image1", 352, 4, I},  // an edit's print scale comes from the file
      {"palette1", 356, 4, S},
      {"image1_rect", 360, 16, S},
      {"image2", 376, 4, S},
      {"palette2", 380, 4, S},
      {"image3", 384, 4, S},
      {"palette3", 388, 4, S},
      {"image4", 392, 4, S},
      {"palette4", 396, 4, S},
      {"edge3d", 400, 4, I},
      {"entry_sound_played", 408, 4, S},
      {"browser_host", 412, 4, S},
      {"click_name", 416, 24, T},
      {"pressed", 440, 4, I},
      {"hint_shown", 444, 4, S},
      {"focused", 448, 4, S},
      {"id", 452, 4, S},
      {"first_frame", 456, 4, S},
      {"current_frame", 460, 4, S},
      {"next", 464, 4, L},
      {"prev", 468, 4, L},
  });
}

// Three texts in a row end at 120: 32 + 21 + 21 + 46.
TEST(RecordLayout, ActionRec) {
  CheckLayout<ActionRec>({
      {"name", 0, 24, T},
      {"kind", 24, 4, I},
      {"option", 28, 4, I},
      {"target", 32, 21, T},
      {"operand", 53, 21, T},
      {"text", 74, 46, T},
      {"next", 120, 4, L},
      {"prev", 124, 4, L},
  });
}

// Decoding reads each value from its own offset, little-endian; encoding
// puts it back there and nowhere else.
TEST(RecordLayout, ValuesSitAtTheirOffsetsLittleEndian) {
  // Starts zeroed, so whatever isn't set below, such as `currency`, the database name and the
  // links, is zero in the file image.
  std::array<unsigned char, NumberVarRec::kSize> image{};
  const unsigned char name[] = "rate";
  // The array includes the terminating zero, so five bytes are copied.
  std::copy(std::begin(name), std::end(name), image.begin());
  // Four different bytes, so any mix-up in their order changes the value.
  const unsigned char width[] = {0x78, 0x56, 0x34, 0x12};
  std::copy(std::begin(width), std::end(width), image.begin() + 24);
  // 0xFFFFFFFE is -2 in two's complement, which shows that the sign survives.
  const unsigned char decimals[] = {0xFE, 0xFF, 0xFF, 0xFF};
  std::copy(std::begin(decimals), std::end(decimals), image.begin() + 28);
  const unsigned char value[] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};  // 1.5
  std::copy(std::begin(value), std::end(value), image.begin() + 32);
  // Only the lowest byte of `zero_pad` is set; read in the wrong order it would give 0x01000000
  // instead of 1.
  image[44] = 1;

  NumberVarRec rec;
  DecodeFields(image.data(), rec);
  EXPECT_EQ(rec.name, "rate");
  EXPECT_EQ(rec.width, 0x12345678);
  EXPECT_EQ(rec.decimals, -2);
  // 1.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(rec.value, 1.5);
  EXPECT_EQ(rec.currency, 0);
  EXPECT_EQ(rec.zero_pad, 1);

  std::array<unsigned char, NumberVarRec::kSize> back{};
  EncodeFields(rec, back.data());
  // Compares the whole record, so a stray write between or after the values fails as well.
  EXPECT_EQ(back, image);
}

}  // namespace
}  // namespace korset
