// SPDX-License-Identifier: MIT
#include "richtext/rtf_reader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "richtext/code_pages.h"
#include "richtext/field_instruction.h"
#include "richtext/rtf_keywords.h"
#include "richtext/rtf_limits.h"
#include "richtext/rtf_tokenizer.h"
#include "richtext/table_builder.h"

namespace korset::richtext {
namespace {

enum class Dest {
  kText,
  kSkip,
  kFontTable,
  kColorTable,
  kStyleSheet,
  kStyleEntry,
  kFieldInst,
  kPict,
  kListText,
  kNestTableProps,  ///< the row definition of a nested table, just before its \nestrow
};

/// Where a picture came from: a shape's picture is preferred over the
/// plain one written beside it for readers without shapes.
enum class PictureSource { kPlain, kShape, kNonShape };

enum class StyleKind { kParagraph, kCharacter, kOther };

struct State {
  Dest dest = Dest::kText;
  CharFormat chr;
  ParagraphFormat para;
  bool in_table = false;
  int itap = 0;  ///< the paragraph's table nesting level, when given
  PictureSource picture_source = PictureSource::kPlain;
  bool in_upr = false;  ///< in \upr: only its \ud branch is read
  Dest upr_dest = Dest::kText;
  bool page_break_before = false;
  int font = -1;
  int code_page = kDefaultCodePage;
  int uc = 1;
  int field = -1;
  int style = 0;
  StyleKind style_kind = StyleKind::kParagraph;
};

struct Font {
  std::string name;
  FontFamily family = FontFamily::kDefault;
  int code_page = kDefaultCodePage;
};

struct PendingFont {
  int number = 0;
  std::string name_bytes;
  FontFamily family = FontFamily::kDefault;
  int charset = 0;
  int code_page = 0;  ///< from \cpg; 0: from the charset
};

struct Style {
  CharFormat chr;
  int font = -1;
  ParagraphFormat para;
};

/// A style sheet entry as written: its words are applied once the whole
/// sheet is read, over the style it is based on, which may come later.
struct StyleEntry {
  int based_on = -1;
  std::vector<Token> words;
};

int LevelOf(const State& s) {
  return s.itap > 0 ? s.itap : (s.in_table ? 1 : 0);
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool HasContent(const Paragraph& p) {
  return !p.runs.empty() || !p.list_marker.empty();
}

CharFormat WithLink(CharFormat format, const std::string& link_target) {
  format.link_target = link_target;
  return format;
}

// The blanks around a marker are the producer's spacing, not the marker.
void TrimMarker(std::string& marker) {
  while (!marker.empty() && (marker.back() == '\t' || marker.back() == ' ')) marker.pop_back();
  std::size_t start = marker.find_first_not_of(" \t");
  marker.erase(0, std::min(start, marker.size()));
}

class RtfReader {
 public:
  explicit RtfReader(std::string_view input) : tokens_(input) { stack_.emplace_back(); }

  RichDocument Read();

 private:
  State& state() { return stack_.back(); }

  void GroupStart();
  void GroupEnd();
  void ControlWord(const Token& t);
  void ControlSymbol(char c);
  void Text(std::string_view bytes);
  void Binary(std::string_view bytes);

  void CharacterFormat(Keyword k, const Token& t);
  void ParagraphFormatWord(Keyword k, const Token& t);
  void FontTableWord(Keyword k, const Token& t);

  void EmitBytes(std::string_view bytes);
  void EmitUtf8(std::string_view utf8);
  void EmitCodePoint(char32_t cp);
  void FlushPending();
  void AppendToRun(std::string_view utf8);
  void AppendToMarker(std::string_view utf8);
  void FontTableText(std::string_view bytes);
  void ColorTableText(std::string_view bytes);
  void PictureHex(std::string_view text);
  void AppendPictureBytes(std::string_view bytes);

  void ApplyFont(State& s, int number);
  void CommitFont();
  void CommitStyle(const State& entry);
  void ResolveStyles();
  const Style& ResolveStyle(std::pair<StyleKind, int> key, int depth);
  void CommitPicture();
  std::optional<Rgb> Color(int index) const;

  void ListTextWasAParagraph();
  void FinishParagraph(int level);
  void FinishCell(int level);
  void FinishRow(int level);
  void Spend(std::size_t bytes);

  RtfTokenizer tokens_;
  std::vector<State> stack_;
  std::size_t flattened_ = 0;  ///< groups past kMaxGroupDepth still open
  bool done_ = false;
  std::size_t spent_ = 0;

  CodePageDecoder decoder_;
  int ansi_code_page_ = kDefaultCodePage;
  int default_font_ = -1;
  std::unordered_map<int, Font> fonts_;
  PendingFont pending_font_;
  std::vector<std::optional<Rgb>> colors_;
  Rgb pending_color_;
  bool pending_color_set_ = false;
  std::map<std::pair<StyleKind, int>, Style> styles_;
  std::map<std::pair<StyleKind, int>, StyleEntry> style_entries_;
  std::vector<Token> style_words_;  ///< of the style sheet entry being read
  int style_based_on_ = -1;
  std::vector<std::string> fields_;  ///< instruction bytes, by \field
  std::optional<Picture> picture_;
  int picture_nibble_ = -1;
  bool picture_too_big_ = false;
  /// The run of the last picture when nothing was read after it: a shape's
  /// picture replaces a plain one there, and one after a shape's is left out.
  std::optional<std::size_t> last_picture_run_;
  PictureSource last_picture_source_ = PictureSource::kPlain;

  // Code-page bytes not yet decoded: runs of \'hh and text are decoded
  // together so that a double-byte character split over two escapes holds.
  std::string pending_;
  int pending_code_page_ = kDefaultCodePage;
  Dest pending_dest_ = Dest::kText;

  int skip_ = 0;  ///< fallback characters still to skip after \u
  char32_t high_surrogate_ = 0;
  bool star_ = false;
  bool format_dirty_ = true;

  RichDocument doc_;
  Paragraph para_;
  TableBuilder tables_{doc_.blocks};
  /// The marker's text with its formats, for when it turns out to be text.
  std::vector<Run> marker_runs_;
  int nest_edges_level_ = 2;  ///< the level a nested row definition is for
};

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
  if (HasContent(para_)) FinishParagraph(LevelOf(state()));
  tables_.Finish();
  return std::move(doc_);
}

void RtfReader::Spend(std::size_t bytes) {
  spent_ += bytes;
  if (spent_ > kMaxDocumentBytes) done_ = true;
}

void RtfReader::GroupStart() {
  FlushPending();
  star_ = false;
  if (stack_.size() >= kMaxGroupDepth) {
    ++flattened_;
    return;
  }
  stack_.push_back(stack_.back());
  State& s = state();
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

void RtfReader::GroupEnd() {
  FlushPending();
  star_ = false;
  if (flattened_ > 0) {
    --flattened_;
    return;
  }
  if (stack_.size() <= 2) {
    done_ = true;  // the document's own group is closed; what follows is not RTF
    return;
  }
  State ended = std::move(stack_.back());
  stack_.pop_back();
  Dest parent = state().dest;
  format_dirty_ = true;
  if (ended.dest == Dest::kFontTable) {
    if (!pending_font_.name_bytes.empty()) CommitFont();
    if (parent != Dest::kFontTable)
      for (State& s : stack_) ApplyFont(s, s.font);
  } else if (ended.dest == Dest::kStyleEntry && parent == Dest::kStyleSheet) {
    CommitStyle(ended);
  } else if (ended.dest == Dest::kStyleSheet && parent != Dest::kStyleSheet) {
    ResolveStyles();
  } else if (ended.dest == Dest::kPict && parent != Dest::kPict) {
    CommitPicture();
  } else if (ended.dest == Dest::kColorTable && parent != Dest::kColorTable && pending_color_set_) {
    ColorTableText(";");
  }
}

void RtfReader::ControlSymbol(char c) {
  star_ = false;
  switch (c) {
    case '\\':
    case '{':
    case '}':
      Text(std::string_view(&c, 1));
      break;
    case '~':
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
    bool known = k == Keyword::kFldinst || k == Keyword::kFldrslt || k == Keyword::kShppict ||
                 k == Keyword::kListtext || k == Keyword::kPntext ||
                 k == Keyword::kNesttableprops || (k == Keyword::kUd && s.in_upr) ||
                 (k == Keyword::kCs && s.dest == Dest::kStyleEntry);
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
  if (s.dest == Dest::kStyleEntry && k != Keyword::kUnknown && style_words_.size() < kMaxStyleWords)
    style_words_.push_back(t);
  const int p = t.parameter;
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
      for (State& each : stack_)
        if (!fonts_.contains(each.font)) each.code_page = cp;
      return;
    }
    case Keyword::kDeff:
      default_font_ = p;
      for (State& each : stack_) ApplyFont(each, p);
      return;
    case Keyword::kUc:
      s.uc = std::max(0, p);
      return;
    case Keyword::kU: {
      std::int64_t v = p < 0 ? std::int64_t{p} + 65536 : p;
      EmitCodePoint(v >= 0 && v <= 0xFFFF ? static_cast<char32_t>(v) : 0xFFFD);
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
      nest_edges_level_ = std::max(2, tables_.DeepestOpenLevel());
      tables_.StartRowDefinition(nest_edges_level_);
      return;
    case Keyword::kField:
      if (fields_.size() < kMaxTableEntries) {
        fields_.emplace_back();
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
        std::string target = HyperlinkTarget(fields_[static_cast<std::size_t>(s.field)]);
        if (!target.empty()) s.chr.link_target = std::move(target);
      }
      s.dest = Dest::kText;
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
      int v = std::clamp(p, 0, 255);
      if (k == Keyword::kRed) pending_color_.red = static_cast<std::uint8_t>(v);
      if (k == Keyword::kGreen) pending_color_.green = static_cast<std::uint8_t>(v);
      if (k == Keyword::kBlue) pending_color_.blue = static_cast<std::uint8_t>(v);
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
          picture_->goal_width = p;
          return;
        case Keyword::kPichgoal:
          picture_->goal_height = p;
          return;
        default:
          return;
      }
    case Dest::kNestTableProps:
      if (k == Keyword::kTrowd) tables_.StartRowDefinition(nest_edges_level_);
      if (k == Keyword::kCellx) tables_.AddCellEdge(nest_edges_level_, p);
      if (k == Keyword::kNestrow) FinishRow(nest_edges_level_);
      return;
    case Dest::kStyleEntry:
      if (k == Keyword::kSbasedon) {
        style_based_on_ = p;
        return;
      }
      if (k == Keyword::kS || k == Keyword::kCs || k == Keyword::kOtherStyle) {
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
        tables_.AddCellEdge(1, p);
        return;
      default:
        break;
    }
  }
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
  CharacterFormat(k, t);
  ParagraphFormatWord(k, t);
}

void RtfReader::FontTableWord(Keyword k, const Token& t) {
  switch (k) {
    case Keyword::kF:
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
  const bool on = !t.has_parameter || t.parameter != 0;
  const int p = t.parameter;
  switch (k) {
    case Keyword::kPlain:
      // The link belongs to the field's result, not to the format: \plain,
      // \s and \cs inside the result keep it.
      c = WithLink(CharFormat{}, c.link_target);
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
        c = WithLink(it->second.chr, c.link_target);
        ApplyFont(s, it->second.font);
      }
      break;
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
    case Keyword::kPard:
      f = ParagraphFormat{};
      s.in_table = false;
      s.itap = 0;
      s.page_break_before = false;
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
      f.left_indent = p;
      return;
    case Keyword::kRi:
      f.right_indent = p;
      return;
    case Keyword::kFi:
      f.first_line_indent = p;
      return;
    case Keyword::kSb:
      f.space_before = p;
      return;
    case Keyword::kSa:
      f.space_after = p;
      return;
    case Keyword::kTx:
      if (f.tab_stops.size() < kMaxTabStops) f.tab_stops.push_back(p);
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
        s.chr = WithLink(it->second.chr, s.chr.link_target);
        ApplyFont(s, it->second.font);
        format_dirty_ = true;
      }
      return;
    default:
      return;
  }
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
    case Dest::kSkip:
    case Dest::kStyleSheet:
    case Dest::kStyleEntry:
    case Dest::kNestTableProps:
      return;
  }
}

