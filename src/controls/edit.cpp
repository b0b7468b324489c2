// SPDX-License-Identifier: MIT
#include "controls/edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "actions/dispatcher.h"
#include "actions/edit_rules.h"
#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/limits.h"
#include "appfile/named_values.h"
#include "controls/border_frame.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "controls/viewport_events.h"
#include "look/form_context.h"
#include "state/control_runs.h"

namespace korset::ui {
namespace {

// The desktop's key-down code of a key: letters and digits are their
// upper-case characters, the function keys follow from 112.
unsigned char KeyDownCode(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<unsigned char>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<unsigned char>(112 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_Clear:
      return kKeyClear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Shift:
      return kKeyShift;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Insert:
      return kKeyInsert;
    case Qt::Key_Delete:
      return kKeyDelete;
    default:
      return 0;
  }
}

// The control character the desktop types for a key that types no printable
// one: Ctrl with a letter gives 1 to 26 (the edit's clipboard and undo keys
// work through those), Backspace 8 and Ctrl+Backspace 127.
std::optional<unsigned char> ControlCharacter(const QKeyEvent& e) {
  const bool ctrl = e.modifiers() & Qt::ControlModifier;
  const int key = e.key();
  if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<unsigned char>(key - Qt::Key_A + 1);
  if (key == Qt::Key_Backspace) return static_cast<unsigned char>(ctrl ? 127 : 8);
  return std::nullopt;
}

// Characters as the desktop counts them: a line break is two.
int CountOf(QChar ch) {
  return ch == '\n' || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator ? 2 : 1;
}
int CountOf(const QString& s) {
  int n = 0;
  for (QChar ch : s) n += CountOf(ch);
  return n;
}

Qt::FocusPolicy EditFocusPolicy(const ControlRec& c) {
  return IsTabStopAtCreation(c) ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules of both edits.

EditControl::EditControl(ControlSurface& form, ControlRec& c, QWidget* widget)
    : ControlBase(form, c, widget),
      max_length_(limits::BoundedSize(c.colour4.green, static_cast<int>(limits::kMaxControlText))) {
}

const std::string* EditControl::AllowedChars() const {
  // Looked up on every key: actions may change the list while the edit is open.
  return EditAllowedChars(context().player(), record());
}

void EditControl::TypeFiltered(unsigned char c) {
  if (EditFilterPasses(AllowedChars(), c)) TypeChar(c);
}

QString EditControl::Cased(const QString& text) const {
  const int mode = record().colour4.red;
  if (mode != 2 && mode != 3) return text;
  QString out = text;
  for (QChar& ch : out) {
    const QChar to = mode == 3 ? ch.toUpper() : ch.toLower();
    // A letter whose other case the code page lacks stays as it is.
    if (to != ch && (to.unicode() < 128 || context().codec().FromUtf8(QString(to).toStdString())))
      ch = to;
  }
  return out;
}

void EditControl::InsertText(const QString& text) {
  if (IsReadOnly()) return;
  QString s = Cased(text);
  // What does not fit is dropped; without a limit of its own the edit holds
  // what any control holds.
  const int limit = max_length_ > 0 ? max_length_ : static_cast<int>(limits::kMaxControlText);
  int room = limit - (TextLength() - SelectedLength());
  qsizetype keep = 0;
  for (; keep < s.size() && CountOf(s[keep]) <= room; ++keep) room -= CountOf(s[keep]);
  s.truncate(keep);
  if (!s.isEmpty()) InsertAtCaret(s);
}

void EditControl::InsertPasted(const QString& text) {
  QString s = text;
  s.replace("\r\n", "\n");
  if (!IsMultiLine()) s = s.left(s.indexOf('\n'));  // a single line takes the first line
  InsertText(s);
}

void EditControl::TypeChar(unsigned char c) {
  switch (c) {
    case 8:
      if (!IsReadOnly()) Backspace();
      return;
    case 13:
      if (IsMultiLine()) InsertText("\n");
      return;
    case 9:
      if (IsMultiLine()) InsertText("\t");
      return;
    default:
      break;
  }
  if (c < 32) return;
  InsertText(context().Text(std::string(1, static_cast<char>(c))));
}

bool EditControl::HandleKeyPress(QKeyEvent* e) {
  ControlRec& c = record();
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The latch makes a press count once, however long the key is held; a
      // held key then reaches the edit as a plain Enter.
      if ((!c.click_name.empty() || EnterMovesToNextField(c)) && !run().enter_handled) {
        run().enter_handled = true;
        if (!c.click_name.empty()) {
          // Run before the key goes any further; the run may close the form,
          // so nothing of this edit is used afterwards.
          RunNamed(context().player(), form()->handle(), std::string(c.click_name));
          return true;
        }
        run().enter_handled = false;
        FocusNextField(shift);
        return true;
      }
      if (!IsMultiLine()) return false;
      TypeChar(13);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (!IsMultiLine()) return false;
      if (shift || e->key() == Qt::Key_Backtab) {
        CaretLeft(8);
      } else {
        for (int i = 0; i < 8; ++i) TypeFiltered(' ');
      }
      return true;
    case Qt::Key_Escape:
      return false;  // the form's, before the edit sees it
    default:
      break;
  }
  // Alt and the system keys go to the menus, not through the edit; Ctrl with
  // Alt is AltGr, which types.
  const Qt::KeyboardModifiers mods = e->modifiers();
  const bool alt_gr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
  if (!alt_gr && (mods & (Qt::AltModifier | Qt::MetaModifier))) return false;

  const QString text = e->text();
  const bool printable = (alt_gr || !(mods & Qt::ControlModifier)) && !text.isEmpty() &&
                         std::all_of(text.begin(), text.end(), [](QChar ch) {
                           return ch.unicode() >= 32 && ch.unicode() != 127;
                         });
  if (printable) {
    for (QChar ch : text) {
      const std::string byte = context().Bytes(QString(ch));
      if (byte.size() == 1) TypeFiltered(static_cast<unsigned char>(byte[0]));
    }
    return true;
  }
  const EditKeyPress press{KeyDownCode(e->key()), ControlCharacter(*e)};
  if (!EditAdmitsKeyPress(AllowedChars(), press)) return true;  // swallowed
  if (e->matches(QKeySequence::Paste)) {
    InsertPasted(QGuiApplication::clipboard()->text());
    return true;
  }
  return false;
}

void EditControl::HandleKeyRelease(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  run().enter_handled = false;  // the next Enter counts again
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_End:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return;
    default:
      break;
  }
  // A full field passes the focus on once the caret has reached its end by typing.
  if (MovesOnWhenFull(record()) && max_length_ > 0 && TextLength() == max_length_ && CaretAtEnd())
    FocusNextField(false);
}

void EditControl::HandleFocusChange(bool focused) {
  focused_ = focused;
  ApplyColours();
  if (!focused) return;
  if (SelectsAllOnFocus(record()))
    SelectAllText();
  else
    CaretToEnd();
}

void EditControl::ApplyColours() {
  const ControlRec& c = record();
  const QColor text = FormContext::ColourOf(focused_ ? c.colour2 : c.colour1);
  // A name without a brush paints nothing: what is behind shows through.
  const QColor back =
      context().BrushByName(focused_ ? c.alt_name : c.back_name).value_or(Qt::transparent);
  QWidget* w = widget();
  QPalette pal = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
    pal.setColor(g, QPalette::Text, text);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(g, QPalette::Base, back);
  w->setPalette(pal);
  w->update();
}

// ---------------------------------------------------------------------------
// Single-line edit.

LineEdit::LineEdit(ControlSurface& form, ControlRec& c)
    : QLineEdit(form.ControlParent()), EditControl(form, c, this) {
  setFrame(false);
  ApplyBorder(this, BorderFor(BorderColumn::Common, c.border));
  setReadOnly(EditIsReadOnly(c));
  if (EditIsPassword(c)) setEchoMode(QLineEdit::Password);
  setAcceptDrops(false);
  setFocusPolicy(EditFocusPolicy(c));
  ApplyColours();
  setVisible(StartsVisible(c));
}

std::string LineEdit::Text() const {
  return context().Bytes(text());
}

void LineEdit::SetText(std::string_view text) {
  // Set text keeps the edit's case but is not held to its maximum length.
  // The caret goes to the start, so a text longer than the field shows its
  // beginning until the focus moves the caret.
  setText(Cased(context().Text(text)));
  setCursorPosition(0);
}

bool LineEdit::CaretAtEnd() const {
  return !hasSelectedText() && cursorPosition() == text().size();
}

void LineEdit::CaretLeft(int n) {
  deselect();
  cursorBackward(false, n);
}

void LineEdit::keyPressEvent(QKeyEvent* e) {
  if (!HandleKeyPress(e)) QLineEdit::keyPressEvent(e);
}

void LineEdit::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  HandleKeyRelease(e);
}

void LineEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  HandleFocusChange(true);
}

void LineEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  HandleFocusChange(false);
}

void LineEdit::mouseMoveEvent(QMouseEvent* e) {
  QLineEdit::mouseMoveEvent(e);
  TrackPointer(e->position().toPoint(), false, contentsRect().topLeft());
}

void LineEdit::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  HideHint();
}

void LineEdit::leaveEvent(QEvent* e) {
  QLineEdit::leaveEvent(e);
  PointerLeft(false);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* e) {
  // The menu's paste keeps to the edit's case and length.
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* a : menu->actions()) {
    if (a->objectName() != QLatin1String("edit-paste")) continue;
    disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(a, &QAction::triggered, this,
            [this] { InsertPasted(QGuiApplication::clipboard()->text()); });
  }
  menu->popup(e->globalPos());
}

// ---------------------------------------------------------------------------
// Multi-line edit.

TextEdit::TextEdit(ControlSurface& form, ControlRec& c)
    : QPlainTextEdit(form.ControlParent()), EditControl(form, c, this) {
  ApplyBorder(this, BorderFor(BorderColumn::Common, c.border));
  const int bars = c.colour4.blue;
  const bool horizontal = bars == 1 || bars == 3;
  const bool vertical = bars == 2 || bars == 3;
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Lines wrap at the edge unless the edit scrolls sideways.
  setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document()->setDocumentMargin(1);
  setReadOnly(EditIsReadOnly(c));
  if (EditIsReadOnly(c))
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAcceptDrops(false);
  setFocusPolicy(EditFocusPolicy(c));
  ApplyColours();
  setVisible(StartsVisible(c));
}

