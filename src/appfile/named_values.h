// SPDX-License-Identifier: MIT
#pragma once

// Variables reached by name, read and written as text through the scratch
// text, and message boxes shown by name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "appfile/value_scope.h"

namespace korset {

/// The scratch text := the value of the first variable named `name` (string,
/// text, integer, then number), else empty. A read that finds nothing leaves
/// the value kind, hint text and last integer as they were.
void GetValue(ValueScope& values, std::string_view name);

/// The text GetValue would give for `name`, for display: it reads no state
/// and changes none (not the scratch text, the hint text, the value kind or
/// the last integer), so painting never changes what the application sees.
std::string DisplayText(const ValueScope& values, std::string_view name);

/// Whether a variable of any kind is named `name`, exactly.
bool IsVariableName(const ValueScope& values, std::string_view name);

/// Stores the scratch text into the first settable variable named `name`
/// (text, integer, then number); string variables cannot be written.
void SetValue(ValueScope& values, std::string_view name);

/// Each reader: true and the variable's text in `out`, the scratch text and
/// the hint text, with the value kind set; false when its list has no such
/// name. `out` may be the scratch text itself.
bool ReadStringVar(ValueScope& values, std::string_view name, std::string& out);
bool ReadTextVar(ValueScope& values, std::string_view name, std::string& out);
bool ReadIntVar(ValueScope& values, std::string_view name, std::string& out);
bool ReadNumberVar(ValueScope& values, std::string_view name, std::string& out);

/// Each writer: true when its list has the name and the scratch text was
/// stored into it.
bool WriteTextVar(ValueScope& values, std::string_view name);
bool WriteIntVar(ValueScope& values, std::string_view name);
bool WriteNumberVar(ValueScope& values, std::string_view name);

/// The integer variable named `name` := the last integer; false without one.
bool StoreLastInteger(ValueScope& values, std::string_view name);

/// The text of an integer or number variable as GetValue shows it.
std::string IntVarText(const IntVarRec& v);
std::string NumberVarText(const NumberVarRec& v);

/// The text of the first string variable named `name`, or null.
const std::string* TooltipTextByName(const ValueScope& values, std::string_view name);
/// The same, but an empty name gives null.
const std::string* AllowedCharsByName(const ValueScope& values, std::string_view name);

/// The names of the text variables with the hint (time) flag, in list
/// order: what a refresh of many labels looks up once.
std::vector<std::string_view> HintVarNames(const Application& app);
std::vector<std::string_view> TimeVarNames(const Application& app);

/// The controls whose `content` is one of `names`, each once, in file order:
/// what a refresh of the labels showing those variables touches.
std::vector<ControlRec*> ControlsShowing(ValueScope& values,
                                         const std::vector<std::string_view>& names);

/// True when any text variable of that name has the flag set.
bool TextVarIsHint(const ValueScope& values, std::string_view name);
bool TextVarIsTime(const ValueScope& values, std::string_view name);
bool IsDateField(const ValueScope& values, std::string_view name);

/// Every control showing `name` gets `text` and is repainted.
void RefreshBoundControls(ValueScope& values, std::string_view name, std::string_view text);

}  // namespace korset
