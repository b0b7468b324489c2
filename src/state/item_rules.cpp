// SPDX-License-Identifier: MIT
#include "state/item_rules.h"

#include <algorithm>
#include <optional>

#include "appfile/control_options.h"
#include "platform/codec.h"
#include "platform/collate.h"
#include "platform/control_window.h"
#include "platform/text_case.h"

namespace korset {
namespace {

// The lower-case form of each byte that has one in the code page.
std::string FoldedBytes(std::string_view s, const Codec& codec) {
  // Bytes are replaced in place, so the result is as long as the input.
  std::string out(s);
  for (char& ch : out) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      if (byte >= 'A' && byte <= 'Z') ch = static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    // Above ASCII the code page decides: the byte goes to UTF-8, is folded as a code point and
    // comes back.
    std::string utf8 = codec.ToUtf8(std::string_view(&ch, 1));
    std::size_t pos = 0;
    std::optional<char32_t> cp = NextUtf8(utf8, pos);
    if (!cp || FoldCase(*cp) == *cp) continue;
    std::string lower;
    AppendUtf8(lower, FoldCase(*cp));
    // A lower-case form that the code page lacks or that needs more than one byte is dropped, and
    // the byte stays as it was.
    if (std::optional<std::string> b = codec.FromUtf8(lower); b && b->size() == 1) ch = (*b)[0];
  }
  return out;
}

}  // namespace

// Folding both sides first makes "Pear" and "pear" compare equal.
int CompareItemTexts(std::string_view a, std::string_view b, const Codec& codec) {
  return CollateTexts(FoldedBytes(a, codec), FoldedBytes(b, codec), codec);
}

// Binary search for the place after the last item not greater than the text; the items must
// already be in this order. For "pear" among "apple", "pear", "pear", low goes 0, 2, 3, so the new
// item lands behind its equals.
int SortedPlace(const ControlWindow& w, std::string_view text, const Codec& codec) {
  int low = 0;
  int high = w.ItemCount();
  while (low < high) {
    int mid = low + (high - low) / 2;
    if (CompareItemTexts(text, w.ItemText(mid), codec) < 0)
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

ItemLines SortedItems(const ItemLines& texts, const Codec& codec) {
  // Positions are sorted instead of the texts, which are copied once at the end.
  std::vector<std::size_t> order(texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stable, so equal texts keep their given order, just as adding them one by one would.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return CompareItemTexts(texts[a], texts[b], codec) < 0;
  });
  ItemLines out;
  for (std::size_t i : order) out.push_back(texts[i]);
  out.ShrinkToFit();
  return out;
}

ItemTarget::ItemTarget(ControlRec* c, ControlKind kind, const Codec& codec) : codec_(codec) {
  if (!c) return;
  window_ = c->window;
  answers_ = c->kind == static_cast<std::int32_t>(kind);
  sorted_ = IsSorted(*c);
}

int ItemTarget::Count() const {
  ControlWindow* w = Live();
  return w ? w->ItemCount() : 0;
}

int ItemTarget::Selected() const {
  ControlWindow* w = Live();
  return w ? w->SelectedIndex() : 0;
}

// On false, `out` is left untouched.
bool ItemTarget::ReadItem(int index, std::string& out) const {
  ControlWindow* w = Live();
  if (!w || index < 0 || index >= w->ItemCount()) return false;
  out = w->ItemText(index);
  return true;
}

void ItemTarget::Add(std::string_view text) {
  ControlWindow* w = Live();
  if (!w) return;
  w->InsertItem(sorted_ ? SortedPlace(*w, text, codec_) : -1, text);
}

void ItemTarget::AddAll(const ItemLines& texts) {
  ControlWindow* w = Live();
  if (!w || texts.empty()) return;
  if (!sorted_) {
    w->InsertItems(-1, texts);
  } else if (w->ItemCount() == 0) {
    // With nothing to merge with, one sort and one bulk insert replace a search for each text.
    w->InsertItems(0, SortedItems(texts, codec_));
  } else {
    for (std::size_t i = 0; i < texts.size(); ++i)
      Add(texts[i]);  // merged among the items already there
  }
}

// The index is used as given even in a sorted control, while SortedPlace counts on the existing
// order.
void ItemTarget::Insert(int index, std::string_view text) {
  if (ControlWindow* w = Live()) w->InsertItem(index, text);
}

void ItemTarget::Delete(int index) {
  if (ControlWindow* w = Live()) w->DeleteItem(index);
}

void ItemTarget::Select(int index) {
  if (ControlWindow* w = Live()) w->Select(index);
}

void ItemTarget::Clear() {
  if (ControlWindow* w = Live()) w->ClearItems();
}

ItemTarget ItemsOf(ControlRec* c, const Codec& codec) {
  // Null and every kind but a combo box are treated as a list box; the constructor then checks the
  // record's real kind against that.
  const bool combo = c && c->kind == static_cast<std::int32_t>(ControlKind::ComboBox);
  return ItemTarget(c, combo ? ControlKind::ComboBox : ControlKind::ListBox, codec);
}

}  // namespace korset
