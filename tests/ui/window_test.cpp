// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>

#include "actions/dispatcher.h"
#include "forms/dialog_window.h"
#include "forms/form_frame.h"
#include "forms/form_window.h"
#include "forms/form_windows.h"
#include "forms/size_grip.h"
#include "look/form_context.h"
#include "support/make_records.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using korset::testing::MakeAction;
using korset::testing::MakeStringVar;
using korset::testing::MakeTextVar;
using korset::testing::MakeWindow;
using testing::RunningPlayer;

// The tests describe windows as plain records, let a RunningPlayer build the real widgets from
// them, and compare positions, pixels and records with what the layout rules give. Records are
// made by Window and Label and gathered by AppWith; after the start a window is found again by its
// index in the application, through Open. Where bands or far edges matter, Grow first forces
// another layout, since a single pass leaves the main frame on older values. Actions are run by
// name through the dispatcher, as an application would run them.
constexpr std::int32_t kLabel = 1;

// The owner is a name: MAIN_WINDOW, another window or a dialog. A negative place or size counts
// from the owner's far edge, except -1, which stands for the near edge or the owner's full extent.
WindowRec Window(std::string name, std::string owner, int x, int y, int width, int height) {
  WindowRec w = MakeWindow(std::move(name));
  w.owner_name = std::move(owner);
  w.visible = 1;
  w.x = x;
  w.y = y;
  w.width = width;
  w.height = height;
  return w;
}

// The place is fixed because the tests ask only which form the label sits on and whether its
// record has a window.
ControlRec Label(std::string name, std::string form) {
  ControlRec c;
  c.name = std::move(name);
  c.kind = kLabel;
  c.form_name = std::move(form);
  c.visible = 1;
  c.x = 5;
  c.y = 5;
  c.width = 50;
  c.height = 20;
  return c;
}

// A resizable 400 x 300 main window with the given windows.
Application AppWith(std::vector<WindowRec> windows) {
  Application app;
  app.header.width = 400;
  app.header.height = 300;
  app.header.border_style = 4;
  app.windows = std::move(windows);
  return app;
}

// The main window's client area, where docked windows and the frame live.
QWidget& ClientArea(RunningPlayer& p) {
  return *p.window().centralWidget();
}

// Only the height changes, so widths stay as they were. The client area must be measured after
// this call, not before.
void Grow(RunningPlayer& p, int dy = 10) {
  p.window().resize(p.window().size() + QSize(0, dy));
  RunningPlayer::Settle();
}

// Null when that window is not open. The record must come from the player's own application,
// because the one built in the test has been moved into it; an index out of range throws.
FormWindow* Open(RunningPlayer& p, std::size_t index) {
  return OpenWindowOf(p.shell(), p.app().windows.at(index));
}

TEST(FormWindows, DockedWindowsPushTheMainFrameBetweenTheirBands) {
  WindowRec top = Window("TOP", "MAIN_WINDOW", 0, 0, -1, 40);
  top.dock_top = 1;
  WindowRec bottom = Window("BOTTOM", "MAIN_WINDOW", 0, 0, -1, 20);
  bottom.dock_bottom = 1;
  RunningPlayer p(AppWith({top, bottom}));
  Grow(p);  // the frame takes the bands the previous layout set
  const QSize client = ClientArea(p).size();
  // The top band takes 40 pixels and the bottom one 20, so the frame starts at 40 and is 60
  // shorter than the client area.
  EXPECT_EQ(p.window().main_frame()->geometry(),
            QRect(0, 40, client.width(), client.height() - 60));
  ASSERT_TRUE(Open(p, 0) && Open(p, 1));
  // Docked windows are children of the client area, beside the main frame, so they do not scroll
  // with the form as undocked ones do.
  EXPECT_EQ(Open(p, 0)->parentWidget(), &ClientArea(p));
  EXPECT_EQ(Open(p, 0)->geometry(), QRect(0, 0, client.width(), 40));
  EXPECT_EQ(Open(p, 1)->geometry(), QRect(0, client.height() - 20, client.width(), 20));
}

