// SPDX-License-Identifier: MIT
// UI tests run on Qt's offscreen platform: no display needed.

#include <gtest/gtest.h>

#include <QApplication>

#include "browser/browser_module.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korset::ui::BrowserModule::PrepareProcess(true);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
