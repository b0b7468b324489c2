// SPDX-License-Identifier: MIT
#pragma once

// What screen readers and UI automation find of a control: a name, the
// caption it shows or its record's name when it shows none, and a role by
// its kind. Controls built on Qt's own keep Qt's interfaces (check marks,
// editable text, list items); the ones the player draws on a plain widget,
// and radio buttons, get theirs here.

#include <QAccessible>
#include <QString>

namespace korset::ui {

class ControlBase;

/// The name screen readers give `control`.
QString AccessibleNameOf(const ControlBase& control);

/// Sets `control`'s accessible name from its caption now: at creation and
/// whenever its text changes.
void UpdateAccessibleName(ControlBase& control);

/// The role of a control the player draws itself, by its kind.
QAccessible::Role AccessibleRoleOf(const ControlBase& control);

/// Puts the interfaces of the drawn controls and radio buttons before Qt's;
/// the first call installs, later ones do nothing.
void InstallControlAccessibility();

}  // namespace korset::ui
