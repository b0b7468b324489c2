// SPDX-License-Identifier: MIT
// Prints of edits, list boxes and rich edits on real widgets, to real PDF
// files, read back as a reader sees them.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <csignal>
#include <fstream>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "platform/control_window.h"
#include "platform/safe_file.h"
#include "printing/printer_dialog.h"
#include "printing/printer_job.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/pdf_words.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeTextVar;
using korset::testing::TempDir;
using testing::PdfDocument;
using testing::ReadPdf;
using testing::RunningPlayer;

constexpr double kPointsPerPixel = 72.0 / kPdfResolution;

ControlRec Control(std::string name, ControlKind kind, int y) {
  return korset::testing::MakePlacedControl(std::move(name), kind, "MAIN_WINDOW", 10, y, 200, 60);
}

// A multi-line edit ED showing T, a list box L and a rich edit R showing
// doc.rtf, all printed in a monospaced font scaled 6 times; actions pe, pl,
// pr print them.
Application PrintApp() {
  Application app;
  app.header.width = 500;
  app.header.height = 400;
  FontRec mono;
  mono.name = "MONO";
  mono.logfont.height = -13;
  mono.logfont.face_name = "Courier New";
  app.fonts = {mono};
  app.text_vars = {MakeTextVar("T", 4000)};
  ControlRec edit = Control("ED", ControlKind::Edit, 10);
  edit.option1 = 1;
  edit.content = "T";
  edit.font_name = "MONO";
  edit.image1 = 6;
  ControlRec list = Control("L", ControlKind::ListBox, 80);
  list.font_name = "MONO";
  list.colour4.green = 6;
  ControlRec rich = Control("R", ControlKind::RichEdit, 150);
  rich.content = "doc.rtf";
  app.controls = {edit, list, rich};
  app.actions = {MakeAction("pe", 136, "ED"), MakeAction("pl", 106, "L"),
                 MakeAction("pr", 90, "R")};
  return app;
}

class Printing : public ::testing::Test {
 protected:
  void Start(const std::string& rtf = "{\\rtf1 empty}") {
    dir_.Write("doc.rtf", rtf);
    p_ = std::make_unique<RunningPlayer>(PrintApp(), dir_.path());
  }
  void SetItems(const std::vector<std::string>& items) {
    ControlRec* c = FindByName(p_->app().controls, "L");
    c->window->ClearItems();
    c->window->InsertItems(-1, ItemLines(items));
  }
  void SetEditText(const std::string& text) {
    FindByName(p_->app().controls, "ED")->window->SetText(text);
  }
  // Runs `action` with the printer dialog answered by printing to `name`.
  PdfDocument PrintTo(const char* action, const std::string& name) {
    p_->host().AnswerDialog({ScriptAnswer::Kind::Print, Pdf(name).toStdString()});
    RunActions(p_->player(), action);
    RunningPlayer::Settle();
    std::optional<PdfDocument> doc = ReadPdf(out_.path() / name);
    EXPECT_TRUE(doc) << "no readable " << name << "; log: " << p_->log().join('\n').toStdString();
    return doc.value_or(PdfDocument{});
  }
  QString Pdf(const std::string& name) const {
    return QString::fromStdString((out_.path() / name).string());
  }
  // The printable area of the PDFs, in points from the page's corner.
  static QRectF PrintableArea() {
    return PrinterJob::ToPdf("unused.pdf", "x")
        ->printer()
        .pageLayout()
        .paintRect(QPageLayout::Point);
  }
  std::size_t FilesIn(const std::filesystem::path& dir) const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
  }

  TempDir dir_{"print-app"};
  TempDir out_{"print-out"};
  std::unique_ptr<RunningPlayer> p_;
};

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) items.push_back("item " + std::to_string(1000 + i));
  return items;
}

TEST_F(Printing, AListOfOneItemGivesOnePageWithThatItem) {
  Start();
  SetItems({"the only item"});
  PdfDocument doc = PrintTo("pl", "one.pdf");
  EXPECT_EQ(doc.title, "ListBox-Text");
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(doc.pages[0].Lines(), QStringList{"the only item"});
  EXPECT_TRUE(
      p_->log().contains(QString("printer dialog \"ListBox-Text\" -> \"%1\"").arg(Pdf("one.pdf"))))
      << p_->log().join('\n').toStdString();
}

