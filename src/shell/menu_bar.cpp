// SPDX-License-Identifier: MIT
#include "shell/menu_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <optional>

#include "actions/hints.h"
#include "actions/menu_ops.h"
#include "appfile/named_values.h"
#include "appfile/reserved_names.h"
#include "shell/main_window.h"

namespace korset::ui {

// Turns the application's menu records into Qt menus. The MenuBar constructor walks the records
// once, opening a popup whenever the title changes and adding an action for each record that is
// not a separator; accelerators pass through KeysOfAccelerator and the virtual-key table. From
// then on actions_ links a record's address to its action, so shell_.app().menu_items must neither
// grow nor move while the bar lives. A click first restores the check mark, then runs the record's
// command id.
int QtKeyOfVirtualKey(int vk) {
  // Letters and digits have their ASCII codes, so an offset serves: 'C' is 0x43 and gives Key_A +
  // 2, Key_C.
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);  // F1 to F24
  if (vk >= 0x60 && vk <= 0x69) return Qt::Key_0 + (vk - 0x60);   // the number pad's digits
  switch (vk) {
    case 0x08:
      return Qt::Key_Backspace;
    case 0x09:
      return Qt::Key_Tab;
    case 0x0D:
      return Qt::Key_Return;
    case 0x1B:
      return Qt::Key_Escape;
    case 0x20:
      return Qt::Key_Space;
    case 0x21:
      return Qt::Key_PageUp;
    case 0x22:
      return Qt::Key_PageDown;
    case 0x23:
      return Qt::Key_End;
    case 0x24:
      return Qt::Key_Home;
    case 0x25:
      return Qt::Key_Left;
    case 0x26:
      return Qt::Key_Up;
    case 0x27:
      return Qt::Key_Right;
    case 0x28:
      return Qt::Key_Down;
    case 0x2D:
      return Qt::Key_Insert;
    case 0x2E:
      return Qt::Key_Delete;
    case 0x6A:
      return Qt::Key_Asterisk;
    case 0x6B:
      return Qt::Key_Plus;
    case 0x6D:
      return Qt::Key_Minus;
    case 0x6E:
      return Qt::Key_Period;
    case 0x6F:
      return Qt::Key_Slash;
    case 0xBA:
      return Qt::Key_Semicolon;
    case 0xBB:
      return Qt::Key_Equal;
    case 0xBC:
      return Qt::Key_Comma;
    case 0xBD:
      return Qt::Key_Minus;
    case 0xBE:
      return Qt::Key_Period;
    case 0xBF:
      return Qt::Key_Slash;
    case 0xC0:
      return Qt::Key_QuoteLeft;
    case 0xDB:
      return Qt::Key_BracketLeft;
    case 0xDC:
      return Qt::Key_Backslash;
    case 0xDD:
      return Qt::Key_BracketRight;
    case 0xDE:
      return Qt::Key_Apostrophe;
    default:
      return 0;
  }
}

std::optional<QKeySequence> KeysOfAccelerator(const Accelerator& accelerator) {
  const int key = QtKeyOfVirtualKey(accelerator.key);
  // Zero is the table's answer for an unknown code; passed on, it would make a sequence without a
  // real key.
  if (!key) return std::nullopt;
  Qt::KeyboardModifiers mods;
  if (accelerator.alt) mods |= Qt::AltModifier;
  if (accelerator.shift) mods |= Qt::ShiftModifier;
  if (accelerator.ctrl) mods |= Qt::ControlModifier;
  return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}

namespace {

// Qt looks an action up in its menu's whole list each time one is added, so
// one menu of n entries takes n² to fill (100,000 items: minutes), and a
// menu bar lays out every one of its menus whenever it is shown or resized.
// No menu here holds more than kMenuEntries: the entries past that go into a
// "More" menu at its end, and so on. Every menu of a chain belongs to its
// first (the bar, or the popup), since Qt walks up a widget's owners for
// much of what it does with it.
constexpr int kMenuEntries = 500;

class BoundedMenu {
 public:
  explicit BoundedMenu(QWidget* menu) : first_(menu), menu_(menu) {}

  /// The menu (or bar) the next entry goes into.
  QWidget* Next() {
    if (entries_ == kMenuEntries - 1) {
      auto* more = new QMenu(QStringLiteral("More"), first_);
      menu_->addAction(more->menuAction());
      menu_ = more;
      entries_ = 0;
    }
    ++entries_;
    return menu_;
  }
  /// What owns the menus of the chain.
  QWidget* first() const { return first_; }

 private:
  QWidget* first_;
  QWidget* menu_;
  int entries_ = 0;
};

}  // namespace

MenuBar::MenuBar(Shell& shell, QMainWindow* window) : shell_(shell) {
  std::vector<MenuItemRec>& items = shell_.app().menu_items;
  if (items.empty()) return;
  BoundedMenu bar(window->menuBar());
  std::optional<BoundedMenu> popup;
  std::string title;
  const std::vector<bool> keyed = ItemsTakingAccelerators(items);
  for (std::size_t i = 0; i < items.size(); ++i) {
    MenuItemRec& item = items[i];
    // Only neighbours group: a title that comes back makes a second popup.
    if (!popup || item.popup != title) {
      title = item.popup;
      QWidget* holder = bar.Next();
      auto* menu = new QMenu(shell_.Text(title), bar.first());
      holder->addAction(menu->menuAction());
      popup.emplace(menu);
    }
    QWidget* menu = popup->Next();
    auto* action = new QAction(popup->first());
    if (item.text == kMenuSeparator) {
      action->setSeparator(true);
      menu->addAction(action);
      continue;
    }
    action->setText(shell_.Text(MenuItemLabel(item)));
    action->setData(item.command_id);
    action->setEnabled(item.grayed == 0);
    ShowMenuCheck(*action, item.checked != 0);
    // An accelerator needs one of the three modifiers; the shortcut text is
    // shown either way (after the tab of the label).
    if (std::optional<Accelerator> accelerator = AcceleratorOf(item); accelerator && keyed[i]) {
      if (std::optional<QKeySequence> keys = KeysOfAccelerator(*accelerator)) {
        action->setShortcut(*keys);
        action->setShortcutContext(Qt::ApplicationShortcut);
      }
    }
    menu->addAction(action);
    const std::int32_t id = item.command_id;
    QObject::connect(action, &QAction::triggered, window, [this, id, action] {
      // The check mark belongs to the application, not to the click: only a
      // checked item is checkable, and Qt has just unchecked it.
      ShowMenuCheck(*action, action->isCheckable());
      RunMenuCommand(shell_.player(), shell_.main_window()->handle(), id);
    });
    QObject::connect(action, &QAction::hovered, window,
                     [this, &item] { ShowMenuHint(shell_.player(), item); });
    actions_[&item] = action;
  }
}

// Both states follow one flag, so isCheckable() alone tells whether the item is checked; the click
// handler relies on that to put the mark back.
void ShowMenuCheck(QAction& action, bool checked) {
  // Styles draw an empty box beside a checkable item that is not checked.
  action.setCheckable(checked);
  action.setChecked(checked);
}

// Looks the record up by address, so a copy with equal fields is not found.
QAction* MenuBar::ActionOf(const MenuItemRec& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* MenuBar::ActionNamed(const QString& name) const {
  // The first match ends the search even when it has no action, so a separator bearing the name
  // hides a later item.
  for (const MenuItemRec& item : shell_.app().menu_items)
    if (shell_.Text(item.item_name) == name) return ActionOf(item);
  return nullptr;
}

}  // namespace korset::ui
