// SPDX-License-Identifier: MIT
// Browser controls with the browser module, and without it.

#include "controls/web_browser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "actions/dispatcher.h"
#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "forms/form.h"
#include "shell/qt_host.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeDialog;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::TempDir;
using testing::RunningPlayer;

// The tests but the last build an application with one browser control, run it in a RunningPlayer
// given the directories to search for the module, and check the host widget, its control record
// and what the page did. The page's title travels into the text variable "title", and the tests
// that load a page for its content or its scripts poll that variable with qWaitFor as the sign
// that it has got far enough. A wait ends as soon as its condition holds, so this limit is spent
// in full only by a failing one. The tests that need the engine are built only when
// KORSET_BROWSER_MODULE_DIR is defined; the others run without the module.
constexpr int kLoadMs = 10000;

// A main form holding one browser that starts on `page` of the directory.
Application BrowserApp() {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  app.header.border_style = 4;  // resizable
  app.string_vars = {MakeStringVar("start", "page.html")};
  app.text_vars = {MakeTextVar("title", 80)};
  ControlRec c;
  c.name = "web";
  c.form_name = "MAIN_WINDOW";
  c.kind = static_cast<std::int32_t>(ControlKind::WebBrowser);
  // This is the name of a string variable, not an address: "start" holds page.html, so a test must
  // write a file of that name into the player's directory.
  c.content = "start";
  c.option6 = 1;
  // The text variable that receives the page's title. Scripts in the test pages report back by
  // setting document.title.
  c.back_name = "title";
  c.visible = 1;
  c.x = 10;
  c.y = 10;
  c.width = 300;
  c.height = 200;
  c.border = 3;
  app.controls = {c};
  return app;
}

// Null when the form holds no such host, so callers assert on it before use.
WebBrowserHost* HostOn(QWidget& form) {
  return testing::FindDescendant<WebBrowserHost>(form);
}

// Collects what a shell command prints. A command that cannot run gives an empty text, which then
// fails the caller's search for its words.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    pclose(p);
  }
  return text;
}

// The last "-" sends the text to standard output, where Output reads it. The quotes let the path
// hold spaces, but not a single quote.
std::string PdfText(const std::string& pdf) {
  return Output("pdftotext -layout '" + pdf + "' -");
}

std::string PdfInfo(const std::string& pdf) {
  return Output("pdfinfo '" + pdf + "'");
}

#ifdef KORSET_BROWSER_MODULE_DIR
const QStringList kModuleDirs = {KORSET_BROWSER_MODULE_DIR};

TEST(WebBrowser, ShowsItsStartPageBeyondTheClientEdgesAndPrintsItToPdf) {
  TempDir dir;
  dir.Write("page.html",
            "<html><head><title>Price list</title></head><body>"
            "<h1>Espresso 2.40</h1><p>Cappuccino 3.10</p></body></html>");
  RunningPlayer p(BrowserApp(), dir.path(), kModuleDirs);
  WebBrowserHost* host = HostOn(p.main_form());
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(host->has_browser());
  // The record's window is set only when there is a browser; without the module it stays null and
  // actions leave the host alone.
  EXPECT_EQ(p.app().controls[0].window, host);
  EXPECT_TRUE(p.shell().browsers().tried());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return DisplayText(p.player(), "title") == "Price list"; }, kLoadMs));

  // The browser covers the client edge, 2 pixels beyond it on every side,
  // and follows the host when the form's layout resizes it.
  const QRect client = host->contentsRect();
  EXPECT_EQ(host->browser_widget()->geometry(), client.adjusted(-2, -2, 2, 2));
  // Settle lets the layout run before the rectangles are compared, and contentsRect is read afresh
  // because the earlier one may no longer hold.
  p.window().resize(p.window().size() + QSize(40, 30));
  RunningPlayer::Settle();
  EXPECT_EQ(host->browser_widget()->geometry(), host->contentsRect().adjusted(-2, -2, 2, 2));

  // To a PDF on the paper the print dialog chose: Letter, landscape.
  const std::string pdf = (dir.path() / "page.pdf").string();
  QPrinter to_pdf;
  to_pdf.setOutputFormat(QPrinter::PdfFormat);
  to_pdf.setOutputFileName(QString::fromStdString(pdf));
  to_pdf.setPageSize(QPageSize(QPageSize::Letter));
  to_pdf.setPageOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(host->PrintPageToPdf(to_pdf));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Espresso 2.40"), std::string::npos) << text;
  EXPECT_NE(text.find("Cappuccino 3.10"), std::string::npos) << text;
  const std::string info = PdfInfo(pdf);
  // Letter is 8.5 x 11 inches, at 72 points an inch 612 x 792; landscape swaps the two. The run of
  // spaces must match pdfinfo's column layout.
  EXPECT_NE(info.find("Page size:       792 x 612 pts (letter)"), std::string::npos) << info;

  // The same page on a printer, as a print dialog hands it over: the
  // browser draws its pages on it as pictures.
  QPrinter printer;
  // The PDF format makes this printer write to a file, so the printing path runs with no device
  // present.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::filesystem::path printed = dir.path() / "printed.pdf";
  printer.setOutputFileName(QString::fromStdString(printed.string()));
  ASSERT_TRUE(host->PrintPage(printer));
  const std::string png = (dir.path() / "printed").string();
  // With -singlefile only one page is drawn and no page number is added to the name, so the
  // picture is printed.png.
  ASSERT_EQ(std::system(("pdftoppm -png -r 40 -singlefile '" + printed.string() + "' '" + png +
                         "' 2>/dev/null")
                            .c_str()),
            0);
  const QImage page(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(page.isNull());
  int dark = 0;  // the heading's ink
  // The heading stands at the top, so a quarter of the page is enough: at 40 dots an inch a page
  // 11 inches high has 440 rows, of which 110 are scanned. A blank page would count 0.
  for (int y = 0; y < page.height() / 4; ++y)
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);
}