TEST_F(Printing, AnEditsTabsPutItsWordsAtColumnsFifteenAndThirty) {
  Start();
  SetEditText("x\ty\tz\r\nnext");
  PdfDocument doc = PrintTo("pe", "tabs.pdf");
  EXPECT_EQ(doc.title, "Edit-Text");
  ASSERT_EQ(doc.pages.size(), 1u);
  const auto& words = doc.pages[0].words;
  ASSERT_GE(words.size(), 4u);
  auto find = [&](const char* text) {
    for (const auto& w : words)
      if (w.text == text) return w;
    ADD_FAILURE() << "no word " << text;
    return testing::PdfWord{};
  };
  const auto x = find("x"), y = find("y"), z = find("z");
  const double column = x.x_max - x.x_min;  // one character of the monospaced font
  ASSERT_GT(column, 0);
  EXPECT_NEAR((y.x_min - x.x_min) / column, 15, 0.05);
  EXPECT_NEAR((z.x_min - x.x_min) / column, 30, 0.05);
}

TEST_F(Printing, MarginsAreAQuarterInchOfPrinterPixels) {
  Start();
  SetItems({"corner"});
  PdfDocument doc = PrintTo("pl", "margins.pdf");
  ASSERT_EQ(doc.pages.size(), 1u);
  ASSERT_EQ(doc.pages[0].words.size(), 1u);
  const QRectF area = PrintableArea();
  const auto& w = doc.pages[0].words[0];
  // 150 pixels at 600 per inch, from the printable area's corner.
  EXPECT_NEAR((w.x_min - area.left()) / kPointsPerPixel, 150, 1);
  EXPECT_NEAR((w.y_min - area.top()) / kPointsPerPixel, 150, 6);
}

TEST_F(Printing, NoLineFallsBelowThePrintableAreaAndNoEmptyPageFollows) {
  Start();
  SetItems(Numbered(300));
  PdfDocument doc = PrintTo("pl", "long.pdf");
  ASSERT_GE(doc.pages.size(), 2u);
  const QRectF area = PrintableArea();
  QStringList all;
  for (const auto& page : doc.pages) {
    ASSERT_FALSE(page.words.empty()) << "an empty page";
    for (const auto& w : page.words)
      EXPECT_LE(w.y_max, area.bottom() + 0.01) << w.text.toStdString();
    all << page.Lines();
  }
  QStringList expected;
  for (const std::string& item : Numbered(300)) expected << QString::fromStdString(item);
  // In order, none lost, none twice.
  EXPECT_EQ(all.join('\n').toStdString(), expected.join('\n').toStdString());

  // Exactly two pages' worth of lines: two pages, no third empty one.
  const int per_page = static_cast<int>(doc.pages[0].words.size() / 2);
  SetItems(Numbered(2 * per_page));
  PdfDocument full = PrintTo("pl", "full.pdf");
  EXPECT_EQ(full.pages.size(), 2u);
}

TEST_F(Printing, ThePrintScaleSizesTheFontAndTheLineHeightFollowsIt) {
  Start();
  SetItems({"first", "second"});
  PdfDocument six = PrintTo("pl", "six.pdf");
  FindByName(p_->app().controls, "L")->colour4.green = 12;
  PdfDocument twelve = PrintTo("pl", "twelve.pdf");
  ASSERT_EQ(six.pages.size(), 1u);
  ASSERT_EQ(twelve.pages.size(), 1u);
  ASSERT_EQ(six.pages[0].words.size(), 2u);
  ASSERT_EQ(twelve.pages[0].words.size(), 2u);
  auto spacing = [](const PdfDocument& d) {
    return d.pages[0].words[1].y_min - d.pages[0].words[0].y_min;
  };
  auto width = [](const PdfDocument& d) {
    return d.pages[0].words[0].x_max - d.pages[0].words[0].x_min;
  };
  EXPECT_NEAR(width(twelve) / width(six), 2.0, 0.05);
  EXPECT_NEAR(spacing(twelve) / spacing(six), 2.0, 0.1);
  // 13 pixels times 6 at 600 per inch: a character cell of some 9 points.
  EXPECT_NEAR(spacing(six), 13 * 6 * kPointsPerPixel, 2.5);
}

