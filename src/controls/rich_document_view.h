// SPDX-License-Identifier: MIT
#pragma once

// A rich-text document as the rich edit shows it: the reader's neutral model
// turned into a QTextDocument.

#include <QImage>
#include <QTextDocument>

#include "richtext/rich_document.h"

namespace korset::ui {

/// Replaces what `doc` holds with `rich`. Pictures become resources of
/// `doc`; links keep the look the file gives them and lead nowhere.
void ShowRichDocument(const richtext::RichDocument& rich, QTextDocument& doc);

/// The text of `doc` as the file gave it: without the places where a line
/// may end that ShowRichDocument added inside very long words.
QString ShownText(const QTextDocument& doc);

/// A picture's pixels: PNG and JPEG as Qt reads them, a packed bitmap
/// through the engine's decoder; a null image for a metafile or bad data.
QImage PictureImage(const richtext::Picture& picture);

}  // namespace korset::ui
