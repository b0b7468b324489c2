// SPDX-License-Identifier: MIT
// The window contract on the in-memory window the engine tests use.

#include "support/control_window_contract.h"

#include <deque>

#include "appfile/reserved_names.h"
#include "engine/player_in_dir.h"
#include "session/form_controls.h"

namespace korset::testing {
namespace {

// Every control gets a memory window, and the engine gives it its first
// text and content, as it does for every front end.
class MemoryFactory final : ControlMaker {
 public:
  MemoryFactory() : in_dir_("contract") {
    in_dir_.app = ContractApp();
    WriteContractFiles(in_dir_.dir.path());
    CreateFormControls(in_dir_.Start(), kMainWindow, *this, "01/02/03");
  }

  Player& player() { return in_dir_.player(); }
  ControlWindow* Window(const std::string& name) { return Memory(name); }
  bool Enabled(const std::string& name) { return Memory(name)->enabled; }
  bool Visible(const std::string& name) { return Memory(name)->visible; }

 private:
  MemoryControlWindow* Memory(const std::string& name) {
    ControlRec* c = FindByName(player().app().controls, name);
    return c ? static_cast<MemoryControlWindow*>(c->window) : nullptr;
  }

  bool MakeControlWindow(ControlRec& c) override {
    c.window = &windows_.emplace_back();
    return true;
  }

  PlayerInDir in_dir_;
  std::deque<MemoryControlWindow> windows_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, ControlWindowContract, MemoryFactory);

}  // namespace korset::testing
