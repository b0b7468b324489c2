// SPDX-License-Identifier: MIT
#pragma once

// The designer's defaults applied to records: filled in by build, left out
// by dump.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "designer_defaults.h"
#include "yaml_fields.h"

namespace korset::tool {

/// The default's value as YAML gives it: a scalar, or a flow map for a group.
inline YAML::Node DefaultValue(const DesignerDefault& d) {
  // Building a scalar node costs far less than parsing one.
  if (d.value.starts_with('{')) return YAML::Load(std::string(d.value));
  return YAML::Node(std::string(d.value));
}

template <class R>
bool DefaultApplies(const DesignerDefault& d, std::string_view section, const R& rec) {
  if (d.section != section) return false;
  if constexpr (std::is_same_v<R, ControlRec>)
    return d.control_kind == 0 || d.control_kind == rec.kind;
  return d.control_kind == 0;
}

/// Gives every default of `section` whose field and whose `unless` fields
/// are all missing from `given` (the keys the YAML wrote) its value.
template <class R>
void FillDefaults(std::string_view section, R& rec, const std::set<std::string, std::less<>>& given,
                  const Codec& codec) {
  for (const DesignerDefault& d : DesignerDefaults()) {
    if (!DefaultApplies(d, section, rec) || given.contains(d.field)) continue;
    bool other_given = false;
    for (std::string_view u : d.unless)
      other_given = other_given || (!u.empty() && given.contains(u));
    if (other_given) continue;
    ParseField(std::string(d.field), DefaultValue(d), rec, codec, std::string(section));
  }
}

/// The valued fields that `name` writes: the field itself, or every member
/// of a group ("colour2" is colour2.red, colour2.green and colour2.blue).
template <class R>
std::vector<const Field<R>*> FieldsNamed(std::string_view name) {
  std::vector<const Field<R>*> out;
  for (const Field<R>& f : Fields<R>())
    if (f.HasValue() &&
        (f.name == name ||
         (f.name.starts_with(name) && f.name.size() > name.size() && f.name[name.size()] == '.')))
      out.push_back(&f);
  return out;
}

/// Which fields dump leaves out beyond the zero ones, and which zero ones it
/// must write so that build does not fill them.
struct DefaultChoice {
  std::vector<std::string_view> omit;
  std::vector<std::string_view> force;
};

template <class R>
DefaultChoice ChooseDefaults(std::string_view section, const R& rec, const Codec& codec) {
  DefaultChoice out;
  for (const DesignerDefault& d : DesignerDefaults()) {
    if (!DefaultApplies(d, section, rec)) continue;
    const std::vector<const Field<R>*> fields = FieldsNamed<R>(d.field);
    bool others_zero = true;
    for (std::string_view u : d.unless) {
      if (u.empty()) continue;
      for (const Field<R>* g : FieldsNamed<R>(u)) others_zero = others_zero && FieldIsZero(*g, rec);
    }
    // With any of the others written, build leaves the field as written.
    if (!others_zero) continue;
    R filled = rec;
    ParseField(std::string(d.field), DefaultValue(d), filled, codec, std::string(section));
    bool equal = true, zero = true;
    for (const Field<R>* f : fields) {
      equal = equal && FieldsEqual(*f, rec, filled);
      zero = zero && FieldIsZero(*f, rec);
    }
    // A group is left out or written whole, never in part.
    for (const Field<R>* f : fields)
      if (equal)
        out.omit.push_back(f->name);
      else if (zero)
        out.force.push_back(f->name);
  }
  return out;
}

}  // namespace korset::tool
