// SPDX-License-Identifier: MIT
#pragma once

// The dialogs open now, in the order they opened, each with the dialog it
// was opened from: which dialog a name finds open, which go with a dialog
// that goes, and the order in which they all go. Every front end reads it;
// none keeps an order of its own.

#include <string_view>
#include <vector>

namespace korset {

class DialogLife;  // session/dialog_life.h: one open dialog's life
struct DialogRec;

class OpenDialogs {
 public:
  /// `life` opened, from dialog `opened_from` (null: from the main window
  /// or a window).
  void Add(DialogLife& life, const DialogRec& record, DialogLife* opened_from);
  /// `life` is no longer open (it has ended or gone).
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
    DialogLife* life;
    const DialogRec* record;
    DialogLife* opened_from;
  };
  std::vector<Entry> entries_;
};

}  // namespace korset