void RtfReader::Binary(std::string_view bytes) {
  FlushPending();
  if (state().dest == Dest::kPict) AppendPictureBytes(bytes);
}

void RtfReader::EmitBytes(std::string_view bytes) {
  high_surrogate_ = 0;
  const State& s = state();
  if (s.dest == Dest::kFieldInst) {
    std::string& inst = fields_[static_cast<std::size_t>(s.field)];
    inst.append(
        bytes.substr(0, kMaxInstructionBytes - std::min(kMaxInstructionBytes, inst.size())));
    return;
  }
  if (pending_.empty() && s.dest == Dest::kText && IsAscii(bytes)) {
    AppendToRun(bytes);
    return;
  }
  if (!pending_.empty() && (pending_code_page_ != s.code_page || pending_dest_ != s.dest))
    FlushPending();
  pending_code_page_ = s.code_page;
  pending_dest_ = s.dest;
  pending_ += bytes;
}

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
  last_picture_run_.reset();
  const State& s = state();
  if (format_dirty_ || para_.runs.empty() || para_.runs.back().picture) {
    if (para_.runs.empty() || para_.runs.back().picture || !(para_.runs.back().format == s.chr)) {
      para_.runs.emplace_back();
      para_.runs.back().format = s.chr;
      Spend(kElementCost + s.chr.font_face.size() + s.chr.link_target.size());
    }
    format_dirty_ = false;
  }
  para_.runs.back().text += utf8;
  Spend(utf8.size());
}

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
  font.code_page = pending_font_.code_page > 0
                       ? pending_font_.code_page
                       : CodePageOfCharset(pending_font_.charset, ansi_code_page_);
  decoder_.Decode(font.code_page, pending_font_.name_bytes, font.name);
  while (!font.name.empty() && font.name.back() == ' ') font.name.pop_back();
  while (!font.name.empty() && font.name.front() == ' ') font.name.erase(0, 1);
  if (fonts_.size() < kMaxTableEntries || fonts_.contains(pending_font_.number))
    fonts_[pending_font_.number] = std::move(font);
  pending_font_.name_bytes.clear();
}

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
    if (c != ';') continue;
    if (colors_.size() < kMaxTableEntries)
      colors_.push_back(pending_color_set_ ? std::optional<Rgb>(pending_color_) : std::nullopt);
    pending_color_ = Rgb{};
    pending_color_set_ = false;
  }
}

