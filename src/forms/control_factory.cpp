// SPDX-License-Identifier: MIT
#include "forms/control_factory.h"

#include "actions/window_layout.h"
#include "appfile/control_kinds.h"
#include "appfile/named_values.h"
#include "controls/control_accessibility.h"
#include "controls/control_base.h"
#include "controls/controls.h"
#include "forms/form.h"
#include "platform/string_table.h"

namespace korset::ui {
namespace {

using Factory = ControlBase* (*)(ControlSurface&, ControlRec&);

// The window class of each kind.
Factory FactoryFor(std::int32_t kind) {
  // The kind is a plain number from the record, so it may match no enumerator; such a value passes
  // every case and reaches the null return below.
  switch (static_cast<ControlKind>(kind)) {
    case ControlKind::Label:
      return CreateLabel;
    case ControlKind::Edit:
      return CreateEdit;
    case ControlKind::PushButton:
      return CreatePushButton;
    case ControlKind::RadioButton:
      return CreateRadioButton;
    case ControlKind::ListBox:
      return CreateListBox;
    case ControlKind::ComboBox:
      return CreateComboBox;
    case ControlKind::CheckBox:
      return CreateCheckBox;
    case ControlKind::Bitmap:
      return CreateBitmapControl;
    case ControlKind::RichEdit:
      return CreateRichEdit;
    case ControlKind::Marquee:
      return CreateMarquee;
    case ControlKind::Animation:
      return CreateAnimation;
    case ControlKind::WebBrowser:
      return CreateWebBrowser;
  }
  return nullptr;
}

}  // namespace

// The factory sees the form only as a ControlSurface, so adding the control to the form's list is
// done here, and only for a non-null result. Check for null before calling DressControl, which
// takes a reference.
ControlBase* MakeControl(Form& form, ControlRec& c) {
  Factory factory = FactoryFor(c.kind);
  ControlBase* control = factory ? factory(form, c) : nullptr;
  if (control) form.AddControl(control);
  return control;
}

void DressControl(Form& form, ControlBase& control) {
  const ControlRec& c = control.record();
  // Done ahead of the browser check, so that a browser host gets its accessible name too.
  UpdateAccessibleName(control);
  // A browser host places itself and takes no font or tooltip.
  if (c.kind == static_cast<std::int32_t>(ControlKind::WebBrowser)) return;
  QWidget* w = control.widget();
  const WindowPlace r = StoredPlace(c);  // as stored; the first layout applies the rules
  // Only the size is clamped: a stored width of -1 becomes 0, while a negative x or y is passed on
  // as it stands.
  w->setGeometry(r.x, r.y, std::max(r.width, 0), std::max(r.height, 0));
  w->setFont(form.context().FontByName(c.font_name));
  // An unnamed tooltip skips the lookup, and a name that yields no text leaves the widget's
  // tooltip untouched.
  if (!c.tooltip_name.empty())
    if (const std::string* tip = TooltipTextByName(form.context().player(), c.tooltip_name))
      w->setToolTip(form.context().Text(*tip));
}

}  // namespace korset::ui
