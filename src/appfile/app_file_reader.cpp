// SPDX-License-Identifier: MIT
// Loading the application file: the header, then thirteen sections of
// fixed-size records, some followed by a text block.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "appfile/app_file.h"
#include "appfile/field_table.h"
#include "appfile/raw_patch.h"
#include "platform/safe_file.h"

namespace korset {
namespace {

struct Malformed {
  std::string message;
};

/// Reads a file in chunks for the Reader, so that loading a large file never
/// holds all of its bytes next to the records made from them.
class ChunkedFile {
 public:
  /// Small enough to stay in cache while its records are decoded.
  static constexpr std::size_t kChunk = std::size_t{1} << 18;

  ChunkedFile(ReadableFile& file, std::size_t size) : file_(file), unread_(size) {}

  /// Makes at least `n` bytes available from `*begin` on, keeping the ones
  /// already in [*begin, *end); `n` never exceeds those plus the unread ones.
  void Fill(std::size_t n, const unsigned char** begin, const unsigned char** end) {
    std::size_t have = static_cast<std::size_t>(*end - *begin);
    std::size_t want = std::max(n, std::min(kChunk, have + unread_));
    if (want > capacity_) {
      auto bigger = std::make_unique_for_overwrite<unsigned char[]>(want);
      if (have) std::memcpy(bigger.get(), *begin, have);
      buffer_ = std::move(bigger);
      capacity_ = want;
    } else if (have) {
      std::memmove(buffer_.get(), *begin, have);
    }
    std::size_t get = std::min(capacity_ - have, unread_);
    if (file_.Read(buffer_.get() + have, get) != get)
      throw Malformed{"the file ended or could not be read while it was loaded"};
    unread_ -= get;
    *begin = buffer_.get();
    *end = buffer_.get() + have + get;
  }

 private:
  ReadableFile& file_;
  std::size_t unread_;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t capacity_ = 0;
};

/// The file's bytes in order. Error texts are passed as callables, so that
/// they are only composed for the error.
class Reader {
 public:
  explicit Reader(std::string_view bytes)
      : next_(reinterpret_cast<const unsigned char*>(bytes.data())),
        end_(next_ + bytes.size()),
        size_(bytes.size()) {}
  Reader(ChunkedFile& file, std::size_t size) : file_(&file), size_(size) {}

  std::size_t offset() const { return pos_; }
  std::size_t left() const { return size_ - pos_; }

  /// The next `n` bytes, or Malformed naming what() when the file ends first.
  /// The bytes stay valid until the next call.
  template <class What>
  const unsigned char* Take(std::size_t n, const What& what) {
    if (n > left())
      throw Malformed{"cut short at offset " + std::to_string(size_) + ": " + std::string(what()) +
                      " at offset " + std::to_string(pos_) + " needs " + std::to_string(n) +
                      " bytes, " + std::to_string(left()) + " are left"};
    if (static_cast<std::size_t>(end_ - next_) < n) file_->Fill(n, &next_, &end_);
    const unsigned char* p = next_;
    next_ += n;
    pos_ += n;
    return p;
  }

  template <class What>
  std::int32_t TakeI32(const What& what) {
    return ReadI32(Take(4, what));
  }

  /// Everything after the current offset.
  std::string_view TakeRest() {
    std::size_t n = left();
    return {reinterpret_cast<const char*>(Take(n, [] { return ""; })), n};
  }

