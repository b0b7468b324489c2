// SPDX-License-Identifier: MIT
#include "session/dialog_opening.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "session/dialog_life.h"
#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using testing::MakeDialog;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

// Runs OpenDialog on a dialog record and checks which way it goes: a request to the opener, focus
// for a dialog already open, an error box from the host, or nothing. The opener and the open
// dialog's surface write into one list, so a case that did both would show both lines. Host calls
// are checked apart from that list.
class NotingOpener final : public DialogOpener {
 public:
  void OpenNewDialog(const DialogRec& d, DialogTemplate t, DialogMode mode,
                     WindowHandle owner) override {
    lines.push_back("open " + d.name + " template " + std::to_string(static_cast<int>(t)) +
                    (mode == DialogMode::Modal ? " modal" : " modeless") + " owner " +
                    std::to_string(owner));
  }
  Lines lines;
};

// An open dialog that notes the focus it is given.
class NotingSurface final : public DialogSurface {
 public:
  explicit NotingSurface(Lines& lines) : lines_(lines) {}
  WindowHandle FormHandle() override { return 0; }
  void CloseOwnedWindows() override {}
  void TakeFocus() override { lines_.push_back("focus D"); }
  void End() override {}

 private:
  Lines& lines_;
};

TEST(DialogOpening, OpenFocusedModeTwoAndNoTemplate) {
  const struct {
    const char* label;
    bool open;
    std::int32_t mode, frame_style;
    // Frame style 7 gives template 101 and style 1 gives 110. Style 5 has no template and reaches
    // the host as an error box, while mode 2 stays silent even with a usable style.
    Lines opener_lines;
    Lines host_calls;
  } cases[] = {
      {"modal", false, 0, 7, {"open D template 101 modal owner 3"}, {}},
      {"modeless", false, 1, 1, {"open D template 110 modeless owner 3"}, {}},
      {"open already", true, 0, 7, {"focus D"}, {}},
      {"mode 2", false, 2, 7, {}, {}},
      {"no template", false, 0, 5, {}, {"error_box 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Application app;
    app.dialogs.push_back(MakeDialog("D"));
    app.dialogs[0].mode = c.mode;
    app.dialogs[0].frame_style = c.frame_style;
    RecordingHost host;
    Player p(std::move(app), "/nonexistent", host);
    NotingOpener opener;
    NotingSurface surface(opener.lines);
    std::optional<DialogLife> open;
    // Constructing the life is enough to make the dialog count as open for this player. It is
    // declared after the player and the surface, so it is destroyed before both.
    if (c.open) open.emplace(p, p.app().dialogs[0], surface);
    OpenDialog(p, p.app().dialogs[0], 3, opener);
    EXPECT_EQ(opener.lines, c.opener_lines);
    EXPECT_EQ(host.calls, c.host_calls);
  }
}

}  // namespace
}  // namespace korset
