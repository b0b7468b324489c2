// SPDX-License-Identifier: MIT
#pragma once

// The application's posted names: what a run or a click asks to run after
// the current run, and the posted close, kept first in, first out as the
// desktop's message queue kept them. Once the application has closed,
// nothing more is kept and nothing waiting is handed out.

#include <deque>
#include <optional>
#include <string>

#include "platform/host.h"

namespace korset {

struct ControlRec;

class PostedNames {
 public:
  struct Entry {
    enum class Kind {
      Name,   ///< run `name` for `window`
      Close,  ///< close the application
      Click,  ///< a click posted to `control`'s window ends
    } kind = Kind::Name;
    std::string name;
    /// The form the name was posted to; 0: the window that has the focus
    /// when it runs.
    WindowHandle window = 0;
    ControlRec* control = nullptr;
  };

  /// Every post wakes `host`, so that its loop hands the entry back in turn.
  explicit PostedNames(Host& host) : host_(host) {}

  /// `name` runs after the current run, for `form` (0: the focus window).
  void PostName(std::string name, WindowHandle form = 0);
  /// The application closes after the current run, as the user's close does.
  void PostClose();
  /// A click on `control` that its window did not take itself.
  void PostClick(ControlRec& control);

  /// The oldest entry, taken off the queue; nullopt when none waits.
  std::optional<Entry> Take();
  const std::deque<Entry>& waiting() const { return entries_; }

  /// The application has closed: the entries waiting are dropped, and later
  /// posts are ignored.
  void Stop();

 private:
  void Push(Entry entry);

  Host& host_;
  std::deque<Entry> entries_;
  bool stopped_ = false;
};

}  // namespace korset
