// SPDX-License-Identifier: MIT
#pragma once

// The control words the reader acts on. Every other word is ignored, which
// is what RTF asks of a reader that does not know a word.

#include <string_view>

namespace korset::richtext {

enum class Keyword {
  kUnknown,
  // Document
  kAnsi, kAnsicpg, kMac, kPc, kPca, kDeff, kUc, kU,
  // Destinations
  kFonttbl, kColortbl, kStylesheet, kInfo, kSkipDestination, kField, kFldinst, kFldrslt,
  kPict, kShppict, kNonshppict, kPntext, kListtext,
  // Font table
  kF, kFcharset, kCpg, kFnil, kFroman, kFswiss, kFmodern, kFscript, kFdecor, kFtech, kFbidi,
  // Colour table
  kRed, kGreen, kBlue,
  // Special characters
  kPar, kSect, kPage, kLine, kTab, kEmdash, kEndash, kEmspace, kEnspace, kQmspace, kLquote,
  kRquote, kLdblquote, kRdblquote, kBullet, kZwj, kZwnj,
  // Character formatting
  kPlain, kB, kI, kUl, kUlnone, kUldb, kUlw, kUld, kUldash, kUlth, kUlwave, kStrike,
  kSuper, kSub, kNosupersub, kUp, kDn, kFs, kCf, kHighlight, kCb, kV, kCs, kOtherStyle,
  // Paragraph formatting
  kPard, kQl, kQc, kQr, kQj, kLi, kRi, kFi, kSb, kSa, kTx, kS, kIlvl, kPagebb,
  // Tables
  kTrowd, kCellx, kCell, kRow, kIntbl, kNestcell,
  // Pictures
  kPngblip, kJpegblip, kDibitmap, kWbitmap, kWmetafile, kEmfblip, kPicw, kPich, kPicwgoal,
  kPichgoal,
};

Keyword LookUpKeyword(std::string_view name);

}  // namespace korset::richtext
