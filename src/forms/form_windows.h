// SPDX-License-Identifier: MIT
#pragma once

// The windows a form owns open with it, are laid out when what holds the
// form is resized, and close with it. The main window's form and a
// dialog's form call these once their controls exist.

#include <QWidget>

#include "actions/window_layout.h"

namespace korset::ui {

class Form;
class FormContext;
class FormWindow;

/// The open window of `rec`, or null.
FormWindow* OpenWindowOf(FormContext& context, const WindowRec& rec);

/// Opens the windows `form` owns, in list order (an open one only gets the
/// focus), then the windows nested in each opened one; windows owned by a
/// nested window do not open, so windows that own each other end. Docked windows go into
/// `docking_area`, the client area of what holds the form (for the main
/// window the area its frame takes); the others onto the form itself, so
/// that they scroll with it.
void OpenFormWindows(Form& form, QWidget& docking_area);

/// Places the windows `form` owns in the client rectangle of
/// `docking_area`. The caller keeps `bands` between calls; `inset` insets
/// windows of -1 width and height.
void LayoutFormWindows(Form& form, QWidget& docking_area, DockBands& bands, bool inset);

/// Where the frame of a form goes in `client`, what holds it: the space
/// between the docked bands.
QRect BetweenBands(const QRect& client, const DockBands& bands);

/// Places every open nested window in its parent, on any form.
void LayoutNestedWindows(FormContext& context);

/// The windows `form` owns, and the windows nested in them, close with it:
/// their controls lose their windows now, the widgets go once the event
/// that closed them is over.
void CloseFormWindowsLater(Form& form);

/// As CloseFormWindowsLater, but the windows are destroyed now.
void DestroyFormWindows(Form& form);

}  // namespace korset::ui
