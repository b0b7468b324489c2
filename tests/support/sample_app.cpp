// SPDX-License-Identifier: MIT
#include "support/sample_app.h"

#include <string>

#include "appfile/field_table.h"

namespace korset::testing {
namespace {

// Fills every valued field of a record from its table: texts with a short
// tag (kept well inside the field so that SSO strings stay the common case),
// numbers with a running value.
template <class R>
void Fill(R& rec, unsigned& counter, const std::string& tag) {
  // Going through the field table means a field added there is filled without a change here.
  for (const Field<R>& f : Fields<R>()) {
    if (!f.HasValue()) continue;
    void* m = f.ref(rec);
    // Counted for valued fields only and carried by reference through the whole application, so
    // neighbouring fields and records start from different counts.
    ++counter;
    switch (f.kind) {
      case FieldKind::Text: {
        std::string s = tag + std::to_string(counter % 1000);
        // Keeps the text shorter than the field: with width 4, "s0_920" is cut to "s0_".
        if (s.size() >= f.width) s.resize(f.width - 1);
        *static_cast<std::string*>(m) = s;
        break;
      }
      case FieldKind::Int32:
        *static_cast<std::int32_t*>(m) = static_cast<std::int32_t>(counter % 977) - 3;
        break;
      case FieldKind::UInt8:
        *static_cast<std::uint8_t*>(m) = static_cast<std::uint8_t>(counter);
        break;
      // Quarters are exact in binary, so the value can be compared with ==: a counter of 7920
      // gives 1972.5.
      case FieldKind::Double:
        *static_cast<double*>(m) = counter * 0.25 - 7.5;
        break;
      default:
        break;
    }
  }
}

template <class R>
void FillList(std::vector<R>& list, std::size_t n, unsigned& counter, const std::string& tag) {
  list.resize(n);
  for (std::size_t i = 0; i < n; ++i) Fill(list[i], counter, tag + std::to_string(i) + "_");
}

}  // namespace

Application MakeSampleApplication(const SampleSize& size, unsigned seed) {
  Application app;
  // Seeds start 7919 counts apart. The fills below share the counter, so changing their order
  // changes the values of the later ones.
  unsigned counter = seed * 7919;
  Fill(app.header, counter, "H");
  FillList(app.menu_items, size.per_section, counter, "m");
  FillList(app.string_vars, size.per_section, counter, "s");
  FillList(app.text_vars, size.per_section, counter, "t");
  FillList(app.int_vars, size.per_section, counter, "i");
  FillList(app.number_vars, size.per_section, counter, "n");
  FillList(app.databases, size.per_section, counter, "d");
  FillList(app.message_boxes, size.per_section, counter, "b");
  FillList(app.dialogs, size.per_section, counter, "g");
  FillList(app.windows, size.per_section, counter, "w");
  FillList(app.fonts, size.per_section, counter, "f");
  FillList(app.brushes, size.per_section, counter, "r");
  FillList(app.controls, size.controls, counter, "c");
  FillList(app.actions, size.actions, counter, "a");
  app.after_databases = static_cast<std::int32_t>(seed);

  // Blocks: sizes that follow from the texts, and capacities that hold them.
  for (auto& v : app.string_vars) {
    // Uses the name FillList has just set, and overwrites the filled data.
    v.data = "string value " + v.name;
    v.size = static_cast<std::int32_t>(v.data.size() + 1);
  }
  for (auto& v : app.text_vars) {
    v.data = "text " + v.name;
    // An 11-character text gets capacity 16 and length 12, so the length stays below the capacity.
    v.capacity = static_cast<std::int32_t>(v.data.size() + 5);
    v.length = static_cast<std::int32_t>(v.data.size() + 1);
  }
  // Numbered from 1, replacing filled values that could repeat.
  for (std::size_t i = 0; i < app.controls.size(); ++i)
    app.controls[i].id = static_cast<std::int32_t>(i + 1);
  // Brings a filled 973 down to 173; the lint takes 200 for no action kind.
  for (auto& a : app.actions) a.kind = static_cast<std::int32_t>(a.kind % 200);
  return app;
}

}  // namespace korset::testing
