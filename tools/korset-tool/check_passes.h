// SPDX-License-Identifier: MIT
#pragma once

// The passes of the lint. Each adds its findings to the context; the order
// of the findings is settled afterwards.

#include "check_context.h"

namespace korset::tool {

/// Names given twice within one kind, and variables whose name collides
/// with a reserved one or with a variable of another kind.
void CheckNames(CheckContext& cx);

/// Names that the header, menu items, message boxes, dialogs, windows and
/// controls refer to.
void CheckRecordReferences(CheckContext& cx);

/// Action kinds and the names and files each action's fields refer to.
void CheckActions(CheckContext& cx);

/// Bitmaps, sounds, list files, rich text and animation lists of the
/// header, the forms and the controls.
void CheckAssetFiles(CheckContext& cx);

/// Field lists, data files and record sizes of the databases.
void CheckDatabases(CheckContext& cx);

}  // namespace korset::tool
