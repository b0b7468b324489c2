// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "appfile/app_file.h"
#include "support/sample_app.h"

namespace korset {
namespace {

TEST(AppFileRoundTrip, EncodedSampleLoadsBackEqual) {
  Application app = testing::MakeSampleApplication({4, 5, 6});
  std::string bytes = EncodeApplicationFile(app);
  Application back;
  LoadResult r = LoadApplicationBytes(bytes, back, {.keep_raw = true});
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(back, app);
  EXPECT_EQ(EncodeApplicationFile(back), bytes);
}

}  // namespace
}  // namespace korset
