// SPDX-License-Identifier: MIT
#include "look/form_context.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "appfile/limits.h"
#include "appfile/reserved_names.h"
#include "look/log_font.h"
#include "look/qt_text.h"
#include "resources/bitmap_image.h"

namespace korset::ui {

// Turns the application's names, bytes and colour numbers into Qt strings, fonts, colours and
// images. Text and Bytes convert through the same codec, but only Text caps the length. Record and
// file lookups go through the player, so set_player has to come before them.
QString FormContext::Text(std::string_view bytes) const {
  // Every text a control shows comes through here: no more than a control holds.
  return ToQt(codec(), limits::ControlText(bytes));
}
std::string FormContext::Bytes(const QString& text) const {
  return FromQt(codec(), text);
}

// Each name is resolved once, then served from `fonts_`; empty and unknown names are cached too,
// with the default font. The entries depend on one application's records, so set_player clears
// them.
QFont FormContext::FontByName(std::string_view name) {
  auto it = fonts_.find(name);
  if (it != fonts_.end()) return it->second;
  QFont font = DefaultGuiFont();
  if (const FontRec* rec = name.empty() ? nullptr : FindByName(app().fonts, name))
    font = FontOfLogFont(rec->logfont, codec(), font, limits::kMaxFontHeight);
  fonts_.emplace(std::string(name), font);
  return font;
}

QFont FormContext::DefaultGuiFont() {
  // The desktop's dialog font of the authoring tool's day: 8 points at
  // 96 dots per inch, held in pixels so that layouts stay as designed.
  QFont font(kDefaultFontFamily);
  // 8 points × 96 / 72 is 10.67 pixels, rounded to 11.
  font.setPixelSize(11);
  return font;
}

QColor FormContext::WindowColour() {
  return QApplication::palette().color(QPalette::Base);
}
QColor FormContext::ButtonFaceColour() {
  return QApplication::palette().color(QPalette::Button);
}

// Keeps the low 8 bits of each channel, so 256 becomes 0 and -1 becomes 255.
QColor FormContext::ColourOf(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return QColor(red & 0xFF, green & 0xFF, blue & 0xFF);
}
QColor FormContext::ColourOf(const Rgb& rgb) {
  return ColourOf(rgb.red, rgb.green, rgb.blue);
}

std::optional<QColor> FormContext::BrushByName(std::string_view name) const {
  // Reserved names are tested first, so a BrushRec with the same name cannot replace them.
  if (name == kSystemWindow) return WindowColour();
  if (name == kSystemDialog) return ButtonFaceColour();
  if (const BrushRec* b = player_->names().First(player_->app().brushes, name))
    return ColourOf(b->red, b->green, b->blue);
  return std::nullopt;
}

QColor FormContext::ColourByName(std::string_view name) const {
  return BrushByName(name).value_or(ButtonFaceColour());
}

std::optional<QImage> FormContext::LoadBitmap(std::string_view name) const {
  std::optional<std::filesystem::path> path = player_->AppFile(name);
  if (!path) return std::nullopt;
  return LoadBitmapImage(*path, player_->host());
}

}  // namespace korset::ui
