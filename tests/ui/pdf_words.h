// SPDX-License-Identifier: MIT
#pragma once

// A PDF read back as a reader sees it: the document's title and pages, and
// every word of each page with its box in points (pdfinfo and pdftotext).

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <vector>

namespace korset::ui::testing {

struct PdfWord {
  double x_min, y_min, x_max, y_max;
  QString text;
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
  /// The words of the page joined line by line (words of one baseline on
  /// one line, in order across).
  QStringList Lines() const;
};

struct PdfDocument {
  QString title;
  std::vector<PdfPage> pages;
};

/// The document at `path`; nullopt when the tools cannot read it.
std::optional<PdfDocument> ReadPdf(const std::filesystem::path& path);

}  // namespace korset::ui::testing