 private:
  ChunkedFile* file_ = nullptr;  ///< null: every byte is in [next_, end_)
  const unsigned char* next_ = nullptr;
  const unsigned char* end_ = nullptr;
  std::size_t size_;
  std::size_t pos_ = 0;
};

/// Large record lists are written once, front to back, right after they are
/// reserved. Where the kernel offers huge pages only on request, asking for
/// them makes that first touch several times cheaper than with small pages.
void AdviseHugePages([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t n) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
  std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
  std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(kHuge - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

template <class R>
void KeepRaw(const unsigned char* image, const R& rec, RawPatches& raw) {
  std::array<unsigned char, R::kSize> encoded{};
  EncodeFields(rec, encoded.data());
  raw = DiffBytes(image, encoded.data(), R::kSize);
}

/// Names a record in error texts: "section KEY record N".
struct RecordName {
  const char* key;
  std::int32_t index;  ///< 0-based
  std::string operator()() const {
    return std::string("section ") + key + " record " + std::to_string(index + 1);
  }
};

/// A text block of `n` bytes whose text is cut at `limit` bytes at most.
void ReadBlock(Reader& in, std::size_t n, std::size_t limit, std::string& text,
               RawPatches* block_raw, const RecordName& what) {
  const unsigned char* block = in.Take(n, [&] { return what() + " text"; });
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

  void operator()(StringVarRec& v, const RecordName& what) const {
    if (v.size < 0)
      throw Malformed{what() + " has a negative text size (" + std::to_string(v.size) + ")"};
    auto n = static_cast<std::size_t>(v.size);
    ReadBlock(in, n, n, v.data, keep_raw ? &v.block_raw : nullptr, what);
  }

  void operator()(TextVarRec& v, const RecordName& what) const {
    if (v.capacity < 0)
      throw Malformed{what() + " has a negative capacity (" + std::to_string(v.capacity) + ")"};
    if (v.length < 0)
      throw Malformed{what() + " has a negative length (" + std::to_string(v.length) + ")"};
    if (std::int64_t{v.length} > std::int64_t{v.capacity} + 1)
      throw Malformed{what() + " holds " + std::to_string(v.length) +
                      " bytes, more than its capacity " + std::to_string(v.capacity) +
                      " and terminator"};
    // Without a terminator the value ends at the capacity.
    ReadBlock(in, static_cast<std::size_t>(v.length), static_cast<std::size_t>(v.capacity), v.data,
              keep_raw ? &v.block_raw : nullptr, what);
  }

  template <class R>
  void operator()(R&, const RecordName&) const {}
};

template <class R>
void ReadSection(Reader& in, int index, const char* key, std::vector<R>& list, FileExtras& extras,
                 bool keep_raw) {
  list.clear();
  const auto section = [key] { return std::string("section ") + key; };
  std::int32_t count = in.TakeI32([&] { return section() + " count"; });
  if (count <= 0) {
    extras.empty_counts[index] = count;
    return;
  }
  // Every record needs at least its fixed image: a count the rest of the file
  // cannot hold is refused before anything is sized by it.
  if (static_cast<std::uint64_t>(count) * R::kSize > in.left())
    throw Malformed{"cut short at offset " + std::to_string(in.offset() + in.left()) + ": " +
                    section() + " counts " + std::to_string(count) + " records of " +
                    std::to_string(R::kSize) + " bytes, but only " + std::to_string(in.left()) +
                    " bytes are left"};
  list.reserve(static_cast<std::size_t>(count));
  AdviseHugePages(list.data(), list.capacity() * sizeof(R));
  BlockStep blocks{in, keep_raw};
  for (std::int32_t i = 0; i < count; ++i) {
    const RecordName what{key, i};
    const unsigned char* image = in.Take(R::kSize, what);
    R& rec = list.emplace_back();
    DecodeFields(image, rec);
    if (keep_raw) KeepRaw(image, rec, rec.raw);
    if constexpr (std::is_same_v<R, StringVarRec> || std::is_same_v<R, TextVarRec>)
      blocks(rec, what);
    if constexpr (std::is_same_v<R, ControlRec>) rec.id = i + 1;
  }
}

std::optional<EngineError> Load(Reader& in, Application& app, const LoadOptions& options) {
  app = Application{};
  try {
    // A file that ends inside the header leaves zeros behind.
    std::array<unsigned char, AppHeader::kSize> header{};
    std::size_t n = std::min<std::size_t>(AppHeader::kSize, in.left());
    std::copy_n(in.Take(n, [] { return "header"; }), n, header.begin());
    DecodeFields(header.data(), app.header);
    if (options.keep_raw) KeepRaw(header.data(), app.header, app.header.raw);

    ForEachSection(app, [&](int index, const char* key, auto& list) {
      if (index == 6)
        app.after_databases = in.TakeI32([] { return "value after section databases"; });
      ReadSection(in, index, key, list, app.extras, options.keep_raw);
    });
    if (options.keep_raw) app.extras.trailing.assign(in.TakeRest());
  } catch (const Malformed& m) {
    app = Application{};
    return EngineError{kErrorReadDataFile, {}, m.message};
  } catch (const std::bad_alloc&) {
    app = Application{};
    return EngineError{kErrorAllocateMemory, {}, "out of memory while loading"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<EngineError> LoadApplicationBytes(std::string_view bytes, Application& app,
                                                const LoadOptions& options) {
  Reader in(bytes);
  return Load(in, app, options);
}

std::optional<EngineError> LoadApplicationFile(const std::filesystem::path& path, Application& app,
                                               const LoadOptions& options) {
  ReadableFile f;
  if (!f.Open(path)) return EngineError{kErrorReadDataFile, path, "cannot open " + path.string()};
  auto size = static_cast<std::size_t>(f.size());
  ChunkedFile chunks(f, size);
  Reader in(chunks, size);
  std::optional<EngineError> failed = Load(in, app, options);
  if (failed) failed->file = path;
  return failed;
}

}  // namespace korset
