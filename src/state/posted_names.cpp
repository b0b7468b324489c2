// SPDX-License-Identifier: MIT
#include "state/posted_names.h"

namespace korset {

// Funnels names, closes and clicks through Push, which queues the entry and wakes the host; Take
// hands them back oldest first.
void PostedNames::PostName(std::string name, WindowHandle form) {
  Push({Entry::Kind::Name, std::move(name), form, nullptr});
}

void PostedNames::PostClose() {
  Push({Entry::Kind::Close, {}, 0, nullptr});
}

void PostedNames::PostClick(ControlRec& control) {
  Push({Entry::Kind::Click, {}, 0, &control});
}

void PostedNames::Push(Entry entry) {
  // After Stop a post neither queues an entry nor wakes the host.
  if (stopped_) return;
  entries_.push_back(std::move(entry));
  host_.WakeLater();
}

std::optional<PostedNames::Entry> PostedNames::Take() {
  if (stopped_ || entries_.empty()) return std::nullopt;
  // Moved out first, because the pop destroys the front entry.
  Entry next = std::move(entries_.front());
  entries_.pop_front();
  return next;
}

void PostedNames::Stop() {
  stopped_ = true;
  entries_.clear();
}

}  // namespace korset