std::string TextEdit::Text() const {
  QString text = toPlainText();
  text.replace('\n', "\r\n");
  return context().Bytes(text);
}

void TextEdit::SetText(std::string_view text) {
  QString s = context().Text(text);
  s.replace("\r\n", "\n");
  setPlainText(Cased(s));
}

std::vector<std::string> TextEdit::Lines() const {
  std::vector<std::string> lines;
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (layout) layout->blockBoundingRect(block);  // lays the block out at the edit's width
    const QTextLayout* tl = block.layout();
    if (!tl || tl->lineCount() <= 1) {
      lines.push_back(context().Bytes(text));
      continue;
    }
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine line = tl->lineAt(i);
      lines.push_back(context().Bytes(text.mid(line.textStart(), line.textLength())));
    }
  }
  return lines;
}

int TextEdit::TextLength() const {
  return CountOf(toPlainText());
}
int TextEdit::SelectedLength() const {
  return CountOf(textCursor().selectedText());
}

bool TextEdit::CaretAtEnd() const {
  const QTextCursor cursor = textCursor();
  return !cursor.hasSelection() && cursor.atEnd();
}

void TextEdit::Backspace() {
  QTextCursor cursor = textCursor();
  cursor.deletePreviousChar();
  setTextCursor(cursor);
}

void TextEdit::CaretLeft(int n) {
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, n);
  setTextCursor(cursor);
}

bool TextEdit::event(QEvent* e) {
  if (ForwardMouseToViewport(*this, e)) return true;
  return QPlainTextEdit::event(e);
}

bool TextEdit::viewportEvent(QEvent* e) {
  const bool result = QPlainTextEdit::viewportEvent(e);
  switch (e->type()) {
    case QEvent::MouseMove:
      TrackPointer(static_cast<QMouseEvent*>(e)->position().toPoint(), false);
      break;
    case QEvent::MouseButtonRelease:
      HideHint();
      break;
    case QEvent::Leave:
      PointerLeft(false);
      break;
    default:
      break;
  }
  return result;
}

void TextEdit::keyPressEvent(QKeyEvent* e) {
  if (!HandleKeyPress(e)) QPlainTextEdit::keyPressEvent(e);
}

void TextEdit::keyReleaseEvent(QKeyEvent* e) {
  QPlainTextEdit::keyReleaseEvent(e);
  HandleKeyRelease(e);
}

void TextEdit::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  HandleFocusChange(true);
}

void TextEdit::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  HandleFocusChange(false);
}

void TextEdit::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) InsertPasted(source->text());
}

ControlBase* CreateEdit(ControlSurface& form, ControlRec& c) {
  if (EditIsMultiLine(c)) return new TextEdit(form, c);
  return new LineEdit(form, c);
}

}  // namespace korset::ui
