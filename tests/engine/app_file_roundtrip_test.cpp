// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>

#include "appfile/app_file.h"
#include "appfile/field_table.h"
#include "support/sample_app.h"

namespace korset {
namespace {

TEST(AppFileRoundTrip, EncodedSampleLoadsBackEqual) {
  Application app = testing::MakeSampleApplication({4, 5, 6});
  std::string bytes = EncodeApplicationFile(app);
  Application back;
  std::optional<EngineError> r = LoadApplicationBytes(bytes, back, {.keep_raw = true});
  ASSERT_FALSE(r) << r->Detail();
  EXPECT_EQ(back, app);
  EXPECT_EQ(EncodeApplicationFile(back), bytes);
}

// Builds a file the way an authoring tool that leaves memory uncleared
// would: every byte the player does not read holds something.
class DirtyFile {
 public:
  std::string bytes;

  template <class R>
  void Record(const R& rec) {
    std::array<unsigned char, R::kSize> image{};
    EncodeFields(rec, image.data());
    for (const Field<R>& f : Fields<R>()) {
      std::size_t from = f.offset;
      if (f.kind == FieldKind::Text) {
        // After the terminator, when the text leaves room for one.
        from += static_cast<const std::string*>(f.ref(const_cast<R&>(rec)))->size() + 1;
      } else if (f.HasValue()) {
        continue;
      }
      for (std::size_t i = from; i < f.offset + f.width; ++i) image[i] = Junk();
    }
    bytes.append(reinterpret_cast<const char*>(image.data()), image.size());
  }

  /// A text block of `size` bytes: the text, its terminator if it fits, junk.
  void Block(const std::string& text, std::int32_t size) {
    std::string block(static_cast<std::size_t>(size), '\0');
    for (std::size_t i = 0; i < block.size(); ++i)
      block[i] = i < text.size() ? text[i] : i == text.size() ? '\0' : static_cast<char>(Junk());
    bytes += block;
  }

  void I32(std::int32_t v) {
    unsigned char b[4];
    WriteI32(b, v);
    bytes.append(reinterpret_cast<const char*>(b), 4);
  }

 private:
  unsigned char Junk() {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<unsigned char>(seed_ >> 16) | 1;  // never a terminator
  }
  std::uint32_t seed_ = 7;
};

void DropRaw(Application& app) {
  app.header.raw.clear();
  ForEachSection(app, [](int, const char*, auto& list) {
    for (auto& rec : list) {
      rec.raw.clear();
      if constexpr (requires { rec.block_raw; }) rec.block_raw.clear();
    }
  });
  app.extras.trailing.clear();
}

TEST(AppFileRoundTrip, UnreadBytesSurviveWithKeepRawAndChangeNothingWithout) {
  Application want = testing::MakeSampleApplication({2, 3, 3});
  want.header.title = std::string(84, 'T');  // fills its field: no terminator
  want.number_vars.clear();
  want.extras.empty_counts[4] = -7;
  for (auto& v : want.string_vars) v.size += 5;  // junk after the terminator
  for (auto& v : want.text_vars) v.length += 2;
  // A block that fills the whole buffer: cut at the capacity, its last byte kept raw.
  want.text_vars[0].capacity = static_cast<std::int32_t>(want.text_vars[0].data.size());
  want.text_vars[0].length = want.text_vars[0].capacity + 1;
  want.after_databases = -123456;

  DirtyFile file;
  file.Record(want.header);
  ForEachSection(want, [&](int index, const char*, const auto& list) {
    if (index == 6) file.I32(want.after_databases);
    file.I32(list.empty() ? want.extras.empty_counts[index]
                          : static_cast<std::int32_t>(list.size()));
    for (const auto& rec : list) {
      file.Record(rec);
      using R = std::decay_t<decltype(rec)>;
      if constexpr (std::is_same_v<R, StringVarRec>) file.Block(rec.data, rec.size);
      if constexpr (std::is_same_v<R, TextVarRec>) {
        if (&rec == &want.text_vars[0])
          file.bytes += rec.data + "Z";
        else
          file.Block(rec.data, rec.length);
      }
    }
  });
  const std::string trailing("\0tail\xff", 6);
  file.bytes += trailing;

  Application plain;
  std::optional<EngineError> r = LoadApplicationBytes(file.bytes, plain);
  ASSERT_FALSE(r) << r->Detail();
  EXPECT_EQ(plain, want);

  Application raw;
  r = LoadApplicationBytes(file.bytes, raw, {.keep_raw = true});
  ASSERT_FALSE(r) << r->Detail();
  EXPECT_EQ(raw.extras.trailing, trailing);
  EXPECT_FALSE(raw.text_vars[0].block_raw.empty());
  EXPECT_EQ(EncodeApplicationFile(raw), file.bytes);
  DropRaw(raw);
  EXPECT_EQ(raw, plain);
}

}  // namespace
}  // namespace korset
