// SPDX-License-Identifier: MIT
#pragma once

// The RTF reader's own parts, shared by the files that implement it: the
// state of a group, the tables read from the file's head, and the reader.
// Nothing outside src/richtext includes this.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "richtext/code_pages.h"
#include "richtext/rich_document.h"
#include "richtext/rtf_keywords.h"
#include "richtext/rtf_list_state.h"
#include "richtext/rtf_tokenizer.h"
#include "richtext/table_builder.h"

namespace korset::richtext::rtf {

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
  kListTable,
  kList,  ///< a \list of the list table
  kListLevel,
  kLevelText,
  kListOverrideTable,
  kListOverride,
  kPn,      ///< the old numbering's format of a paragraph
  kPnText,  ///< its \pntxta or \pntxtb
};

/// Destinations whose text is a list level's or an old numbering's.
inline bool IsListTextDest(Dest d) {
  return d == Dest::kLevelText || d == Dest::kPnText;
}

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
  ParagraphNumbering numbering;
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
  int charset = kNoCharset;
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

inline int LevelOf(const State& s) {
  return s.itap > 0 ? s.itap : (s.in_table ? 1 : 0);
}

inline bool HasContent(const Paragraph& p) {
  return !p.runs.empty() || !p.list_marker.empty();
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

  bool ListWord(Keyword k, const Token& t);
  void ListText(std::string_view bytes);
  void ListGroupEnded(const State& ended);
  std::u32string DecodedListText(int code_page);
  void NumberParagraph(const State& s);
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
  ListTables lists_;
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

}  // namespace korset::richtext::rtf
