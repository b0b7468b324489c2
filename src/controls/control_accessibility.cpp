// SPDX-License-Identifier: MIT
#include "controls/control_accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

#include "appfile/control_traits.h"
#include "appfile/records.h"
#include "controls/control_base.h"
#include "look/form_context.h"

namespace korset::ui {
namespace {

QString WithoutMnemonics(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

// A radio button with its mark: Qt's own interface reads every checkable
// button as a check box.
class RadioButtonInterface : public QAccessibleWidget {
 public:
  explicit RadioButtonInterface(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = static_cast<const QAbstractButton*>(widget())->isChecked();
    return s;
  }
};

// Every object asked about passes here, those of libraries built without
// run-time type information too (the browser engine's items): only widgets
// are cast further, and the type check of calls is off for that first look.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
QAccessibleInterface*
ControlInterface(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  auto* control = dynamic_cast<ControlBase*>(widget);
  if (!control) return nullptr;
  if (AccessRoleOf(control->record()) == AccessRole::RadioButton)
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      return new RadioButtonInterface(button);
  // Otherwise only a plain widget: what is built on a Qt control answers as that.
  if (widget->metaObject() != &QWidget::staticMetaObject) return nullptr;
  return new QAccessibleWidget(widget, AccessibleRoleOf(*control));
}

}  // namespace

QString AccessibleNameOf(const ControlBase& control) {
  const ControlKindTraits* traits = TraitsOf(control.record().kind);
  if (traits && traits->shows_caption) {
    QString caption = control.context().Text(control.Text());
    if (traits->shows_mnemonic) caption = WithoutMnemonics(caption);
    if (!caption.trimmed().isEmpty()) return caption;
  }
  return control.context().Text(control.record().name);
}

void UpdateAccessibleName(ControlBase& control) {
  const QString name = AccessibleNameOf(control);
  if (control.widget()->accessibleName() != name) control.widget()->setAccessibleName(name);
}

QAccessible::Role AccessibleRoleOf(const ControlBase& control) {
  switch (AccessRoleOf(control.record())) {
    case AccessRole::StaticText:
      return QAccessible::StaticText;
    case AccessRole::Grouping:
      return QAccessible::Grouping;
    case AccessRole::Button:
      return QAccessible::Button;
    case AccessRole::Graphic:
      return QAccessible::Graphic;
    case AccessRole::Animation:
      return QAccessible::Animation;
    case AccessRole::RadioButton:
      return QAccessible::RadioButton;
    default:
      return QAccessible::Pane;  // the browser's host
  }
}

void InstallControlAccessibility() {
  // Factories installed later are asked first: after QApplication's own.
  static const bool installed = [] {
    QAccessible::installFactory(&ControlInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace korset::ui
