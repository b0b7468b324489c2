// SPDX-License-Identifier: MIT
#pragma once

// What a control record's option fields mean for its kind. The record keeps
// the file's nine numbered options; everything that reads or changes one
// goes through a name here, so that a field's meaning per kind is written
// once. The field tables read and write the raw fields. The fields a kind
// keeps run-time state in are named here too, as where that state starts:
// the state itself is the player's (state/control_runs.h).

#include "appfile/control_kinds.h"
#include "appfile/records.h"

namespace korset {

// Kind-wide meanings, read through the kind's traits.

/// Whether `c` is created as a tab stop: option6 read as its kind reads it
/// (option2 for bitmaps and animations; a group box never is). A label,
/// bitmap or animation that is no tab stop takes no focus at all.
bool IsTabStopAtCreation(const ControlRec& c);

/// Whether `c` is created disabled: option8 for most kinds, option1 or
/// option6 for a list box, never for a group box, rich edit, marquee or
/// browser. The engine disables the new window; no front end reads it.
bool StartsDisabled(const ControlRec& c);

/// The tab-stop action: what the next creation of `c` reads. It writes
/// option6 whatever the kind, so edits, check boxes and radio buttons,
/// which read it the other way round, lose their tab stop when it is asked
/// for (the system's own behaviour).
inline void SetTabStopAtCreation(ControlRec& c, bool on) {
  c.option6 = on ? 0 : 1;
}

/// The hand pointer over a label, button, check box, radio button, bitmap,
/// animation or marquee (option4).
inline bool ShowsHandPointer(const ControlRec& c) {
  return c.option4 != 0;
}

/// The pointer action: writes option4 whatever the kind (a list or combo
/// box reads it as sorted).
inline void SetHandPointer(ControlRec& c, bool on) {
  c.option4 = on ? 1 : 0;
}

// Labels.

/// A label whose option1 is set: drawn as a group box.
inline bool IsGroupBox(const ControlRec& c) {
  return c.kind == static_cast<std::int32_t>(ControlKind::Label) && c.option1 != 0;
}

/// A label highlighted (colour2) while the pointer is over it (option3).
inline bool HighlightsOnHover(const ControlRec& c) {
  return c.option3 != 0;
}

/// The highlight action: writes option3 whatever the kind.
inline void SetHighlightsOnHover(ControlRec& c, bool on) {
  c.option3 = on ? 1 : 0;
}

/// Where a label's latch of a shown press starts (option5, run time).
inline bool LabelPressShownAtStart(const ControlRec& c) {
  return c.option5 != 0;
}

/// Where the pressed (or highlighted) state of a label, push button, combo
/// box, bitmap or animation starts (`pressed`, run time for these kinds).
inline bool PressedAtStart(const ControlRec& c) {
  return c.pressed != 0;
}

// Edits.

/// An edit of several lines (option1).
inline bool EditIsMultiLine(const ControlRec& c) {
  return c.option1 != 0;
}

/// A read-only edit (option3).
inline bool EditIsReadOnly(const ControlRec& c) {
  return c.option3 != 0;
}

/// An edit that shows its text as stars (`pressed`).
inline bool EditIsPassword(const ControlRec& c) {
  return c.pressed != 0;
}

/// An edit that selects its whole text when it gets the focus (option4).
inline bool SelectsAllOnFocus(const ControlRec& c) {
  return c.option4 != 0;
}

/// An edit that moves the focus on when its text is full (option5).
inline bool MovesOnWhenFull(const ControlRec& c) {
  return c.option5 != 0;
}

/// An edit where Enter moves to the next field (option7).
inline bool EnterMovesToNextField(const ControlRec& c) {
  return c.option7 != 0;
}

/// Where an edit's latch of a handled Enter starts (option2, run time).
inline bool EditEnterLatchAtStart(const ControlRec& c) {
  return c.option2 != 0;
}

// Buttons, check boxes and radio buttons.

/// A push button's picture face, or a bitmap's faces, have a transparent
/// colour, `colour4` (option1).
inline bool HasColourKey(const ControlRec& c) {
  return c.option1 != 0;
}

/// A push button that shows the focus look and rectangle (option6 is 0;
/// any other value but 1 still makes it a tab stop).
inline bool ButtonShowsFocus(const ControlRec& c) {
  return c.option6 == 0;
}

/// A list, combo box, check box or radio button whose option5 asks for the
/// first item chosen or the mark set at creation.
inline bool StartsChosen(const ControlRec& c) {
  return c.option5 != 0;
}

/// A check box or radio button whose option2 lets a click set its mark.
inline bool MarksOnClick(const ControlRec& c) {
  return c.option2 != 0;
}

// Lists and combo boxes.

/// A list or combo box whose option2 refuses an item it already holds.
inline bool RefusesDuplicates(const ControlRec& c) {
  return c.option2 == 1;
}

/// A list or combo box that keeps its items sorted (option4).
inline bool IsSorted(const ControlRec& c) {
  return c.option4 != 0;
}

/// A list box's vertical scroll bar (option7), always shown.
inline bool ListHasVerticalScrollBar(const ControlRec& c) {
  return c.option7 != 0;
}

/// A list box's horizontal scroll bar (option8), always shown.
inline bool ListHasHorizontalScrollBar(const ControlRec& c) {
  return c.option8 != 0;
}

/// A combo box whose list shows its scroll bar even when all items fit
/// (option7).
inline bool ComboAlwaysShowsScrollBar(const ControlRec& c) {
  return c.option7 != 0;
}

// Bitmaps, animations, rich edits and browsers.

/// A bitmap that looks engraved while disabled, with its colour key (option9).
inline bool EngravedWhenDisabled(const ControlRec& c) {
  return c.option9 != 0;
}

/// Where a bitmap's pointer-over (raised) state starts (option6, run time).
inline bool BitmapRaisedAtStart(const ControlRec& c) {
  return c.option6 != 0;
}

/// An animation that starts stopped (option7).
inline bool AnimationStartsStopped(const ControlRec& c) {
  return c.option7 != 0;
}

/// Where an animation's stopped state starts (`colour1` blue, run time).
inline bool AnimationStoppedAtStart(const ControlRec& c) {
  return c.colour1.blue != 0;
}

/// Where the passes of an animation's loop start (`colour1` green, run time).
inline std::int32_t AnimationPassesAtStart(const ControlRec& c) {
  return c.colour1.green;
}

/// Times an animation's frames loop (`colour1` red); -1 endlessly.
inline std::int32_t AnimationLoops(const ControlRec& c) {
  return c.colour1.red;
}

/// Where a marquee's text starts (`colour4` green, run time).
inline std::int32_t MarqueeXAtStart(const ControlRec& c) {
  return c.colour4.green;
}

/// Whether a marquee starts held (`colour3` green, run time).
inline bool MarqueePausedAtStart(const ControlRec& c) {
  return c.colour3.green != 0;
}

/// A rich edit with a vertical scroll bar (option1).
inline bool RichEditHasScrollBar(const ControlRec& c) {
  return c.option1 != 0;
}

/// A browser whose start address is a file of the application directory
/// (option6).
inline bool StartPageIsFile(const ControlRec& c) {
  return c.option6 != 0;
}

/// Where a browser's "can go back" starts (option2, run time).
inline bool BrowserCanGoBackAtStart(const ControlRec& c) {
  return c.option2 != 0;
}

/// Where a browser's "can go forward" starts (option1, run time).
inline bool BrowserCanGoForwardAtStart(const ControlRec& c) {
  return c.option1 != 0;
}

}  // namespace korset
