// SPDX-License-Identifier: MIT
#pragma once

// What the RTF reader keeps of list definitions while it reads them, and
// of a paragraph's numbering (rtf_lists.cpp). Nothing outside src/richtext
// includes this.

#include <string>
#include <vector>

#include "richtext/list_numbering.h"

namespace korset::richtext::rtf {

/// A paragraph's numbering: the list its \ls names, or its old \pn format.
/// Small, as every group's state holds one.
struct ParagraphNumbering {
  int list_override = 0;  ///< 0: none
  int old_format = -1;    ///< in ListTables::old_formats; -1: none
};

/// Text of \leveltext, \pntxta or \pntxtb as written: bytes, or one \uN.
/// It is decoded once the font it is in is known, which a list level
/// names after its text.
struct ListTextPiece {
  std::string bytes;
  char32_t unicode = 0;  ///< when `bytes` is empty
};

struct ListTables {
  ListNumbering numbering;
  OldNumbering old_numbering;

  // The list, level and override being read.
  int list_id = 0;
  bool has_list_id = false;
  std::vector<ListLevel> levels;
  ListLevel level;
  int override_list = 0;
  int override_number = 0;

  // The old numbering's formats the paragraphs name, and the one being read.
  std::vector<OldNumberFormat> old_formats;
  OldNumberFormat old_format;
  int old_format_font = -1;  ///< \pnf: the font of its text
  bool text_after = false;   ///< \pntxta rather than \pntxtb

  std::vector<ListTextPiece> text;
  std::size_t text_bytes = 0;
};

}  // namespace korset::richtext::rtf
