// SPDX-License-Identifier: MIT
// A modeless dialog of 300 mixed controls (or the second argument's count)
// opened by name and closed by name 200 times (or the first argument's):
// the median open time up to the dialog form's first paint, and whether the
// heap after the last close is where it was after the first. Usage:
// korset_dialog_open_close [ROUNDS] [CONTROLS] [simple]; with "simple" the
// dialog has the plain program's kinds only (labels, push buttons, edits).
// The plain Qt program it is read against is qt_dialog_open_close.cpp.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "actions/app_ops.h"
#include "ui/bench_player.h"
#include "ui/first_paint.h"
#include "ui/mixed_form.h"
#include "ui/open_close.h"

int main(int argc, char** argv) {
  using namespace korset;
  using namespace korset::bench;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const int n = argc > 2 ? std::atoi(argv[2]) : 300;
  UseOffscreenPlatform();
  QApplication qapp(argc, argv);
  testing::TempDir dir("bench");
  const bool simple = argc > 3 && std::string_view(argv[3]) == "simple";
  Application app = simple ? MixedFormApp(n, dir, kSimpleKinds) : MixedFormApp(n, dir);
  for (ControlRec& c : app.controls) c.form_name = "DLG";
  DialogRec dialog;
  dialog.name = "DLG";
  dialog.title = "Dialog";
  dialog.mode = 1;  // modeless: the opener does not wait
  dialog.frame_style = 7;
  dialog.width = kViewWidth;
  dialog.height = kViewHeight;
  dialog.scroll_height = FormHeight(n);
  app.dialogs = {dialog};
  BenchPlayer player(std::move(app), dir.path());
  player.OpenWindow();
  WaitForFirstPaint(player.main_form());

  const WindowHandle owner = player.main_form().handle();
  auto open = [&] {
    if (!OpenDialogByName(player.player(), owner, "DLG")) std::exit(1);
    ui::Form* form = player.shell().OpenFormNamed("DLG");
    if (!form) {
      std::fprintf(stderr, "the dialog did not open\n");
      std::exit(1);
    }
    WaitForFirstPaint(*form);
  };
  auto close = [&] { CloseDialogByName(player.player(), "DLG"); };
  const OpenCloseResult r = MeasureOpenClose(rounds, open, close);
  PrintOpenClose(simple ? "korset dialog (simple kinds)" : "korset dialog", r, rounds);
  return 0;
}
