// SPDX-License-Identifier: MIT
// The window contract on the in-memory window the engine tests use.

#include "support/control_window_contract.h"

#include <deque>

#include "actions/control_creation.h"
#include "engine/player_in_dir.h"

namespace korset::testing {
namespace {

// Every control gets a memory window, then its first text and content as a
// front end creating it would give them.
class MemoryFactory {
 public:
  MemoryFactory() : in_dir_("contract") {
    in_dir_.app = ContractApp();
    WriteContractFiles(in_dir_.dir.path());
    Player& p = in_dir_.Start();
    for (ControlRec& c : p.app().controls) {
      c.window = &windows_.emplace_back();
      if (std::optional<std::string> text = FirstText(p, c, "01/02/03")) c.window->SetText(*text);
      GiveFirstContent(p, c);
    }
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

  PlayerInDir in_dir_;
  std::deque<MemoryControlWindow> windows_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, ControlWindowContract, MemoryFactory);

}  // namespace korset::testing
