// SPDX-License-Identifier: MIT
// The window contract on the player's own controls, created on the main form
// of a running player.

#include "support/control_window_contract.h"

#include <memory>

#include "controls/control_base.h"
#include "ui/ui_fixture.h"

namespace korset::testing {
namespace {

class QtFactory {
 public:
  QtFactory() {
    WriteContractFiles(dir_.path());
    running_ = std::make_unique<ui::testing::RunningPlayer>(ContractApp(), dir_.path());
  }

  Player& player() { return running_->player(); }
  ControlWindow* Window(const std::string& name) {
    ControlRec* c = FindByName(player().app().controls, name);
    return c ? c->window : nullptr;
  }
  bool Enabled(const std::string& name) { return running_->Widget(name)->isEnabled(); }
  bool Visible(const std::string& name) { return !running_->Widget(name)->isHidden(); }

 private:
  TempDir dir_{"qt_contract"};
  std::unique_ptr<ui::testing::RunningPlayer> running_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ControlWindowContract, QtFactory);

}  // namespace korset::testing
