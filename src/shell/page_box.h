// SPDX-License-Identifier: MIT
#pragma once

// The desktop's boxes for a page: its alert(), confirm() and prompt() as
// the player's message and text boxes, its file chooser as the player's
// file dialog.

#include "browser/browser_view.h"

namespace korset::ui {

/// Shows `box` for the page of `browser`, owned by the window that holds
/// the browser, and waits for the user while the event loop runs. The box
/// is cancelled when the browser goes, and lets its window go too.
PageBoxAnswer ShowPageBoxOnDesktop(QWidget& browser, const PageBox& box);

}  // namespace korset::ui