TEST(FormWindows, TheBandOfAHiddenDockedWindowShowsTheMainWindowsBackground) {
  struct Case {
    const char* what;
    bool bottom;
    bool hidden_by_action;
    bool system_window_colour;
  };
  const Case cases[] = {
      {"top, hidden at creation", false, false, false},
      {"bottom, hidden at creation", true, false, false},
      {"top, hidden by the action", false, true, false},
      {"top, in the system window colour", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowRec band = Window("BAND", "MAIN_WINDOW", 0, 0, -1, 40);
    (c.bottom ? band.dock_bottom : band.dock_top) = 1;
    // A window to be hidden by the action must start visible, or the action would have nothing to
    // change.
    band.visible = c.hidden_by_action ? 1 : 0;
    // The band's own colour is red and the main window's is green, so a pixel tells which of them
    // painted it.
    band.red = 200;
    Application app = AppWith({band});
    app.header.green = 100;
    app.header.system_window_colour = c.system_window_colour ? 1 : 0;
    app.actions = {MakeAction("HIDE", 149, "BAND")};
    RunningPlayer p(std::move(app));
    if (c.hidden_by_action) RunActions(p.player(), "HIDE");
    Grow(p);  // the frame leaves the band free
    const QImage image = ClientArea(p).grab().toImage();
    const QColor expected =
        c.system_window_colour ? FormContext::WindowColour() : QColor(0, 100, 0);
    // Rows 0, 13, 26 and 39 reach from one edge of the 40 pixel band to the other.
    for (int y = 0; y < 40; y += 13) {
      // For a bottom band the rows count up from the last one: y = 39 gives height - 40, the
      // band's first row.
      const int row = c.bottom ? image.height() - 1 - y : y;
      EXPECT_EQ(image.pixelColor(image.width() / 2, row).rgb(), expected.rgb()) << "row " << row;
    }
  }
}

// A negative size names the far edge, not a length: x = -110 with width -10 runs from W - 110 to W
// - 10, which is 100 wide. In the same way y = -60 with height -5 gives 55.
TEST(FormWindows, UndockedWindowsScrollWithTheFormAndCountFromTheFarEdges) {
  struct Case {
    int x, y, width, height;
    bool inset;
    // The expected place in a client area of W x H.
    QRect (*expected)(int W, int H);
  };
  const Case cases[] = {
      {-110, 10, -10, 50, false, [](int W, int) { return QRect(W - 110, 10, 100, 50); }},
      {10, -60, 100, -5, false, [](int, int H) { return QRect(10, H - 60, 100, 55); }},
      {-1, 0, -1, 100, true, [](int W, int) { return QRect(0, 0, W - 4, 100); }},
      {-1, -1, -1, -1, true, [](int W, int H) { return QRect(0, 0, W - 4, H - 4); }},
      {-1, -1, -1, -1, false, [](int W, int H) { return QRect(0, 0, W, H); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", " << c.width << ", " << c.height
                                      << (c.inset ? " inset" : ""));
    Application app = AppWith({Window("W", "MAIN_WINDOW", c.x, c.y, c.width, c.height)});
    // The sunken frame takes 2 pixels on each side, so a window of full extent is 4 smaller than
    // the client area in the inset cases.
    app.header.sunken_frame = c.inset ? 1 : 0;
    RunningPlayer p(std::move(app));
    Grow(p);
    FormWindow* w = Open(p, 0);
    ASSERT_TRUE(w);
    // Undocked windows are children of the form itself, which is why they move when it scrolls.
    EXPECT_EQ(w->parentWidget(), &p.main_form());
    const QSize client = ClientArea(p).size();
    EXPECT_EQ(w->geometry(), c.expected(client.width(), client.height()));
  }
}

TEST(FormWindows, NestedWindowsSitInTheirOwnersContent) {
  WindowRec outer = Window("OUTER", "MAIN_WINDOW", 10, 10, 300, 200);
  WindowRec inner = Window("INNER", "OUTER", 0, 50, -1, -1);
  WindowRec corner = Window("CORNER", "OUTER", -60, -40, -10, -5);
  RunningPlayer p(AppWith({outer, inner, corner}));
  Grow(p);
  FormWindow* o = Open(p, 0);
  ASSERT_TRUE(o && Open(p, 1) && Open(p, 2));
  EXPECT_EQ(Open(p, 1)->parentWidget(), o->form());
  EXPECT_EQ(o->form()->size(), QSize(300, 200));
  // -1: the whole of the parent, so 50 pixels below it; far edges count back.
  EXPECT_EQ(Open(p, 1)->geometry(), QRect(0, 50, 300, 200));
  // From -60 to -10 in a width of 300 is 240 to 290, so 50 wide; from -40 to -5 in a height of 200
  // is 160 to 195, so 35 high.
  EXPECT_EQ(Open(p, 2)->geometry(), QRect(240, 160, 50, 35));
}

// Opening goes one level deep: a window owned by a form brings up those it owns, and these bring
// up none. Without that limit the two names here would open each other for ever.
TEST(FormWindows, OnlyFormOwnedWindowsOpenTheirNestedOnesSoLoopsEnd) {
  // Names are found first in list order, so the second "A" is owned by "B",
  // which is owned by the first "A"; "C" is owned by the nested "B".
  RunningPlayer p(
      AppWith({Window("A", "MAIN_WINDOW", 0, 0, 200, 200), Window("B", "A", 0, 0, 100, 100),
               Window("A", "B", 0, 0, 50, 50), Window("C", "B", 0, 0, 20, 20)}));
  FormWindow* a = Open(p, 0);
  FormWindow* b = Open(p, 1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->parentWidget(), a->form());
  EXPECT_EQ(Open(p, 2), nullptr);
  EXPECT_EQ(Open(p, 3), nullptr);
  EXPECT_EQ(p.shell().open_forms().size(), 3u);  // the main form and two windows
}

// The label's record keeps a null window, since no form was made that could create it.
TEST(FormWindows, AWindowOwnedByNothingNeverOpens) {
  Application app = AppWith({Window("LOST", "NOBODY", 0, 0, 100, 100)});
  app.controls = {Label("ON_LOST", "LOST")};
  RunningPlayer p(std::move(app));
  EXPECT_EQ(Open(p, 0), nullptr);
  EXPECT_EQ(p.app().controls[0].window, nullptr);
}

TEST(FormWindows, TheWindowsFormHoldsItsControlsAndNamesItsHolder) {
  Application app = AppWith({Window("WIN", "MAIN_WINDOW", 0, 0, 200, 100)});
  app.controls = {Label("ON_WIN", "WIN")};
  RunningPlayer p(std::move(app));
  FormWindow* w = Open(p, 0);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->form()->form_name(), "WIN");
  EXPECT_EQ(w->form()->holder(), w);
  ASSERT_TRUE(p.Widget("ON_WIN"));
  EXPECT_TRUE(w->form()->isAncestorOf(p.Widget("ON_WIN")));
  EXPECT_EQ(w->fast_timer_id(), 1525);  // the next id after the main window's
}

TEST(FormWindows, ScrollModel) {
  WindowRec w = Window("W", "MAIN_WINDOW", 0, 0, 200, 150);
  // The extent is added to what is visible rather than being the total: the form is the viewport's
  // height plus 300, and the scroll bar runs from 0 to 300.
  w.scroll_height = 300;
  RunningPlayer p(AppWith({w}));
  FormWindow* win = Open(p, 0);
  ASSERT_TRUE(win);
  QScrollBar* v = win->frame()->verticalScrollBar();
  EXPECT_EQ(v->minimum(), 0);
  EXPECT_EQ(v->maximum(), 300);
  EXPECT_EQ(win->form()->height(), win->frame()->viewport()->height() + 300);
  EXPECT_FALSE(win->frame()->horizontalScrollBar()->isVisible());
  v->setValue(120);
  EXPECT_EQ(win->form()->y(), -120);
  // A page step is 10, from 120 to 130; the single step back after it is 1, to 129.
  v->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(win->form()->y(), -130);
  v->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(win->form()->y(), -129);
  // Steps past the end stop at it.
  v->setValue(295);
  // 295 + 10 would be 305, so the bar stops at its maximum of 300.
  v->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(win->form()->y(), -300);
  // A change of size takes the form back to the top, whatever the scroll position was.
  win->resize(win->size() + QSize(0, 5));
  RunningPlayer::Settle();
  EXPECT_EQ(v->value(), 0);
  EXPECT_EQ(win->form()->y(), 0);
}

// With no extent given, the form is exactly as large as its window.
TEST(FormWindows, NoExtentsNoScrollBars) {
  RunningPlayer p(AppWith({Window("W", "MAIN_WINDOW", 0, 0, 200, 150)}));
  FormWindow* win = Open(p, 0);
  ASSERT_TRUE(win);
  EXPECT_FALSE(win->frame()->verticalScrollBar()->isVisible());
  EXPECT_EQ(win->form()->size(), QSize(200, 150));
}

// The frame of each kind of form, with the flags of its record.
enum class Holder { Window, Dialog, MainFrame };

// A template because the window record, the dialog record and the application header share these
// field names but no common type. The blue background lets the form's first pixel be told from the
// rings around it.
template <class Rec>
void SetFrame(Rec& r, std::int32_t sunken, std::int32_t modal) {
  r.sunken_frame = sunken;
  r.modal_frame = modal;
  r.blue = 255;
}

// Gives the frame of whichever holder is under test, or null if that holder did not open. Windows
// and the main frame exist from the start, while the dialog has to be run by name and settled
// before it can be looked up.
FormFrame* FrameOf(RunningPlayer& p, Holder holder) {
  switch (holder) {
    case Holder::Window:
      return Open(p, 0) ? Open(p, 0)->frame() : nullptr;
    case Holder::Dialog:
      RunNamed(p.player(), p.main_form().handle(), "DLG");
      RunningPlayer::Settle();
      if (DialogWindow* d = DialogWindow::OpenNamed(p.shell(), "DLG")) return d->frame();
      return nullptr;
    case Holder::MainFrame:
      return static_cast<FormFrame*>(p.window().main_frame());
  }
  return nullptr;
}

// The modal frame adds three rings and the sunken one two. With both, the form starts at (5, 5)
// and is 10 narrower than its frame.
TEST(FormWindows, ModalAndSunkenFramesNestAroundTheForm) {
  struct Case {
    std::int32_t sunken, modal;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}};  // only 1 asks for a frame
  for (Holder holder : {Holder::Window, Holder::Dialog, Holder::MainFrame}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "holder " << static_cast<int>(holder) << ", sunken "
                                        << c.sunken << ", modal " << c.modal);
      WindowRec w = Window("W", "MAIN_WINDOW", 10, 10, 100, 60);
      DialogRec d = korset::testing::MakeDialog("DLG");
      d.mode = 1;
      d.frame_style = 1;
      d.width = 100;
      d.height = 60;
      Application app = AppWith({});
      // The comma keeps both steps under the condition, so only the holder under test gets the
      // flags and the other two forms stay plain.
      if (holder == Holder::Window) SetFrame(w, c.sunken, c.modal), app.windows = {w};
      if (holder == Holder::Dialog) SetFrame(d, c.sunken, c.modal), app.dialogs = {d};
      if (holder == Holder::MainFrame) SetFrame(app.header, c.sunken, c.modal);
      RunningPlayer p(std::move(app));
      FormFrame* frame = FrameOf(p, holder);
      ASSERT_TRUE(frame);
      // From the outside in: the modal frame's raised edge and its ring of
      // button face, then the sunken client edge, then the form.
      const QPalette& pal = frame->palette();
      std::vector<QColor> rings;
      // The order matters: these colours are compared from column 0 inwards, so the modal rings
      // must go in before the sunken ones.
      if (c.modal == 1)
        rings = {pal.color(QPalette::Midlight), pal.color(QPalette::Light),
                 pal.color(QPalette::Button)};
      if (c.sunken == 1) {
        rings.push_back(pal.color(QPalette::Dark));
        rings.push_back(pal.color(QPalette::Shadow));
      }
      const int inset = static_cast<int>(rings.size());
      EXPECT_EQ(frame->form()->mapTo(frame, QPoint(0, 0)), QPoint(inset, inset));
      EXPECT_EQ(frame->form()->width(), frame->width() - 2 * inset);
      const QImage image = frame->grab().toImage();
      // Halfway down, the row crosses only the left edges of the rings and misses their corners.
      const int y = frame->height() / 2;
      for (int x = 0; x < inset; ++x)
        EXPECT_EQ(image.pixelColor(x, y).rgb(), rings[x].rgb()) << "column " << x;
      // The first column past the rings must already be the form's blue, which shows that there is
      // no further ring.
      EXPECT_EQ(image.pixelColor(inset, y).rgb(), QColor(0, 0, 255).rgb());
    }
  }
}

