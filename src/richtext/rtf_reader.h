// SPDX-License-Identifier: MIT
#pragma once

// Reads a rich-text file into a RichDocument. Bad input is read as far as it
// makes sense and never fails: what could be read is shown.

#include <string_view>

#include "platform/codec.h"
#include "richtext/rich_document.h"

namespace korset::richtext {

/// True when `bytes` start with "{\rtf", after an optional UTF-8 byte order
/// mark and white space.
bool LooksLikeRtf(std::string_view bytes);

/// Reads `bytes` as RTF when they look like it, otherwise as plain text in
/// `plain_text_codec` (the application's code page), a paragraph per line.
RichDocument ReadRichText(std::string_view bytes, const Codec& plain_text_codec);

/// Reads `bytes` as RTF, whatever they start with.
RichDocument ReadRtf(std::string_view bytes);

/// Reads `bytes` as plain text: CR-LF, LF and CR each end a paragraph.
RichDocument ReadPlainText(std::string_view bytes, const Codec& codec);

}  // namespace korset::richtext
