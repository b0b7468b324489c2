// SPDX-License-Identifier: MIT
#include "shell/player_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "look/form_context.h"

namespace korset::ui {
namespace {

// Faces of the authoring tool's desktop and the metric-compatible ones here.
void SubstituteFonts() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("MS Shell Dlg", "Liberation Sans");
  QFont::insertSubstitution("Microsoft Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Helvetica", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Courier", "Liberation Mono");
}

/// `palette` with every colour of every group marked as set: the roles it
/// leaves unmarked (the selection colours among them) would otherwise come
/// from the desktop's palette.
QPalette EveryRoleSet(const QPalette& palette) {
  QPalette out;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = static_cast<QPalette::ColorRole>(role);
      if (r != QPalette::NoRole) out.setBrush(group, r, palette.brush(group, r));
    }
  return out;
}

}  // namespace

bool NamesAvailableStyle(const std::vector<std::string>& qt_arguments) {
  bool named = false;
  for (std::size_t i = 0; i + 1 < qt_arguments.size(); ++i)
    if (qt_arguments[i] == "-style")
      named = QStyleFactory::keys().contains(QString::fromStdString(qt_arguments[i + 1]),
                                             Qt::CaseInsensitive);
  return named;
}

void ApplyPlayerLook(bool keep_given_style) {
  SubstituteFonts();
  // The style is built into Qt on every platform, so it is always there; a
  // style the user named with -style is theirs to keep.
  QStyle* style = keep_given_style ? nullptr : QStyleFactory::create("Windows");
  if (style) {
    QApplication::setStyle(style);
    // The desktop's own palette (a dark theme, say) would mix periods.
    QApplication::setPalette(EveryRoleSet(style->standardPalette()));
  }
  // Menus and the menu bar take a font of their own from some desktops.
  const QFont font = FormContext::DefaultGuiFont();
  QApplication::setFont(font);
  for (const char* kind : {"QMenu", "QMenuBar", "QMessageBox", "QToolTip"})
    QApplication::setFont(font, kind);
}

}  // namespace korset::ui
