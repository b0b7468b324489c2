// SPDX-License-Identifier: MIT
#pragma once

// What forms and controls need of the running player: the Player, the code
// page, the fonts and colours of the application, the bitmap loader, and the
// few things that belong to the window around a form (the pointer position
// in the caption). The shell implements it; forms and controls know nothing
// else of it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/browser_module.h"
#include "look/window_table.h"
#include "state/player.h"

namespace korset::ui {

class Form;

class FormContext {
 public:
  explicit FormContext(const Codec& codec) : codec_(codec) {}
  virtual ~FormContext() = default;
  FormContext(const FormContext&) = delete;
  FormContext& operator=(const FormContext&) = delete;

  /// The running application; set once it has loaded.
  Player& player() { return *player_; }
  const Player& player() const { return *player_; }
  Application& app() { return player_->app(); }
  const Application& app() const { return player_->app(); }
  void set_player(Player* player) {
    player_ = player;
    fonts_.clear();
  }
  const Codec& codec() const { return codec_; }

  /// Whether bitmaps that the display enlarges (a scaled player) are
  /// smoothed rather than enlarged pixel by pixel. Applies to every painter
  /// that draws an application's bitmap.
  bool smooth_bitmaps() const { return smooth_bitmaps_; }
  void set_smooth_bitmaps(bool smooth) { smooth_bitmaps_ = smooth; }
  void PrepareBitmapPainter(QPainter& p) const {
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth_bitmaps_);
  }

  QString Text(std::string_view bytes) const;
  std::string Bytes(const QString& text) const;

  // Names of fonts and colours.
  /// The font of the FontRec named `name`; the default GUI font otherwise.
  QFont FontByName(std::string_view name);
  /// The default GUI font: controls without a font of their own, and the
  /// player's menus and boxes.
  static QFont DefaultGuiFont();
  /// The colour of the BrushRec named `name`, or of the reserved names
  /// "SYSTEM_WINDOW" and "SYSTEM_DIALOG"; nullopt (paint nothing) otherwise.
  std::optional<QColor> BrushByName(std::string_view name) const;
  /// As BrushByName, but a name that matches nothing gives the button face.
  QColor ColourByName(std::string_view name) const;
  static QColor WindowColour();
  static QColor ButtonFaceColour();
  static QColor ColourOf(const Rgb& rgb);
  static QColor ColourOf(std::int32_t red, std::int32_t green, std::int32_t blue);

  /// A bitmap file of the application directory as an image, or nullopt;
  /// one that was read but cannot be shown has told the user so.
  std::optional<QImage> LoadBitmap(std::string_view name) const;

  /// The pointer moved to `pos` over a form or control: the window shows it
  /// in its caption when the application asks for that.
  virtual void ShowPointerPosition(QPoint pos) { (void)pos; }

  /// The browser module, loaded when the first browser control is made.
  BrowserModule& browsers() { return browsers_; }
  /// What shows the boxes that pages ask for; null: none is shown, each is
  /// cancelled.
  PageBoxes* page_boxes() const { return page_boxes_; }
  void set_page_boxes(PageBoxes* boxes) { page_boxes_ = boxes; }

  /// The windows the engine holds by handle.
  WindowTable& windows() { return windows_; }

  /// The forms that are open, in the order they opened. Forms keep this
  /// list themselves; here it is only held.
  const std::vector<Form*>& open_forms() const { return open_forms_; }
  void AddOpenForm(Form* form) { open_forms_.push_back(form); }
  void RemoveOpenForm(Form* form) { std::erase(open_forms_, form); }

 private:
  Player* player_ = nullptr;
  const Codec& codec_;
  bool smooth_bitmaps_ = false;
  std::map<std::string, QFont, std::less<>> fonts_;
  WindowTable windows_;
  std::vector<Form*> open_forms_;
  BrowserModule browsers_;
  PageBoxes* page_boxes_ = nullptr;
};

}  // namespace korset::ui
