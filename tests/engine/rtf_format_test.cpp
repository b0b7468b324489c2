// SPDX-License-Identifier: MIT
// Character and paragraph formatting, fonts, colours and styles.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "richtext/rtf_reader.h"
#include "rtf_test_text.h"

namespace korset::richtext {
namespace {

// Feeds small RTF bodies to the reader and checks the formatting and text of the document that
// comes back. Read puts the header kHead before a body, so font, colour and style numbers in the
// cases refer to the tables in that header. One parameterized suite finds the run holding "X" and
// applies a predicate to its format; another compares the flattened text. The remaining tests look
// at run boundaries, paragraph formats and style inheritance, the last with a style sheet of its
// own.
constexpr const char* kHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss\\fcharset0 "
    "Arial;}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
    "{\\stylesheet{\\s0 Normal;}{\\s1\\qc\\sb240\\b\\fs32\\f1 heading 1;}"
    "{\\*\\cs10\\i\\cf1 Emphasis;}}";

// kHead leaves the outermost group open, and the brace added here closes it, so a body must
// balance its own braces.
RichDocument Read(const std::string& body) {
  return ReadRtf(std::string(kHead) + body + "}");
}

struct CharCase {
  const char* body;  ///< holds the text "X"
  // Gets the whole format, so a case can also check that a neighbouring property stayed off.
  std::function<bool(const CharFormat&)> holds;
  // Printed on failure, since a lambda cannot show what it compared.
  const char* what;
};

class CharFormatTest : public testing::TestWithParam<CharCase> {};

TEST_P(CharFormatTest, AppliesToTheRun) {
  RichDocument doc = Read(GetParam().body);
  // Qualified because inside a test body the plain name Run finds the member function
  // testing::Test::Run.
  const richtext::Run* run = RunWith(doc, "X");
  // Must stop the test here, because the next line dereferences the run.
  ASSERT_NE(run, nullptr) << DocumentText(doc);
  EXPECT_TRUE(GetParam().holds(run->format)) << GetParam().what;
}

using F = const CharFormat&;
// Sizes are in half points, so \fs36 is 18 points and the default of 24 is 12 points. The plain
// "X" body sets nothing and so shows the defaults, with its font taken from \deff0.
INSTANTIATE_TEST_SUITE_P(
    Words, CharFormatTest,
    testing::Values(
        CharCase{"{\\b X}", [](F f) { return f.bold && !f.italic; }, "bold"},
        CharCase{"\\b\\b0 X", [](F f) { return !f.bold; }, "bold off"},
        CharCase{"{\\i X}", [](F f) { return f.italic; }, "italic"},
        CharCase{"{\\ul X}", [](F f) { return f.underline == Underline::kSingle; }, "ul"},
        CharCase{"{\\ul\\ulnone X}", [](F f) { return f.underline == Underline::kNone; }, "none"},
        CharCase{"{\\uldb X}", [](F f) { return f.underline == Underline::kDouble; }, "double"},
        CharCase{"{\\ulw X}", [](F f) { return f.underline == Underline::kWords; }, "words"},
        CharCase{"{\\ulwave X}", [](F f) { return f.underline == Underline::kWave; }, "wave"},
        CharCase{"{\\strike X}", [](F f) { return f.strike; }, "strike"},
        CharCase{"{\\super X}", [](F f) { return f.position == VerticalPosition::kSuperscript; },
                 "super"},
        CharCase{"{\\sub X}", [](F f) { return f.position == VerticalPosition::kSubscript; },
                 "sub"},
        CharCase{"{\\super\\nosupersub X}",
                 [](F f) { return f.position == VerticalPosition::kBaseline; }, "nosupersub"},
        CharCase{"{\\fs36 X}", [](F f) { return f.size_half_points == 36; }, "size"},
        CharCase{"X",
                 [](F f) { return f.size_half_points == 24 && f.font_face == "Times New Roman"; },
                 "defaults from \\deff"},
        CharCase{"{\\f1 X}",
                 [](F f) { return f.font_face == "Arial" && f.font_family == FontFamily::kSwiss; },
                 "font"},
        CharCase{"{\\cf1 X}",
                 [](F f) {
                   // The colour table opens with an empty entry, number 0, so \cf1 is the red
                   // after it.
                   return f.foreground == Rgb{255, 0, 0};
                 },
                 "colour"},
        CharCase{"{\\cf0 X}", [](F f) { return !f.foreground; }, "auto colour"},
        CharCase{"{\\cf9 X}", [](F f) { return !f.foreground; }, "colour not in the table"},
        CharCase{"{\\highlight2 X}",
                 [](F f) {
                   // \highlight indexes the document's colour table just as \cf does: entry 2 is
                   // 0, 128, 255.
                   return f.background == Rgb{0, 128, 255};
                 },
                 "highlight"},
        CharCase{"{\\cb1 X}",
                 [](F f) {
                   // \cb fills the same field as \highlight.
                   return f.background == Rgb{255, 0, 0};
                 },
                 "cb"},
        CharCase{"{\\v X}", [](F f) { return f.hidden; }, "hidden"},
        CharCase{"{\\b\\i\\fs40\\plain X}",
                 [](F f) { return !f.bold && !f.italic && f.size_half_points == 24; }, "plain"},
        CharCase{"{\\b}X", [](F f) { return !f.bold; }, "group end restores"},
        CharCase{"\\pard\\plain\\s1 X",
                 [](F f) { return f.bold && f.size_half_points == 32 && f.font_face == "Arial"; },
                 "paragraph style"},
        CharCase{"{\\cs10 X}",
                 [](F f) {
                   // Both properties come from style 10 in kHead; the body itself sets neither.
                   return f.italic && f.foreground == Rgb{255, 0, 0};
                 },
                 "character style"}));

TEST(RtfFormat, RunsSplitWhereTheFormatChanges) {
  RichDocument doc = Read("a{\\b b}{\\b c}d\\par");
  // The closing \par ends the paragraph without starting an empty one after it.
  ASSERT_EQ(Paragraphs(doc).size(), 1u);
  const auto& runs = Paragraphs(doc)[0]->runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[1].text, "bc");  // same format in two groups: one run
  EXPECT_TRUE(runs[1].format.bold);
  EXPECT_EQ(runs[2].text, "d");
}

TEST(RtfFormat, ParagraphFormatIsTakenAtTheParagraphEnd) {
  RichDocument doc = Read(
      "\\pard\\qr\\li720\\ri360\\fi-240\\sb120\\sa60\\tx1440\\tx2880 one\\par "
      "\\pard two\\qj\\par\\pard\\plain\\s1 three\\par");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 3u);
  const ParagraphFormat& f = paras[0]->format;
  EXPECT_EQ(f.alignment, Alignment::kRight);
  EXPECT_EQ(f.left_indent, 720);
  EXPECT_EQ(f.right_indent, 360);
  // Negative, so the first line hangs: it starts at 720 - 240 = 480.
  EXPECT_EQ(f.first_line_indent, -240);
  EXPECT_EQ(f.space_before, 120);
  EXPECT_EQ(f.space_after, 60);
  EXPECT_EQ(f.tab_stops, (std::vector<int>{1440, 2880}));
  // \qj stands after the word "two" but before its \par, which is early enough to count.
  EXPECT_EQ(paras[1]->format.alignment, Alignment::kJustify);
  // \pard has dropped the tab stops of the paragraph before.
  EXPECT_TRUE(paras[1]->format.tab_stops.empty());
  // Centring and the space of 240 come from \qc and \sb240 in style 1 of kHead.
  EXPECT_EQ(paras[2]->format.alignment, Alignment::kCenter);
  EXPECT_EQ(paras[2]->format.space_before, 240);
}

