// SPDX-License-Identifier: MIT
#pragma once

// Reading and writing the files an application names, which may be anything:
// a named pipe, a device, a folder, or a save cut short by a crash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine_error.h"
#include "platform/file_stamp.h"

namespace korset {

/// A regular file open for reading. Opening never blocks and never reads
/// from anything else: a named pipe, a device or a folder is refused as a
/// missing file is.
class ReadableFile {
 public:
  ReadableFile() = default;
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  /// False when `path` cannot be opened or is no regular file.
  bool Open(const std::filesystem::path& path);
  bool is_open() const { return fd_ >= 0; }
  /// The size when it was opened.
  std::uint64_t size() const { return size_; }
  /// The stamp of the file opened, as it was then.
  const FileStamp& stamp() const { return stamp_; }
  /// Up to `n` bytes from where the last read ended; fewer only at the end
  /// of the file or on a read error.
  std::size_t Read(void* out, std::size_t n);
  /// Up to `n` bytes from `pos`, as Read but at a position of its own.
  std::size_t ReadAt(std::uint64_t pos, void* out, std::size_t n);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  FileStamp stamp_;
};

/// Reads a whole regular file of at most `limit` bytes into `out`; false
/// when it cannot be opened or read (see ReadableFile), or holds more.
/// `stamp`, when given, receives the stamp of the file read, as it was
/// opened.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, std::uint64_t limit,
                   FileStamp* stamp = nullptr);

/// True when something other than a regular file (a pipe, a device, a
/// folder) is at `path`: for files another component will open, which a
/// missing file does not keep from trying.
bool IsNonRegularFile(const std::filesystem::path& path);

/// Replaces the file at `path` with `data` so that the file is never torn:
/// the bytes go to a new file beside it, are flushed to disk, and the new
/// file is renamed over the old one. On failure the old file is untouched,
/// the new one removed, and the error says why: its step ("cannot write",
/// "cannot replace", "cannot create a file in" its folder), the file, and
/// the system's reason in a few lower-case words ("read-only file system").
/// A write's error has no box id: its caller words the box. The new file's
/// name is ".NAME" + kTempFileMark + six characters, NAME being the file's
/// name.
/// Something at `path` that is not a regular file (a device, a pipe, a
/// folder; a link is followed) is never replaced.
std::optional<EngineError> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view data);

/// The stamp of the regular file at `path` (links followed); nullopt when
/// there is none.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

enum class AppendResult {
  Appended,
  Changed,  ///< the file is no longer as expected; nothing was written
  Failed,   ///< the write failed; the file is as it was
};

/// Adds `data` at the end of the regular file at `path`, which must still
/// be as `expected` says (nobody wrote it since). What was in the file is
/// never changed: on failure the file is cut back to its old size and `why`
/// says why, as ReplaceFileContents' error does. Not flushed to disk: the
/// old bytes are safe without it, and a crash can lose only the new ones (a
/// short last record reads as none).
AppendResult AppendToFile(const std::filesystem::path& path, const FileStamp& expected,
                          std::string_view data, EngineError& why);

/// For a writer that opens its file by name (a PDF printer): a new empty
/// file beside `path`, named and permitted as ReplaceFileContents makes its
/// new files; nullopt, `why` saying why, when none can be made (or `path`
/// is a file the user may not write).
std::optional<std::filesystem::path> CreateTempFileBeside(const std::filesystem::path& path,
                                                          EngineError& why);

/// The end of such a write: flushes `temp` to disk and renames it over
/// `path`. On failure `temp` is removed, `path` untouched and the error says
/// why. A writer that failed removes `temp` itself.
std::optional<EngineError> CommitTempFile(const std::filesystem::path& temp,
                                          const std::filesystem::path& path);

inline constexpr std::string_view kTempFileMark = ".korset-tmp-";

/// True for a name ReplaceFileContents gives its new files; `of` non-empty
/// narrows it to the new files for a file of that name.
bool IsTempFileName(std::string_view name, std::string_view of = {});

/// Removes what saves killed before their rename left in `dir`: regular
/// files with temporary names (for the file named `of` only, when given).
/// Links are never followed, other files never touched.
void RemoveStaleTempFiles(const std::filesystem::path& dir, std::string_view of = {});

/// The same for `dir` and the folders below it, down to kTempSweepDepth
/// levels; linked folders are not entered.
void RemoveStaleTempFilesBelow(const std::filesystem::path& dir);

/// An application keeps its files in its directory and a few folders below
/// it; the bound keeps a start in a large tree (a home folder) quick.
inline constexpr int kTempSweepDepth = 3;

}  // namespace korset
