// SPDX-License-Identifier: MIT
#pragma once

// Questions put to the user by a host that answers later (a page's thread
// cannot wait for a box): each has an id, the host gives its answer when the
// user has answered, and what waits on it (the rest of a run, the rest of
// the close) goes on then. A host that answers at once never opens one.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace korset {

/// What the user answered: OK or yes (`yes`), and the file a file chooser
/// gave (UTF-8; none when cancelled).
struct UserAnswer {
  bool yes = true;
  std::optional<std::string> file;
};

/// Thrown by a question whose answer the action needs, when it comes later:
/// the run stops before the action and runs it again once it is answered,
/// with the answer at hand (an action asks before it changes anything).
struct AskedLater {
  WaitId question = 0;
};

class UserWaits {
 public:
  using Then = std::function<void(const std::vector<UserAnswer>&)>;

  /// A new question, open until answered.
  WaitId Open() {
    answers_.try_emplace(next_id_);
    return next_id_++;
  }

  /// The user's answer to `id`: what waits on it, and on nothing else still
  /// open, goes on now, in the order it began to wait. An id that is not
  /// open does nothing.
  void Answer(WaitId id, UserAnswer answer = {});
  /// `then` runs once every one of `ids` is answered (at once if they are),
  /// with their answers in the order given.
  void When(std::vector<WaitId> ids, Then then);
  /// Answered already (perhaps during the call that asked it)?
  std::optional<UserAnswer> AnswerOf(WaitId id) const;
  /// Nothing waits on `id` any more.
  void Forget(WaitId id) { answers_.erase(id); }

  /// The boxes shown and runs left waiting by one action, which its run
  /// waits for before its next action, or by a step that is not an action
  /// (BeginStep), which cannot be tried again. Scopes nest with the runs.
  void BeginAction(std::vector<UserAnswer> replay);
  void BeginStep();
  std::vector<WaitId> EndAction();
  /// A box of the current action is up; the run goes on when it is answered.
  void NoteShown(WaitId id);
  /// An answer of an earlier try of the current action, in the order it was
  /// asked; nullopt when the action asks further.
  std::optional<UserAnswer> TakeReplayed();
  /// Keeps `answer` with the current action, for a try after the next.
  void KeepAnswer(const UserAnswer& answer);
  /// The answers the current action has had so far.
  std::vector<UserAnswer> TakeKept();
  /// Inside an action, which a question may stop and try again.
  bool in_action() const { return !actions_.empty() && actions_.back().tried_again; }
  /// Inside an action or a step, which something shown may make wait.
  bool in_scope() const { return !actions_.empty(); }

  /// What still waits, and the questions and runs still open or answered
  /// and not yet taken (for tests and the loops' ends).
  std::size_t waiting() const { return pending_.size(); }
  std::size_t kept() const { return answers_.size(); }

 private:
  struct Pending {
    std::vector<WaitId> ids;
    Then then;
  };
  struct Action {
    std::vector<UserAnswer> replay;
    std::size_t replayed = 0;
    std::vector<UserAnswer> kept;
    std::vector<WaitId> shown;
    bool tried_again = true;
  };
  void RunReady();

  WaitId next_id_ = 1;
  /// Open questions; an answered one holds its answer until taken.
  std::map<WaitId, std::optional<UserAnswer>> answers_;
  std::vector<Pending> pending_;
  std::vector<Action> actions_;
};

}  // namespace korset
