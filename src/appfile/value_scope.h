// SPDX-License-Identifier: MIT
#pragma once

// The loaded application together with the values every read and write of
// a variable passes through. The Player is one; the named values need
// nothing more of it.

#include <cstdint>
#include <string>
#include <string_view>

#include "appfile/application.h"
#include "appfile/name_index.h"

namespace korset {

/// Longest text the shared buffers hold (2048 bytes with the terminator).
inline constexpr std::size_t kMaxValueText = 2047;

/// Kinds of the last variable read.
enum class ValueKind : std::int32_t { None = 0, String = 1, Text = 2, Integer = 3, Number = 4 };

/// The values every read and write passes through.
struct ValueState {
  std::string scratch;  ///< the scratch text
  std::string hint;     ///< the hint text
  ValueKind kind = ValueKind::None;
  std::int32_t last_integer = 0;
};

class ValueScope {
 public:
  explicit ValueScope(Application app) : app_(std::move(app)) {}
  ValueScope(const ValueScope&) = delete;
  ValueScope& operator=(const ValueScope&) = delete;

  Application& app() { return app_; }
  const Application& app() const { return app_; }
  /// Finds variables by name as the walk in file order would; a cache, so
  /// reachable from a const scope.
  NameIndex& names() const { return names_; }
  ValueState& values() { return values_; }
  const ValueState& values() const { return values_; }

  /// Sets the scratch text, cut to what the buffer holds.
  void SetScratch(std::string_view text) { values_.scratch.assign(text.substr(0, kMaxValueText)); }

 protected:
  ~ValueScope() = default;

 private:
  Application app_;
  ValueState values_;
  mutable NameIndex names_;
};

}  // namespace korset
