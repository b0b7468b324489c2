// SPDX-License-Identifier: MIT
#include "appfile/startup_settings.h"

#include <cstring>

namespace korset {

// Finds the application file to open: the settings bytes are reduced to one file name, which is
// then resolved to a path in the application directory. ReadStartupSettings only parses and
// touches no file; LocateApplicationFile reads the settings file, hands it the bytes and passes
// the resulting name to AppPath. Each step runs only if the one before succeeded. A failure in the
// locator returns at once with a message and an EngineError that holds a path and the reason.
StartupSettings ReadStartupSettings(std::string_view bytes) {
  StartupSettings out;
  std::size_t pos = 0;
  int values = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    if (lf == std::string_view::npos) break;  // bytes after the last line feed are ignored
    std::string_view line = bytes.substr(pos, lf - pos);
    pos = lf + 1;
    // Tested on every line reached, before its content is looked at, so an overlong line after a
    // good first value still fails the reading; that is why the name already stored is cleared.
    // The length includes a trailing CR.
    if (line.size() > kMaxSettingsLine) {
      out.app_file.clear();
      out.message = "SS01.INI: a line of " + std::to_string(line.size()) + " bytes is too long";
      return out;
    }
    // Only the first equals sign splits the line, so "A=B=C" gives "B=C". The text before it is
    // not checked, and lines without one are passed over.
    std::size_t eq = line.find('=');
    if (eq != std::string_view::npos) {
      // A CR-LF line end leaves its CR on the value; a bare line feed
      // leaves nothing to drop, so the whole value is kept.
      std::string_view value = line.substr(eq + 1);
      if (value.ends_with('\r')) value.remove_suffix(1);
      if (++values == 1) {
        if (value.size() > kMaxAppFileName) {
          out.message = "SS01.INI: the application file name is longer than " +
                        std::to_string(kMaxAppFileName) + " characters";
          return out;
        }
        out.app_file.assign(value);
      } else {
        break;  // the second value ends the reading
      }
    }
    // Only two line feeds in a row count. A blank line ending in CR-LF holds a CR, so reading goes
    // on past it.
    if (pos < bytes.size() && bytes[pos] == '\n') break;  // an empty line ends the reading
  }
  // A first value that is empty also ends up here, as nothing later can replace it.
  out.ok = !out.app_file.empty();
  if (!out.ok) out.message = "SS01.INI names no application file";
  return out;
}

}  // namespace korset

#include "appfile/limits.h"
#include "platform/app_path.h"
#include "platform/file_problem.h"
#include "platform/safe_file.h"
#include "platform/string_table.h"

namespace korset {

ApplicationLocation LocateApplicationFile(const std::filesystem::path& app_dir,
                                          const Codec& codec) {
  ApplicationLocation out;
  std::optional<std::filesystem::path> ini = AppPath(app_dir, kStartupSettingsFile);
  std::string bytes;
  if (!ini || !ReadWholeFile(*ini, bytes, limits::kMaxStartupSettingsFile)) {
    out.message = "cannot open " + (app_dir / kStartupSettingsFile).string();
    const std::filesystem::path about = ini ? *ini : app_dir / kStartupSettingsFile;
    // The reason is looked up after the failed read, so it can come back empty; the general
    // wording then stands in.
    std::string why = WhyNotReadable(about, limits::kMaxStartupSettingsFile);
    out.problem = EngineError{kErrorReadDataFile, about, why.empty() ? "could not be read" : why};
    return out;
  }
  StartupSettings settings = ReadStartupSettings(bytes);
  if (!settings.ok) {
    out.message = settings.message;
    // The messages name the settings file; the reason goes after its path.
    std::string_view reason = settings.message;
    // "SS01.INI: a line of ..." becomes "a line of ...", and "SS01.INI names no ..." becomes
    // "names no ...".
    if (reason.starts_with(kStartupSettingsFile))
      reason.remove_prefix(std::strlen(kStartupSettingsFile));
    if (reason.starts_with(":")) reason.remove_prefix(1);
    if (reason.starts_with(" ")) reason.remove_prefix(1);
    out.problem = EngineError{kErrorReadDataFile, *ini, std::string(reason)};
    return out;
  }
  // Set before the path is resolved, so the caller has the name even if AppPath refuses it.
  out.name = settings.app_file;
  std::optional<std::filesystem::path> file = AppPath(app_dir, settings.app_file, codec);
  if (!file) {
    out.message = "SS01.INI names " + codec.ToUtf8(settings.app_file) +
                  ", which is not a file of the application directory";
    out.problem = EngineError{kErrorReadDataFile, *ini,
                              out.message.substr(std::strlen(kStartupSettingsFile) + 1)};
    return out;
  }
  out.app_file = *file;
  return out;
}

}  // namespace korset
