// SPDX-License-Identifier: MIT
#include <optional>

#include "yaml_defaults.h"
#include "yaml_fields.h"
#include "yaml_io.h"

namespace korset::tool {
namespace {

// True for the two record types that keep a text in `data` beside a field counting its bytes. They
// alone accept the keys text and block_raw.
template <class R>
constexpr bool kHasBlock = std::is_same_v<R, StringVarRec> || std::is_same_v<R, TextVarRec>;

// The index counts from zero, so "controls[3]" in a message is the fourth control of the list.
std::string Where(const char* key, std::size_t index) {
  return std::string(key) + "[" + std::to_string(index) + "]";
}

// Never returns, so callers need no code after it for the bad key. For "lenght" against "length"
// the distance is 2, within the limit of ClosestName, and the message offers the right spelling.
[[noreturn]] void UnknownKey(const YAML::Node& key_node, const std::string& where,
                             std::vector<std::string_view> known) {
  std::string key = key_node.Scalar();
  std::string hint = ClosestName(key, known);
  throw BuildError(LineOf(key_node), where + ": unknown key '" + key + "'" +
                                         (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
}

// Works in three stages, because YAML keys may come in any order: store what is written, fill the
// defaults for what is not, then settle the block size and check it against the text.
template <class R>
void ParseRecord(const YAML::Node& node, std::string_view section, R& rec, const Codec& codec,
                 const std::string& where) {
  if (!node.IsMap()) throw BuildError(LineOf(node), where + ": expected a map of fields");
  // Holds the keys that were written, whatever their value. A field written as zero is therefore
  // kept and not replaced by its default.
  std::set<std::string, std::less<>> given;
  bool size_given = false;
  // Set aside until the loop ends, since its byte limit is the block size, and that may be written
  // later or follow from the text.
  std::optional<YAML::Node> block_raw;
  for (const auto& kv : node) {
    if (!kv.first.IsScalar()) throw BuildError(LineOf(kv.first), where + ": keys must be names");
    const std::string key = kv.first.Scalar();
    given.insert(key);
    if (key == "raw") {
      rec.raw = ParseRaw(kv.second, where + " raw", R::kSize);
      continue;
    }
    if constexpr (kHasBlock<R>) {
      if (key == "text") {
        // Width 0 switches off the length check of ParseText. The text is measured against the
        // capacity and block size further down, once both are known.
        rec.data = ParseText(kv.second, where + " text", 0, codec);
        continue;
      }
      if (key == "block_raw") {
        block_raw = kv.second;
        continue;
      }
      // Only noted here; the key goes on to ParseField below, which stores the number.
      if (key == (std::is_same_v<R, StringVarRec> ? "size" : "length")) size_given = true;
    }
    if (!ParseField(key, kv.second, rec, codec, where)) {
      std::vector<std::string_view> known = FieldKeys<R>();
      known.push_back("raw");
      if constexpr (kHasBlock<R>) {
        known.push_back("text");
        known.push_back("block_raw");
      }
      UnknownKey(kv.first, where, known);
    }
  }
  // Has to follow the loop: the defaults of a control depend on its kind, and the kind may be the
  // last key written.
  FillDefaults(section, rec, given, codec);
  if constexpr (kHasBlock<R>) {
    const std::string text_size = std::to_string(rec.data.size());
    std::int32_t* block_size;
    if constexpr (std::is_same_v<R, StringVarRec>) {
      block_size = &rec.size;
    } else {
      block_size = &rec.length;
      if (rec.capacity < 0)
        throw BuildError(LineOf(node), where + ": capacity must not be negative");
      // The negative case is refused first, because the cast would turn a negative capacity into a
      // huge one and let every text pass.
      if (rec.data.size() > static_cast<std::size_t>(rec.capacity))
        throw BuildError(LineOf(node), where + ": text of " + text_size +
                                           " bytes exceeds its capacity " +
                                           std::to_string(rec.capacity));
    }
    // One byte more than the text: "Latte" has 5 bytes and gets a block of 6. EmitRecord leaves
    // the size out under the same rule, so the two must change together.
    if (!size_given) *block_size = static_cast<std::int32_t>(rec.data.size() + 1);
    if (*block_size < 0 || static_cast<std::size_t>(*block_size) < rec.data.size())
      throw BuildError(LineOf(node), where + ": a block of " + std::to_string(*block_size) +
                                         " bytes cannot hold the text of " + text_size + " bytes");
    if constexpr (std::is_same_v<R, TextVarRec>) {
      // Computed in 64 bits so that adding 1 to the largest capacity cannot overflow. A capacity
      // of 80 allows a length of up to 81.
      if (std::int64_t{rec.length} > std::int64_t{rec.capacity} + 1)
        throw BuildError(LineOf(node), where + ": length " + std::to_string(rec.length) +
                                           " exceeds capacity + 1 (" +
                                           std::to_string(rec.capacity + 1LL) + ")");
    }
    if (block_raw)
      rec.block_raw =
          ParseRaw(*block_raw, where + " block_raw", static_cast<std::size_t>(*block_size));
  }
}

void ParseExtras(const YAML::Node& node, Application& app) {
  if (!node.IsMap()) throw BuildError(LineOf(node), "raw: expected a map");
  for (const auto& kv : node) {
    const std::string key = kv.first.Scalar();
    if (key == "trailing") {
      app.extras.trailing = ParseHex(kv.second, "raw trailing");
    } else if (key == "empty_counts") {
      if (!kv.second.IsMap())
        throw BuildError(LineOf(kv.second), "raw empty_counts: expected a map");
      for (const auto& c : kv.second) {
        bool found = false;
        // ForEachSection passes each list with its own type, so the lookup by name is a callback
        // that returns at once for other sections. `index` is the section's slot in empty_counts,
        // and DumpApplicationYaml reads the same slots.
        ForEachSection(app, [&](int index, const char* section, const auto&) {
          if (c.first.Scalar() != section) return;
          found = true;
          std::int32_t count = ParseInt32(c.second, std::string("raw empty_counts ") + section);
          if (count > 0)
            throw BuildError(LineOf(c.second),
                             std::string("raw empty_counts ") + section +
                                 ": an empty section's count must be zero or negative");
          app.extras.empty_counts[index] = count;
        });
        if (!found)
          throw BuildError(LineOf(c.first),
                           "raw empty_counts: unknown section '" + c.first.Scalar() + "'");
      }
    } else {
      UnknownKey(kv.first, "raw", {"trailing", "empty_counts"});
    }
  }
}

}  // namespace

// Fills the header defaults, then hands each top-level key to ParseRecord, ParseInt32 or
// ParseExtras, and numbers the controls last. The first error throws a BuildError with its line,
// so a caller never receives a half-filled Application.
Application BuildApplicationFromYaml(std::string_view yaml, const Codec& codec) {
  YAML::Node root;
  try {
    root = YAML::Load(std::string(yaml));
  } catch (const YAML::Exception& e) {
    throw BuildError(e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg);
  }
  Application app;
  // Without a header section the header still gets the designer's defaults.
  FillDefaults("header", app.header, {}, codec);
  if (root.IsNull()) return app;
  if (!root.IsMap()) throw BuildError(LineOf(root), "expected a map of sections at the top level");
  for (const auto& kv : root) {
    const std::string key = kv.first.Scalar();
    if (key == "header") {
      // Drops the defaults filled above. Otherwise one of them could survive although the YAML
      // gives a field from its `unless` list, which ought to suppress it.
      app.header = AppHeader{};
      ParseRecord(kv.second, "header", app.header, codec, "header");
      continue;
    }
    if (key == "after_databases") {
      app.after_databases = ParseInt32(kv.second, "after_databases");
      continue;
    }
    if (key == "raw") {
      ParseExtras(kv.second, app);
      continue;
    }
    bool found = false;
    ForEachSection(app, [&](int, const char* section, auto& list) {
      if (key != section) return;
      found = true;
      // A section name with nothing after it counts as an empty list, not as an error.
      if (kv.second.IsNull()) return;
      if (!kv.second.IsSequence())
        throw BuildError(LineOf(kv.second), key + ": expected a list of records");
      list.clear();
      std::size_t index = 0;
      for (const auto& item : kv.second)
        ParseRecord(item, section, list.emplace_back(), codec, Where(section, index++));
    });
    if (!found) {
      std::vector<std::string_view> known = {"header", "after_databases", "raw"};
      ForEachSection(app, [&](int, const char* section, const auto&) { known.push_back(section); });
      UnknownKey(kv.first, "top level", known);
    }
  }
  // The loader numbers the controls in file order; so does the build.
  for (std::size_t i = 0; i < app.controls.size(); ++i)
    app.controls[i].id = static_cast<std::int32_t>(i + 1);
  return app;
}

}  // namespace korset::tool
