// SPDX-License-Identifier: MIT
#pragma once

// The dialogs open now, in the order they opened, each with the dialog it
// was opened from: which dialog a name finds open, which go with a dialog
// that goes, and the order in which they all go. Every front end reads it;
// none keeps an order of its own.

#include <memory>
#include <string_view>
#include <vector>

namespace korset {

class DialogLife;  // session/dialog_life.h: one open dialog's life
struct DialogRec;

/// What a dialog's life holds for as long as it lives: the list keeps only
/// a weak reference, so a life that goes after the Player, or without
/// saying so, is simply no longer in it.
using DialogToken = std::shared_ptr<DialogLife*>;

class OpenDialogs {
 public:
  /// The dialog whose life `life` holds opened, from the dialog whose life
  /// `opened_from` holds (null: from the main window or a window).
  void Add(const DialogToken& life, const DialogRec& record, const DialogToken& opened_from);
  /// `life` is no longer open (it has ended).
  void Remove(const DialogLife& life);

  bool Contains(const DialogLife* life) const;
  /// The open dialog of `record`, or of the record named `name`; null when
  /// none is open.
  DialogLife* Of(const DialogRec& record) const;
  DialogLife* Named(std::string_view name) const;
  /// The dialog `life` was opened from; null: the main window or a window.
  DialogLife* OpenerOf(const DialogLife& life) const;
  /// The open dialogs opened from `from`, in the order they opened.
  std::vector<DialogLife*> OpenedFrom(const DialogLife* from) const;
  /// Every open dialog, in the order they opened.
  std::vector<DialogLife*> InOpeningOrder() const;
  /// The dialog opened last that is still open; null when none is.
  DialogLife* Newest() const;

 private:
  struct Entry {
    std::weak_ptr<DialogLife*> life;
    const DialogRec* record;
    std::weak_ptr<DialogLife*> opened_from;
  };
  static DialogLife* Live(const std::weak_ptr<DialogLife*>& token);
  std::vector<Entry> entries_;
};

}  // namespace korset