// Widgets of the browser engine's views that exist now.
int BrowserViews() {
  int n = 0;
  // The class is matched by its name, so the test needs no header of the engine. Hidden views and
  // views without a parent are counted too.
  for (QWidget* w : QApplication::allWidgets()) n += w->inherits("QWebEngineView");
  return n;
}

// Runs `handle` on each box that the desktop shows, from inside its loop.
class BoxWatch {
 public:
  // A box runs its own event loop and holds up the code that opened it, so the test cannot act on
  // it in line. The timer still ticks inside that loop and gives the handler its chance there.
  explicit BoxWatch(std::function<void(QDialog&)> handle) : handle_(std::move(handle)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // The same box is met on tick after tick but handled once.
      if (!box || box == last_) return;
      // Noted before the handler runs, because the handler may close the box or let events run,
      // and a tick in between must not handle it again.
      last_ = box;
      ++seen;
      handle_(*box);
    });
    poll_.start(10);
  }
  int seen = 0;

 private:
  std::function<void(QDialog&)> handle_;
  // Becomes null when the box is destroyed, so a later box at the same address still counts as
  // new.
  QPointer<QDialog> last_;
  // Declared last and so destroyed first: no tick can reach a handler that is already gone.
  QTimer poll_;
};

TEST(WebBrowser, APagesBoxesOnTheDesktopAreOwnedByTheBrowsersWindowAndAnswerThePage) {
  TempDir dir;
  dir.Write("page.html",
            "<html><head><title>Asking</title></head><body><script>setTimeout(function () {"
            " document.title = confirm('Sure?') + ' ' + prompt('Name?', 'Bob'); }, 50);"
            "</script></body></html>");
  RunningPlayer p(BrowserApp(), dir.path(), kModuleDirs);
  // With this host on the shell the page's boxes come up as real dialogs, which BoxWatch can find;
  // it must go before the player does.
  QtHost desktop(p.shell());
  WebBrowserHost* host = HostOn(p.main_form());
  ASSERT_NE(host, nullptr);
  QStringList asked;
  BoxWatch watch([&](QDialog& box) {
    EXPECT_EQ(box.parentWidget(), host->window());
    if (auto* message = qobject_cast<QMessageBox*>(&box)) {
      asked << message->windowTitle() + ": " + message->text();
      message->button(QMessageBox::Ok)->click();
    } else if (auto* input = qobject_cast<QInputDialog*>(&box)) {
      // The offered text, Bob, is recorded before Ann replaces it.
      asked << input->windowTitle() + ": " + input->labelText() + " " + input->textValue();
      input->setTextValue("Ann");
      input->accept();
    }
  });
  // OK makes confirm return true and the accepted prompt returns Ann; the script joins them with a
  // space.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return DisplayText(p.player(), "title") == "true Ann"; }, kLoadMs));
  // Both captions read "Asking" because the script sets the new title only after both answers are
  // in.
  EXPECT_EQ(asked, (QStringList{"Asking: Sure?", "Asking: Name? Bob"}));
}