std::optional<Rgb> RtfReader::Color(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= colors_.size()) return std::nullopt;
  return colors_[static_cast<std::size_t>(index)];
}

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
  for (const auto& [key, entry] : style_entries_) keys.push_back(key);
  for (const auto& key : keys) ResolveStyle(key, 0);
  style_entries_.clear();
}

const Style& RtfReader::ResolveStyle(std::pair<StyleKind, int> key, int depth) {
  Style& style = styles_[key];
  auto it = style_entries_.find(key);
  if (it == style_entries_.end()) return style;
  StyleEntry entry = std::move(it->second);
  style_entries_.erase(it);  // resolved once; a cycle stops here
  std::pair base_key{key.first, entry.based_on};
  if (!styles_.contains(base_key)) base_key.first = StyleKind::kParagraph;
  if (base_key == key || !styles_.contains(base_key) || depth >= kMaxStyleDepth) return style;
  const Style base = ResolveStyle(base_key, depth + 1);
  // The entry's own words over its base, in the state the sheet's entries read in.
  State replay = state();
  replay.dest = Dest::kStyleEntry;
  replay.chr = base.chr;
  replay.para = base.para;
  stack_.push_back(replay);
  ApplyFont(state(), base.font);
  for (const Token& word : entry.words) {
    Keyword k = LookUpKeyword(word.name);
    if (k == Keyword::kS || k == Keyword::kCs || k == Keyword::kOtherStyle) continue;
    CharacterFormat(k, word);
    ParagraphFormatWord(k, word);
  }
  Style& resolved = styles_[key];
  resolved = Style{.chr = state().chr, .font = state().font, .para = state().para};
  stack_.pop_back();
  format_dirty_ = true;
  return resolved;
}

