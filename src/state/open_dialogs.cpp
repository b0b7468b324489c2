// SPDX-License-Identifier: MIT
#include "state/open_dialogs.h"

#include <algorithm>

#include "appfile/records.h"

namespace korset {

void OpenDialogs::Add(DialogLife& life, const DialogRec& record, DialogLife* opened_from) {
  entries_.push_back({&life, &record, opened_from});
}

void OpenDialogs::Remove(const DialogLife& life) {
  std::erase_if(entries_, [&](const Entry& e) { return e.life == &life; });
}

bool OpenDialogs::Contains(const DialogLife* life) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.life == life; });
}

DialogLife* OpenDialogs::Of(const DialogRec& record) const {
  for (const Entry& e : entries_)
    if (e.record == &record) return e.life;
  return nullptr;
}

DialogLife* OpenDialogs::Named(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.record->name == name) return e.life;
  return nullptr;
}

DialogLife* OpenDialogs::OpenerOf(const DialogLife& life) const {
  for (const Entry& e : entries_)
    if (e.life == &life) return e.opened_from;
  return nullptr;
}

std::vector<DialogLife*> OpenDialogs::OpenedFrom(const DialogLife* from) const {
  std::vector<DialogLife*> opened;
  for (const Entry& e : entries_)
    if (e.opened_from == from) opened.push_back(e.life);
  return opened;
}

std::vector<DialogLife*> OpenDialogs::InOpeningOrder() const {
  std::vector<DialogLife*> all;
  for (const Entry& e : entries_) all.push_back(e.life);
  return all;
}

DialogLife* OpenDialogs::Newest() const {
  return entries_.empty() ? nullptr : entries_.back().life;
}

}  // namespace korset