// The actions find the window by name. Reading copies the title into the text variable, and
// retitling takes the new one from the string variable named in the action, not from the name
// itself.
TEST(FormWindows, ShowHideAndRetitleByName) {
  WindowRec w = Window("WIN", "MAIN_WINDOW", 0, 0, 200, 100);
  w.visible = 0;
  w.border_style = 3;
  w.title = "First";
  Application app = AppWith({w});
  app.string_vars = {MakeStringVar("NEW_TITLE", "Second")};
  app.text_vars = {MakeTextVar("READ", 50)};
  app.actions = {MakeAction("SHOW", 148, "WIN"), MakeAction("HIDE", 149, "WIN"),
                 MakeAction("READ_TITLE", 147, "WIN", "READ"),
                 MakeAction("RETITLE", 146, "WIN", "NEW_TITLE")};
  RunningPlayer p(std::move(app));
  FormWindow* win = Open(p, 0);
  ASSERT_TRUE(win);
  EXPECT_TRUE(win->isHidden());  // not visible at creation
  RunActions(p.player(), "SHOW");
  EXPECT_TRUE(win->isVisible());
  RunActions(p.player(), "HIDE");
  EXPECT_TRUE(win->isHidden());

  // Before any change the title read is the one from the record.
  RunActions(p.player(), "READ_TITLE");
  EXPECT_EQ(p.app().text_vars[0].data, "First");
  RunActions(p.player(), "RETITLE");
  EXPECT_EQ(win->title(), "Second");
  // Read again to show that reading follows the window's present title and not the one it was
  // created with.
  RunActions(p.player(), "READ_TITLE");
  EXPECT_EQ(p.app().text_vars[0].data, "Second");
}

