// SPDX-License-Identifier: MIT
#include "starter_app.h"

namespace korset::tool {
namespace {

// CR-LF line ends, as the desktop's own editors write them.
constexpr std::string_view kSettings = "[korset]\r\nData=APP.DAT\r\nPath=.\r\n";

// Names tie the sections together. Pressing Copy runs the two actions named copy in order: the
// text of entry goes into typed, then message shows typed. Swapping them would show the text of
// the previous press. Renaming a variable, font or control here means changing each content,
// font_name, target and operand that refers to it. The opening comment also repeats app.yaml and
// APP.DAT, which have to agree with kStarterYaml, kStarterAppFile and the Data line of kSettings.
constexpr std::string_view kYaml = R"(# A starter application. Build it and play it with
#   korset-tool build app.yaml -o APP.DAT
#   korset .
# `korset-tool explain` lists every record and field, `korset-tool explain
# KIND` one control or action kind. Fields left out are zero or empty, or
# what the designer fills for a new form or control (a form in the dialog
# colour, visible controls, edits and lists with a border, the usual tab
# stops): see `korset-tool explain defaults`.

header:
  title: "My first application"
  width: 440
  height: 320
  centered: 1
  minimize_box: 1

# Texts the application shows but never changes.
string_vars:
  - {name: cap_copy, text: "Copy"}
  - {name: cap_add, text: "Add to list"}
  - {name: hint_copy, text: "Shows what you typed above"}

# Texts that change: what the label shows and what the edit holds.
text_vars:
  - {name: shown, capacity: 80, text: "Type something and press Copy"}
  - {name: typed, capacity: 80}

fonts:
  - {name: big, logfont: {height: -18, weight: 700, face_name: "Arial"}}
  - {name: normal, logfont: {height: -13, weight: 400, face_name: "Arial"}}

# MAIN_WINDOW is the main window's form. A control shows the value named by
# its content, and runs the name in click_name when it is clicked.
controls:
  - {name: message, form_name: MAIN_WINDOW, kind: label, content: shown, font_name: big,
     x: 16, y: 14, width: 400, height: 26}
  - {name: entry, form_name: MAIN_WINDOW, kind: edit, content: typed, font_name: normal,
     x: 16, y: 52, width: 260, height: 24, click_name: copy}
  - {name: copy_button, form_name: MAIN_WINDOW, kind: push_button, content: cap_copy, font_name: normal,
     x: 288, y: 50, width: 130, height: 28, hint_name: hint_copy, click_name: copy}
  - {name: add_button, form_name: MAIN_WINDOW, kind: push_button, content: cap_add, font_name: normal,
     x: 288, y: 86, width: 130, height: 28, click_name: add}
  # A list box is filled from the text file its content names, one item a line.
  - {name: items, form_name: MAIN_WINDOW, kind: list_box, content: items.txt, font_name: normal,
     x: 16, y: 86, width: 260, height: 180, option7: 1}

# Actions of one name run in file order when that name runs.
actions:
  - {name: copy, kind: edit_get_text, target: entry, operand: typed}
  - {name: copy, kind: label_show_value, target: message, operand: typed}
  - {name: add, kind: edit_get_text, target: entry, operand: typed}
  - {name: add, kind: list_add, target: items, operand: typed}
)";

// The list box named items reads this text, one item a line, so the three lines give three
// entries.
constexpr std::string_view kItems = "Espresso\r\nLatte\r\nCappuccino\r\n";

// SS01.INI stays first, as the header promises. The name items.txt has to match the content of the
// list box in kYaml. APP.DAT is not listed because it is built from app.yaml.
constexpr StarterFile kFiles[] = {
    {"SS01.INI", kSettings},
    {kStarterYaml, kYaml},
    {"items.txt", kItems},
};

}  // namespace

// The span and the views in it point at static data, so they stay valid for the whole run and the
// caller frees nothing.
std::span<const StarterFile> StarterFiles() {
  return kFiles;
}

}  // namespace korset::tool
