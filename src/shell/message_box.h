// SPDX-License-Identifier: MIT
#pragma once

// The player's message boxes: the application's messages, its error boxes
// and the player's own questions look alike.

#include <QMessageBox>
#include <QString>
#include <memory>

#include "platform/host.h"

class QWidget;

namespace korset::ui {

/// A box showing `text` (plain text, never markup) under `caption` with an
/// OK button, made ready by PrepareMessageBox.
std::unique_ptr<QMessageBox> MakeMessageBox(MessageIcon icon, const QString& caption,
                                            const QString& text, QWidget* parent);

/// Gives `box` the current style's own picture for `icon` (not the
/// desktop's icon theme's), and makes it wide enough for its caption to fit
/// its title bar. Call once its text and buttons are set.
void PrepareMessageBox(QMessageBox& box, QMessageBox::Icon icon);

/// The width a box needs so that the title bar shows `caption` whole: the
/// caption in the title font, the window icon and the title-bar buttons.
int CaptionWidth(const QMessageBox& box, const QString& caption);

}  // namespace korset::ui
