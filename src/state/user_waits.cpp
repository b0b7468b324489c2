// SPDX-License-Identifier: MIT
#include "state/user_waits.h"

#include <algorithm>

namespace korset {

void UserWaits::Answer(WaitId id, UserAnswer answer) {
  auto it = answers_.find(id);
  if (it == answers_.end() || it->second) return;
  it->second = std::move(answer);
  RunReady();
  // Outside every run and step nothing can come to wait on an answer that
  // nobody waits on now: it is dropped, so that answers do not pile up.
  if (actions_.empty()) answers_.erase(id);
}

void UserWaits::When(std::vector<WaitId> ids, Then then) {
  for (WaitId id : ids) answers_.try_emplace(id);
  pending_.push_back({std::move(ids), std::move(then)});
  RunReady();
}

std::optional<UserAnswer> UserWaits::AnswerOf(WaitId id) const {
  auto it = answers_.find(id);
  return it == answers_.end() ? std::nullopt : it->second;
}

void UserWaits::RunReady() {
  // What goes on may ask and answer again; each ready entry is taken off
  // the list before it runs.
  for (;;) {
    auto ready = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
      return std::all_of(p.ids.begin(), p.ids.end(), [&](WaitId id) {
        auto it = answers_.find(id);
        return it != answers_.end() && it->second;
      });
    });
    if (ready == pending_.end()) return;
    Pending entry = std::move(*ready);
    pending_.erase(ready);
    std::vector<UserAnswer> given;
    for (WaitId id : entry.ids) {
      auto it = answers_.find(id);
      given.push_back(*it->second);
      answers_.erase(it);
    }
    entry.then(given);
  }
}

void UserWaits::BeginAction(std::vector<UserAnswer> replay) {
  actions_.push_back({std::move(replay), 0, {}, {}, true});
}

void UserWaits::BeginStep() {
  actions_.push_back({{}, 0, {}, {}, false});
}

std::vector<WaitId> UserWaits::EndAction() {
  std::vector<WaitId> shown = std::move(actions_.back().shown);
  actions_.pop_back();
  return shown;
}

void UserWaits::NoteShown(WaitId id) {
  if (actions_.empty()) return;
  answers_.try_emplace(id);
  actions_.back().shown.push_back(id);
}

std::optional<UserAnswer> UserWaits::TakeReplayed() {
  if (actions_.empty()) return std::nullopt;
  Action& a = actions_.back();
  if (a.replayed >= a.replay.size()) return std::nullopt;
  UserAnswer answer = a.replay[a.replayed++];
  a.kept.push_back(answer);
  return answer;
}

void UserWaits::KeepAnswer(const UserAnswer& answer) {
  if (!actions_.empty()) actions_.back().kept.push_back(answer);
}

std::vector<UserAnswer> UserWaits::TakeKept() {
  return actions_.empty() ? std::vector<UserAnswer>{} : std::move(actions_.back().kept);
}

}  // namespace korset
