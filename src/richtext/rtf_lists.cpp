// SPDX-License-Identifier: MIT
// The reader's lists: the list table and its overrides, the old numbering's
// \pn groups, and the numbers of the paragraphs they number.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/codec.h"
#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader_state.h"

namespace korset::richtext::rtf {
namespace {

// A level's text is its length, then characters of which \'00 to \'08 stand
// for the numbers of those levels; the ';' after it is not part of it.
std::vector<MarkerPiece> LevelMarker(const std::u32string& text) {
  std::vector<MarkerPiece> marker;
  if (text.empty()) return marker;
  std::u32string_view body(text);
  body.remove_prefix(1);
  if (text[0] <= body.size()) {
    body = body.substr(0, text[0]);
  } else if (body.ends_with(U';')) {
    body.remove_suffix(1);  // a length longer than the text: all of it
  }
  for (char32_t c : body) {
    if (c < kListLevels) {
      marker.push_back(MarkerPiece{.text = {}, .level = static_cast<int>(c)});
      continue;
    }
    if (marker.empty() || marker.back().level >= 0) marker.emplace_back();
    AppendUtf8(marker.back().text, c);
  }
  return marker;
}

}  // namespace

bool RtfReader::ListWord(Keyword k, const Token& t) {
  State& s = state();
  ListTables& l = lists_;
  const int p = t.parameter;
  OldNumberFormat& pn = l.old_format;
  using Kind = OldNumberFormat::Kind;
  const bool in_pn = s.dest == Dest::kPn;
  switch (k) {
    case Keyword::kListtable:
      s.dest = Dest::kListTable;
      return true;
    case Keyword::kList:
      if (s.dest == Dest::kListTable) {
        s.dest = Dest::kList;
        l.has_list_id = false;
        l.levels.clear();
      }
      return true;
    case Keyword::kListid:
      if (s.dest == Dest::kList) {
        l.list_id = p;
        l.has_list_id = true;
      } else if (s.dest == Dest::kListOverride) {
        l.override_list = p;
      }
      return true;
    case Keyword::kListlevel:
      if (s.dest == Dest::kList) {
        s.dest = Dest::kListLevel;
        l.level = ListLevel{};
      }
      return true;
    case Keyword::kLevelnfc:
      if (s.dest == Dest::kListLevel) l.level.style = NumberStyleOfLevelFormat(p);
      return true;
    case Keyword::kLevelstartat:
      if (s.dest == Dest::kListLevel) l.level.start = p;
      return true;
    case Keyword::kLeveltext:
    case Keyword::kPntxta:
    case Keyword::kPntxtb:
      if (s.dest == (k == Keyword::kLeveltext ? Dest::kListLevel : Dest::kPn)) {
        s.dest = k == Keyword::kLeveltext ? Dest::kLevelText : Dest::kPnText;
        l.text_after = k == Keyword::kPntxta;
        l.text.clear();
        l.text_bytes = 0;
      } else {
        s.dest = Dest::kSkip;  // a level written outside a list table
      }
      return true;
    case Keyword::kListoverridetable:
      s.dest = Dest::kListOverrideTable;
      return true;
    case Keyword::kListoverride:
      if (s.dest == Dest::kListOverrideTable) {
        s.dest = Dest::kListOverride;
        l.override_list = 0;
        l.override_number = 0;
      }
      return true;
    case Keyword::kLs:
      if (s.dest == Dest::kListOverride)
        l.override_number = p;
      else
        s.numbering.list_override = p;
      return true;
    case Keyword::kPn:
      s.dest = Dest::kPn;
      pn = OldNumberFormat{};
      l.old_format_font = -1;
      return true;
    case Keyword::kPnlvlbody:
    case Keyword::kPnlvlblt:
    case Keyword::kPnlvlcont:
    case Keyword::kPnlvl:
      if (in_pn) {
        pn.kind = k == Keyword::kPnlvlbody   ? Kind::kBody
                  : k == Keyword::kPnlvlblt  ? Kind::kBullet
                  : k == Keyword::kPnlvlcont ? Kind::kContinue
                                             : Kind::kOutline;
        pn.level = std::clamp(p, 1, kListLevels);
      }
      return true;
    case Keyword::kPndec:
    case Keyword::kPnucrm:
    case Keyword::kPnlcrm:
    case Keyword::kPnucltr:
    case Keyword::kPnlcltr:
    case Keyword::kPnord: {
      static constexpr std::pair<Keyword, NumberStyle> kStyles[] = {
          {Keyword::kPndec, NumberStyle::kDecimal},
          {Keyword::kPnucrm, NumberStyle::kUpperRoman},
          {Keyword::kPnlcrm, NumberStyle::kLowerRoman},
          {Keyword::kPnucltr, NumberStyle::kUpperLetter},
          {Keyword::kPnlcltr, NumberStyle::kLowerLetter},
          {Keyword::kPnord, NumberStyle::kOrdinal},
      };
      for (auto [word, style] : kStyles)
        if (in_pn && word == k) pn.style = style;
      return true;
    }
    case Keyword::kPnstart:
      if (in_pn) pn.start = p;
      return true;
    case Keyword::kPnf:
      if (in_pn) l.old_format_font = p;
      return true;
    case Keyword::kU:
      if (!IsListTextDest(s.dest)) return false;
      // Kept as written: in a symbol font it is one of the font's codes,
      // and a level names its font after its text.
      if (l.text.size() < kMaxNameBytes) {
        char32_t c = static_cast<char32_t>(p < 0 ? std::int64_t{p} + 65536 : p);
        if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;  // no pairs in a marker
        l.text.push_back(ListTextPiece{.bytes = {}, .unicode = c});
      }
      skip_ = s.uc;
      return true;
    default:
      return false;
  }
}

void RtfReader::ListText(std::string_view bytes) {
  ListTables& l = lists_;
  bytes = bytes.substr(0, kMaxNameBytes - std::min(kMaxNameBytes, l.text_bytes));
  if (bytes.empty()) return;
  l.text_bytes += bytes.size();
  if (l.text.empty() || l.text.back().bytes.empty()) l.text.emplace_back();
  l.text.back().bytes += bytes;
}

std::u32string RtfReader::DecodedListText(int code_page) {
  const SymbolFont font = SymbolFontOfCodePage(code_page);
  std::u32string out;
  for (const ListTextPiece& piece : lists_.text) {
    if (piece.bytes.empty()) {
      out += SymbolFontUnicode(font, piece.unicode);
      continue;
    }
    std::string utf8;
    decoder_.Decode(code_page, piece.bytes, utf8);
    for (std::size_t pos = 0; pos < utf8.size();) {
      const std::optional<char32_t> c = NextUtf8(utf8, pos);
      out += c.value_or(0xFFFD);
      if (!c) ++pos;
    }
  }
  lists_.text.clear();
  lists_.text_bytes = 0;
  return out;
}

// Each entry is taken when its own group ends, not one of the groups inside it.
void RtfReader::ListGroupEnded(const State& ended) {
  ListTables& l = lists_;
  State& parent = state();
  if (parent.dest == ended.dest) return;
  switch (ended.dest) {
    case Dest::kListLevel:
      // Decoded only now: a level names the font of its text after it.
      if (l.levels.size() < kListLevels) {
        l.level.marker = LevelMarker(DecodedListText(ended.code_page));
        l.levels.push_back(std::move(l.level));
      }
      l.level = ListLevel{};
      l.text.clear();
      l.text_bytes = 0;
      return;
    case Dest::kList:
      if (l.has_list_id) l.numbering.AddList(l.list_id, std::move(l.levels));
      l.has_list_id = false;
      l.levels.clear();
      return;
    case Dest::kListOverride:
      if (l.override_number > 0) l.numbering.AddOverride(l.override_number, l.override_list);
      return;
    case Dest::kPnText: {
      auto font = fonts_.find(l.old_format_font);
      const int code_page = font != fonts_.end() ? font->second.code_page : ended.code_page;
      std::string utf8;
      for (char32_t c : DecodedListText(code_page)) AppendUtf8(utf8, c);
      (l.text_after ? l.old_format.after : l.old_format.before) = std::move(utf8);
      return;
    }
    case Dest::kPn: {
      // Paragraphs repeat their format: one seen lately is kept once.
      auto& formats = l.old_formats;
      const auto recent = formats.end() - std::min<std::ptrdiff_t>(std::ssize(formats), 16);
      auto same = std::find(recent, formats.end(), l.old_format);
      if (same == formats.end() && formats.size() < kMaxTableEntries) {
        formats.push_back(l.old_format);
        same = formats.end() - 1;
      }
      // Past the bound, new formats number nothing.
      parent.numbering.old_format =
          same == formats.end() ? -1 : static_cast<int>(same - formats.begin());
      return;
    }
    default:
      return;
  }
}

void RtfReader::NumberParagraph(const State& s) {
  ListTables& l = lists_;
  std::optional<std::string> marker;
  if (s.numbering.list_override > 0)
    marker = l.numbering.NextMarker(s.numbering.list_override, s.para.list_level);
  // A paragraph of a list is not one of the old numbering, so it ends that
  // numbering's run as any other paragraph does.
  static const OldNumberFormat kUnnumbered;
  const int old_format = marker ? -1 : s.numbering.old_format;
  std::string old = l.old_numbering.NextMarker(
      old_format >= 0 ? l.old_formats[static_cast<std::size_t>(old_format)] : kUnnumbered);
  if (!marker) marker = std::move(old);
  if (para_.list_marker.empty()) {
    para_.list_marker = std::move(*marker);
    Spend(para_.list_marker.size());
  }
}

}  // namespace korset::richtext::rtf