void RtfReader::PictureHex(std::string_view text) {
  if (picture_too_big_ || !picture_ || picture_->kind == PictureKind::kMetafile) return;
  std::vector<std::uint8_t>& out = picture_->bytes;
  for (char c : text) {
    int v = HexDigit(c);
    if (v < 0) continue;  // white space between the digits
    if (picture_nibble_ < 0) {
      picture_nibble_ = v;
      continue;
    }
    if (out.size() >= kMaxPictureBytes) {
      picture_too_big_ = true;
      out.clear();
      return;
    }
    out.push_back(static_cast<std::uint8_t>(picture_nibble_ * 16 + v));
    picture_nibble_ = -1;
  }
}

void RtfReader::AppendPictureBytes(std::string_view bytes) {
  if (picture_too_big_ || !picture_ || picture_->kind == PictureKind::kMetafile) return;
  if (picture_->bytes.size() + bytes.size() > kMaxPictureBytes) {
    picture_too_big_ = true;
    picture_->bytes.clear();
    return;
  }
  picture_->bytes.insert(picture_->bytes.end(), bytes.begin(), bytes.end());
}

void RtfReader::CommitPicture() {
  if (!picture_) return;
  const State& s = state();
  if (!picture_too_big_ && s.dest == Dest::kText && !done_) {
    const bool replaces = s.picture_source == PictureSource::kShape && last_picture_run_ &&
                          last_picture_source_ == PictureSource::kNonShape &&
                          *last_picture_run_ + 1 == para_.runs.size();
    if (!replaces) {
      Spend(kElementCost + picture_->bytes.size());
      para_.runs.emplace_back();
    }
    para_.runs.back().format = s.chr;
    para_.runs.back().picture = std::move(*picture_);
    last_picture_run_ = para_.runs.size() - 1;
    last_picture_source_ = s.picture_source;
  }
  picture_.reset();
}

