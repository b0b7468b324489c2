// SPDX-License-Identifier: MIT
#pragma once

// What the parts of the front end share: the running Player, the code page,
// the player's mode, the fonts and colours of the application, the hint
// displays, the bitmap loader and the log of a headless run.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "actions/player.h"
#include "shell/options.h"

namespace korset::ui {

class MainWindow;
class Form;

class Shell {
 public:
  explicit Shell(const Options& options);

  /// The running application; set once it has loaded.
  Player& player() { return *player_; }
  Application& app() { return player_->app(); }
  void set_player(Player* player) { player_ = player; }
  const Codec& codec() const { return options_.codec; }
  const Options& options() const { return options_; }
  bool headless() const { return options_.headless; }

  QString Text(std::string_view bytes) const;
  std::string Bytes(const QString& text) const;

  MainWindow* main_window() const { return main_window_; }
  void set_main_window(MainWindow* w) { main_window_ = w; }

  /// One line of the headless log (message boxes, dialogs, sounds …).
  void Log(const QString& line) const;
  void set_log(std::function<void(const QString&)> log) { log_ = std::move(log); }

  // Names of fonts and colours.
  /// The font of the FontRec named `name`; the default GUI font otherwise.
  QFont FontByName(std::string_view name);
  /// The colour of the BrushRec named `name`, or of the reserved names
  /// "SYSTEM_WINDOW" and "SYSTEM_DIALOG"; nullopt (paint nothing) otherwise.
  std::optional<QColor> BrushByName(std::string_view name) const;
  /// As BrushByName, but a name that matches nothing gives the button face.
  QColor ColourByName(std::string_view name) const;
  QColor WindowColour() const;
  QColor ButtonFaceColour() const;
  static QColor ColourOf(const Rgb& rgb);
  static QColor ColourOf(std::int32_t red, std::int32_t green, std::int32_t blue);

  /// Every label bound to a hint variable shows the hint text.
  void RefreshHintDisplays();
  void SetHintText(std::string_view text);

  /// A bitmap file of the application directory as an image, or nullopt.
  std::optional<QImage> LoadBitmap(std::string_view name) const;

  /// Answers that a script gives to the dialogs of a headless run.
  std::deque<std::optional<QString>>& file_answers() { return file_answers_; }

 private:
  Player* player_ = nullptr;
  const Options& options_;
  MainWindow* main_window_ = nullptr;
  std::function<void(const QString&)> log_;
  std::map<std::string, QFont, std::less<>> fonts_;
  std::deque<std::optional<QString>> file_answers_;
};

}  // namespace korset::ui