TEST(FormWindows, CaptionBarShowsTheTitle) {
  WindowRec w = Window("WIN", "MAIN_WINDOW", 0, 0, 200, 100);
  w.border_style = 3;
  w.title = "Caption";
  RunningPlayer p(AppWith({w}));
  FormWindow* win = Open(p, 0);
  ASSERT_TRUE(win);
  // The frame sits below the caption bar, inside the dialog frame.
  EXPECT_GT(win->frame()->y(), win->frame()->x());
  EXPECT_GT(win->frame()->x(), 0);
  EXPECT_EQ(win->title(), "Caption");
  // The bar's right end, past the title's text.
  const QImage image = win->grab().toImage();
  // 8 pixels in from the right and halfway down the strip above the frame: within the bar, clear
  // of both the border and the title.
  EXPECT_EQ(image.pixelColor(win->width() - 8, win->frame()->y() / 2).rgb(),
            win->palette().color(QPalette::Highlight).rgb());
}

// The edge takes two rows, dark then light, and the window's own red begins at row 2. The undocked
// window is the counterpart: its red begins at row 0.
TEST(FormWindows, ATopDockedWindowDrawsAnEtchedEdge) {
  WindowRec top = Window("TOP", "MAIN_WINDOW", 0, 0, -1, 40);
  top.dock_top = 1;
  top.red = 200;
  WindowRec plain = Window("PLAIN", "MAIN_WINDOW", 0, 100, 100, 40);
  plain.red = 200;
  RunningPlayer p(AppWith({top, plain}));
  ASSERT_TRUE(Open(p, 0) && Open(p, 1));
  Form* form = Open(p, 0)->form();
  const QImage image = form->grab().toImage();
  EXPECT_EQ(image.pixelColor(20, 0).rgb(), form->palette().color(QPalette::Dark).rgb());
  EXPECT_EQ(image.pixelColor(20, 1).rgb(), form->palette().color(QPalette::Light).rgb());
  EXPECT_EQ(image.pixelColor(20, 2).rgb(), QColor(200, 0, 0).rgb());
  const QImage undocked = Open(p, 1)->form()->grab().toImage();
  EXPECT_EQ(undocked.pixelColor(20, 0).rgb(), QColor(200, 0, 0).rgb());
}

