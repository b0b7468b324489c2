// SPDX-License-Identifier: MIT
// The reader's loop: groups, control words and text, and where text goes.
#include "richtext/rtf_reader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "richtext/field_instruction.h"
#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader_state.h"

namespace korset::richtext {
namespace rtf {
namespace {

// An empty string counts as ASCII.
bool IsAscii(std::string_view s) {
  // Plain char may be signed, and then a byte such as 0xE9 would be negative and pass the test,
  // hence the cast.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Any keyword but \clvmgf gives kContinued, so callers test for \clvmgf or \clvmrg first.
VerticalMerge MergeOf(Keyword k) {
  return k == Keyword::kClvmgf ? VerticalMerge::kFirst : VerticalMerge::kContinued;
}

}  // namespace

// Pulls one token at a time until the input ends or done_ is set by the closing brace or by Spend.
// It moves doc_ out at the end, so a reader serves for one call.
RichDocument RtfReader::Read() {
  while (!done_) {
    Token t = tokens_.Next();
    if (t.kind == TokenKind::kEnd) break;
    if (skip_ > 0) {
      if (t.kind == TokenKind::kText) {
        std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(skip_), t.text.size());
        skip_ -= static_cast<int>(n);
        t.text.remove_prefix(n);
        if (t.text.empty()) continue;
      } else if (t.kind == TokenKind::kGroupStart || t.kind == TokenKind::kGroupEnd) {
        // A brace ends the skipping early but is still handled below, or the group stack would
        // lose its balance.
        skip_ = 0;
      } else {
        --skip_;
        continue;
      }
    }
    switch (t.kind) {
      case TokenKind::kGroupStart:
        GroupStart();
        break;
      case TokenKind::kGroupEnd:
        GroupEnd();
        break;
      case TokenKind::kControlWord:
        ControlWord(t);
        break;
      case TokenKind::kControlSymbol:
        ControlSymbol(t.symbol);
        break;
      case TokenKind::kHexByte: {
        // Hex bytes take the same way as text, so that EmitBytes can join the two halves of a
        // double-byte character.
        char b = static_cast<char>(t.byte);
        Text(std::string_view(&b, 1));
        break;
      }
      case TokenKind::kText:
        Text(t.text);
        break;
      case TokenKind::kBinary:
        Binary(t.text);
        break;
      case TokenKind::kEnd:
        break;
    }
  }
  // A file cut short ends whatever it had open.
  FlushPending();
  // Tested only after the flush, which may add the very run that HasContent looks for.
  if (HasContent(para_)) FinishParagraph(LevelOf(state()));
  tables_.Finish();
  return std::move(doc_);
}

// Going over the limit only sets done_. The text already added stays, and Read stops before the
// next token.
void RtfReader::Spend(std::size_t bytes) {
  spent_ += bytes;
  if (spent_ > kMaxDocumentBytes) done_ = true;
}

// A group starts as a copy of the one around it, so whatever changes inside is undone when
// GroupEnd pops the copy. Past kMaxGroupDepth groups are only counted, and their words act on the
// innermost state kept.
void RtfReader::GroupStart() {
  FlushPending();
  star_ = false;
  if (stack_.size() >= kMaxGroupDepth) {
    ++flattened_;
    return;
  }
  stack_.push_back(stack_.back());
  // Taken after the push, which may move the stack's storage and leave earlier references
  // dangling.
  State& s = state();
  // The entry before the last is the parent. A group directly inside the style sheet is one style,
  // and it starts from clean formatting instead of the copied one.
  if (stack_[stack_.size() - 2].dest == Dest::kStyleSheet) {
    s.dest = Dest::kStyleEntry;
    s.chr = CharFormat{};
    s.para = ParagraphFormat{};
    s.style = 0;
    s.style_kind = StyleKind::kParagraph;
    ApplyFont(s, default_font_);
    style_words_.clear();
    style_based_on_ = -1;
  }
}

// Flushes before popping, because AppendToRun gives text the format of the state on top, and the
// pending bytes belong to the group that is ending.
void RtfReader::GroupEnd() {
  FlushPending();
  star_ = false;
  // While groups are being counted none is pushed, so the closing braces that come first belong to
  // the counted ones.
  if (flattened_ > 0) {
    --flattened_;
    return;
  }
  // The stack holds the constructor's base state and the document's group. That group is left in
  // place, so Read can still take the last paragraph's level from it.
  if (stack_.size() <= 2) {
    done_ = true;  // the document's own group is closed; what follows is not RTF
    return;
  }
  State ended = std::move(stack_.back());
  stack_.pop_back();
  Dest parent = state().dest;
  // The outer format is back in force, so the next text has to be compared with the last run's
  // format.
  format_dirty_ = true;
  if (ended.dest == Dest::kFontTable) {
    if (!pending_font_.name_bytes.empty()) CommitFont();
    // Once the outermost font table group closes, the open states get their font again, since
    // \deff may have chosen one before the table was read.
    if (parent != Dest::kFontTable)
      for (State& s : stack_) ApplyFont(s, s.font);
  } else if (ended.dest == Dest::kStyleEntry && parent == Dest::kStyleSheet) {
    // Groups nested in an entry inherit kStyleEntry, so the parent test lets only the entry's own
    // closing brace commit it.
    CommitStyle(ended);
  } else if (ended.dest == Dest::kStyleSheet && parent != Dest::kStyleSheet) {
    ResolveStyles();
  } else if (ended.dest == Dest::kPict && parent != Dest::kPict) {
    CommitPicture();
  } else if (ended.dest == Dest::kColorTable && parent != Dest::kColorTable && pending_color_set_) {
    // The last colour lacked its closing semicolon, so one is supplied to end it like the others.
    ColorTableText(";");
  } else {
    ListGroupEnded(ended);
  }
}

// Clears star_ first, so \* counts only for what directly follows it.
void RtfReader::ControlSymbol(char c) {
  star_ = false;
  switch (c) {
    case '\\':
    case '{':
    case '}':
      Text(std::string_view(&c, 1));
      break;
    case '~':
      // The no-break space, and below it the soft hyphen and the no-break hyphen, are sent as code
      // points, so the font's code page has no say in them.
      EmitCodePoint(0x00A0);
      break;
    case '-':
      EmitCodePoint(0x00AD);
      break;
    case '_':
      EmitCodePoint(0x2011);
      break;
    case '*':
      star_ = true;
      break;
    default:
      break;  // \: \| and the unknown ones show nothing
  }
}

void RtfReader::ControlWord(const Token& t) {
  FlushPending();
  Keyword k = LookUpKeyword(t.name);
  State& s = state();
  if (star_) {
    star_ = false;
    // Only the optional destinations the reader understands are read.
    // Character styles are written as {\*\cs N ...} in the style sheet.
    bool known =
        k == Keyword::kFldinst || k == Keyword::kFldrslt || k == Keyword::kShppict ||
        k == Keyword::kListtext || k == Keyword::kPntext || k == Keyword::kNesttableprops ||
        k == Keyword::kListtable || k == Keyword::kListoverridetable || k == Keyword::kPn ||
        (k == Keyword::kUd && s.in_upr) || (k == Keyword::kCs && s.dest == Dest::kStyleEntry);
    // The rest of the group is dropped, with the groups inside it, which copy kSkip.
    if (!known) {
      s.dest = Dest::kSkip;
      return;
    }
  }
  if (k == Keyword::kUd && s.in_upr) {
    // The Unicode branch of \upr is read as the group around \upr would be.
    s.in_upr = false;
    s.dest = s.upr_dest;
    return;
  }
  if (s.dest == Dest::kSkip) return;
  if (s.dest == Dest::kListText && k == Keyword::kPar) ListTextWasAParagraph();
  // Recording does not consume the word, which goes on to be handled below. The cap bounds what a
  // single entry can hold.
  if (s.dest == Dest::kStyleEntry && k != Keyword::kUnknown && style_words_.size() < kMaxStyleWords)
    style_words_.push_back(t);
  const int p = t.parameter;
  if ((IsListKeyword(k) || (k == Keyword::kU && IsListTextDest(s.dest))) && ListWord(k, t)) return;
  switch (k) {
    case Keyword::kUnknown:
      return;
    case Keyword::kAnsi:
    case Keyword::kMac:
    case Keyword::kPc:
    case Keyword::kPca:
    case Keyword::kAnsicpg: {
      int cp = k == Keyword::kAnsi  ? 1252
               : k == Keyword::kMac ? 10000
               : k == Keyword::kPc  ? 437
               : k == Keyword::kPca ? 850
                                    : p;
      if (cp <= 0) return;
      ansi_code_page_ = cp;
      // States whose font is in the font table keep that font's page. The others, such as those
      // still at font -1, follow the document's.
      for (State& each : stack_)
        if (!fonts_.contains(each.font)) each.code_page = cp;
      return;
    }
    case Keyword::kDeff:
      default_font_ = p;
      for (State& each : stack_) ApplyFont(each, p);
      return;
    case Keyword::kUc:
      // Kept in the group's state, so the count falls back to the outer one when the group closes.
      s.uc = std::max(0, p);
      return;
    case Keyword::kDeftab:
      if (p > 0) doc_.default_tab = Measure(p);
      return;
    case Keyword::kU: {
      std::int64_t v = p < 0 ? std::int64_t{p} + 65536 : p;
      const char32_t cp = v >= 0 && v <= 0xFFFF ? static_cast<char32_t>(v) : 0xFFFD;
      // In a symbol font \uN names one of the font's codes.
      EmitCodePoint(SymbolFontUnicode(SymbolFontOfCodePage(s.code_page), cp));
      skip_ = s.uc;
      return;
    }
    case Keyword::kFonttbl:
      s.dest = Dest::kFontTable;
      pending_font_ = PendingFont{};
      return;
    case Keyword::kColortbl:
      s.dest = Dest::kColorTable;
      return;
    case Keyword::kStylesheet:
      s.dest = Dest::kStyleSheet;
      return;
    case Keyword::kInfo:
    case Keyword::kSkipDestination:
      s.dest = Dest::kSkip;
      return;
    case Keyword::kUpr:
      s.in_upr = true;
      s.upr_dest = s.dest;
      s.dest = Dest::kSkip;
      return;
    case Keyword::kNonshppict:
      // Read only where no shape's picture stands just before it.
      if (last_picture_run_ && last_picture_source_ == PictureSource::kShape)
        s.dest = Dest::kSkip;
      else
        s.picture_source = PictureSource::kNonShape;
      return;
    case Keyword::kNesttableprops:
      s.dest = Dest::kNestTableProps;
      // Level 1 is the outer table, so a nested row is at least at level 2. The level is kept in a
      // member because the \cellx and \nestrow that follow in this group need it.
      nest_edges_level_ = std::max(2, tables_.DeepestOpenLevel());
      tables_.StartRowDefinition(nest_edges_level_);
      return;
    case Keyword::kField:
      if (fields_.size() < kMaxTableEntries) {
        fields_.emplace_back();
        // The groups of \fldinst and \fldrslt both copy this index, which is how the result finds
        // its instruction. At -1 the instruction is skipped and the result is read without a link.
        s.field = static_cast<int>(fields_.size()) - 1;
      } else {
        s.field = -1;
      }
      return;
    case Keyword::kFldinst:
      s.dest = s.field >= 0 ? Dest::kFieldInst : Dest::kSkip;
      return;
    case Keyword::kFldrslt:
      if (s.field >= 0) {
        // Uses the instruction bytes collected so far, so a link needs \fldinst to come before
        // \fldrslt. The target is part of the group's format and ends with it.
        std::string target = HyperlinkTarget(fields_[static_cast<std::size_t>(s.field)]);
        if (!target.empty()) s.chr.link_target = std::move(target);
      }
      s.dest = Dest::kText;
      // Without this AppendToRun would not compare formats and could add the link's text to the
      // run before it.
      format_dirty_ = true;
      return;
    case Keyword::kPict:
      s.dest = Dest::kPict;
      picture_ = Picture{};
      picture_->kind = PictureKind::kMetafile;  // until the data's kind is named
      picture_nibble_ = -1;
      picture_too_big_ = true;  // unknown kinds (\macpict and others) are left out
      return;
    case Keyword::kShppict:
      s.picture_source = PictureSource::kShape;
      return;
    case Keyword::kPntext:
    case Keyword::kListtext:
      s.dest = Dest::kListText;
      return;
    default:
      break;
  }
  switch (s.dest) {
    case Dest::kFontTable:
      FontTableWord(k, t);
      return;
    case Dest::kColorTable: {
      // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
      int v = std::clamp(p, 0, 255);
      if (k == Keyword::kRed) pending_color_.red = static_cast<std::uint8_t>(v);
      if (k == Keyword::kGreen) pending_color_.green = static_cast<std::uint8_t>(v);
      if (k == Keyword::kBlue) pending_color_.blue = static_cast<std::uint8_t>(v);
      // Set even for a zero value, so that black can be told from an entry that names no colour.
      if (k == Keyword::kRed || k == Keyword::kGreen || k == Keyword::kBlue)
        pending_color_set_ = true;
      return;
    }
    case Dest::kPict:
      if (!picture_) return;
      switch (k) {
        case Keyword::kPngblip:
        case Keyword::kJpegblip:
        case Keyword::kDibitmap:
          picture_->kind = k == Keyword::kPngblip    ? PictureKind::kPng
                           : k == Keyword::kJpegblip ? PictureKind::kJpeg
                                                     : PictureKind::kDib;
          picture_too_big_ = false;
          // Bytes read before the kind was named, or under another kind, do not belong to this
          // picture.
          picture_->bytes.clear();
          return;
        case Keyword::kWmetafile:
        case Keyword::kEmfblip:
        case Keyword::kWbitmap:
          picture_->kind = PictureKind::kMetafile;
          picture_->bytes.clear();  // data read under an earlier kind is not shown
          picture_too_big_ = false;
          return;
        case Keyword::kPicw:
          picture_->width = p;
          return;
        case Keyword::kPich:
          picture_->height = p;
          return;
        case Keyword::kPicwgoal:
          picture_->goal_width = Measure(p);
          return;
        case Keyword::kPichgoal:
          picture_->goal_height = Measure(p);
          return;
        case Keyword::kPicscalex:
          // The lower bound is 1, so a scale of 0 or less cannot make the picture vanish.
          picture_->scale_x = std::clamp(p, 1, kMaxPictureScale);
          return;
        case Keyword::kPicscaley:
          picture_->scale_y = std::clamp(p, 1, kMaxPictureScale);
          return;
        default:
          return;
      }
    case Dest::kNestTableProps:
      // The same words as for an outer row further down, but applied to the nested level instead
      // of level 1.
      if (k == Keyword::kTrowd) tables_.StartRowDefinition(nest_edges_level_);
      if (k == Keyword::kCellx) tables_.AddCellEdge(nest_edges_level_, Measure(p));
      if (k == Keyword::kTrleft) tables_.SetRowLeft(nest_edges_level_, Measure(p));
      if (k == Keyword::kClcbpat) tables_.SetCellBackground(nest_edges_level_, Color(p));
      if (k == Keyword::kClvmgf || k == Keyword::kClvmrg)
        tables_.SetCellVerticalMerge(nest_edges_level_, MergeOf(k));
      if (k == Keyword::kNestrow) FinishRow(nest_edges_level_);
      return;
    case Dest::kStyleEntry:
      if (k == Keyword::kSbasedon) {
        style_based_on_ = p;
        return;
      }
      if (k == Keyword::kS || k == Keyword::kCs || k == Keyword::kOtherStyle) {
        // Styles are stored by kind and number together, so \s5 and \cs5 stay apart.
        s.style = p;
        s.style_kind = k == Keyword::kS    ? StyleKind::kParagraph
                       : k == Keyword::kCs ? StyleKind::kCharacter
                                           : StyleKind::kOther;
        return;
      }
      break;
    default:
      break;
  }
  if (s.dest == Dest::kText) {
    switch (k) {
      case Keyword::kPar:
      case Keyword::kSect:
        FinishParagraph(LevelOf(s));
        return;
      case Keyword::kPage: {
        // Read before the paragraph is finished, as para_ then stands for the one after the break.
        // In mid-paragraph the text is split and the second part marked as continued. With nothing
        // read yet, the current paragraph itself moves to the new page.
        const bool inside = HasContent(para_);
        if (inside) FinishParagraph(LevelOf(s));
        para_.page_break_before = true;
        para_.continued = inside;
        return;
      }
      case Keyword::kCell:
        FinishCell(1);
        return;
      case Keyword::kNestcell:
        // A nested cell is at least at level 2, even where \itap is absent and LevelOf gives 0 or
        // 1.
        FinishCell(std::max(2, LevelOf(s)));
        return;
      case Keyword::kRow:
        FinishRow(1);
        return;
      case Keyword::kNestrow:
        FinishRow(std::max(2, LevelOf(s)));
        return;
      case Keyword::kTrowd:
        tables_.StartRowDefinition(1);
        return;
      case Keyword::kCellx:
        tables_.AddCellEdge(1, Measure(p));
        return;
      case Keyword::kTrleft:
        tables_.SetRowLeft(1, Measure(p));
        return;
      case Keyword::kClcbpat:
        tables_.SetCellBackground(1, Color(p));
        return;
      case Keyword::kClvmgf:
      case Keyword::kClvmrg:
        tables_.SetCellVerticalMerge(1, MergeOf(k));
        return;
      default:
        break;
    }
  }
  // \line adds a newline inside the run and does not end the paragraph. In other destinations
  // these words are not turned into characters.
  if (s.dest == Dest::kText || s.dest == Dest::kListText || s.dest == Dest::kFieldInst) {
    static constexpr struct {
      Keyword k;
      char32_t cp;
    } kSpecial[] = {
        {Keyword::kTab, '\t'},         {Keyword::kLine, '\n'},        {Keyword::kEmdash, 0x2014},
        {Keyword::kEndash, 0x2013},    {Keyword::kEmspace, 0x2003},   {Keyword::kEnspace, 0x2002},
        {Keyword::kQmspace, 0x2005},   {Keyword::kLquote, 0x2018},    {Keyword::kRquote, 0x2019},
        {Keyword::kLdblquote, 0x201C}, {Keyword::kRdblquote, 0x201D}, {Keyword::kBullet, 0x2022},
        {Keyword::kZwj, 0x200D},       {Keyword::kZwnj, 0x200C},
    };
    for (const auto& e : kSpecial) {
      if (e.k == k) {
        EmitCodePoint(e.cp);
        return;
      }
    }
  }
  // Both handlers get the word, each for its own part of the state. Words of a style entry come
  // here too.
  CharacterFormat(k, t);
  ParagraphFormatWord(k, t);
}

void RtfReader::Text(std::string_view bytes) {
  State& s = state();
  star_ = false;
  switch (s.dest) {
    case Dest::kText:
    case Dest::kListText:
    case Dest::kFieldInst:
      EmitBytes(bytes);
      return;
    case Dest::kFontTable:
      FontTableText(bytes);
      return;
    case Dest::kColorTable:
      ColorTableText(bytes);
      return;
    case Dest::kPict:
      PictureHex(bytes);
      return;
    case Dest::kLevelText:
    case Dest::kPnText:
      ListText(bytes);
      return;
    // Text in these places, style names among it, is never shown.
    case Dest::kListTable:
    case Dest::kList:
    case Dest::kListLevel:
    case Dest::kListOverrideTable:
    case Dest::kListOverride:
    case Dest::kPn:
    case Dest::kSkip:
    case Dest::kStyleSheet:
    case Dest::kStyleEntry:
    case Dest::kNestTableProps:
      return;
  }
}

// Raw data counts only inside a picture. Elsewhere it is dropped, so it cannot turn up as text.
void RtfReader::Binary(std::string_view bytes) {
  FlushPending();
  if (state().dest == Dest::kPict) AppendPictureBytes(bytes);
}

void RtfReader::EmitBytes(std::string_view bytes) {
  // Ordinary text in between breaks a surrogate pair.
  high_surrogate_ = 0;
  const State& s = state();
  if (s.dest == Dest::kFieldInst) {
    std::string& inst = fields_[static_cast<std::size_t>(s.field)];
    // The inner min keeps the unsigned subtraction from wrapping. A full instruction takes zero
    // more bytes.
    inst.append(
        bytes.substr(0, kMaxInstructionBytes - std::min(kMaxInstructionBytes, inst.size())));
    return;
  }
  // Plain ASCII reads the same in every page but a symbol font's.
  if (pending_.empty() && s.dest == Dest::kText && IsAscii(bytes) &&
      SymbolFontOfCodePage(s.code_page) == SymbolFont::kNone) {
    // Allowed only with nothing pending, since an ASCII byte may be the second half of a
    // character: in code page 932, \'83 followed by "A" is the one character 0x83 0x41.
    AppendToRun(bytes);
    return;
  }
  // Pending bytes share one code page and one destination, so a change of either decodes the old
  // ones first.
  if (!pending_.empty() && (pending_code_page_ != s.code_page || pending_dest_ != s.dest))
    FlushPending();
  pending_code_page_ = s.code_page;
  pending_dest_ = s.dest;
  pending_ += bytes;
}

// The page and destination are those remembered with the bytes, but the run's format comes from
// the current state. So this has to run before that state changes.
void RtfReader::FlushPending() {
  if (pending_.empty()) return;
  std::string utf8;
  decoder_.Decode(pending_code_page_, pending_, utf8);
  pending_.clear();
  if (pending_dest_ == Dest::kListText) {
    AppendToMarker(utf8);
  } else {
    AppendToRun(utf8);
  }
}

// Flushes first, so that bytes read earlier come out before this text.
void RtfReader::EmitUtf8(std::string_view utf8) {
  FlushPending();
  const State& s = state();
  switch (s.dest) {
    case Dest::kText:
      AppendToRun(utf8);
      return;
    case Dest::kListText:
      AppendToMarker(utf8);
      return;
    case Dest::kFieldInst: {
      std::string& inst = fields_[static_cast<std::size_t>(s.field)];
      // Added whole or not at all, so the limit cannot cut a UTF-8 sequence in two.
      if (inst.size() + utf8.size() <= kMaxInstructionBytes) inst += utf8;
      return;
    }
    default:
      return;
  }
}

void RtfReader::EmitCodePoint(char32_t cp) {
  if (cp >= 0xD800 && cp <= 0xDBFF) {
    high_surrogate_ = cp;
    return;
  }
  if (cp >= 0xDC00 && cp <= 0xDFFF) {
    cp = high_surrogate_ != 0 ? 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (cp - 0xDC00)
                              : 0xFFFD;
  }
  high_surrogate_ = 0;
  std::string utf8;
  AppendUtf8(utf8, cp);
  EmitUtf8(utf8);
}

void RtfReader::AppendToRun(std::string_view utf8) {
  if (done_ || utf8.empty()) return;
  // Text after a picture means that a later \nonshppict is no longer its twin. Empty text returns
  // above and does not count.
  last_picture_run_.reset();
  const State& s = state();
  if (format_dirty_ || para_.runs.empty() || para_.runs.back().picture) {
    // A dirty flag alone does not start a run: if the format has come back to what it was, the
    // text joins the last one. A picture's run never takes text.
    if (para_.runs.empty() || para_.runs.back().picture || !(para_.runs.back().format == s.chr)) {
      para_.runs.emplace_back();
      para_.runs.back().format = s.chr;
      // Each run has a fixed cost besides its text, so very many tiny runs reach the limit too.
      Spend(kElementCost + s.chr.font_face.size() + s.chr.link_target.size());
    }
    format_dirty_ = false;
  }
  para_.runs.back().text += utf8;
  Spend(utf8.size());
}

}  // namespace rtf

bool LooksLikeRtf(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::size_t start = bytes.find_first_not_of(" \t\r\n");
  // The npos test must come first, because substr would throw for input that is empty or all white
  // space.
  return start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf");
}

// Starts at the first brace and ignores what stands before it, such as a byte order mark. Without
// a brace the document is empty.
RichDocument ReadRtf(std::string_view bytes) {
  std::size_t start = bytes.find('{');
  if (start == std::string_view::npos) return {};
  return rtf::RtfReader(bytes.substr(start)).Read();
}

RichDocument ReadRichText(std::string_view bytes, const Codec& plain_text_codec) {
  return LooksLikeRtf(bytes) ? ReadRtf(bytes) : ReadPlainText(bytes, plain_text_codec);
}

}  // namespace korset::richtext
