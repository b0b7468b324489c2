// SPDX-License-Identifier: MIT
#include "actions/dialog_frame.h"

namespace korset {

std::optional<DialogTemplate> DialogTemplateOf(const DialogRec& d) {
  if (d.caption_template != 0) return DialogTemplate::CaptionAlways;
  switch (d.frame_style) {
    case 1:
      return DialogTemplate::Borderless;
    case 2:
      return DialogTemplate::ThinBorder;
    case 7:
      return d.no_close != 0 ? DialogTemplate::CaptionNoClose : DialogTemplate::Caption;
    default:
      return std::nullopt;
  }
}

bool HasCloseBox(DialogTemplate t) {
  return t == DialogTemplate::Caption || t == DialogTemplate::CaptionAlways;
}

bool HasCaption(DialogTemplate t) {
  return HasCloseBox(t) || t == DialogTemplate::CaptionNoClose;
}

WindowPlace CentreWindow(const WindowPlace& window, const WindowRect& reference,
                         std::int32_t screen_width, std::int32_t screen_height) {
  // 64-bit sums: the reference comes from the desktop, the size from a record.
  auto place = [](std::int64_t size, std::int64_t low, std::int64_t high, std::int64_t screen) {
    std::int64_t at = (high - low - size) / 2 + low;
    if (at < 0) return std::int64_t{0};
    if (at + size > screen) return screen - size;
    return at;
  };
  WindowPlace p = window;
  p.x =
      static_cast<std::int32_t>(place(window.width, reference.left, reference.right, screen_width));
  p.y = static_cast<std::int32_t>(
      place(window.height, reference.top, reference.bottom, screen_height));
  return p;
}

}  // namespace korset