TEST(RtfFormat, PropertiesBeforeTheStyleNumberStay) {
  // In the first paragraph the indent and alignment are set outside the group and the style number
  // inside it; in the second the style comes first and the indent after it.
  RichDocument doc = Read("\\pard\\li720\\qr{\\s1 x\\par}\\pard\\s1\\li360 y\\par");
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 2u);
  EXPECT_EQ(paras[0]->format.left_indent, 720);
  // Style 1 would centre the paragraph, but the \qr given before \s1 wins.
  EXPECT_EQ(paras[0]->format.alignment, Alignment::kRight);
  EXPECT_EQ(paras[1]->format.left_indent, 360);
  // Here \pard has cleared the \qr, so the style's own alignment shows.
  EXPECT_EQ(paras[1]->format.alignment, Alignment::kCenter);
  EXPECT_EQ(paras[1]->format.space_before, 240);
}

TEST(RtfFormat, StylesTakeWhatTheirBaseSetsAndOverrideIt) {
  // "Quote" is based on "Body", which comes after it in the sheet; "Loud"
  // on "Quote"; "Bad" names itself and "Loop" a style based on it.
  RichDocument doc = ReadRtf(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Serif;}{\\f1 Sans;}}"
      "{\\stylesheet{\\s0 Normal;}{\\s3\\i\\qc\\sbasedon2 Quote;}"
      "{\\s2\\f1\\fs28\\b\\sa120 Body;}{\\s4\\b0\\fs40\\sbasedon3 Loud;}"
      "{\\s5\\ul\\sbasedon5 Bad;}{\\s6\\sbasedon7\\i A;}{\\s7\\sbasedon6\\b B;}}"
      "\\pard\\s3 q\\par\\pard\\s4 l\\par\\pard\\s5 x\\par\\pard\\s6 y\\par}");
  // Style 3 adds italic and centring to what style 2 gives: bold, the Sans font, size 28 and a
  // space of 120 after. The base is found although the sheet defines it later.
  const richtext::Run* q = RunWith(doc, "q");
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->format.italic);
  EXPECT_TRUE(q->format.bold);
  EXPECT_EQ(q->format.font_face, "Sans");
  EXPECT_EQ(q->format.size_half_points, 28);
  auto paras = Paragraphs(doc);
  ASSERT_EQ(paras.size(), 4u);
  EXPECT_EQ(paras[0]->format.alignment, Alignment::kCenter);
  EXPECT_EQ(paras[0]->format.space_after, 120);
  // Three levels deep: style 2 gives bold and size 28, style 3 italic and centring, and style 4
  // then turns bold off and raises the size to 40.
  const richtext::Run* l = RunWith(doc, "l");
  EXPECT_FALSE(l->format.bold);
  EXPECT_TRUE(l->format.italic);
  EXPECT_EQ(l->format.size_half_points, 40);
  EXPECT_EQ(paras[1]->format.alignment, Alignment::kCenter);
  // Circular bases must not hang the reader, and a style in such a loop still applies what it sets
  // itself: the underline of style 5 and the italic of style 6.
  EXPECT_EQ(RunWith(doc, "x")->format.underline, Underline::kSingle);
  EXPECT_TRUE(RunWith(doc, "y")->format.italic);
}