// The grip also depends on the main window: border style 4, which is resizable, allows it and 3
// does not. The nested window asks for one too and gets none in either case.
TEST(FormWindows, SizeGripOnFormOwnedWindowsOnly) {
  struct Case {
    std::int32_t main_border;
    bool expected;
  };
  for (const Case& c : {Case{4, true}, Case{3, false}}) {
    SCOPED_TRACE(c.main_border);
    WindowRec outer = Window("OUTER", "MAIN_WINDOW", 0, 0, 200, 100);
    outer.size_grip = 1;
    WindowRec nested = Window("NESTED", "OUTER", 0, 0, 100, 50);
    nested.size_grip = 1;
    Application app = AppWith({outer, nested});
    app.header.border_style = c.main_border;
    RunningPlayer p(std::move(app));
    ASSERT_TRUE(Open(p, 0) && Open(p, 1));
    EXPECT_EQ(Open(p, 1)->size_grip(), nullptr);
    SizeGrip* grip = Open(p, 0)->size_grip();
    ASSERT_EQ(grip != nullptr, c.expected);
    if (!grip) continue;
    EXPECT_EQ(grip->parentWidget(), Open(p, 0)->form());
    // 20 x 20 in the lower right corner of a 200 x 100 form, so at (180, 80).
    EXPECT_EQ(grip->geometry(), QRect(180, 80, 20, 20));
  }
}

