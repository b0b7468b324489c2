// SPDX-License-Identifier: MIT
#pragma once

// Databases: a field list file "NAME.REC" naming the variables of a record,
// and a data file "NAME.DBS" of fixed-size records.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/player.h"

namespace korset {

/// The field list of database `name`; nullopt when its file is missing or
/// unreadable. An empty list means a database without fields.
std::optional<std::vector<std::string>> ReadFieldList(const Player& p, std::string_view name);

/// The data file of database `name`, or nullopt when the name names none.
std::optional<std::filesystem::path> DataFilePath(const Player& p, std::string_view name);

/// Every variable named in a database's field list gets that database's
/// name in its `database` field; databases later in the list win.
void BindDatabaseFields(Player& p);

}  // namespace korset
