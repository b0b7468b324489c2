// SPDX-License-Identifier: MIT
#pragma once

// The running application: the loaded records, the shared value state, the
// application directory, the counters and the host. Where the player's
// behaviour says "process-wide", it means "in the Player".

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "appfile/application.h"
#include "appfile/value_scope.h"
#include "platform/codec.h"
#include "platform/host.h"
#include "state/control_runs.h"
#include "state/nesting.h"
#include "state/open_dialogs.h"
#include "state/posted_names.h"
#include "state/user_waits.h"

namespace korset {

/// Longest event name a run keeps (a 32-byte copy).
inline constexpr std::size_t kMaxEventName = 31;

/// Deepest nesting of runs of names: a name run from inside the run of
/// another (each dialog opened from an opening name among them).
inline constexpr int kMaxRunDepth = 256;
/// Deepest nesting of dialogs opened while another opens or waits: well
/// inside the runs' bound, since each dialog takes one or two levels of runs
/// and the names run in the innermost one need levels of their own (its
/// clicks, its closing name).
inline constexpr int kMaxDialogDepth = 100;

/// Counters that hand out ids while the application runs.
struct Counters {
  std::int32_t fast_timer = 1524;
  std::int32_t slow_timer = 2524;
  std::int32_t animation_timer = 3524;
  /// Next control id; the loader numbered the controls 1 to N.
  std::int32_t next_control_id = 1;
  /// Group name of the radio button created last; never reset.
  std::string last_radio_group = "-1";
};

/// What the record operations share between fields and records.
struct DatabaseScratch {
  std::string display_line;     ///< one record formatted for a list box
  std::string last_field_text;  ///< the column of the field decoded last
  std::int32_t integer_total = 0;
  double number_total = 0.0;
  enum class Numeric { None, Integer, Number } last_numeric = Numeric::None;
};

class Player : public ValueScope {
 public:
  Player(Application app, std::filesystem::path app_dir, Host& host, Codec codec = {});
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Host& host() { return host_; }
  const Codec& codec() const { return codec_; }
  const std::filesystem::path& app_dir() const { return app_dir_; }
  Counters& counters() { return counters_; }
  DatabaseScratch& database_scratch() { return database_scratch_; }

  /// A file of the application directory named by the application, or
  /// nullopt when the name names none (see AppPath).
  std::optional<std::filesystem::path> AppFile(std::string_view name) const;

  /// True the first time a save of `file` fails in this run: its box is
  /// shown once, not at every later try.
  bool FirstFailedSaveOf(const std::filesystem::path& file) {
    return failed_saves_.insert(file.lexically_normal().string()).second;
  }

  /// Indexes of the actions named `name`, in file order.
  const std::vector<std::uint32_t>& ActionsNamed(std::string_view name) const;

  /// Runs of names nested in one another now.
  NestingDepth& run_nesting() { return run_nesting_; }
  /// Dialogs opening, or waiting modally, inside one another now.
  NestingDepth& dialog_nesting() { return dialog_nesting_; }

  /// What control `c` (a record of this application) remembers while the
  /// application runs.
  ControlRun& run_of(const ControlRec& c) { return control_runs_.Of(c); }

  /// What runs after the current run, from the front end's loop.
  PostedNames& posted() { return posted_; }

  /// The questions a host that answers later has not answered yet, and
  /// what waits on them.
  UserWaits& waits() { return waits_; }

  /// The dialogs open now, in the order they opened.
  OpenDialogs& open_dialogs() { return open_dialogs_; }

  /// True once the application's close has begun taking its windows down.
  bool closed() const { return closed_; }
  /// The close has begun: from now on nothing posted runs.
  void set_closed() {
    closed_ = true;
    posted_.Stop();
  }

  /// Receives one line for every name run and every action executed.
  void SetTrace(std::function<void(const std::string&)> trace) { trace_ = std::move(trace); }
  bool tracing() const { return static_cast<bool>(trace_); }
  void Trace(const std::string& line) const {
    if (trace_) trace_(line);
  }

 private:
  std::filesystem::path app_dir_;
  /// Found once: every file named is looked up inside it, and finding it
  /// again is most of what naming a file costs.
  std::optional<std::filesystem::path> real_app_dir_;
  Host& host_;
  Codec codec_;
  Counters counters_;
  DatabaseScratch database_scratch_;
  NestingDepth run_nesting_{kMaxRunDepth, "names run", "run"};
  NestingDepth dialog_nesting_{kMaxDialogDepth, "dialogs opened", "open"};
  PostedNames posted_{host_};
  ControlRuns control_runs_{app().controls};
  UserWaits waits_;
  OpenDialogs open_dialogs_;
  bool closed_ = false;
  std::function<void(const std::string&)> trace_;
  std::set<std::string> failed_saves_;
  // The action list never changes, so an index of its names answers exactly
  // what a walk of the whole list would.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<std::uint32_t>, NameHash, std::equal_to<>>
      actions_by_name_;
};

/// Gives every menu item that is not a separator its command id: 2029, 2034,
/// 2039, … in list order.
void AssignMenuCommandIds(std::vector<MenuItemRec>& items);

}  // namespace korset