TEST(FormWindows, WindowsCloseWithTheFormThatOwnsThem) {
  Application app =
      AppWith({Window("DW", "DLG", 0, 0, 200, 100), Window("DN", "DW", 0, 0, 50, 50)});
  app.controls = {Label("ON_DW", "DW"), Label("ON_DN", "DN")};
  RunningPlayer p(std::move(app));
  // Both ways of ending run against the same records, so the second pass also shows that the
  // windows can be opened again after the first close.
  for (bool later : {true, false}) {
    SCOPED_TRACE(later ? "closed later" : "destroyed");
    auto* holder = new QWidget;
    // No dialog record exists here, so the form is built by hand under the name DLG, which is what
    // the window DW names as its owner. OpenFormWindows then opens DW and, through it, DN.
    auto* form = new Form(p.shell(), "DLG", holder);
    form->set_holder(holder);
    form->CreateFormControls();
    OpenFormWindows(*form, *holder);
    // Guarded pointers, because the widgets are destroyed during the pass and are asked about
    // afterwards.
    QPointer<FormWindow> dw = Open(p, 0);
    QPointer<FormWindow> dn = Open(p, 1);
    ASSERT_TRUE(dw && dn);
    EXPECT_EQ(dn->parentWidget(), dw->form());
    ASSERT_NE(p.app().controls[1].window, nullptr);
    if (later)
      form->CloseLater();
    else
      delete holder;
    // Closed at once for the engine; the widgets go when the event is over.
    EXPECT_EQ(Open(p, 0), nullptr);
    EXPECT_EQ(Open(p, 1), nullptr);
    // The records must let go of their widgets at once, so that an action run before the deferred
    // deletion does not reach a closed window.
    EXPECT_EQ(p.app().controls[0].window, nullptr);
    EXPECT_EQ(p.app().controls[1].window, nullptr);
    // No event loop runs here, so deletions put off with deleteLater have to be sent by hand
    // before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dw);
    EXPECT_FALSE(dn);
  }
}

// The player object outlives its main window here, so the cleared record can still be read after
// the close.
TEST(FormWindows, MainWindowsWindowsCloseAtShutdown) {
  Application app = AppWith({Window("WIN", "MAIN_WINDOW", 0, 0, 200, 100)});
  app.controls = {Label("ON_WIN", "WIN")};
  RunningPlayer p(std::move(app));
  QPointer<FormWindow> win = Open(p, 0);
  ASSERT_TRUE(win);
  ASSERT_NE(p.app().controls[0].window, nullptr);
  p.window().close();
  RunningPlayer::Settle();
  EXPECT_FALSE(win);
  EXPECT_EQ(p.app().controls[0].window, nullptr);
}

}  // namespace
}  // namespace korset::ui
