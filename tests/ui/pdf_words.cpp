// SPDX-License-Identifier: MIT
#include "ui/pdf_words.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <map>

namespace korset::ui::testing {
namespace {

// Reads a PDF by running two command-line tools and parsing what they print into pages of boxed
// words, which Lines later groups into rows of text. Run gives a result only when the tool ends
// normally with exit code 0 within 30 seconds, so one failing tool makes ReadPdf return nullopt.
std::optional<QString> Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QStringList PdfPage::Lines() const {
  // Rounding gathers words whose y_max differs by a hair: 99.96 and 100.04 both give key 1000,
  // while 100.06 gives 1001 and starts another row. The map's order then yields the rows by rising
  // y_max.
  std::map<long, std::vector<const PdfWord*>> rows;  // by baseline, to a tenth of a point
  for (const PdfWord& w : words) rows[std::lround(w.y_max * 10)].push_back(&w);
  QStringList lines;
  for (auto& [y, row] : rows) {
    std::sort(row.begin(), row.end(),
              [](const PdfWord* a, const PdfWord* b) { return a->x_min < b->x_min; });
    QStringList texts;
    for (const PdfWord* w : row) texts << w->text;
    lines << texts.join(' ');
  }
  return lines;
}

std::optional<PdfDocument> ReadPdf(const std::filesystem::path& path) {
  const QString file = QString::fromStdString(path.string());
  std::optional<QString> info = Run("pdfinfo", {file});
  std::optional<QString> bbox = Run("pdftotext", {"-bbox", file, "-"});
  if (!info || !bbox) return std::nullopt;
  PdfDocument doc;
  QRegularExpressionMatch title =
      QRegularExpression("^Title:\\s*(.*)$", QRegularExpression::MultilineOption).match(*info);
  if (title.hasMatch()) doc.title = title.captured(1).trimmed();
  static const QRegularExpression page_re(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression word_re(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
  // Words carry no page number, so each belongs to the page element seen last; a word before the
  // first page is dropped.
  for (const QString& line : bbox->split('\n')) {
    if (QRegularExpressionMatch m = page_re.match(line); m.hasMatch()) {
      doc.pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
    } else if (QRegularExpressionMatch w = word_re.match(line);
               w.hasMatch() && !doc.pages.empty()) {
      // The captured text is still escaped, so it is read as HTML: "&amp;" becomes "&".
      doc.pages.back().words.push_back(
          {w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
           w.captured(4).toDouble(), QTextDocumentFragment::fromHtml(w.captured(5)).toPlainText()});
    }
  }
  return doc;
}

}  // namespace korset::ui::testing
