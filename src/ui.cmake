# SPDX-License-Identifier: MIT
# The Qt front end and the player executable.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
set(CMAKE_AUTOMOC OFF)

add_library(korset_ui STATIC
  browser/browser_module.cpp
  controls/animation.cpp
  controls/bitmap_control.cpp
  controls/border_frame.cpp
  controls/check_box.cpp
  controls/combo_box.cpp
  controls/control_accessibility.cpp
  controls/control_base.cpp
  controls/label.cpp
  controls/item_list_model.cpp
  controls/list_box.cpp
  controls/marquee.cpp
  controls/control_border.cpp
  controls/drawn_control.cpp
  controls/edit.cpp
  controls/keyboard_group.cpp
  controls/mark_button.cpp
  controls/push_button.cpp
  controls/radio_button.cpp
  controls/rich_document_view.cpp
  controls/rich_edit.cpp
  controls/web_browser.cpp
  look/bitmap_painter.cpp
  look/button_painter.cpp
  forms/control_factory.cpp
  forms/dialog_window.cpp
  forms/control_tile.cpp
  forms/form.cpp
  forms/form_frame.cpp
  forms/form_look.cpp
  forms/form_window.cpp
  forms/form_windows.cpp
  forms/opener_block.cpp
  look/window_table.cpp
  look/item_painter.cpp
  look/log_font.cpp
  look/painters.cpp
  printing/printer_dialog.cpp
  printing/printer_job.cpp
  printing/rich_text_printer.cpp
  printing/text_printer.cpp
  resources/bitmap_image.cpp
  shell/app_opening.cpp
  shell/application_chooser.cpp
  shell/command_line.cpp
  shell/main_window.cpp
  shell/menu_bar.cpp
  shell/player_app.cpp
  shell/player_application.cpp
  shell/player_look.cpp
  shell/message_box.cpp
  shell/page_box.cpp
  shell/player_menu.cpp
  shell/program_answers.cpp
  shell/program_gate.cpp
  shell/program_question.cpp
  shell/headless_host.cpp
  shell/qt_host.cpp
  shell/script_player_commands.cpp
  shell/recent_applications.cpp
  shell/script_input.cpp
  shell/script_keys.cpp
  shell/script_player.cpp
  shell/full_screen.cpp
  shell/screen_fit.cpp
  look/form_context.cpp
  shell/shell.cpp
  forms/size_grip.cpp
  modules/module_dirs.cpp
  sound/load_sound_player.cpp
)
target_include_directories(korset_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# Scripts give their input through the window-system interface (qpa), as
# a keyboard and a mouse would: the private part of Qt Gui, not Qt Test.
target_link_libraries(korset_ui PUBLIC engine Qt6::Widgets Qt6::PrintSupport PRIVATE Qt6::GuiPrivate korset_warnings)
target_compile_definitions(korset_ui PRIVATE KORSET_VERSION="${PROJECT_VERSION}")

# Where the installed player finds its modules, and the name the desktop
# knows it by.
set_property(SOURCE modules/module_dirs.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             KORSET_MODULE_DIR_FROM_BIN="${KORSET_MODULE_DIR_FROM_BIN}")
set_property(SOURCE shell/player_app.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             KORSET_APP_ID="${KORSET_APP_ID}")

# Sounds play through a module loaded on the first sound (see
# sound/sound_player.h): the player itself never links the multimedia
# libraries.
if(KORSET_WITH_MULTIMEDIA)
  find_package(Qt6 REQUIRED COMPONENTS Multimedia)
  korset_add_module(korset_sound SOURCES sound/sound_effect_player.cpp LIBRARIES Qt6::Multimedia)
endif()

# Web pages show through a module loaded when the first browser control is
# made (see browser/browser_view.h): the player never links Qt WebEngine, and
# an application without a browser starts none of its processes.
if(KORSET_WITH_WEBENGINE)
  find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
  korset_add_module(korset_browser SOURCES browser/web_engine_browser.cpp browser/web_engine_page.cpp
                    LIBRARIES Qt6::WebEngineWidgets)
endif()

add_executable(korset shell/main.cpp)
target_link_libraries(korset PRIVATE korset_ui korset_warnings)
target_compile_definitions(korset PRIVATE KORSET_VERSION="${PROJECT_VERSION}")
get_property(korset_modules GLOBAL PROPERTY KORSET_MODULES)
if(korset_modules)
  add_dependencies(korset ${korset_modules})
endif()
install(TARGETS korset RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