// Some word processors write the whole list paragraph, its end included,
// inside the group meant for the marker alone. What was read as the marker
// is the paragraph's text, and the groups around are text from here on.
void RtfReader::ListTextWasAParagraph() {
  for (State& each : stack_)
    if (each.dest == Dest::kListText) each.dest = Dest::kText;
  para_.list_marker.clear();
  para_.runs.insert(para_.runs.begin(), std::make_move_iterator(marker_runs_.begin()),
                    std::make_move_iterator(marker_runs_.end()));
  marker_runs_.clear();
  format_dirty_ = true;
}

void RtfReader::AppendToMarker(std::string_view utf8) {
  if (done_ || utf8.empty()) return;
  para_.list_marker += utf8;
  const CharFormat& format = state().chr;
  if (marker_runs_.empty() || !(marker_runs_.back().format == format)) {
    marker_runs_.emplace_back();
    marker_runs_.back().format = format;
    Spend(kElementCost);
  }
  marker_runs_.back().text += utf8;
  Spend(2 * utf8.size());
}

void RtfReader::FinishParagraph(int level) {
  FlushPending();
  const State& s = state();
  para_.format = s.para;
  para_.page_break_before = para_.page_break_before || s.page_break_before;
  TrimMarker(para_.list_marker);
  Spend(kElementCost + para_.format.tab_stops.size() * sizeof(int));
  tables_.AddParagraph(std::move(para_), level);
  para_ = Paragraph{};
  marker_runs_.clear();
  last_picture_run_.reset();
  format_dirty_ = true;
}

void RtfReader::FinishCell(int level) {
  if (HasContent(para_) || tables_.CellIsEmpty(level)) FinishParagraph(level);
  tables_.EndCell(level);
  Spend(kElementCost);
}

void RtfReader::FinishRow(int level) {
  if (HasContent(para_) || !tables_.CellIsEmpty(level)) FinishCell(level);
  tables_.EndRow(level);
  Spend(kElementCost);
}

}  // namespace

bool LooksLikeRtf(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf");
}

RichDocument ReadRtf(std::string_view bytes) {
  std::size_t start = bytes.find('{');
  if (start == std::string_view::npos) return {};
  return RtfReader(bytes.substr(start)).Read();
}

RichDocument ReadRichText(std::string_view bytes, const Codec& plain_text_codec) {
  return LooksLikeRtf(bytes) ? ReadRtf(bytes) : ReadPlainText(bytes, plain_text_codec);
}

}  // namespace korset::richtext
