// SPDX-License-Identifier: MIT
#pragma once

// The record operations of actions 167 to 183. T names the database; each
// returns false when it did nothing, which the dispatcher ignores.

#include <cstdint>
#include <string_view>

#include "appfile/reserved_names.h"
#include "state/player.h"

namespace korset {

/// The largest record size a database may have; one with larger records is
/// treated as absent. A record is the values of the variables one form shows,
/// each of which passes through the 2048-byte scratch text: hundreds of full
/// text fields fit in 1 MiB, and memory still holds many such records, while
/// a file's size of 2 GiB would be allocated, and copied, for every record.
inline constexpr std::int32_t kMaxRecordSize = std::int32_t{1} << 20;

bool DbOpen(Player& p, std::string_view t);
bool DbClose(Player& p, std::string_view t);
bool DbAdd(Player& p, std::string_view t, std::string_view list);
bool DbDelete(Player& p, std::string_view t, std::string_view position_var);
bool DbUpdate(Player& p, std::string_view t, std::string_view list);
bool DbGoTo(Player& p, std::string_view t, std::string_view position_var);
bool DbPosition(Player& p, std::string_view t, std::string_view position_var);
bool DbFirst(Player& p, std::string_view t);
bool DbLast(Player& p, std::string_view t);
bool DbShow(Player& p, std::string_view t);
bool DbNext(Player& p, std::string_view t);
bool DbPrevious(Player& p, std::string_view t);
bool DbCount(Player& p, std::string_view t, std::string_view count_var);
bool DbDeleteAll(Player& p, std::string_view t);
bool DbFillList(Player& p, std::string_view t, std::string_view list, std::string_view field,
                std::int32_t all_fields);
bool DbFind(Player& p, std::string_view t, std::string_view value_name, std::string_view field);
bool DbTotal(Player& p, std::string_view t, std::string_view total_var);

/// Every text, integer and number variable bound to database `name` is
/// emptied or zeroed.
void ClearDatabaseVariables(Player& p, std::string_view name);

}  // namespace korset
