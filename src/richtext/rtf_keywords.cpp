// SPDX-License-Identifier: MIT
#include "richtext/rtf_keywords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace korset::richtext {
namespace {

using K = Keyword;
using Entry = std::pair<std::string_view, Keyword>;

// Sorted by name for the binary search (checked below at compile time).
constexpr std::array kKeywords = {
    Entry{"annotation", K::kSkipDestination},
    Entry{"ansi", K::kAnsi},
    Entry{"ansicpg", K::kAnsicpg},
    Entry{"atnauthor", K::kSkipDestination},
    Entry{"author", K::kSkipDestination},
    Entry{"b", K::kB},
    Entry{"blue", K::kBlue},
    Entry{"bullet", K::kBullet},
    Entry{"buptim", K::kSkipDestination},
    Entry{"cb", K::kCb},
    Entry{"cell", K::kCell},
    Entry{"cellx", K::kCellx},
    Entry{"cf", K::kCf},
    Entry{"chcbpat", K::kCb},
    Entry{"clcbpat", K::kClcbpat},
    Entry{"clvmgf", K::kClvmgf},
    Entry{"clvmrg", K::kClvmrg},
    Entry{"colortbl", K::kColortbl},
    Entry{"comment", K::kSkipDestination},
    Entry{"cpg", K::kCpg},
    Entry{"creatim", K::kSkipDestination},
    Entry{"cs", K::kCs},
    Entry{"deff", K::kDeff},
    Entry{"deftab", K::kDeftab},
    Entry{"dibitmap", K::kDibitmap},
    Entry{"dn", K::kDn},
    Entry{"doccomm", K::kSkipDestination},
    Entry{"ds", K::kOtherStyle},
    Entry{"emdash", K::kEmdash},
    Entry{"emfblip", K::kEmfblip},
    Entry{"emspace", K::kEmspace},
    Entry{"endash", K::kEndash},
    Entry{"enspace", K::kEnspace},
    Entry{"f", K::kF},
    Entry{"fbidi", K::kFbidi},
    Entry{"fcharset", K::kFcharset},
    Entry{"fdecor", K::kFdecor},
    Entry{"fi", K::kFi},
    Entry{"field", K::kField},
    Entry{"fldinst", K::kFldinst},
    Entry{"fldrslt", K::kFldrslt},
    Entry{"fmodern", K::kFmodern},
    Entry{"fnil", K::kFnil},
    Entry{"fonttbl", K::kFonttbl},
    Entry{"footer", K::kSkipDestination},
    Entry{"footerf", K::kSkipDestination},
    Entry{"footerl", K::kSkipDestination},
    Entry{"footerr", K::kSkipDestination},
    Entry{"footnote", K::kSkipDestination},
    Entry{"froman", K::kFroman},
    Entry{"fs", K::kFs},
    Entry{"fscript", K::kFscript},
    Entry{"fswiss", K::kFswiss},
    Entry{"ftech", K::kFtech},
    Entry{"green", K::kGreen},
    Entry{"header", K::kSkipDestination},
    Entry{"headerf", K::kSkipDestination},
    Entry{"headerl", K::kSkipDestination},
    Entry{"headerr", K::kSkipDestination},
    Entry{"highlight", K::kHighlight},
    Entry{"i", K::kI},
    Entry{"ilvl", K::kIlvl},
    Entry{"info", K::kInfo},
    Entry{"intbl", K::kIntbl},
    Entry{"itap", K::kItap},
    Entry{"jpegblip", K::kJpegblip},
    Entry{"keywords", K::kSkipDestination},
    Entry{"ldblquote", K::kLdblquote},
    Entry{"levelnfc", K::kLevelnfc},
    Entry{"levelnfcn", K::kLevelnfc},
    Entry{"levelnumbers", K::kSkipDestination},
    Entry{"levelstartat", K::kLevelstartat},
    Entry{"leveltext", K::kLeveltext},
    Entry{"lfolevel", K::kSkipDestination},
    Entry{"li", K::kLi},
    Entry{"lin", K::kLi},
    Entry{"line", K::kLine},
    Entry{"list", K::kList},
    Entry{"listid", K::kListid},
    Entry{"listlevel", K::kListlevel},
    Entry{"listname", K::kSkipDestination},
    Entry{"listoverride", K::kListoverride},
    Entry{"listoverridetable", K::kListoverridetable},
    Entry{"listtable", K::kListtable},
    Entry{"listtext", K::kListtext},
    Entry{"lquote", K::kLquote},
    Entry{"ls", K::kLs},
    Entry{"mac", K::kMac},
    Entry{"nestcell", K::kNestcell},
    Entry{"nestrow", K::kNestrow},
    Entry{"nesttableprops", K::kNesttableprops},
    Entry{"nonesttables", K::kSkipDestination},
    Entry{"nonshppict", K::kNonshppict},
    Entry{"nosupersub", K::kNosupersub},
    Entry{"objdata", K::kSkipDestination},
    Entry{"operator", K::kSkipDestination},
    Entry{"page", K::kPage},
    Entry{"pagebb", K::kPagebb},
    Entry{"par", K::kPar},
    Entry{"pard", K::kPard},
    Entry{"pc", K::kPc},
    Entry{"pca", K::kPca},
    Entry{"pich", K::kPich},
    Entry{"pichgoal", K::kPichgoal},
    Entry{"picscalex", K::kPicscalex},
    Entry{"picscaley", K::kPicscaley},
    Entry{"pict", K::kPict},
    Entry{"picw", K::kPicw},
    Entry{"picwgoal", K::kPicwgoal},
    Entry{"plain", K::kPlain},
    Entry{"pn", K::kPn},
    Entry{"pndec", K::kPndec},
    Entry{"pnf", K::kPnf},
    Entry{"pngblip", K::kPngblip},
    Entry{"pnlcltr", K::kPnlcltr},
    Entry{"pnlcrm", K::kPnlcrm},
    Entry{"pnlvl", K::kPnlvl},
    Entry{"pnlvlblt", K::kPnlvlblt},
    Entry{"pnlvlbody", K::kPnlvlbody},
    Entry{"pnlvlcont", K::kPnlvlcont},
    Entry{"pnord", K::kPnord},
    Entry{"pnstart", K::kPnstart},
    Entry{"pntext", K::kPntext},
    Entry{"pntxta", K::kPntxta},
    Entry{"pntxtb", K::kPntxtb},
    Entry{"pnucltr", K::kPnucltr},
    Entry{"pnucrm", K::kPnucrm},
    Entry{"printim", K::kSkipDestination},
    Entry{"qc", K::kQc},
    Entry{"qd", K::kQj},
    Entry{"qj", K::kQj},
    Entry{"ql", K::kQl},
    Entry{"qmspace", K::kQmspace},
    Entry{"qr", K::kQr},
    Entry{"rdblquote", K::kRdblquote},
    Entry{"red", K::kRed},
    Entry{"revtim", K::kSkipDestination},
    Entry{"ri", K::kRi},
    Entry{"rin", K::kRi},
    Entry{"row", K::kRow},
    Entry{"rquote", K::kRquote},
    Entry{"s", K::kS},
    Entry{"sa", K::kSa},
    Entry{"sb", K::kSb},
    Entry{"sbasedon", K::kSbasedon},
    Entry{"sect", K::kSect},
    Entry{"shppict", K::kShppict},
    Entry{"strike", K::kStrike},
    Entry{"striked", K::kStrike},
    Entry{"stylesheet", K::kStylesheet},
    Entry{"sub", K::kSub},
    Entry{"subject", K::kSkipDestination},
    Entry{"super", K::kSuper},
    Entry{"tab", K::kTab},
    Entry{"tb", K::kTx},
    Entry{"tc", K::kSkipDestination},
    Entry{"template", K::kSkipDestination},
    Entry{"title", K::kSkipDestination},
    Entry{"trleft", K::kTrleft},
    Entry{"trowd", K::kTrowd},
    Entry{"ts", K::kOtherStyle},
    Entry{"tx", K::kTx},
    Entry{"txe", K::kSkipDestination},
    Entry{"u", K::kU},
    Entry{"uc", K::kUc},
    Entry{"ud", K::kUd},
    Entry{"ul", K::kUl},
    Entry{"uld", K::kUld},
    Entry{"uldash", K::kUldash},
    Entry{"uldashd", K::kUldash},
    Entry{"uldashdd", K::kUldash},
    Entry{"uldb", K::kUldb},
    Entry{"ulhwave", K::kUlwave},
    Entry{"ulldash", K::kUldash},
    Entry{"ulnone", K::kUlnone},
    Entry{"ulth", K::kUlth},
    Entry{"ulthd", K::kUlth},
    Entry{"ulthdash", K::kUlth},
    Entry{"ulw", K::kUlw},
    Entry{"ulwave", K::kUlwave},
    Entry{"up", K::kUp},
    Entry{"upr", K::kUpr},
    Entry{"v", K::kV},
    Entry{"wbitmap", K::kWbitmap},
    Entry{"wmetafile", K::kWmetafile},
    Entry{"xe", K::kSkipDestination},
    Entry{"zwj", K::kZwj},
    Entry{"zwnj", K::kZwnj},
};

// The order matters because MakeBuckets takes the words of one letter to be neighbours. A shorter
// word sorts before a longer one that begins with it, so "cell" stands before "cellx" and "ul"
// before "uld". Equal names would pass this check, and a lookup would then return the first of
// them.
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end(),
                             [](const Entry& a, const Entry& b) { return a.first < b.first; }));

