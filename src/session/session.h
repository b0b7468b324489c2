// SPDX-License-Identifier: MIT
#pragma once

// One application's life over a front end's loop: the posted names run in
// the order they were posted, for the window they were posted to, and the
// close runs once, after which nothing posted runs. A front end pumps it
// and carries out what it asks of the desktop.

#include "session/shutdown.h"
#include "session/timers.h"
#include "state/player.h"

namespace korset {

/// What the session asks of the front end besides the Host.
class SessionDesktop : public ClosingDesktop {
 public:
  /// The main window closes as the user's close box closes it; the front
  /// end takes it down by Session::Close.
  virtual void CloseMainWindow() = 0;
  /// False when the window `handle` names has gone: a name posted to a
  /// form that has gone is dropped with it.
  virtual bool WindowExists(WindowHandle handle) = 0;

 protected:
  ~SessionDesktop() = default;
};

class Session {
 public:
  /// `main_child` is the form that names of the header run for.
  Session(Player& player, WindowHandle main_child) : player_(player), main_child_(main_child) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Player& player() { return player_; }
  WindowHandle main_child() const { return main_child_; }

  /// Handles the oldest posted entry. False when none was waiting (or the
  /// application has closed).
  bool RunPosted(SessionDesktop& desktop);

  /// The application's close (CloseApplication), once: a second close, or
  /// one asked for while the first runs, does nothing.
  void Close(ClosingDesktop& desktop);

  /// A host that answers later (Host::AnswersLater) gives the user's answer
  /// to question `id`: what waited on it goes on now.
  void Answer(WaitId id, UserAnswer answer = {}) { player_.waits().Answer(id, std::move(answer)); }

  /// A tick of `timer` (kSessionTimers) at local time `now`.
  void Tick(SessionTimer timer, const LocalTime& now);

  /// A tick of the slow timer: every blinking label of every open form
  /// blinks, in file order.
  void TickSlow();
  /// A tick of the clock timer at the given local time: every clock label
  /// of every open form shows it, in file order.
  void TickClock(int hour, int minute, int second);

 private:
  Player& player_;
  WindowHandle main_child_;
  bool closing_ = false;
};

}  // namespace korset
