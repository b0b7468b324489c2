// SPDX-License-Identifier: MIT
#pragma once

// The reference of the YAML format, in Markdown, made from the field
// tables, the action kind table and their notes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korset::tool {

/// Everything: every section, record, field, control kind, action kind and
/// default (docs/format.md).
std::string FormatReference();

/// One topic: "" (an overview), "control", "action", "defaults", a section
/// key ("dialogs", "header"), a control kind or an action kind (by name or
/// number). Nothing for an unknown topic.
std::optional<std::string> ExplainTopic(std::string_view topic);

/// Every topic name ExplainTopic knows, for "did you mean" hints.
std::vector<std::string> ExplainTopics();

}  // namespace korset::tool
