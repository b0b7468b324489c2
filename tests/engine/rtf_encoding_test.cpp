// SPDX-License-Identifier: MIT
// Code pages of \'hh bytes: the document's \ansicpg and each font's charset.

#include <gtest/gtest.h>

#include <string>

#include "richtext/rtf_reader.h"
#include "rtf_test_text.h"

namespace korset::richtext {
namespace {

struct EncodingCase {
  const char* rtf;
  const char* text;
};

class RtfEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(RtfEncodingTest, DecodesToUtf8) {
  EXPECT_EQ(DocumentText(ReadRtf(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, RtfEncodingTest,
    testing::Values(
        EncodingCase{"{\\rtf1\\ansi \\'80\\'e9}", "\u20ac\u00e9"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", "\u041f\u0440\u0438"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1250 \\'b9}", "\u0105"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2}", "\u03b1\u03b2"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1254 \\'fe}", "\u015f"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1257 \\'e0}", "\u0105"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg874 \\'a1}", "\u0e01"},
        EncodingCase{"{\\rtf1\\mac \\'8e}", "\u00e9"},
        // Double-byte pages: lead and trail from two escapes, or an escape
        // and a plain character.
        EncodingCase{"{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}", "\u65e5\u672c"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg932 \\'83A}", "\u30a2"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0}", "\u4e2d"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg949 \\'c7\\'d1}", "\ud55c"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg950 \\'a4\\'a4}", "\u4e2d"},
        // A font's charset wins over the document's page, per run.
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}"
                     "{\\f1\\fcharset204 Arial Cyr;}{\\f2\\fcharset128 MS Mincho;}}"
                     "\\'e9{\\f1\\'e9}{\\f2\\'82\\'a0}\\'e9}",
                     "\u00e9\u0439\u3042\u00e9"},
        // Font names are decoded in their own charset.
        EncodingCase{"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 \\'c1;}}\\f0 x}", "x"},
        // The codes of Symbol and Wingdings are what those fonts draw, as
        // bytes, plain letters and \uN (below 256 or at U+F000 plus the
        // code), whatever the font's charset; another symbol font keeps the
        // document's page, and so does the text after them.
        EncodingCase{"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}"
                     "{\\f1\\fnil\\fcharset2 Symbol;}}{\\f1 abg \\u179\\'b3}\\par}",
                     "\u03b1\u03b2\u03b3 \u2265"},
        EncodingCase{"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}"
                     "{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}"
                     "{\\f3\\fcharset2 Marlett;}}"
                     "{\\f1\\'b7ab\\'a3\\'80\\'e6\\u-3913 ?}{\\f2\\'b7J\\u61692 ?\\u252 ?}"
                     "{\\f3\\'b7a}\\'b7a\\u61623 ?}",
                     "\u2022\u03b1\u03b2\u2264\uFFFD\u239b\u2022"
                     "\U0001F550\u263a\u2714\u2714\u00b7a\u00b7a\uf0b7"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 symbol;}"
                     "{\\f1\\fcharset2 WINGDINGS;}}{\\f0 p\\'b3}{\\f1 \\'fc}}",
                     "\u03c0\u2265\u2714"},
        // Pages whose converter holds a character back until it
        // knows no combining mark follows: the last one of each
        // stretch of bytes is kept, not only at the text's end.
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1255 a\\'e9\\b b}", "a\u05d9b"},
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1258 a\\'e0\\b b\\'e0\\'cc}", "a\u00e0b\u00e0\u0300"},
        // \fcharset0 is Windows-1252 whatever the document's page;
        // \fcharset1 and a font without a charset take the document's.
        EncodingCase{"{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}"
                     "{\\f1\\fcharset1 Arial;}{\\f2 Arial;}}na\\'efve {\\f1\\'b9}{\\f2\\'b9}}",
                     "na\u00efve \u0105\u0105"},
        // A page no converter knows is read as 1252.
        EncodingCase{"{\\rtf1\\ansi\\ansicpg99999 \\'e9}", "\u00e9"},
        // A byte the page does not define shows as a replacement.
        EncodingCase{"{\\rtf1\\ansi\\ansicpg932 \\'93}", "\uFFFD"}));

TEST(RtfEncoding, FontNamesUseTheirCharset) {
  RichDocument doc = ReadRtf("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 \\'c0\\'e1;}}\\f0 x}");
  EXPECT_EQ(RunWith(doc, "x")->format.font_face, "\u0410\u0431");
}

TEST(PlainText, LinesBecomeParagraphsInTheGivenCodePage) {
  auto cp1251 = Codec::ByName("1251");
  ASSERT_TRUE(cp1251);
  RichDocument doc = ReadRichText("\xcf\xf0\xe8\r\nb\nc\rd\r\n\r\ne", *cp1251);
  EXPECT_EQ(DocumentText(doc), "\u041f\u0440\u0438|b|c|d||e");
}

TEST(PlainText, OnlyAnRtfHeaderMakesRtf) {
  EXPECT_TRUE(LooksLikeRtf("{\\rtf1 x}"));
  EXPECT_TRUE(LooksLikeRtf("\xEF\xBB\xBF \r\n{\\rtf1 x}"));
  EXPECT_FALSE(LooksLikeRtf("x{\\rtf1 x}"));
  EXPECT_FALSE(LooksLikeRtf("{\\b x}"));
  EXPECT_EQ(DocumentText(ReadRichText("{\\b x}", Codec())), "{\\b x}");
}

}  // namespace
}  // namespace korset::richtext