// Where each first letter's words start in the table: a lookup compares only
// the few words of one letter, lengths first. Words are read on every few
// bytes of a document, so this is on the reader's hot path.
struct Buckets {
  // One slot for each letter and one more for the end of the table, so that the words of any
  // letter run from start[letter] up to, but not including, start[letter + 1], with no special
  // case for 'z'. Sixteen bits are enough while the table has fewer than 65536 words.
  std::array<std::uint16_t, 27> start{};
};

// Runs at compile time, in one pass over the sorted table: i moves forward only, and each letter's
// start is where the letter before it stopped. The five words with 'a' take indexes 0 to 4, so 'b'
// starts at 5; its four words end at 8, so 'c' starts at 9.
constexpr Buckets MakeBuckets() {
  Buckets b;
  std::size_t i = 0;
  for (int letter = 0; letter < 26; ++letter) {
    // Recorded before the words are skipped, so a letter without words gets the same start as the
    // next one and its range is empty. No word begins with 'y', for example, so start[24] equals
    // start[25] and a lookup there compares nothing.
    b.start[letter] = static_cast<std::uint16_t>(i);
    while (i < kKeywords.size() && kKeywords[i].first[0] == 'a' + letter) ++i;
  }
  // Equals the table's size only if the loop got past each word, which the assertion below makes
  // use of.
  b.start[26] = static_cast<std::uint16_t>(i);
  return b;
}

