// SPDX-License-Identifier: MIT
#include "actions/print_ops.h"

#include "appfile/control_kinds.h"
#include "platform/control_window.h"
#include "state/ask_user.h"
#include "state/item_rules.h"
#include "state/player.h"

namespace korset {
namespace {

ControlKind KindOf(PrintSource source) {
  switch (source) {
    case PrintSource::Edit:
      return ControlKind::Edit;
    case PrintSource::ListBox:
      return ControlKind::ListBox;
    case PrintSource::RichEdit:
      break;
  }
  return ControlKind::RichEdit;
}

// Marks a control as printing for as long as its print runs.
class PrintingMark {
 public:
  explicit PrintingMark(ControlRec& c) : c_(c) { c_.printing = true; }
  ~PrintingMark() { c_.printing = false; }
  PrintingMark(const PrintingMark&) = delete;
  PrintingMark& operator=(const PrintingMark&) = delete;

 private:
  ControlRec& c_;
};

}  // namespace

std::optional<PrintRequest> PlanPrint(const Application& app, ControlRec& c, PrintSource source,
                                      const Codec& codec) {
  if (!c.window || c.kind != static_cast<std::int32_t>(KindOf(source))) return std::nullopt;
  PrintRequest r;
  r.source = source;
  r.document_name = std::string(DocumentNameOf(source));
  switch (source) {
    case PrintSource::Edit: {
      // The desktop's edit reports one line both when it is empty and when
      // its text has no line break: neither is printed.
      std::vector<std::string> lines = c.window->Lines();
      if (lines.size() <= 1) return std::nullopt;
      r.lines.reserve(lines.size());
      for (const std::string& line : lines) r.lines.push_back(ExpandPrintTabs(line));
      break;
    }
    case PrintSource::ListBox: {
      const ItemTarget items(&c, ControlKind::ListBox, codec);
      const int count = items.Count();
      if (count <= 0) return std::nullopt;
      r.lines.reserve(static_cast<std::size_t>(count));
      std::string text;
      for (int i = 0; i < count; ++i) {
        text.clear();
        items.ReadItem(i, text);
        r.lines.push_back(CutPrintLine(text));  // a list's tabs stay tabs
      }
      break;
    }
    case PrintSource::RichEdit:
      return r;  // the front end prints the document the control shows
  }
  r.font = PrintFontOf(app, c, source);
  return r;
}

void PrintControl(Player& p, std::string_view name, PrintSource source) {
  ControlRec* c = p.names().First(p.app().controls, name);
  if (!c || !c->window || c->printing) return;
  std::optional<PrintRequest> request = PlanPrint(p.app(), *c, source, p.codec());
  if (!request) {
    if (source == PrintSource::RichEdit) return;
    AskMessageBox(
        p, p.host().FocusWindow(), kNothingToPrint,
        source == PrintSource::Edit ? kNothingToPrintEditCaption : kNothingToPrintListCaption,
        MessageIcon::Exclamation);
    return;
  }
  const PrintingMark mark(*c);
  AskPrint(p, *c, *request);
}

}  // namespace korset
