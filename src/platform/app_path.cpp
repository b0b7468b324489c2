// SPDX-License-Identifier: MIT
#include "platform/app_path.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/text_case.h"

namespace korset {
namespace {

// Turns names the application uses into paths under its directory and checks where paths really
// lead. AppPathAsNamed rejects absolute names and ".." components, then matches the remaining
// components against the disk one by one. AppPath passes that result and the directory through
// RealPath and compares the two with IsWithin, yet returns the path as named, links unresolved.
// The overloads with a codec convert the name to UTF-8 first.
bool HasDriveLetter(std::string_view s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

constexpr int kMaxLinks = 40;  // as the system allows in one path

// Where `p` leads once every link is followed, also when it, or the end of
// a link, does not exist yet: the existing part resolved, the rest as
// written. nullopt for a loop of links.
std::optional<std::filesystem::path> RealPath(const std::filesystem::path& p, int links = 0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path real = fs::canonical(p, ec);
  if (!ec) return real;
  fs::path parent = p.parent_path();
  // Ends the recursion: a single relative name has an empty parent, and a root is its own parent.
  if (parent.empty() || parent == p) return p.lexically_normal();
  std::optional<fs::path> real_parent = RealPath(parent, links);
  if (!real_parent) return std::nullopt;
  // The canonical call also fails for a link whose target is missing. Such a link has to be
  // followed by hand, or it would be judged by its own place instead of its target's.
  if (fs::is_symlink(fs::symlink_status(p, ec))) {  // a link to nothing, yet
    if (links >= kMaxLinks) return std::nullopt;
    fs::path target = fs::read_symlink(p, ec);
    if (ec) return std::nullopt;
    // A relative target counts from the folder holding the link: /app/a pointing to ../x becomes
    // /app/../x, which resolves to /x. Each hop raises the count, so a loop ends at the limit.
    return RealPath(target.is_absolute() ? target : *real_parent / target, links + 1);
  }
  return (*real_parent / p.filename()).lexically_normal();
}

// Where `path`, `app_dir` followed by the components of a name, leads, the
// directory leading to `real_dir`: below it each component is looked at
// once, and only a link among them needs the whole path resolved.
std::optional<std::filesystem::path> RealPathBelow(const std::filesystem::path& app_dir,
                                                   const std::filesystem::path& real_dir,
                                                   const std::filesystem::path& path) {
  std::filesystem::path at = app_dir;
  std::filesystem::path real = real_dir;
  bool exists = true;
  for (const std::filesystem::path& part : path.lexically_relative(app_dir)) {
    at /= part;
    real /= part;
    if (!exists) continue;  // nothing below a missing component exists
    struct stat st {};
    if (::lstat(at.c_str(), &st) == 0) {
      if (S_ISLNK(st.st_mode)) return RealPath(path);
    } else if (errno == ENOENT || errno == ENOTDIR) {
      exists = false;
    } else {
      return RealPath(path);
    }
  }
  // Anything else than the directory and its components goes the long way.
  if (at != path) return RealPath(path);
  return real.lexically_normal();
}

// Compares whole components, so /app2/f is not within /app, while the directory itself counts as
// within.
bool IsWithin(const std::filesystem::path& p, const std::filesystem::path& dir) {
  return std::mismatch(dir.begin(), dir.end(), p.begin(), p.end()).first == dir.end();
}

}  // namespace

std::optional<std::filesystem::path> RealAppDir(const std::filesystem::path& app_dir) {
  return RealPath(app_dir);
}

namespace {

std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& app_dir,
                                                const std::optional<std::filesystem::path>& dir,
                                                std::string_view name) {
  std::optional<std::filesystem::path> path = AppPathAsNamed(app_dir, name);
  if (!path) return std::nullopt;
  // A link may lead anywhere; what counts is where it leads.
  if (!dir) return std::nullopt;
  std::optional<std::filesystem::path> real = RealPathBelow(app_dir, *dir, *path);
  if (!real || !IsWithin(*real, *dir)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             std::string_view name) {
  return PathWithin(app_dir, RealPath(app_dir), name);
}

std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             const std::optional<std::filesystem::path>& real_dir,
                                             std::string_view name, const Codec& codec) {
  return PathWithin(app_dir, real_dir, codec.ToUtf8(name));
}

bool IsInAppDir(const std::filesystem::path& app_dir, const std::filesystem::path& file) {
  if (!file.is_absolute()) return false;
  std::optional<std::filesystem::path> dir = RealPath(app_dir);
  std::optional<std::filesystem::path> real = RealPath(file.lexically_normal());
  return dir && real && IsWithin(*real, *dir);
}

std::optional<std::filesystem::path> AppPathAsNamed(const std::filesystem::path& app_dir,
                                                    std::string_view name) {
  std::string n(name);
  std::replace(n.begin(), n.end(), '\\', '/');
  if (n.empty() || n.front() == '/' || HasDriveLetter(n)) return std::nullopt;

  std::vector<std::string> parts;
  std::size_t start = 0;
  // The last part has no slash after it, so its end is the string's length and start then passes
  // it, ending the loop. Empty and "." parts drop out: "a//./b" gives a and b.
  while (start <= n.size()) {
    std::size_t slash = std::min(n.find('/', start), n.size());
    std::string part = n.substr(start, slash - start);
    start = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return std::nullopt;
    parts.push_back(std::move(part));
  }
  if (parts.empty()) return std::nullopt;

  std::filesystem::path cur = app_dir;
  bool searching = true;
  for (const std::string& part : parts) {
    std::error_code ec;
    // An exact name wins; the folder is listed only when that is missing.
    if (searching && !std::filesystem::exists(cur / part, ec)) {
      std::vector<std::string> matches;
      for (std::filesystem::directory_iterator it(cur, ec), end; !ec && it != end;
           it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualIgnoringCase(entry, part)) matches.push_back(std::move(entry));
      }
      if (!matches.empty()) {
        // Several entries may differ only in case. Taking the smallest makes the choice
        // independent of listing order: for "DATA", "Data" is taken before "data".
        cur /= *std::min_element(matches.begin(), matches.end());
        continue;
      }
      searching = false;  // nothing below a missing component can exist
    }
    cur /= part;
  }
  return cur;
}

std::optional<std::filesystem::path> AppPath(const std::filesystem::path& app_dir,
                                             std::string_view name, const Codec& codec) {
  return AppPath(app_dir, codec.ToUtf8(name));
}

std::optional<std::filesystem::path> AppPathAsNamed(const std::filesystem::path& app_dir,
                                                    std::string_view name, const Codec& codec) {
  return AppPathAsNamed(app_dir, codec.ToUtf8(name));
}

}  // namespace korset