TEST(WebBrowser, AFormClosedUnderItsPagesBoxCancelsTheBoxAndItsViewGoesAfterIt) {
  TempDir dir;
  dir.Write("page.html",
            "<html><head><title>Before</title></head><body><script>setTimeout(function () {"
            " alert('Closing under me'); document.title = 'After'; }, 50);</script></body></html>");
  Application app = BrowserApp();
  DialogRec d = MakeDialog("DLG");
  d.mode = 1;
  d.frame_style = 7;
  d.width = 300;
  d.height = 200;
  app.dialogs = {d};
  // The browser moves to the dialog, so no view exists until the dialog is opened.
  app.controls[0].form_name = "DLG";
  RunningPlayer p(std::move(app), dir.path(), kModuleDirs);
  QtHost desktop(p.shell());
  EXPECT_EQ(BrowserViews(), 0);
  RunNamed(p.player(), p.main_form().handle(), "DLG");
  QPointer<Form> form = p.shell().OpenFormNamed("DLG");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(BrowserViews(), 1);
  QPointer<QDialog> open_box;
  BoxWatch watch([&](QDialog& box) {
    // Kept before the form goes, so that the end of the box can be watched apart from the end of
    // the form.
    open_box = &box;
    // The dialog goes at once, from inside the box's loop.
    delete form->holder();
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.seen == 1 && form.isNull(); }, kLoadMs));
  // The box was cancelled and its loop has ended; then the view went.
  EXPECT_TRUE(QTest::qWaitFor([&] { return open_box.isNull() && BrowserViews() == 0; }, kLoadMs));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The script's line after the alert did not reach the variable, which keeps the title from
  // before the box.
  EXPECT_EQ(DisplayText(p.player(), "title"), "Before");
}

// Actions 197 and 198 hide and show the host and 197 also clears the record's visible flag, while
// action 8 hides only the widget inside and leaves the host in view.
TEST(WebBrowser, HideAndShowMoveTheHostAndControlActionsTheBrowserInside) {
  TempDir dir;
  dir.Write("page.html", "<title>x</title>");
  Application app = BrowserApp();
  app.actions = {MakeAction("hide", 197, "web"), MakeAction("show", 198, "web"),
                 MakeAction("hide_control", 8, "web")};
  RunningPlayer p(std::move(app), dir.path(), kModuleDirs);
  WebBrowserHost* host = HostOn(p.main_form());
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(host->has_browser());
  RunActions(p.player(), "hide");
  EXPECT_FALSE(host->isVisible());
  EXPECT_EQ(p.app().controls[0].visible, 0);
  RunActions(p.player(), "show");
  EXPECT_TRUE(host->isVisible());
  RunActions(p.player(), "hide_control");
  EXPECT_TRUE(host->isVisible());
  EXPECT_FALSE(host->browser_widget()->isVisible());
}
#endif

TEST(WebBrowser, WithoutTheModuleTheHostSaysSoAndActionsPassItBy) {
  TempDir empty;
  TempDir dir;
  dir.Write("page.html", "<title>x</title>");
  Application app = BrowserApp();
  app.actions = {MakeAction("hide", 197, "web")};
  RunningPlayer p(std::move(app), dir.path(), QStringList{QString::fromStdString(empty.path())});
  WebBrowserHost* host = HostOn(p.main_form());
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->has_browser());
  // With no window in the record the hide action finds nothing to act on, so both the host and the
  // visible flag below stay as they were.
  EXPECT_EQ(p.app().controls[0].window, nullptr);
  RunActions(p.player(), "hide");
  EXPECT_TRUE(host->isVisible());
  EXPECT_EQ(p.app().controls[0].visible, 1);
  QPrinter to_pdf;
  to_pdf.setOutputFormat(QPrinter::PdfFormat);
  to_pdf.setOutputFileName(QString::fromStdString((dir.path() / "x.pdf").string()));
  EXPECT_FALSE(host->PrintPageToPdf(to_pdf));

  // The note is written inside the border, in the text colour: pixels
  // nearer the ink than the background (the glyphs are smoothed).
  const QImage shot = host->grab().toImage();
  const QColor ink = host->palette().color(QPalette::WindowText);
  // Sampled in the first row that the count below covers, at the middle of the width, where the
  // background is expected.
  const QColor paper = shot.pixelColor(shot.width() / 2, 3);
  // The sum of the differences in red, green and blue. With black ink on white, a grey of 100 is
  // 300 from the ink and 465 from the paper, so it counts as ink.
  const auto distance = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
  };
  int inked = 0;
  for (int y = 3; y < shot.height() - 3; ++y)
    for (int x = 3; x < shot.width() - 3; ++x) {
      const QColor c = shot.pixelColor(x, y);
      inked += distance(c, ink) < distance(c, paper);
    }
  EXPECT_GT(inked, 20);
}

// The empty list is still a given list, so the player searches no default directories; even so the
// module must not be tried.
TEST(WebBrowser, AnApplicationWithoutABrowserNeverLoadsTheModule) {
  Application app;
  app.header.width = 200;
  app.header.height = 100;
  RunningPlayer p(std::move(app), {}, QStringList{});
  EXPECT_FALSE(p.shell().browsers().tried());
}

}  // namespace
}  // namespace korset::ui
