// SPDX-License-Identifier: MIT
#include "session/form_keys.h"

#include <gtest/gtest.h>

#include "platform/null_host.h"
#include "session/dialog_life.h"
#include "support/make_records.h"

namespace korset {
namespace {

// Checks what a key press on a form leads to: Esc closes a dialog, and a menu accelerator chooses
// its item unless a modal dialog is open. The surface does nothing, so the answers depend on the
// player's state alone. Each DialogLife adds to that state, which makes the order of the checks
// matter.
class Surface final : public DialogSurface {
  WindowHandle FormHandle() override { return 0; }
  void CloseOwnedWindows() override {}
  void TakeFocus() override {}
  void End() override {}
};

TEST(FormKeys, EscClosesADialogAndAnAcceleratorWorksButUnderAModalDialog) {
  Application app;
  MenuItemRec item = testing::MakeMenuItem("mi_go", "go");
  item.key = 'G';
  item.ctrl = 1;
  app.menu_items.push_back(item);
  // Mode 0 goes in first, so dialogs[0] is the modal one and dialogs[1] the modeless one.
  for (int mode : {0, 1}) {
    app.dialogs.push_back(testing::MakeDialog(mode == 0 ? "MODAL" : "MODELESS"));
    app.dialogs.back().mode = mode;
  }
  NullHost host;
  Player p(std::move(app), "/nonexistent", host);
  const Accelerator esc{kEscapeKey}, ctrl_g{'G', true}, ctrl_h{'H', true};
  using Does = FormKey::Does;

  EXPECT_EQ(WhatFormKeyDoes(p, esc, true).does, Does::CloseDialog);
  EXPECT_EQ(WhatFormKeyDoes(p, esc, false).does, Does::Nothing);
  EXPECT_EQ(WhatFormKeyDoes(p, ctrl_h, false).does, Does::Nothing);
  const FormKey go = WhatFormKeyDoes(p, ctrl_g, false);
  EXPECT_EQ(go.does, Does::ChooseMenuItem);
  EXPECT_EQ(go.item, &p.app().menu_items[0]);

  Surface surface;
  DialogLife modeless(p, p.app().dialogs[1], surface);
  EXPECT_EQ(WhatFormKeyDoes(p, ctrl_g, true).does, Does::ChooseMenuItem);
  // The modeless dialog's object is still alive here, so the modal one comes on top of it.
  DialogLife modal(p, p.app().dialogs[0], surface);
  EXPECT_EQ(WhatFormKeyDoes(p, ctrl_g, true).does, Does::Nothing);
  EXPECT_EQ(WhatFormKeyDoes(p, esc, true).does, Does::CloseDialog);
}

}  // namespace
}  // namespace korset