struct TextCase {
  const char* body;
  // In the form DocumentText gives, with '|' between paragraphs.
  const char* text;
};

class SpecialTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SpecialTextTest, Reads) {
  EXPECT_EQ(DocumentText(Read(GetParam().body)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, SpecialTextTest,
    testing::Values(TextCase{"a\\~b\\-c\\_d", "a\u00A0b\u00ADc\u2011d"},
                    TextCase{"\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet",
                             "\u2014\u2013\u2018\u2019\u201C\u201D\u2022"},
                    TextCase{"a\\tab b\\line c", "a\tb\nc"}, TextCase{"\\{\\}\\\\", "{}\\"},
                    TextCase{"one\\par two\\sect three", "one|two|three"},
                    TextCase{"caf\\'e9", "caf\u00e9"},
                    // \u with the \uc fallback skipped, in text, escapes and words.
                    TextCase{"\\u233?x", "\u00e9x"}, TextCase{"\\uc2\\u233\\'3f\\'3fx", "\u00e9x"},
                    TextCase{"\\uc0\\u233 x", "\u00e9x"}, TextCase{"\\u-4064?", "\uF020"},
                    TextCase{"{\\uc2\\u233}xy", "\u00e9xy"},  // a group end ends the skipping
                    TextCase{"\\u55357?\\u56832?", "\U0001F600"}, TextCase{"\\u56832?", "\uFFFD"},
                    // Unknown words are ignored; unknown and optional destinations skipped.
                    TextCase{"a\\foo12 b{\\*\\unknown c}{\\info{\\title t}}{\\header h}d", "abd"},
                    // \\upr: the Unicode branch, not the code-page one.
                    TextCase{"a{\\upr{caf\\'e9}{\\*\\ud{caf\\u233?}}}b", "acaf\u00e9b"},
                    TextCase{"{\\upr{x}{\\*\\ud{\\u1055?\\u1088?}}}", "\u041f\u0440"},
                    TextCase{"{\\*\\generator x;}{\\*\\bkmkstart b}z{\\*\\bkmkend b}", "z"}));

}  // namespace
}  // namespace korset::richtext
