// SPDX-License-Identifier: MIT
#include "controls/rich_edit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "appfile/control_options.h"
#include "appfile/control_traits.h"
#include "appfile/limits.h"
#include "controls/border_frame.h"
#include "controls/control_surface.h"
#include "controls/controls.h"
#include "controls/rich_document_view.h"
#include "controls/viewport_events.h"
#include "look/form_context.h"
#include "platform/safe_file.h"
#include "richtext/rtf_reader.h"

namespace korset::ui {

// Shows a rich-text file in a QTextEdit whose text can be selected but not typed over. The file's
// bytes go through the rich-text reader and ShowRichDocument into the widget's own document; Text
// and PlainText read that document back through ShownText, one as bytes of the application's code
// page, the other in full. Mouse input sent to the control is first offered to its viewport, where
// moves and releases end before QTextEdit sees them.
RichEdit::RichEdit(ControlSurface& form, ControlRec& c)
    : QTextEdit(form.ControlParent()), ControlBase(form, c, this) {
  ApplyBorder(this, BorderFor(BorderColumn::RichEdit, c.border));
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setTabChangesFocus(true);
  setAcceptDrops(false);
  setVerticalScrollBarPolicy(RichEditHasScrollBar(c) ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, context().ColourByName(c.back_name));
  setPalette(pal);
  viewport()->setCursor(Qt::ArrowCursor);
  setFocusPolicy(IsTabStopAtCreation(c) ? Qt::StrongFocus : Qt::ClickFocus);
  setVisible(StartsVisible(c));
  // A missing or unreadable file leaves the control empty.
  if (std::optional<std::filesystem::path> file = context().player().AppFile(c.content))
    ShowFile(*file);
}

bool RichEdit::ShowFile(const std::filesystem::path& file) {
  std::string bytes;
  // The read comes before any change to the document, so a failure returns with the old content
  // still in place.
  if (!ReadWholeFile(file, bytes, limits::kMaxRichEditFile)) return false;
  ShowRichDocument(richtext::ReadRichText(bytes, context().codec()), *document());
  // A new file is shown from its top left, the caret before its first character.
  moveCursor(QTextCursor::Start);
  horizontalScrollBar()->setValue(0);
  return true;
}

QString RichEdit::PlainText() const {
  QString text = ShownText(*document());
  text.remove(QChar::ObjectReplacementCharacter);  // pictures have no text
  return text;
}

std::string RichEdit::Text() const {
  // The document separates lines with a bare newline, the engine with CR LF: "a\nb" leaves as
  // "a\r\nb". SetText folds the pairs back.
  return context().Bytes(ShownText(*document()).replace('\n', "\r\n"));
}

void RichEdit::SetText(std::string_view text) {
  QString s = context().Text(text);
  setPlainText(s.replace("\r\n", "\n"));
}

bool RichEdit::event(QEvent* e) {
  // True means the viewport has already had the event; giving it to QTextEdit as well would handle
  // it twice.
  if (ForwardMouseToViewport(*this, e)) return true;
  return QTextEdit::event(e);
}

bool RichEdit::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseMove:
      // The view never sees pointer moves: no drag selection, no cursor change.
      TrackPointer(static_cast<QMouseEvent*>(e)->position().toPoint(), false);
      return true;
    case QEvent::MouseButtonRelease:
      // Presses and double clicks take the default branch and still reach QTextEdit.
      return true;
    case QEvent::Leave:
      PointerLeft(false);
      // Unlike a move, leaving is also passed on to QTextEdit.
      break;
    default:
      break;
  }
  return QTextEdit::viewportEvent(e);
}

void RichEdit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Qt offers an ignored key event to the parent widget, which is how the key travels on.
    e->ignore();  // Escape belongs to the form
    return;
  }
  QTextEdit::keyPressEvent(e);
}

ControlBase* CreateRichEdit(ControlSurface& form, ControlRec& c) {
  return new RichEdit(form, c);
}

}  // namespace korset::ui
