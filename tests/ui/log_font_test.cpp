// SPDX-License-Identifier: MIT
#include "look/log_font.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "printing/text_printer.h"

namespace korset::ui {
namespace {

LogFont Face(std::string face, std::int32_t height) {
  LogFont lf;
  lf.face_name = std::move(face);
  lf.height = height;
  return lf;
}

// A positive height is the cell, ascent and descent: each face gives the em
// its own share of it (units per em over the face's ascent and descent).
TEST(LogFont, APositiveHeightIsTheCellOfTheFace) {
  struct Case {
    const char* face;
    std::int32_t height;
    int em;
  };
  const Case cases[] = {
      {"Courier New", 34, 30},                                // 34 × 2048 / 2320
      {"Arial", 34, 30},                                      // 34 × 2048 / 2288
      {"Times New Roman", 34, 31},                            // 34 × 2048 / 2268
      {"Courier New", 12, 11},     {"Courier New", -34, 34},  // negative: the em itself
  };
  const Codec codec;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.face << " " << c.height);
    const LogFont lf = Face(c.face, c.height);
    for (const QFont& font : {FontOfLogFont(lf, codec, QFont(), 1000), PrintFontOf(lf, codec)}) {
      EXPECT_EQ(font.pixelSize(), c.em);
      if (c.height > 0) {
        const QFontMetrics m(font);
        EXPECT_NEAR(m.ascent() + m.descent(), c.height, 1);
      }
    }
  }
}

}  // namespace
}  // namespace korset::ui
