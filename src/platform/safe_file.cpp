// SPDX-License-Identifier: MIT
#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace korset {
namespace {

// The system's reason for errno, as words inside a sentence.
std::string Reason(int error_number) {
  std::string reason = std::strerror(error_number);
  if (!reason.empty() && std::isupper(static_cast<unsigned char>(reason[0])) &&
      (reason.size() < 2 || !std::isupper(static_cast<unsigned char>(reason[1]))))
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

// The step that failed on `file`, for the system's reason or the one given.
bool Fail(EngineError& why, const char* step, const std::filesystem::path& file,
          std::string reason) {
  why = {0, file, std::move(reason), step};
  return false;
}

bool Fail(EngineError& why, const char* step, const std::filesystem::path& file) {
  return Fail(why, step, file, Reason(errno));
}

bool Fail(EngineError& why, const char* step, const std::filesystem::path& file, int error_number) {
  return Fail(why, step, file, Reason(error_number));
}

// What mkstemp puts in place of its six X.
constexpr std::size_t kTempSuffix = 6;

FileStamp StampOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool ReadableFile::Open(const std::filesystem::path& path) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
  // Without O_NONBLOCK opening a named pipe waits for a writer, for ever;
  // with it the open returns and fstat tells what was opened.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = static_cast<std::uint64_t>(st.st_size);
  stamp_ = StampOf(st);
  return true;
}

std::size_t ReadableFile::Read(void* out, std::size_t n) {
  auto* p = static_cast<char*>(out);
  std::size_t got = 0;
  while (fd_ >= 0 && got < n) {
    ssize_t r = ::read(fd_, p + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  return got;
}

std::size_t ReadableFile::ReadAt(std::uint64_t pos, void* out, std::size_t n) {
  auto* p = static_cast<char*>(out);
  std::size_t got = 0;
  while (fd_ >= 0 && got < n) {
    ssize_t r = ::pread(fd_, p + got, n - got, static_cast<off_t>(pos + got));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  return got;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, std::uint64_t limit,
                   FileStamp* stamp) {
  out.clear();
  ReadableFile f;
  if (!f.Open(path) || f.size() > limit) return false;
  if (stamp) *stamp = f.stamp();
  // The size is what the file held when it was opened, within the limit, so
  // holding that much up front costs no more than the limit allows. The
  // bytes themselves are taken as they come: a file that grew meanwhile is
  // still cut off at the limit, and one that shrank gives what it holds.
  // They are read straight into their place; only what comes past the
  // size goes through a block.
  std::string bytes(static_cast<std::size_t>(f.size()), '\0');
  std::size_t have = 0;
  for (std::size_t got;
       have < bytes.size() && (got = f.Read(bytes.data() + have, bytes.size() - have)) > 0;)
    have += got;
  bytes.resize(have);
  if (have == static_cast<std::size_t>(f.size())) {
    std::array<char, std::size_t{1} << 16> block;
    for (std::size_t got; (got = f.Read(block.data(), block.size())) > 0;) {
      if (got > limit - bytes.size()) return false;
      bytes.append(block.data(), got);
    }
  }
  out = std::move(bytes);
  return true;
}

bool IsNonRegularFile(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool IsTempFileName(std::string_view name, std::string_view of) {
  if (name.size() < 1 + kTempFileMark.size() + kTempSuffix || name.front() != '.') return false;
  std::string_view suffix = name.substr(name.size() - kTempSuffix);
  if (!std::all_of(suffix.begin(), suffix.end(),
                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
    return false;
  std::string_view rest = name.substr(1, name.size() - 1 - kTempSuffix);
  if (!rest.ends_with(kTempFileMark)) return false;
  std::string_view base = rest.substr(0, rest.size() - kTempFileMark.size());
  return of.empty() ? !base.empty() : base == of;
}

namespace {

void RemoveTempFilesIn(const std::filesystem::path& dir, std::string_view of, int depth) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // Without folders to enter, only a temporary file's name is worth a
    // look at what it names: a folder holds many other files.
    if (depth == 0 && !IsTempFileName(it->path().filename().string(), of)) continue;
    // symlink_status: a link is a link, whatever it points to.
    std::filesystem::file_status st = it->symlink_status(ec);
    if (ec) continue;
    if (std::filesystem::is_directory(st)) {
      if (depth > 0) RemoveTempFilesIn(it->path(), of, depth - 1);
    } else if (std::filesystem::is_regular_file(st) &&
               IsTempFileName(it->path().filename().string(), of)) {
      std::filesystem::remove(it->path(), ec);
    }
  }
}

}  // namespace

void RemoveStaleTempFiles(const std::filesystem::path& dir, std::string_view of) {
  RemoveTempFilesIn(dir, of, 0);
}

void RemoveStaleTempFilesBelow(const std::filesystem::path& dir) {
  RemoveTempFilesIn(dir, {}, kTempSweepDepth);
}

namespace {

// A new file beside `path` with a temporary name, open for writing, with the
// permissions of the file it will replace (or the usual ones for the user's
// umask); -1 and `error` when none can be made.
int OpenTempBeside(const std::filesystem::path& path, std::string& temp, EngineError& error) {
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  // Renaming over a device, a pipe or a folder would replace it with a
  // file: only regular files are written.
  if (IsNonRegularFile(path)) return Fail(error, "cannot write", path, "not a regular file"), -1;
  // A file the user may not write stays as it is, although the rename could
  // replace it.
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
    return Fail(error, "cannot write", path), -1;
  temp = (dir / ("." + path.filename().string() + std::string(kTempFileMark) + "XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(error, "cannot create a file in", dir), -1;
  struct stat st {};
  mode_t mode;
  if (::stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  return fd;
}

// Flushes and closes `fd`, the new file `temp`, and renames it over `path`;
// removes it on failure.
bool CommitTemp(int fd, const std::string& temp, const std::filesystem::path& path,
                EngineError& error) {
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot write", path);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot replace", path);
  }
  // Make the rename itself durable.
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

namespace {

bool WriteReplacing(const std::filesystem::path& path, std::string_view data, EngineError& error) {
  std::string temp;
  int fd = OpenTempBeside(path, temp, error);
  if (fd < 0) return false;
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = saved;
      return Fail(error, "cannot write", path);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return CommitTemp(fd, temp, path, error);
}

}  // namespace

std::optional<EngineError> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view data) {
  EngineError why;
  if (WriteReplacing(path, data, why)) return std::nullopt;
  return why;
}

std::optional<std::filesystem::path> CreateTempFileBeside(const std::filesystem::path& path,
                                                          EngineError& why) {
  std::string temp;
  int fd = OpenTempBeside(path, temp, why);
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return std::filesystem::path(temp);
}

namespace {

bool CommitClosedTemp(const std::filesystem::path& temp, const std::filesystem::path& path,
                      EngineError& error) {
  // The writer has closed the file; it is opened again only to flush it.
  int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return Fail(error, "cannot write", path);
  }
  // The same checks as before the file was made: what became something else
  // than a regular file, or read-only, meanwhile is not replaced either.
  if (IsNonRegularFile(path)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, "cannot write", path, "not a regular file");
  }
  if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    errno = EACCES;
    return Fail(error, "cannot write", path);
  }
  return CommitTemp(fd, temp.string(), path, error);
}

}  // namespace

std::optional<EngineError> CommitTempFile(const std::filesystem::path& temp,
                                          const std::filesystem::path& path) {
  EngineError why;
  if (CommitClosedTemp(temp, path, why)) return std::nullopt;
  return why;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return StampOf(st);
}

AppendResult AppendToFile(const std::filesystem::path& path, const FileStamp& expected,
                          std::string_view data, EngineError& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(why, "cannot write", path), AppendResult::Failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(StampOf(st) == expected)) {
    ::close(fd);
    return AppendResult::Changed;
  }
  const off_t old_size = st.st_size;
  off_t pos = old_size;
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::pwrite(fd, p, left, pos);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int saved = n < 0 ? errno : ENOSPC;
      // Back to what it was: nothing half-written stays behind.
      [[maybe_unused]] int cut = ::ftruncate(fd, old_size);
      ::close(fd);
      return Fail(why, "cannot write", path, saved), AppendResult::Failed;
    }
    p += n;
    pos += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return Fail(why, "cannot write", path), AppendResult::Failed;
  return AppendResult::Appended;
}

}  // namespace korset
