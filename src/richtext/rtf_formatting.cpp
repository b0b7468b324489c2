// SPDX-License-Identifier: MIT
// The reader's formatting words, and the font, colour and style tables of
// the file's head.
#include <algorithm>
#include <string>
#include <utility>

#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader_state.h"

namespace korset::richtext::rtf {
namespace {

// The format is taken by value and the link copied into it before the caller assigns the result,
// so a caller may pass the link of the very format it is about to overwrite.
CharFormat WithLink(CharFormat format, const std::string& link_target) {
  format.link_target = link_target;
  return format;
}

}  // namespace

void RtfReader::FontTableWord(Keyword k, const Token& t) {
  switch (k) {
    case Keyword::kF:
      // A new \f also ends an entry whose name had no ';'. After a ';' CommitFont has emptied
      // name_bytes, so the same font is not committed twice.
      if (!pending_font_.name_bytes.empty()) CommitFont();
      pending_font_ = PendingFont{};
      pending_font_.number = t.parameter;
      return;
    case Keyword::kFcharset:
      pending_font_.charset = t.parameter;
      return;
    case Keyword::kCpg:
      pending_font_.code_page = t.parameter;
      return;
    case Keyword::kFnil:
    case Keyword::kFroman:
    case Keyword::kFswiss:
    case Keyword::kFmodern:
    case Keyword::kFscript:
    case Keyword::kFdecor:
    case Keyword::kFtech:
    case Keyword::kFbidi: {
      static constexpr std::pair<Keyword, FontFamily> kFamilies[] = {
          {Keyword::kFnil, FontFamily::kDefault},   {Keyword::kFroman, FontFamily::kRoman},
          {Keyword::kFswiss, FontFamily::kSwiss},   {Keyword::kFmodern, FontFamily::kModern},
          {Keyword::kFscript, FontFamily::kScript}, {Keyword::kFdecor, FontFamily::kDecor},
          {Keyword::kFtech, FontFamily::kTech},     {Keyword::kFbidi, FontFamily::kBidi},
      };
      for (auto [word, family] : kFamilies)
        if (word == k) pending_font_.family = family;
      return;
    }
    default:
      return;
  }
}

void RtfReader::CharacterFormat(Keyword k, const Token& t) {
  State& s = state();
  CharFormat& c = s.chr;
  // A toggle word without a number switches on: \b and \b1 give bold, \b0 ends it.
  const bool on = !t.has_parameter || t.parameter != 0;
  const int p = t.parameter;
  switch (k) {
    case Keyword::kPlain:
      // The link belongs to the field's result, not to the format: \plain,
      // \s and \cs inside the result keep it.
      c = WithLink(CharFormat{}, c.link_target);
      // This has to follow the reset, which wiped the face and family. It also brings the font
      // number and code page in the state back to the default font's.
      ApplyFont(s, default_font_);
      break;
    case Keyword::kB:
      c.bold = on;
      break;
    case Keyword::kI:
      c.italic = on;
      break;
    case Keyword::kUl:
      c.underline = on ? Underline::kSingle : Underline::kNone;
      break;
    case Keyword::kUlnone:
      c.underline = Underline::kNone;
      break;
    case Keyword::kUldb:
      c.underline = on ? Underline::kDouble : Underline::kNone;
      break;
    case Keyword::kUlw:
      c.underline = on ? Underline::kWords : Underline::kNone;
      break;
    case Keyword::kUld:
      c.underline = on ? Underline::kDotted : Underline::kNone;
      break;
    case Keyword::kUldash:
      c.underline = on ? Underline::kDashed : Underline::kNone;
      break;
    case Keyword::kUlth:
      c.underline = on ? Underline::kThick : Underline::kNone;
      break;
    case Keyword::kUlwave:
      c.underline = on ? Underline::kWave : Underline::kNone;
      break;
    case Keyword::kStrike:
      c.strike = on;
      break;
    case Keyword::kSuper:
      c.position = on ? VerticalPosition::kSuperscript : VerticalPosition::kBaseline;
      break;
    case Keyword::kSub:
      c.position = on ? VerticalPosition::kSubscript : VerticalPosition::kBaseline;
      break;
    case Keyword::kNosupersub:
      c.position = VerticalPosition::kBaseline;
      break;
    case Keyword::kUp:
      c.position = on ? VerticalPosition::kSuperscript : VerticalPosition::kBaseline;
      break;
    case Keyword::kDn:
      c.position = on ? VerticalPosition::kSubscript : VerticalPosition::kBaseline;
      break;
    // A missing, zero or negative size gives 24 half points, which is 12 points; \fs5000 is held
    // to 3276.
    case Keyword::kFs:
      // Sizes beyond what any producer writes (1638 points) are clamped.
      c.size_half_points = t.has_parameter && p > 0 ? std::min(p, 3276) : 24;
      break;
    case Keyword::kF:
      ApplyFont(s, p);
      break;
    case Keyword::kCf:
      c.foreground = Color(p);
      break;
    case Keyword::kHighlight:
    case Keyword::kCb:
      c.background = Color(p);
      break;
    case Keyword::kV:
      c.hidden = on;
      break;
    case Keyword::kCs:
      if (auto it = styles_.find({StyleKind::kCharacter, p}); it != styles_.end()) {
        // The style replaces the whole character format, so bold or colour set before \cs is lost
        // unless the style has it too. An unknown style number changes nothing.
        c = WithLink(it->second.chr, c.link_target);
        ApplyFont(s, it->second.font);
      }
      break;
    // Words that are not character formatting leave before format_dirty_ is set. ResolveStyle
    // relies on this, as it offers each word it replays to both this method and
    // ParagraphFormatWord.
    default:
      return;
  }
  format_dirty_ = true;
}

void RtfReader::ParagraphFormatWord(Keyword k, const Token& t) {
  State& s = state();
  ParagraphFormat& f = s.para;
  const int p = t.parameter;
  switch (k) {
    // Table membership, nesting, page break and numbering live in the state beside the paragraph
    // format, so each needs its own reset; otherwise a paragraph after a table would still count
    // as inside it. The character format stays as it is.
    case Keyword::kPard:
      f = ParagraphFormat{};
      s.in_table = false;
      s.itap = 0;
      s.page_break_before = false;
      s.numbering = ParagraphNumbering{};
      return;
    case Keyword::kQl:
      f.alignment = Alignment::kLeft;
      return;
    case Keyword::kQc:
      f.alignment = Alignment::kCenter;
      return;
    case Keyword::kQr:
      f.alignment = Alignment::kRight;
      return;
    case Keyword::kQj:
      f.alignment = Alignment::kJustify;
      return;
    case Keyword::kLi:
      // Measure holds lengths to 22 inches either way, so \li99999 becomes 31680 twips.
      f.left_indent = Measure(p);
      return;
    case Keyword::kRi:
      f.right_indent = Measure(p);
      return;
    case Keyword::kFi:
      f.first_line_indent = Measure(p);
      return;
    case Keyword::kSb:
      f.space_before = Measure(p);
      return;
    case Keyword::kSa:
      f.space_after = Measure(p);
      return;
    case Keyword::kTx:
      if (f.tab_stops.size() < kMaxTabStops) f.tab_stops.push_back(Measure(p));
      return;
    case Keyword::kIlvl:
      f.list_level = std::max(0, p);
      return;
    case Keyword::kIntbl:
      s.in_table = true;
      return;
    case Keyword::kItap:
      s.itap = TableBuilder::Bounded(p);
      return;
    case Keyword::kPagebb:
      s.page_break_before = true;
      return;
    case Keyword::kS:
      if (auto it = styles_.find({StyleKind::kParagraph, p}); it != styles_.end()) {
        // Properties written before the style's number are the paragraph's
        // own and stay; the usual order is \pard, \s, then the properties.
        if (f == ParagraphFormat{}) f = it->second.para;
        // Unlike the paragraph properties, the character format is replaced whatever was set
        // before, with only the link carried over.
        s.chr = WithLink(it->second.chr, s.chr.link_target);
        ApplyFont(s, it->second.font);
        format_dirty_ = true;
      }
      return;
    default:
      return;
  }
}

// The name is collected as raw bytes, possibly over several calls, because the page it must be
// decoded with is settled only when the entry is committed.
void RtfReader::FontTableText(std::string_view bytes) {
  for (char c : bytes) {
    if (c == ';') {
      CommitFont();
    } else if (pending_font_.name_bytes.size() < kMaxNameBytes) {
      pending_font_.name_bytes += c;
    }
  }
}

void RtfReader::CommitFont() {
  Font font;
  font.family = pending_font_.family;
  // An explicit \cpg wins over the charset; without one, the page comes from the charset and the
  // document's own page.
  font.code_page = pending_font_.code_page > 0
                       ? pending_font_.code_page
                       : CodePageOfCharset(pending_font_.charset, ansi_code_page_);
  decoder_.Decode(font.code_page, pending_font_.name_bytes, font.name);
  while (!font.name.empty() && font.name.back() == ' ') font.name.pop_back();
  while (!font.name.empty() && font.name.front() == ' ') font.name.erase(0, 1);
  // Symbol and Wingdings are read through tables of their own (a list's
  // bullet is \'b7 in Symbol), whatever charset the producer gave them;
  // other symbol fonts keep the document's page. Their text becomes the
  // characters they draw, which a font of that name found here holds under
  // codes of its own if at all, so the face is left to the view.
  if (pending_font_.code_page <= 0) {
    if (int own = CodePageOfSymbolFont(SymbolFontNamed(font.name))) {
      font.code_page = own;
      font.name.clear();
    }
  }
  // A full table takes no new numbers but still lets a known font be redefined.
  if (fonts_.size() < kMaxTableEntries || fonts_.contains(pending_font_.number))
    fonts_[pending_font_.number] = std::move(font);
  pending_font_.name_bytes.clear();
}

// Sets the font number, face, family and code page together, so that text is decoded to suit the
// font it is in. The number is stored even when the table lacks it, with the document's page and
// no face; styles record this number and apply it again.
void RtfReader::ApplyFont(State& s, int number) {
  s.font = number;
  auto it = fonts_.find(number);
  if (it == fonts_.end()) {
    s.chr.font_face.clear();
    s.chr.font_family = FontFamily::kDefault;
    s.code_page = ansi_code_page_;
  } else {
    s.chr.font_face = it->second.name;
    s.chr.font_family = it->second.family;
    s.code_page = it->second.code_page;
  }
  format_dirty_ = true;
}

void RtfReader::ColorTableText(std::string_view bytes) {
  for (char c : bytes) {
    // Only the ';' counts here: it closes one entry. An entry with no colour set is stored as
    // nullopt rather than dropped, so later indexes stay right: if the first entry is empty, the
    // second is still Color(1).
    if (c != ';') continue;
    if (colors_.size() < kMaxTableEntries)
      colors_.push_back(pending_color_set_ ? std::optional<Rgb>(pending_color_) : std::nullopt);
    pending_color_ = Rgb{};
    pending_color_set_ = false;
  }
}

std::optional<Rgb> RtfReader::Color(int index) const {
  // The sign is tested first, since the cast would turn -1 into a huge index. A number outside the
  // table means no colour.
  if (index < 0 || static_cast<std::size_t>(index) >= colors_.size()) return std::nullopt;
  return colors_[static_cast<std::size_t>(index)];
}

// The style is stored as read. One based on another also keeps its words, because its base may
// come later in the sheet; ResolveStyles works those out afterwards.
void RtfReader::CommitStyle(const State& entry) {
  if (entry.style_kind == StyleKind::kOther) return;
  std::pair key{entry.style_kind, entry.style};
  if (styles_.size() >= kMaxTableEntries && !styles_.contains(key)) return;
  styles_[key] = Style{.chr = entry.chr, .font = entry.font, .para = entry.para};
  if (style_based_on_ >= 0)
    style_entries_[key] = StyleEntry{.based_on = style_based_on_, .words = style_words_};
}

void RtfReader::ResolveStyles() {
  // Only the styles based on another need work: the rest are as read.
  std::vector<std::pair<StyleKind, int>> keys;
  // The keys are copied first because ResolveStyle erases entries, its bases' included, which
  // would upset a loop over the map itself.
  for (const auto& [key, entry] : style_entries_) keys.push_back(key);
  for (const auto& key : keys) ResolveStyle(key, 0);
  style_entries_.clear();
}

// Resolves the base first, then replays the style's own words over it. If 3 is based on 2 and 2 on
// 1, a call for 3 finishes 2 on top of 1 and then 3 on top of 2.
const Style& RtfReader::ResolveStyle(std::pair<StyleKind, int> key, int depth) {
  Style& style = styles_[key];
  auto it = style_entries_.find(key);
  // No entry means the style has no base, or was already resolved as the base of another; either
  // way it is returned as it stands.
  if (it == style_entries_.end()) return style;
  StyleEntry entry = std::move(it->second);
  style_entries_.erase(it);  // resolved once; a cycle stops here
  std::pair base_key{key.first, entry.based_on};
  // The base is looked for among styles of the same kind, then among paragraph styles with that
  // number.
  if (!styles_.contains(base_key)) base_key.first = StyleKind::kParagraph;
  // A style based on itself, on a missing style or too deep in a chain stays as it was read.
  if (base_key == key || !styles_.contains(base_key) || depth >= kMaxStyleDepth) return style;
  const Style base = ResolveStyle(base_key, depth + 1);
  // The entry's own words over its base, in the state the sheet's entries read in.
  State replay = state();
  replay.dest = Dest::kStyleEntry;
  replay.chr = base.chr;
  replay.para = base.para;
  // The formatting methods write to state(), so a scratch state goes on the stack for them. It has
  // to be popped after the result is read and before returning, or the reader would go on in the
  // style's format.
  stack_.push_back(replay);
  ApplyFont(state(), base.font);
  for (const Token& word : entry.words) {
    Keyword k = LookUpKeyword(word.name);
    // A style's own number is among its words; replaying it would look the style up in styles_ and
    // lay its unresolved format over the base.
    if (k == Keyword::kS || k == Keyword::kCs || k == Keyword::kOtherStyle) continue;
    CharacterFormat(k, word);
    ParagraphFormatWord(k, word);
  }
  // Looked up by key again, after the recursion and the replay, and overwritten as a whole with
  // what the scratch state now holds.
  Style& resolved = styles_[key];
  resolved = Style{.chr = state().chr, .font = state().font, .para = state().para};
  stack_.pop_back();
  format_dirty_ = true;
  return resolved;
}

}  // namespace korset::richtext::rtf
