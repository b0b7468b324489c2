// SPDX-License-Identifier: MIT
#include "state/open_dialogs.h"

#include "appfile/records.h"

namespace korset {

// Keeps the open dialogs in opening order and answers lookups by walking that list. The lookups
// read their weak references through Live, so an entry whose life has gone is passed over even
// before Remove sweeps it out.
DialogLife* OpenDialogs::Live(const std::weak_ptr<DialogLife*>& token) {
  const DialogToken held = token.lock();
  return held ? *held : nullptr;
}

void OpenDialogs::Add(const DialogToken& life, const DialogRec& record,
                      const DialogToken& opened_from) {
  // The record is kept by address, so it must stay in place for as long as its entry does.
  entries_.push_back({life, &record, opened_from});
}

void OpenDialogs::Remove(const DialogLife& life) {
  // Lives that went without saying so leave with it.
  std::erase_if(entries_, [&](const Entry& e) {
    const DialogLife* live = Live(e.life);
    return !live || live == &life;
  });
}

bool OpenDialogs::Contains(const DialogLife* life) const {
  for (const Entry& e : entries_)
    if (life && Live(e.life) == life) return true;
  return false;
}

DialogLife* OpenDialogs::Of(const DialogRec& record) const {
  // A matching entry whose life has gone does not end the search, since the same record may have
  // been opened again later.
  for (const Entry& e : entries_)
    if (e.record == &record)
      if (DialogLife* live = Live(e.life)) return live;
  return nullptr;
}

DialogLife* OpenDialogs::Named(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.record->name == name)
      if (DialogLife* live = Live(e.life)) return live;
  return nullptr;
}

DialogLife* OpenDialogs::OpenerOf(const DialogLife& life) const {
  // Null also stands for an opener that has gone and for a life that is not listed.
  for (const Entry& e : entries_)
    if (Live(e.life) == &life) return Live(e.opened_from);
  return nullptr;
}

std::vector<DialogLife*> OpenDialogs::OpenedFrom(const DialogLife* from) const {
  std::vector<DialogLife*> opened;
  for (const Entry& e : entries_) {
    DialogLife* live = Live(e.life);
    // An opener that has gone reads as null, so its dialogs are then listed under a null from.
    if (live && Live(e.opened_from) == from) opened.push_back(live);
  }
  return opened;
}

std::vector<DialogLife*> OpenDialogs::InOpeningOrder() const {
  std::vector<DialogLife*> all;
  for (const Entry& e : entries_)
    if (DialogLife* live = Live(e.life)) all.push_back(live);
  return all;
}

DialogLife* OpenDialogs::Newest() const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (DialogLife* live = Live(it->life)) return live;
  return nullptr;
}

}  // namespace korset
