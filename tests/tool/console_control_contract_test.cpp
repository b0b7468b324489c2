// SPDX-License-Identifier: MIT
// The window contract on the console's controls, opened as `korset-tool run`
// opens them.

#include <memory>
#include <optional>
#include <sstream>

#include "console_host.h"
#include "support/control_window_contract.h"
#include "support/temp_dir.h"

namespace korset::testing {
namespace {

// Opens the contract's application on a console host and gives the shared window tests access to
// its player and controls. Construction does all the setup; after it the tests look controls up by
// name.
class ConsoleFactory {
 public:
  // The files must exist before the player is built on their directory, which is why player_ is
  // optional and filled here.
  ConsoleFactory() : dir_("console_contract"), host_(out_, codec_) {
    WriteContractFiles(dir_.path());
    player_.emplace(ContractApp(), dir_.path(), host_, codec_);
    host_.Attach(*player_);
    host_.OpenMainWindow(*player_, "01/02/03");
  }

  Player& player() { return *player_; }
  ControlWindow* Window(const std::string& name) { return Console(name); }
  // Needs a control with an open window; the pointer is not checked.
  bool Enabled(const std::string& name) { return Console(name)->enabled; }
  bool Visible(const std::string& name) { return Console(name)->visible; }

 private:
  tool::ConsoleControl* Console(const std::string& name) {
    ControlRec* c = FindByName(player_->app().controls, name);
    // The cast holds because this host creates the windows.
    return c ? static_cast<tool::ConsoleControl*>(c->window) : nullptr;
  }

  TempDir dir_;
  std::ostringstream out_;
  Codec codec_;
  tool::ConsoleHost host_;
  std::optional<Player> player_;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Console, ControlWindowContract, ConsoleFactory);

}  // namespace korset::testing
