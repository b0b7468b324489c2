// SPDX-License-Identifier: MIT
// A 10 MB rich-text document read and turned into the rich edit's
// QTextDocument, against QTextDocument::setHtml of the same document written
// as HTML. The goal: the player takes at most 1.5 times as long as Qt.

#include <benchmark/benchmark.h>

#include <QString>
#include <QTextDocument>
#include <string>

#include "controls/rich_document_view.h"
#include "hostile_rtf_bench.h"
#include "richtext/rtf_reader.h"

namespace korset::bench {
namespace {

struct SameDocument {
  std::string rtf;
  QString html;
};

// Formatted runs, escapes, a link and a table row now and then, written
// twice: as RTF and as the HTML that shows the same.
SameDocument Generated(std::size_t size) {
  SameDocument d;
  d.rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}"
      "{\\f1\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\n";
  std::string html = "<html><body>";
  d.rtf.reserve(size + 4096);
  for (int i = 0; d.rtf.size() < size; ++i) {
    d.rtf +=
        "\\pard\\plain\\ql\\sa160\\fs22 The quick brown fox jumps over the lazy dog, caf\\'e9 "
        "cr\\'e8me and {\\b\\i\\cf2 bold words} in a sentence long enough to look like prose "
        "written by somebody.{\\f1  In another face.}\\par\n";
    html +=
        "<p style=\"margin-bottom:10.67px; font-size:11pt; font-family:'Times New Roman'\">The "
        "quick brown fox jumps over the lazy dog, caf\xc3\xa9 cr\xc3\xa8me and <b><i><span "
        "style=\"color:#0000ff\">bold words</span></i></b> in a sentence long enough to look "
        "like prose written by somebody.<span style=\"font-family:Arial\"> In another "
        "face.</span></p>\n";
    if (i % 16 == 0) {
      d.rtf +=
          "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt{\\ul\\cf2 "
          "link}}}\\par\n";
      html +=
          "<p><a href=\"https://example.org/\"><span style=\"text-decoration:underline; "
          "color:#0000ff\">link</span></a></p>\n";
    }
    if (i % 32 == 0) {
      d.rtf += "\\trowd\\cellx3000\\cellx6000\\pard\\intbl one\\cell two\\cell\\row\n";
      html += "<table border=\"1\" cellspacing=\"0\"><tr><td>one</td><td>two</td></tr></table>\n";
    }
  }
  d.rtf += "}";
  html += "</body></html>";
  d.html = QString::fromStdString(html);
  return d;
}

void BM_RichEditDocument10MB(benchmark::State& state) {
  const SameDocument d = Generated(10u << 20);
  for (auto _ : state) {
    QTextDocument doc;
    ui::ShowRichDocument(richtext::ReadRtf(d.rtf), doc);
    benchmark::DoNotOptimize(doc.blockCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.rtf.size()));
}
BENCHMARK(BM_RichEditDocument10MB)->Unit(benchmark::kMillisecond);

void BM_QtSetHtml10MB(benchmark::State& state) {
  const SameDocument d = Generated(10u << 20);
  for (auto _ : state) {
    QTextDocument doc;
    doc.setHtml(d.html);
    benchmark::DoNotOptimize(doc.blockCount());
  }
}
BENCHMARK(BM_QtSetHtml10MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset::bench

namespace korset::bench {
namespace {

// Read, built into the rich edit's document and laid out a rich edit's width.
const bool kHostileRegistered =
    RegisterHostileRtf("BM_RichEditHostile", [](const std::string& bytes) {
      QTextDocument doc;
      ui::ShowRichDocument(richtext::ReadRichText(bytes, Codec()), doc);
      doc.setTextWidth(400);
      benchmark::DoNotOptimize(doc.size());
    });

}  // namespace
}  // namespace korset::bench
