// SPDX-License-Identifier: MIT
// The application's own files stay inside its directory also when links in
// it point elsewhere; edit files go wherever their paths lead, outside the
// directory only when the user allows.

#include <gtest/gtest.h>

#include <filesystem>

#include "actions/text_file_ops.h"
#include "appfile/control_kinds.h"
#include "database/record_ops.h"
#include "engine/player_in_dir.h"
#include "support/make_records.h"

namespace korset {
namespace {

using namespace korset::testing;
namespace fs = std::filesystem;

// Each test gets an application directory with two symbolic links into a second temporary
// directory: STOCK.DBS leads to one file, out to the whole folder. The constructor lays out the
// files and the application's records, Start() starts the player and attaches the two windows, and
// the tests then run database, list and edit operations on paths that pass through a link. list
// and edit are null until Start() has run, so a test calls it first.
class AppDirLinks : public ::testing::Test {
 protected:
  AppDirLinks() {
    t.app.text_vars.push_back(MakeTextVar("FILE", 255));
    t.app.int_vars.push_back(MakeIntVar("QTY", 0, 3));
    t.app.databases.push_back(MakeDatabase("STOCK", 4));
    t.app.controls.push_back(MakeControl("LIST"));
    t.app.controls.back().kind = static_cast<std::int32_t>(ControlKind::ListBox);
    t.app.controls.push_back(MakeControl("EDIT"));
    // STOCK.REC is a real file in the directory, so of the two STOCK files only STOCK.DBS lies
    // behind a link.
    t.Write("STOCK.REC", "QTY\n\n");
    outside.Write("STOCK.DBS", I32Bytes(5));
    outside.Write("items.txt", "secret\r\n");
    fs::create_symlink(outside.path() / "STOCK.DBS", t.File("STOCK.DBS"));
    fs::create_symlink(outside.path(), t.File("out"));
  }
  Player& Start() {
    Player& p = t.Start();
    list = &t.Attach("LIST");
    edit = &t.Attach("EDIT");
    return p;
  }
  TempDir outside{"links-outside"};
  PlayerInDir t{"links"};
  MemoryControlWindow* list = nullptr;
  MemoryControlWindow* edit = nullptr;
};

TEST_F(AppDirLinks, NothingIsReadThroughALinkOutside) {
  Player& p = Start();
  EXPECT_FALSE(DbOpen(p, "STOCK"));
  t.Text("FILE").data = "out\\items.txt";
  LoadItemFile(p, "LIST", "FILE");
  EXPECT_TRUE(list->items.empty());
}

TEST_F(AppDirLinks, NothingIsSavedIntoAFolderOutside) {
  Player& p = Start();
  list->items = {"a", "b"};
  t.Text("FILE").data = "out\\saved.txt";
  SaveItemFile(p, "LIST", "FILE");
  EXPECT_FALSE(fs::exists(outside.path() / "saved.txt"));
  EXPECT_EQ(list->items.size(), 2u);  // kept, as for any save that fails
}

TEST_F(AppDirLinks, AnEditFileWhoseLinkLeadsOutsideIsReadOnlyWhenAllowed) {
  Player& p = Start();
  t.Text("FILE").data = "out\\items.txt";
  LoadEditFile(p, "EDIT", "FILE");
  ASSERT_EQ(t.host.message_boxes.size(), 1u);
  EXPECT_EQ(t.host.message_boxes[0].text, "error opening file");
  // After the refusal the edit shows the path from FILE, not the file's content.
  EXPECT_EQ(edit->text, "out\\items.txt");
  // The refusal names the path through the link, not the place it leads to.
  EXPECT_EQ(t.host.calls.front(),
            "outside_file read \"" + (t.dir.path() / "out/items.txt").string() + "\" refused");

  t.host.allow_outside_files = true;
  LoadEditFile(p, "EDIT", "FILE");
  // The one box is still that of the refused load; the allowed one adds none.
  EXPECT_EQ(t.host.message_boxes.size(), 1u);
  EXPECT_EQ(edit->text, "secret\r\n");
}

}  // namespace
}  // namespace korset