TEST_F(Printing, ARichTextOfThreePagesGoesOnWhereEachPageStopped) {
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 1; i <= 140; ++i) rtf += "{\\fs24 Paragraph " + std::to_string(1000 + i) + "}\\par ";
  Start(rtf + "}");
  PdfDocument doc = PrintTo("pr", "rich.pdf");
  EXPECT_EQ(doc.title, "(RTF Document)");
  ASSERT_EQ(doc.pages.size(), 3u);
  QStringList all;
  for (const auto& page : doc.pages) {
    ASSERT_FALSE(page.words.empty());
    all << page.Lines();
  }
  QStringList expected;
  for (int i = 1; i <= 140; ++i) expected << "Paragraph " + QString::number(1000 + i);
  // Each page starts right after the last line of the one before.
  EXPECT_EQ(all.join('\n').toStdString(), expected.join('\n').toStdString());
  // The format rectangle's left edge: 700 twips inside the printable area.
  const QRectF area = PrintableArea();
  EXPECT_NEAR(doc.pages[1].words[0].x_min - area.left(), 700 / 20.0, 0.5);
}

// One paragraph of many lines goes on across pages as well: every word once,
// in order, and each line within its page's format rectangle.
TEST_F(Printing, ALongParagraphIsSplitBetweenItsLines) {
  std::string rtf = "{\\rtf1\\ansi\\fs28 ";
  QStringList expected;
  for (int i = 0; i < 2500; ++i) {
    rtf += "w" + std::to_string(10000 + i) + " ";
    expected << "w" + QString::number(10000 + i);
  }
  Start(rtf + "}");
  PdfDocument doc = PrintTo("pr", "paragraph.pdf");
  ASSERT_GE(doc.pages.size(), 2u);
  const QRectF area = PrintableArea();
  QStringList all;
  for (const auto& page : doc.pages) {
    for (const QString& line : page.Lines()) all << line.split(' ');
    for (const auto& w : page.words) EXPECT_LE(w.y_max, area.bottom() - 600 / 20.0 + 0.5);
  }
  EXPECT_EQ(all.join(' ').toStdString(), expected.join(' ').toStdString());
}

// The printed copy of the document keeps its pictures, at the size they
// are shown at.
TEST_F(Printing, ARichTextPrintsItsPictures) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  const struct {
    const char* size;
    const char* ppi;  // 40 pixels over the width shown
  } cases[] = {
      {"\\picwgoal1200\\pichgoal900", "48\\s+48"},  // five sixths of an inch
      {"\\picwgoal1200\\pichgoal900\\picscalex50\\picscaley50", "96\\s+96"},
      {"\\picscalex200\\picscaley200", "48\\s+48"},  // twice 40 pixels at 96 an inch
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Start("{\\rtf1 Before\\par {\\pict\\pngblip\\picw40\\pich30" + std::string(c.size) + " " +
          png.toHex().toStdString() + "}\\par After}");
    const std::string name = "picture" + std::to_string(++n) + ".pdf";
    PdfDocument doc = PrintTo("pr", name);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.pages[0].Lines(), (QStringList{"Before", "After"}));
    QProcess images;
    images.start("pdfimages", {"-list", Pdf(name)});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QStringList rows =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << rows.join('\n').toStdString();  // two heading lines, one image
    EXPECT_TRUE(
        rows[2].contains(QRegularExpression(QString("\\b40\\s+30\\b.*\\b") + c.ppi + "\\b")))
        << rows[2].toStdString();
  }
}

TEST_F(Printing, AnEmptyListSaysNothingToPrintAndAsksForNoPrinter) {
  Start();
  RunActions(p_->player(), "pl");
  EXPECT_EQ(p_->log(),
            QStringList{"message box exclamation \"NO INFORMATION\" \"Nothing to print\""});
}

TEST_F(Printing, APrintWithoutAnAnswerIsCancelledAndLogged) {
  Start();
  SetItems({"a"});
  RunActions(p_->player(), "pl");
  EXPECT_EQ(p_->log(), QStringList{"printer dialog \"ListBox-Text\" -> cancelled"});
  // A cancel answer does the same; a file answer does not fit a printer.
  p_->host().AnswerDialog({ScriptAnswer::Kind::Cancel, {}});
  p_->host().AnswerDialog({ScriptAnswer::Kind::File, Pdf("file.pdf").toStdString()});
  RunActions(p_->player(), "pl");
  RunActions(p_->player(), "pl");
  EXPECT_EQ(p_->log().mid(1),
            (QStringList{"printer dialog \"ListBox-Text\" -> cancelled",
                         "printer dialog \"ListBox-Text\" -> cancelled (the answer names a file, "
                         "not a printer)"}));
  EXPECT_EQ(FilesIn(out_.path()), 0u);
}

