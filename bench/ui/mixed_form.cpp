// SPDX-License-Identifier: MIT
#include "ui/mixed_form.h"

#include <QColor>

#include "support/make_records.h"
#include "ui/bmp_files.h"

namespace korset::bench {
namespace {

// Builds application records in memory and writes the item files, bitmaps and frame list that go
// with them into the caller's directory. Each grid cell becomes one control record: its kind turns
// into a number, its cell into a position and size, and its content into the name of a variable or
// an item file. The busy form starts from the finished mixed form, shifts its controls down and
// appends four more. The records hold item file names, not the items, so those files must still
// exist when the records are put to use.
constexpr std::int32_t KindCode(Kind k) {
  switch (k) {
    case Kind::Label:
      return 1;
    case Kind::Edit:
      return 2;
    case Kind::PushButton:
      return 3;
    case Kind::RadioButton:
      return 4;
    case Kind::ListBox:
      return 5;
    case Kind::ComboBox:
      return 6;
    case Kind::CheckBox:
      return 7;
  }
  // Reached only by a value outside the enumeration; a kind added without a case above would get 0
  // too.
  return 0;
}

ControlRec Placed(std::string name, std::int32_t kind, Cell cell) {
  ControlRec c;
  c.name = std::move(name);
  c.form_name = "MAIN_WINDOW";
  c.kind = kind;
  c.visible = 1;
  c.x = cell.x;
  c.y = cell.y;
  c.width = cell.width;
  c.height = cell.height;
  return c;
}

}  // namespace

Application MixedFormApp(int n, const testing::TempDir& dir, std::span<const Kind> kinds,
                         Variables variables) {
  for (int f = 0; f < kItemFiles; ++f) {
    std::string lines;
    for (const std::string& item : ItemsOfFile(f)) lines += item + "\r\n";
    dir.Write(ItemFileName(f), lines);
  }

  Application app;
  app.header.title = "bench";
  app.header.width = kViewWidth;
  app.header.height = kViewHeight;
  // Ten columns of 130 make 1300, less the window's 800 leaves 500.
  app.header.scroll_width = FormWidth() - kViewWidth;
  app.header.scroll_height = FormHeight(n);
  app.header.red = 192;
  app.header.green = 192;
  app.header.blue = 192;
  app.string_vars = {testing::MakeStringVar("CAPTION", "Caption")};
  app.text_vars = {testing::MakeTextVar("ENTRY", 40, "Some text")};
  app.brushes = {BrushRec{"BACK", 255, 255, 255, {}}};

  // Room for the n grid controls and the four that BusyFormApp appends.
  app.controls.reserve(static_cast<std::size_t>(n) + 4);
  int lists = 0;
  for (int i = 0; i < n; ++i) {
    // An empty span would divide by zero here. With seven kinds, control 9 gets index 2, an edit.
    const Kind kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    ControlRec c = Placed("C" + std::to_string(i), KindCode(kind), CellOf(i, kind));
    const bool own = variables != Variables::Shared;
    if (variables == Variables::OwnEachAndTips) {
      c.tooltip_name = "P" + std::to_string(i);
      app.string_vars.push_back(testing::MakeStringVar(c.tooltip_name, "Tip"));
    }
    std::string caption = "CAPTION";
    // Edits show text variables and lists name files, so a string variable made for them would go
    // unused. With the three simple kinds, controls 0, 1 and 3 get S0, S1 and S3, while control 2
    // gets T2 below.
    if (own && kind != Kind::Edit && kind != Kind::ListBox && kind != Kind::ComboBox) {
      caption = "S" + std::to_string(i);
      app.string_vars.push_back(testing::MakeStringVar(caption, "Caption"));
    }
    switch (kind) {
      case Kind::Label:
      case Kind::PushButton:
        c.content = caption;
        break;
      case Kind::Edit:
        c.content = "ENTRY";
        if (own) {
          c.content = "T" + std::to_string(i);
          app.text_vars.push_back(testing::MakeTextVar(c.content, 40, "Some text"));
        }
        c.border = 1;
        break;
      case Kind::CheckBox:
      case Kind::RadioButton:
        c.content = caption;
        c.option2 = 1;  // check boxes toggle, radio buttons clear their group
        // With seven kinds a group spans 5 * 7 = 35 controls: radio buttons 6, 13, 20, 27 and 34
        // fall in G0, and 41 starts G1.
        c.group_name = "G" + std::to_string(i / (kRadioGroup * kinds.size()));
        break;
      case Kind::ListBox:
      case Kind::ComboBox:
        // List and combo boxes share one counter: in the mixed form, controls 4, 5, 11 and 12 take
        // ITEMS0 to ITEMS3, and 18 is back at ITEMS0.
        c.content = ItemFileName(lists++);
        c.border = 1;
        c.back_name = "BACK";
        c.colour4.blue = 16;  // row height
        break;
    }
    app.controls.push_back(std::move(c));
  }
  return app;
}

Application BusyFormApp(int n, const testing::TempDir& dir) {
  Application app = MixedFormApp(n, dir);
  // The grid moves down a row to leave the top row to the busy controls.
  for (ControlRec& c : app.controls) c.y += kCellHeight;
  // Grows by the same 70 as the shift above, to match the lower last row.
  app.header.scroll_height += kCellHeight;
  TextVarRec clock = testing::MakeTextVar("CLOCK", 20);
  clock.is_time = 1;
  app.text_vars.push_back(clock);
  app.text_vars.push_back(testing::MakeTextVar("TICKER", 100, "A scrolling text across the form"));

  // In the visible top row of the form.
  ControlRec marquee = Placed("MARQUEE", 13, {5, 5, 400, 24});
  marquee.content = "TICKER";
  marquee.align = 5;            // pixels a step
  marquee.colour3.red = 20;     // gap
  marquee.colour4.red = 400;    // restart position
  marquee.colour4.green = 400;  // current position
  marquee.colour1 = {0, 0, 0};

  ControlRec blink = Placed("BLINK", 1, {410, 5, 120, 24});
  blink.content = "CAPTION";
  // The one setting, besides name, place and content, that sets this label apart from the clock
  // label.
  blink.colour3.blue = 1;

  ControlRec clock_label = Placed("CLOCK_LABEL", 1, {540, 5, 120, 24});
  clock_label.content = "CLOCK";

  ControlRec animation = Placed("ANI", 14, {670, 5, 20, 20});
  animation.font_name = "100";  // ms a frame
  animation.colour1.red = -1;   // endless
  dir.Write("r.bmp", ui::testing::SolidBmp(20, 20, QColor(255, 0, 0)));
  dir.Write("g.bmp", ui::testing::SolidBmp(20, 20, QColor(0, 255, 0)));
  dir.Write("ANI.ANM", "r.bmp\r\ng.bmp\r\n");

  // A list of pointers lets the records be moved out; the elements of a braced list of records
  // would be const and have to be copied.
  for (ControlRec* c : {&marquee, &blink, &clock_label, &animation})
    app.controls.push_back(std::move(*c));
  return app;
}

}  // namespace korset::bench
