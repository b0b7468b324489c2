// SPDX-License-Identifier: MIT
#pragma once

// The print of a rich edit: its document laid out on the printer in the
// rich-text format rectangle, page after page.

#include <QTextDocument>
#include <memory>

class QPrinter;

namespace korset::ui {

/// A copy of `doc` for printing, independent of the control that shows it
/// (which may close while the pages are made).
std::unique_ptr<QTextDocument> PrintCopyOf(const QTextDocument& doc);

/// Lays `doc` out on `printer` in the format rectangle and draws it page by
/// page, each page going on where the one before stopped, letting the
/// application run between pages. `doc` is laid out anew for the printer.
/// False when the printer could not be painted on.
bool PrintRichPages(QPrinter& printer, QTextDocument& doc);

}  // namespace korset::ui