TEST_F(Printing, AnUnwritableFolderGivesOneBoxAndNoFile) {
  Start();
  SetItems({"a"});
  p_->host().AnswerDialog({ScriptAnswer::Kind::Print, Pdf("no/such/folder/x.pdf").toStdString()});
  RunActions(p_->player(), "pl");
  ASSERT_EQ(p_->log().size(), 2);
  EXPECT_TRUE(
      p_->log()[1].startsWith("message box exclamation \"ERROR\" \"\\\"ListBox-Text\\\" "
                              "was not printed: cannot create a file in "))
      << p_->log()[1].toStdString();
  EXPECT_EQ(FilesIn(out_.path()), 0u);
}

// A file that cannot grow (as on a full disk) fails the job: one box, the
// old file kept, no half-written one beside it.
TEST_F(Printing, AJobThatCannotBeWrittenCompletelyLeavesNoHalfFile) {
  Start();
  SetItems(Numbered(2000));
  std::ofstream(out_.path() / "kept.pdf") << "the old one";
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  p_->host().AnswerDialog({ScriptAnswer::Kind::Print, Pdf("kept.pdf").toStdString()});
  RunActions(p_->player(), "pl");
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  ASSERT_EQ(p_->log().size(), 2) << p_->log().join('\n').toStdString();
  EXPECT_TRUE(p_->log()[1].contains("was not printed: cannot write")) << p_->log()[1].toStdString();
  EXPECT_EQ(FilesIn(out_.path()), 1u);
  std::ifstream kept(out_.path() / "kept.pdf");
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "the old one");
}

// Timers run while the pages are made, and a click that would print the
// list again meanwhile does nothing: one dialog, one file.
TEST_F(Printing, TheApplicationRunsDuringAPrintWithoutPrintingTwice) {
  Start();
  SetItems(Numbered(1500));
  int ticks_while_printing = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (!FindByName(p_->app().controls, "L")->printing) return;
    ++ticks_while_printing;
    RunActions(p_->player(), "pl");
  });
  timer.start();
  p_->host().AnswerDialog({ScriptAnswer::Kind::Print, Pdf("first.pdf").toStdString()});
  p_->host().AnswerDialog({ScriptAnswer::Kind::Print, Pdf("second.pdf").toStdString()});
  RunActions(p_->player(), "pl");
  timer.stop();
  EXPECT_GT(ticks_while_printing, 0);
  EXPECT_EQ(p_->log().filter("printer dialog").size(), 1);
  EXPECT_TRUE(std::filesystem::exists(out_.path() / "first.pdf"));
  EXPECT_FALSE(std::filesystem::exists(out_.path() / "second.pdf"));
}

// The desktop's printer dialog, centred over the main window, printing to
// a PDF file where no printer is installed.
TEST_F(Printing, TheDialogIsCentredAndItsPdfGoesThroughATemporaryFile) {
  Start();
  QRect dialog_geometry;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog_geometry = dialog->frameGeometry();
    // Where no printer is installed the dialog prints to a file.
    auto* file = dialog->findChild<QLineEdit*>("filename");
    ASSERT_TRUE(file);
    file->setText(Pdf("chosen.pdf"));
    dialog->accept();
  });
  std::unique_ptr<PrinterJob> job = AskForPrinter(&p_->window(), &p_->window(), "Doc");
  ASSERT_TRUE(job);
  EXPECT_LE((dialog_geometry.center() - p_->window().frameGeometry().center()).manhattanLength(),
            2);
  EXPECT_EQ(job->printer().docName(), "Doc");
  EXPECT_EQ(job->pdf_path(), Pdf("chosen.pdf"));
  ASSERT_TRUE(job->Open(nullptr));
  const QString temp = job->printer().outputFileName();
  EXPECT_NE(temp, Pdf("chosen.pdf"));
  EXPECT_TRUE(
      IsTempFileName(std::filesystem::path(temp.toStdString()).filename().string(), "chosen.pdf"));
  ASSERT_TRUE(p_->host().FinishPrint(*job, QPainter(&job->printer()).end()));
  EXPECT_TRUE(std::filesystem::exists(out_.path() / "chosen.pdf"));
  EXPECT_EQ(FilesIn(out_.path()), 1u);

  // Cancelled: no job.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(AskForPrinter(&p_->window(), &p_->window(), "Doc"), nullptr);
}

}  // namespace
}  // namespace korset::ui
