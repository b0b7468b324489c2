// SPDX-License-Identifier: MIT
#pragma once

// A record is the concatenation of its fields' variables: a text variable
// takes its capacity, an integer 4 bytes, a number 8 bytes. A name that no
// text, integer or number variable bears takes no room.

#include <cstddef>
#include <string>
#include <string_view>

#include "actions/player.h"

namespace korset {

/// The room field `name` takes in a record.
std::size_t FieldWidth(const Application& app, std::string_view name);

/// Writes the field's variable into `record` at `pos`; returns the new
/// position. Nothing is written at or beyond the record's end.
std::size_t EncodeField(const Application& app, std::string_view name, std::string& record,
                        std::size_t pos);

/// Loads the field's variable from `record` at `pos` and appends its column
/// to the display line; returns the new position. Bytes beyond the record's
/// end read as zero. The variables are written directly, without refreshing
/// the controls that show them.
std::size_t DecodeField(Player& p, std::string_view name, std::string_view record, std::size_t pos);

/// Removes blanks from the end of a text.
void TrimTrailingBlanks(std::string& text);

}  // namespace korset
