// SPDX-License-Identifier: MIT
// UI tests run on Qt's offscreen platform: no display needed. They see the
// player's own look, as its users do.

#include <gtest/gtest.h>

#include <QApplication>

#include "browser/browser_module.h"
#include "shell/player_look.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korset::ui::BrowserModule::PrepareProcess(true, true);
  QApplication app(argc, argv);
  korset::ui::ApplyPlayerLook();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
