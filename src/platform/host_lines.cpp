// SPDX-License-Identifier: MIT
#include "platform/host_lines.h"

namespace korset {

std::string QuoteText(std::string_view utf8) {
  std::string q = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\')
      q += std::string("\\") + c;
    else if (c == '\n')
      q += "\\n";
    else if (c == '\t')
      q += "\\t";
    else if (c == '\r')
      q += "\\r";
    else
      q += c;
  }
  return q + '"';
}

std::string MessageBoxLine(MessageIcon icon, std::string_view caption, std::string_view text) {
  return std::string("message box ") + MessageIconName(icon) + " " + QuoteText(caption) + " " +
         QuoteText(text);
}

}  // namespace korset
