// SPDX-License-Identifier: MIT
#include "forms/form_look.h"

#include "appfile/limits.h"
#include "look/form_context.h"

namespace korset::ui {
namespace {

// The header, windows and dialogs name these fields alike.
template <class Rec>
QColor ColourOf(const Rec& r) {
  // The dialog colour wins when both system flags are set; red, green and blue count only when
  // neither is.
  return r.system_dialog_colour   ? FormContext::ButtonFaceColour()
         : r.system_window_colour ? FormContext::WindowColour()
                                  : FormContext::ColourOf(r.red, r.green, r.blue);
}

template <class Rec>
FormLook LookOf(FormContext& context, const Rec& r) {
  FormLook look;
  FormBackground& b = look.background;
  b.colour = ColourOf(r);
  // Only the value 1 asks for a bitmap. Otherwise, or when none loads, the optional stays empty
  // and the form paints just its colour.
  if (r.bitmap_background == 1) {
    b.bitmap = context.LoadBitmap(r.background_bitmap);
    // Stretching wins over centring, and with neither flag set the bitmap is tiled.
    b.mode = r.stretch_bitmap  ? FormBackground::Mode::Stretched
             : r.centre_bitmap ? FormBackground::Mode::Centred
                               : FormBackground::Mode::Tiled;
  }
  // The extent is added to the frame's viewport: 200 on a viewport 300 wide makes a form 500 wide,
  // and 0 means no scroll bar.
  look.scroll_width = limits::Bounded(r.scroll_width, limits::kMaxScrollExtent);
  look.scroll_height = limits::Bounded(r.scroll_height, limits::kMaxScrollExtent);
  look.sunken_frame = r.sunken_frame == 1;
  look.modal_frame = r.modal_frame == 1;
  return look;
}

}  // namespace

QColor FormColourOf(const AppHeader& header) {
  return ColourOf(header);
}

FormLook FormLookOf(FormContext& context, const AppHeader& header) {
  return LookOf(context, header);
}
FormLook FormLookOf(FormContext& context, const WindowRec& window) {
  return LookOf(context, window);
}
FormLook FormLookOf(FormContext& context, const DialogRec& dialog) {
  return LookOf(context, dialog);
}

}  // namespace korset::ui
