// SPDX-License-Identifier: MIT
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "yaml_defaults.h"
#include "yaml_fields.h"
#include "yaml_io.h"

namespace korset::tool {
namespace {

/// Which fields of `rec` the dump writes: those that differ from what build
/// gives a field the YAML leaves out, and always the kind.
template <class R>
auto KeepFields(std::string_view section, const R& rec, const Codec& codec,
                std::string_view derived) {
  // The choice is worked out once per record and then consulted for each field. The lambda holds
  // `rec` by reference, so it must not outlive the record; both callers pass it straight to
  // EmitFields.
  return [&rec, derived, choice = ChooseDefaults(section, rec, codec)](const Field<R>& f) {
    if (f.name == derived) return false;
    // Written even when zero, because the defaults of a control are picked by its kind and a
    // reader needs it to make sense of the record.
    if (kHasNamedKind<R> && f.name == "kind") return true;
    auto listed = [&](const std::vector<std::string_view>& names) {
      return std::find(names.begin(), names.end(), f.name) != names.end();
    };
    // A zero field is normally left out. It is written when build would otherwise fill in a
    // default that is not zero, so an explicit 0 survives the round trip.
    if (FieldIsZero(f, rec)) return listed(choice.force);
    return !listed(choice.omit);
  };
}

// Writes one record as a map that ParseRecord can read back: the fields chosen by KeepFields, then
// the text if there is one, then the raw patches.
template <class R>
void EmitRecord(YAML::Emitter& out, std::string_view section, const R& rec, const Codec& codec) {
  out << YAML::BeginMap;
  if constexpr (std::is_same_v<R, NumberVarRec>) {
    // A NaN is written as .nan, which reads back as the quiet NaN; other
    // payloads go into the raw bytes.
    if (std::isnan(rec.value) &&
        std::bit_cast<std::uint64_t>(rec.value) !=
            std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN())) {
      // Works on a copy as `rec` is const. The copy's value becomes the plain NaN that .nan reads
      // back as, while the exact eight bytes travel as a raw patch at offset 32.
      NumberVarRec copy = rec;
      copy.value = std::numeric_limits<double>::quiet_NaN();
      unsigned char bits[8];
      WriteF64(bits, rec.value);
      copy.raw.push_back({32, std::string(reinterpret_cast<const char*>(bits), 8)});
      // Restores the ascending offset order that ParseRaw also produces.
      std::sort(copy.raw.begin(), copy.raw.end(),
                [](const RawPatch& a, const RawPatch& b) { return a.offset < b.offset; });
      EmitFields(out, copy, codec, KeepFields(section, copy, codec, {}));
      EmitRaw(out, "raw", copy.raw);
      out << YAML::EndMap;
      return;
    }
  }
  // A block's size that follows from its text is left out, so that an
  // author who edits the text need not count bytes.
  std::string_view derived;
  // Compared in 64 bits so that the + 1 cannot overflow. With a text of 8 bytes a size of 9 is
  // left out, whereas a size of 12 is written.
  if constexpr (std::is_same_v<R, StringVarRec>)
    if (rec.size == static_cast<std::int64_t>(rec.data.size()) + 1) derived = "size";
  if constexpr (std::is_same_v<R, TextVarRec>)
    if (rec.length == static_cast<std::int64_t>(rec.data.size()) + 1) derived = "length";
  EmitFields(out, rec, codec, KeepFields(section, rec, codec, derived));
  if constexpr (std::is_same_v<R, StringVarRec> || std::is_same_v<R, TextVarRec>) {
    // An empty text gets no key; build then leaves `data` empty.
    if (!rec.data.empty()) {
      out << YAML::Key << "text" << YAML::Value;
      EmitText(out, rec.data, codec);
    }
  }
  EmitRaw(out, "raw", rec.raw);
  if constexpr (std::is_same_v<R, StringVarRec> || std::is_same_v<R, TextVarRec>)
    EmitRaw(out, "block_raw", rec.block_raw);
  out << YAML::EndMap;
}

}  // namespace

// Writes the header, each section in the order of ForEachSection, and last a raw map for what the
// records cannot express. Sections are written even when empty, so the dump shows every name an
// author can fill.
std::string DumpApplicationYaml(const Application& app, const Codec& codec,
                                std::string_view source_name) {
  YAML::Emitter out;
  out.SetIndent(2);
  out << YAML::Comment("korset application, dumped from " + std::string(source_name) +
                       " (texts decoded from " + std::string(codec.name()) + ")");
  out << YAML::BeginMap;
  out << YAML::Key << "header" << YAML::Value;
  EmitRecord(out, "header", app.header, codec);
  ForEachSection(app, [&](int index, const char* key, const auto& list) {
    // Placed just before the section with index 6. Build finds the key by name, so its position
    // matters only to the reader.
    if (index == 6 && app.after_databases != 0)
      out << YAML::Key << "after_databases" << YAML::Value << app.after_databases;
    out << YAML::Key << key << YAML::Value;
    if (list.empty()) {
      out << YAML::Flow << YAML::BeginSeq << YAML::EndSeq;
      return;
    }
    out << YAML::BeginSeq;
    for (const auto& rec : list) EmitRecord(out, key, rec, codec);
    out << YAML::EndSeq;
  });

  // The raw map appears only if there is a nonzero count or some trailing bytes, which keeps it
  // out of ordinary dumps.
  bool counts = false;
  for (std::int32_t c : app.extras.empty_counts) counts = counts || c != 0;
  if (counts || !app.extras.trailing.empty()) {
    out << YAML::Key << "raw" << YAML::Value << YAML::BeginMap;
    if (counts) {
      out << YAML::Key << "empty_counts" << YAML::Value << YAML::Flow << YAML::BeginMap;
      ForEachSection(app, [&](int index, const char* key, const auto&) {
        if (app.extras.empty_counts[index] != 0)
          out << YAML::Key << key << YAML::Value << app.extras.empty_counts[index];
      });
      out << YAML::EndMap;
    }
    // Quoted so that digits such as 0010 stay a string to any YAML reader.
    if (!app.extras.trailing.empty())
      out << YAML::Key << "trailing" << YAML::Value << YAML::DoubleQuoted
          << ToHex(app.extras.trailing);
    out << YAML::EndMap;
  }
  out << YAML::EndMap;
  return std::string(out.c_str()) + "\n";
}

}  // namespace korset::tool
