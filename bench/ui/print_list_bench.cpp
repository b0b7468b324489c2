// SPDX-License-Identifier: MIT
// A list box of 20,000 lines printed to a PDF file by its print action,
// against QTextDocument::print of the same lines in the same font to a PDF
// at the same resolution. The goal: the player takes at most 1.5 times as
// long as Qt.

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTextDocument>
#include <string>
#include <vector>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "platform/control_window.h"
#include "printing/printer_job.h"
#include "printing/text_printer.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/bench_player.h"

namespace korset::bench {
namespace {

constexpr int kLines = 20000;

std::vector<std::string> Lines() {
  std::vector<std::string> lines;
  lines.reserve(kLines);
  for (int i = 0; i < kLines; ++i)
    lines.push_back("Order " + std::to_string(100000 + i) + "\tcaffe latte, large, oat milk");
  return lines;
}

Application ListApp() {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  ControlRec list;
  list.name = "L";
  list.form_name = "MAIN_WINDOW";
  list.kind = static_cast<std::int32_t>(ControlKind::ListBox);
  list.visible = 1;
  list.width = 300;
  list.height = 200;
  app.controls = {list};
  app.actions = {testing::MakeAction("print", 106, "L")};
  return app;
}

void BM_KorsetListToPdf(benchmark::State& state) {
  testing::TempDir dir("print-bench");
  BenchPlayer p(ListApp(), dir.path());
  p.OpenWindow();
  FindByName(p.player().app().controls, "L")->window->InsertItems(-1, ItemLines(Lines()));
  const std::string pdf = (dir.path() / "list.pdf").string();
  for (auto _ : state) {
    p.host().AnswerDialog({ScriptAnswer::Kind::Print, pdf});
    RunActions(p.player(), "print");
  }
}
BENCHMARK(BM_KorsetListToPdf)->Unit(benchmark::kMillisecond);

void BM_QtTextDocumentPrint(benchmark::State& state) {
  testing::TempDir dir("print-bench");
  QString text;
  for (const std::string& line : Lines()) text += QString::fromStdString(line) + '\n';
  const QString pdf = QString::fromStdString((dir.path() / "qt.pdf").string());
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(ui::kPdfResolution);
    printer.setOutputFileName(pdf);
    QTextDocument doc;
    doc.setDefaultFont(ui::PrintFontOf(std::nullopt, Codec{}));
    doc.setPlainText(text);
    doc.print(&printer);
  }
}
BENCHMARK(BM_QtTextDocumentPrint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset::bench
