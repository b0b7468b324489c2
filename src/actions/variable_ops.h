// SPDX-License-Identifier: MIT
#pragma once

// Computing with variables: text copies, arithmetic, conversions and the
// comparison behind the conditional jump. These write the records directly;
// they do not refresh the controls that show the variables.

#include <cstdint>
#include <string_view>

#include "state/player.h"

namespace korset {

enum class Arithmetic { Add, Subtract, Multiply, Divide, Assign };

/// Comparison operators of the conditional jump.
inline constexpr std::int32_t kLess = -1;
inline constexpr std::int32_t kEqual = 0;
inline constexpr std::int32_t kGreater = 1;
inline constexpr std::int32_t kNotEqual = 2;

/// Each returns false when it refused.
bool CopyText(Player& p, std::string_view t, std::string_view s);
bool AppendText(Player& p, std::string_view t, std::string_view s);
bool Calculate(Player& p, Arithmetic op, std::string_view t, std::string_view s);
bool NumberToText(Player& p, std::string_view t, std::string_view s);
bool TextToNumber(Player& p, std::string_view t, std::string_view s);
/// True when T compares to S as `op` says.
bool CompareValues(Player& p, std::string_view t, std::string_view s, std::int32_t op);

}  // namespace korset
