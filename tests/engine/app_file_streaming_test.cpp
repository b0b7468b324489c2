// SPDX-License-Identifier: MIT
// LoadApplicationFile reads the file in chunks; whatever the chunk
// boundaries cut, it must answer exactly what loading the same bytes from
// memory answers.

#include <gtest/gtest.h>

#include <string>

#include "appfile/app_file.h"
#include "support/sample_app.h"
#include "support/temp_dir.h"

namespace korset {
namespace {

// Several chunks' worth: a text block and trailing bytes larger than a
// chunk, and thousands of actions that straddle chunk boundaries.
std::string LargeFile() {
  Application app = testing::MakeSampleApplication({3, 3, 5000});
  app.string_vars[1].data.assign(600'000, 'x');
  app.string_vars[1].size = 600'001;
  app.text_vars[2].data.assign(300'000, 'y');
  app.text_vars[2].capacity = 300'010;
  app.text_vars[2].length = 300'001;
  app.extras.trailing.assign(400'000, '\x5a');
  return EncodeApplicationFile(app);
}

TEST(AppFileStreaming, FileLoadsAsItsBytesDo) {
  testing::TempDir dir("streaming");
  const std::string bytes = LargeFile();
  auto path = dir.Write("large.dat", bytes);
  for (bool keep_raw : {false, true}) {
    SCOPED_TRACE(keep_raw ? "keep_raw" : "plain");
    Application from_file, from_bytes;
    std::optional<EngineError> r = LoadApplicationFile(path, from_file, {.keep_raw = keep_raw});
    ASSERT_FALSE(r) << r->Detail();
    ASSERT_EQ(LoadApplicationBytes(bytes, from_bytes, {.keep_raw = keep_raw}), std::nullopt);
    EXPECT_EQ(from_file, from_bytes);
    if (keep_raw) {
      EXPECT_EQ(EncodeApplicationFile(from_file), bytes);
    }
  }
}

TEST(AppFileStreaming, CutFileFailsAsItsBytesDo) {
  testing::TempDir dir("streaming");
  const std::string bytes = LargeFile();
  // Inside the header, around the first chunk boundary, inside the large
  // block, inside the actions, and one byte short of the end.
  for (std::size_t n : {std::size_t{100}, std::size_t{262'143}, std::size_t{262'145},
                        std::size_t{700'000}, bytes.size() - 500'000, bytes.size() - 400'001}) {
    SCOPED_TRACE(n);
    const std::string cut = bytes.substr(0, n);
    auto path = dir.Write("cut.dat", cut);
    Application from_file, from_bytes;
    std::optional<EngineError> f = LoadApplicationFile(path, from_file);
    std::optional<EngineError> b = LoadApplicationBytes(cut, from_bytes);
    ASSERT_TRUE(f);
    ASSERT_TRUE(b);
    EXPECT_EQ(f->error_id, b->error_id);
    EXPECT_EQ(f->reason, b->reason);
    EXPECT_EQ(f->file, path);  // the file's error names it; the bytes' names none
    EXPECT_EQ(b->file, std::filesystem::path());
    EXPECT_EQ(from_file, Application{});
  }
}

}  // namespace
}  // namespace korset
