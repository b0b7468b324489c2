// SPDX-License-Identifier: MIT
#pragma once

// The questions put to the user before an application starts a program or
// opens a document (the exact program and arguments), or reads or writes a
// file outside its folder; each with three answers.

#include <QString>
#include <filesystem>

#include "platform/host.h"
#include "shell/program_request.h"

class QWidget;

namespace korset::ui {

/// The words of the three buttons, for the dialog and for those who click it.
inline constexpr char kRunOnceButton[] = "Run once";
inline constexpr char kAlwaysButton[] = "Always for this application";
inline constexpr char kNeverButton[] = "Never for this application";
inline constexpr char kAllowOnceButton[] = "Allow once";

/// The question's text: which application asks, and the program and each
/// argument (or the document) quoted, with control characters made visible.
QString ProgramQuestionText(const std::filesystem::path& app_file, const ProgramRequest& request);

/// Asks in a modal box over `parent`; "Never" is the default button, and
/// the box cannot be closed without an answer.
ProgramAnswer AskToStartProgram(QWidget* parent, const std::filesystem::path& app_file,
                                const ProgramRequest& request);

/// The question's text: which application asks, whether to read or to
/// write, and the file, quoted as above.
QString OutsideFileQuestionText(const std::filesystem::path& app_file,
                                const std::filesystem::path& file, FileAccess access);

/// Asks as AskToStartProgram does, with "Allow once" for a single use.
ProgramAnswer AskToUseOutsideFile(QWidget* parent, const std::filesystem::path& app_file,
                                  const std::filesystem::path& file, FileAccess access);

}  // namespace korset::ui