constexpr Buckets kBuckets = MakeBuckets();
// A word starting with a capital, a digit or a sign would match no letter, so i would stop there
// and the last start would fall short of the size. The build then fails, instead of that word and
// those after it never being found.
static_assert(kBuckets.start[26] == kKeywords.size(), "every word starts with a small letter");

}  // namespace

// Names are matched exactly and in lower case, without the backslash or the number. Several names
// may give one keyword, as "qd" and "qj" both give kQj, so the spelling cannot be told from the
// result. To add a word, put it in its sorted place in the table; the buckets follow by
// themselves.
Keyword LookUpKeyword(std::string_view name) {
  // The empty test must come first, as name[0] needs a character. The range test keeps letter
  // within 0 to 25, so both start[letter] and start[letter + 1] exist.
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return Keyword::kUnknown;
  int letter = name[0] - 'a';
  // For "cf", letter is 2 and the scan starts at index 9: "cb" has the right length but other
  // text, "cell" and "cellx" fail on length alone, and "cf" at index 12 returns kCf.
  for (std::size_t i = kBuckets.start[letter]; i < kBuckets.start[letter + 1]; ++i) {
    const Entry& e = kKeywords[i];
    if (e.first.size() == name.size() && e.first == name) return e.second;
  }
  // Reached when the letter has no such word, as with "bold", which is not in the table; callers
  // get the same kUnknown as for an empty or capitalised name.
  return Keyword::kUnknown;
}

}  // namespace korset::richtext
