// SPDX-License-Identifier: MIT
// Loading the application file: the header, then thirteen sections of
// fixed-size records, some followed by a text block.

#include <algorithm>
#include <array>
#include <fstream>
#include <new>

#include "appfile/app_file.h"
#include "appfile/field_table.h"
#include "appfile/raw_patch.h"

namespace korset {
namespace {

struct Malformed {
  std::string message;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes)
      : data_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {}

  std::size_t offset() const { return pos_; }
  std::size_t left() const { return size_ - pos_; }

  /// The next `n` bytes, or Malformed naming `what` when the file ends first.
  const unsigned char* Take(std::size_t n, const std::string& what) {
    if (n > left())
      throw Malformed{what + " at offset " + std::to_string(pos_) + " is cut short (" +
                      std::to_string(n) + " bytes needed, " + std::to_string(left()) + " left)"};
    const unsigned char* p = data_ + pos_;
    pos_ += n;
    return p;
  }

  std::int32_t TakeI32(const std::string& what) { return ReadI32(Take(4, what)); }

  std::string_view Rest() const {
    return {reinterpret_cast<const char*>(data_ + pos_), left()};
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

template <class R>
void KeepRaw(const unsigned char* image, const R& rec, RawPatches& raw) {
  std::array<unsigned char, R::kSize> encoded{};
  EncodeFields(rec, encoded.data());
  raw = DiffBytes(image, encoded.data(), R::kSize);
}

/// A text block of `n` bytes whose text is cut at `limit` bytes at most.
void ReadBlock(Reader& in, std::size_t n, std::size_t limit, std::string& text,
               RawPatches* block_raw, const std::string& what) {
  const unsigned char* block = in.Take(n, what);
  text.assign(CutText(block, std::min(n, limit)));
  if (block_raw) {
    std::string encoded(n, '\0');
    std::copy_n(text.data(), std::min(text.size(), n), encoded.begin());
    *block_raw = DiffBytes(block, reinterpret_cast<const unsigned char*>(encoded.data()), n);
  }
}

struct BlockStep {
  Reader& in;
  bool keep_raw;

  void operator()(StringVarRec& v, const std::string& what) const {
    if (v.size < 0) throw Malformed{what + " has a negative text size (" + std::to_string(v.size) + ")"};
    auto n = static_cast<std::size_t>(v.size);
    ReadBlock(in, n, n, v.data, keep_raw ? &v.block_raw : nullptr, what + " text");
  }

  void operator()(TextVarRec& v, const std::string& what) const {
    if (v.capacity < 0)
      throw Malformed{what + " has a negative capacity (" + std::to_string(v.capacity) + ")"};
    if (v.length < 0)
      throw Malformed{what + " has a negative length (" + std::to_string(v.length) + ")"};
    if (std::int64_t{v.length} > std::int64_t{v.capacity} + 1)
      throw Malformed{what + " holds " + std::to_string(v.length) + " bytes, more than its capacity " +
                      std::to_string(v.capacity) + " and terminator"};
    // Without a terminator the value ends at the capacity.
    ReadBlock(in, static_cast<std::size_t>(v.length), static_cast<std::size_t>(v.capacity), v.data,
              keep_raw ? &v.block_raw : nullptr, what + " text");
  }

  template <class R>
  void operator()(R&, const std::string&) const {}
};

template <class R>
void ReadSection(Reader& in, int index, const char* key, std::vector<R>& list, FileExtras& extras,
                 bool keep_raw) {
  list.clear();
  const std::string section = std::string("section ") + key;
  std::int32_t count = in.TakeI32(section + " count");
  if (count <= 0) {
    extras.empty_counts[index] = count;
    return;
  }
  // Every record needs at least its fixed image: a count the rest of the file
  // cannot hold is refused before anything is sized by it.
  if (static_cast<std::uint64_t>(count) * R::kSize > in.left())
    throw Malformed{section + " counts " + std::to_string(count) + " records of " +
                    std::to_string(R::kSize) + " bytes, but only " + std::to_string(in.left()) +
                    " bytes are left"};
  list.reserve(static_cast<std::size_t>(count));
  BlockStep blocks{in, keep_raw};
  for (std::int32_t i = 0; i < count; ++i) {
    std::string what;
    auto describe = [&] {
      if (what.empty()) what = section + " record " + std::to_string(i + 1);
      return what;
    };
    if (in.left() < R::kSize) describe();
    const unsigned char* image = in.Take(R::kSize, what);
    R& rec = list.emplace_back();
    DecodeFields(image, rec);
    if (keep_raw) KeepRaw(image, rec, rec.raw);
    if constexpr (std::is_same_v<R, StringVarRec> || std::is_same_v<R, TextVarRec>)
      blocks(rec, describe());
    if constexpr (std::is_same_v<R, ControlRec>) rec.id = i + 1;
  }
}

}  // namespace

LoadResult LoadApplicationBytes(std::string_view bytes, Application& app,
                                const LoadOptions& options) {
  app = Application{};
  Reader in(bytes);
  try {
    // A file that ends inside the header leaves zeros behind.
    std::array<unsigned char, AppHeader::kSize> header{};
    std::size_t n = std::min<std::size_t>(AppHeader::kSize, in.left());
    std::copy_n(in.Take(n, "header"), n, header.begin());
    DecodeFields(header.data(), app.header);
    if (options.keep_raw) KeepRaw(header.data(), app.header, app.header.raw);

    ForEachSection(app, [&](int index, const char* key, auto& list) {
      if (index == 6) app.after_databases = in.TakeI32("value after section databases");
      ReadSection(in, index, key, list, app.extras, options.keep_raw);
    });
    if (options.keep_raw) app.extras.trailing.assign(in.Rest());
  } catch (const Malformed& m) {
    app = Application{};
    return {false, kErrorReadDataFile, m.message};
  } catch (const std::bad_alloc&) {
    app = Application{};
    return {false, kErrorAllocateMemory, "out of memory while loading"};
  }
  return {true, 0, {}};
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || !std::filesystem::is_regular_file(path, ec)) return false;
  out.resize(static_cast<std::size_t>(size));
  f.read(out.data(), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<std::size_t>(f.gcount()));
  return !f.bad();
}

LoadResult LoadApplicationFile(const std::filesystem::path& path, Application& app,
                               const LoadOptions& options) {
  std::string bytes;
  try {
    if (!ReadWholeFile(path, bytes))
      return {false, kErrorReadDataFile, "cannot open " + path.string()};
  } catch (const std::bad_alloc&) {
    return {false, kErrorAllocateMemory, "out of memory while reading " + path.string()};
  }
  return LoadApplicationBytes(bytes, app, options);
}

}  // namespace korset
