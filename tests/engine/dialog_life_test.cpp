// SPDX-License-Identifier: MIT
#include "session/dialog_life.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/make_records.h"
#include "support/recording_host.h"

namespace korset {
namespace {

using testing::MakeAction;
using testing::MakeDialog;
using testing::RecordingHost;
using Lines = std::vector<std::string>;

constexpr int kCloseDialog = 151;

// Open dialogs by handle, each noting what its surface is asked to do in
// one shared list.
class Dialogs {
 public:
  class Surface final : public DialogSurface {
   public:
    Surface(Dialogs& all, WindowHandle handle, const DialogRec& d, DialogLife* opened_from)
        : all_(all), handle_(handle), life(all.player, d, *this, opened_from) {}
    WindowHandle FormHandle() override { return handle_; }
    void CloseOwnedWindows() override { all_.lines.push_back("windows of " + name()); }
    void TakeFocus() override { all_.lines.push_back("focus " + name()); }
    void End() override {
      ended = true;
      all_.lines.push_back("end " + name());
    }
    std::string name() const { return life.record().name; }

    bool ended = false;

   private:
    Dialogs& all_;
    WindowHandle handle_;

   public:
    DialogLife life;
  };

  explicit Dialogs(Player& p) : player(p) {}
  // Opens dialog `index` as handle `h`, from dialog `from` (0: from no dialog).
  Surface& Open(std::size_t index, WindowHandle h, WindowHandle from = 0) {
    auto it = open.find(from);
    auto s = std::make_unique<Surface>(*this, h, player.app().dialogs[index],
                                       it == open.end() ? nullptr : &it->second->life);
    Surface& made = *s;
    open.emplace(h, std::move(s));
    return made;
  }

  Player& player;
  std::map<WindowHandle, std::unique_ptr<Surface>> open;  // handles in opening order
  Lines lines;
};

// Dialogs A, B, C whose names note themselves in the host's message boxes.
class DialogLifeTest : public ::testing::Test {
 protected:
  DialogLifeTest() {
    Application app;
    for (const char* name : {"A", "B", "C"}) {
      DialogRec d = MakeDialog(name);
      d.on_open = std::string("open_") + name;
      d.on_close = std::string("close_") + name;
      app.dialogs.push_back(d);
      app.message_boxes.push_back(testing::MakeMessageBox(d.on_open, "", ""));
      app.message_boxes.push_back(testing::MakeMessageBox(d.on_close, "", ""));
    }
    host.on_message_box = [this](const RecordingHost::MessageBoxCall& box) {
      (void)box;
      dialogs->lines.push_back("name ran for " + std::to_string(box.owner));
    };
    player = std::make_unique<Player>(std::move(app), "/nonexistent", host);
    dialogs = std::make_unique<Dialogs>(*player);
  }

  RecordingHost host;
  std::unique_ptr<Player> player;
  std::unique_ptr<Dialogs> dialogs;
};

TEST_F(DialogLifeTest, TheOpeningNameRunsForTheDialogsForm) {
  dialogs->Open(0, 11).life.RunOnOpen();
  EXPECT_EQ(dialogs->lines, Lines{"name ran for 11"});
}

TEST_F(DialogLifeTest, EachRequestAsTheRecordAllows) {
  const struct {
    DialogCloseRequest request;
    bool no_close;
    Lines lines;
  } cases[] = {
      // The close box asks first, which runs the name, and once more as it goes.
      {DialogCloseRequest::CloseBox,
       false,
       {"name ran for 11", "windows of A", "name ran for 11", "end A"}},
      {DialogCloseRequest::CloseBox, true, {"name ran for 11"}},  // refused
      {DialogCloseRequest::Escape, true, {}},
      {DialogCloseRequest::Escape, false, {"windows of A", "name ran for 11", "end A"}},
      {DialogCloseRequest::Action, true, {"windows of A", "name ran for 11", "end A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    dialogs->open.clear();
    dialogs->lines.clear();
    player->app().dialogs[0].no_close = c.no_close ? 1 : 0;
    dialogs->Open(0, 11).life.RequestClose(c.request);
    EXPECT_EQ(dialogs->lines, c.lines);
  }
}

TEST_F(DialogLifeTest, TheDialogsOpenedFromOneGoBeforeItNewestFirstEachClosingOnce) {
  Dialogs::Surface& a = dialogs->Open(0, 11);
  dialogs->Open(1, 12, 11);
  dialogs->Open(2, 13, 11);
  a.life.RequestClose(DialogCloseRequest::Action);
  a.life.RequestClose(DialogCloseRequest::Action);  // going already: nothing more
  EXPECT_EQ(dialogs->lines,
            (Lines{"windows of A", "windows of C", "name ran for 13", "end C", "windows of B",
                   "name ran for 12", "end B", "name ran for 11", "end A"}));
}

TEST_F(DialogLifeTest, AClosingNameThatClosesTheDialogEndsItOnce) {
  // The close box's name closes the dialog by the close action.
  player->app().message_boxes.clear();
  player->app().actions = {MakeAction("close_A", kCloseDialog, "A")};
  Dialogs::Surface& a = dialogs->Open(0, 11);
  host.on_call = [&](const std::string& line) {
    if (line == "close_dialog A") a.life.RequestClose(DialogCloseRequest::Action);
  };
  a.life.RequestClose(DialogCloseRequest::CloseBox);
  EXPECT_EQ(dialogs->lines, (Lines{"windows of A", "end A"}));
  EXPECT_TRUE(a.life.closing());
}

// A life that goes without ending (its front end dropped it) is no longer
// open, and one may even outlive the Player: the list holds it weakly.
TEST_F(DialogLifeTest, ALifeThatGoesLeavesTheOpenDialogsByItself) {
  struct Quiet final : DialogSurface {
    WindowHandle FormHandle() override { return 0; }
    void CloseOwnedWindows() override {}
    void TakeFocus() override {}
    void End() override {}
  } surface;
  auto life = std::make_unique<DialogLife>(*player, player->app().dialogs[0], surface);
  EXPECT_EQ(player->open_dialogs().Named("A"), life.get());
  life.reset();
  EXPECT_EQ(player->open_dialogs().Named("A"), nullptr);
  EXPECT_TRUE(player->open_dialogs().InOpeningOrder().empty());

  life = std::make_unique<DialogLife>(*player, player->app().dialogs[1], surface);
  dialogs.reset();
  player.reset();
  life.reset();  // after the Player: nothing to reach
}

}  // namespace
}  // namespace korset
