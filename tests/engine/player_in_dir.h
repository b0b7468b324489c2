// SPDX-License-Identifier: MIT
#pragma once

// A Player over an application whose directory is a fresh temporary one, for
// the tests of operations that read and write the application's files. The
// test fills `app` and writes the files that must exist when the player
// starts (field lists are bound then), calls Start, and attaches in-memory
// windows to the controls it needs.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/byte_io.h"
#include "platform/memory_control_window.h"
#include "state/player.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace korset::testing {

class PlayerInDir {
 public:
  explicit PlayerInDir(std::string_view tag = "player") : dir(tag) {}

  Application app;  ///< filled by the test until Start
  TempDir dir;
  RecordingHost host;

  Player& Start() {
    player_.emplace(std::move(app), dir.path(), host);
    return *player_;
  }
  Player& player() { return *player_; }

  /// A file of the application directory.
  std::filesystem::path File(std::string_view name) const { return dir.path() / name; }
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
    return dir.Write(name, bytes);
  }
  /// The bytes of a file, or nullopt when it cannot be read.
  std::optional<std::string> Read(std::string_view name) const { return ReadFile(File(name)); }
  static std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  /// Gives the first control named `name` an in-memory window.
  MemoryControlWindow& Attach(std::string_view name) {
    ControlRec* c = Find(player_->app().controls, name);
    MemoryControlWindow& w = windows_.emplace_back();
    c->window = &w;
    return w;
  }

  // The first record of each name, once started.
  TextVarRec& Text(std::string_view name) { return *Find(player_->app().text_vars, name); }
  IntVarRec& Int(std::string_view name) { return *Find(player_->app().int_vars, name); }
  NumberVarRec& Number(std::string_view name) { return *Find(player_->app().number_vars, name); }
  DbLinkRec& Db(std::string_view name) { return *Find(player_->app().databases, name); }

 private:
  // A missing record is a fault of the test: the exception fails it.
  template <class R>
  static R* Find(std::vector<R>& list, std::string_view name) {
    R* r = FindByName(list, name);
    if (!r) throw std::out_of_range("no record named " + std::string(name));
    return r;
  }

  std::optional<Player> player_;
  std::deque<MemoryControlWindow> windows_;
};

/// Record bytes as the data files hold them.
inline std::string I32Bytes(std::int32_t v) {
  unsigned char b[4];
  WriteI32(b, v);
  return std::string(reinterpret_cast<const char*>(b), 4);
}
inline std::string F64Bytes(double v) {
  unsigned char b[8];
  WriteF64(b, v);
  return std::string(reinterpret_cast<const char*>(b), 8);
}
/// A text field: the text, zero-padded to the field's width.
inline std::string TextBytes(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, '\0');
  return out;
}

inline DbLinkRec MakeDatabase(std::string name, std::int32_t record_size) {
  DbLinkRec db;
  db.name = std::move(name);
  db.record_size = record_size;
  return db;
}

}  // namespace korset::testing
