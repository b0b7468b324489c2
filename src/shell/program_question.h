// SPDX-License-Identifier: MIT
#pragma once

// The question put to the user before an application starts a program or
// opens a document: the exact program and arguments, and three answers.

#include <QString>
#include <filesystem>

#include "shell/program_request.h"

class QWidget;

namespace korset::ui {

/// The words of the three buttons, for the dialog and for those who click it.
inline constexpr char kRunOnceButton[] = "Run once";
inline constexpr char kAlwaysButton[] = "Always for this application";
inline constexpr char kNeverButton[] = "Never for this application";

/// The question's text: which application asks, and the program and each
/// argument (or the document) quoted, with control characters made visible.
QString ProgramQuestionText(const std::filesystem::path& app_file, const ProgramRequest& request);

/// Asks in a modal box over `parent`; "Never" is the default button, and
/// the box cannot be closed without an answer.
ProgramAnswer AskToStartProgram(QWidget* parent, const std::filesystem::path& app_file,
                                const ProgramRequest& request);

}  // namespace korset::ui
