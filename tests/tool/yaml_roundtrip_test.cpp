// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "appfile/app_file.h"
#include "appfile/control_kinds.h"
#include "appfile/control_traits.h"
#include "appfile/field_table.h"
#include "designer_defaults.h"
#include "support/sample_app.h"
#include "yaml_fields.h"
#include "yaml_io.h"

namespace korset::tool {
namespace {

// Puts noise everywhere the decoded fields do not reach: unused bytes,
// slots, link words and the bytes after each text's terminator.
template <class R>
void AddNoise(R& rec, std::mt19937& rng) {
  // The caller's generator is seeded with a fixed number, so the noise is the same in every run.
  // Zero bytes can occur in it too.
  auto noise = [&](std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() % 256);
    return s;
  };
  // Starts from an empty list so that no entry from before overlaps the noise placed below.
  rec.raw.clear();
  for (const Field<R>& f : Fields<R>()) {
    if (!f.HasValue()) {
      rec.raw.push_back({f.offset, noise(f.width)});
    } else if (f.kind == FieldKind::Text) {
      auto& text = *static_cast<std::string*>(f.ref(rec));
      // The terminator itself stays zero. In a field 24 bytes wide, a text of 5 characters gets
      // noise from offset 6 on, 18 bytes of it. The test adds instead of subtracting because a
      // text that fills its field would make the unsigned width - size - 1 wrap around.
      if (text.size() + 1 < f.width)
        rec.raw.push_back({static_cast<std::uint32_t>(f.offset + text.size() + 1),
                           noise(f.width - text.size() - 1)});
    }
  }
}

// Starts from the generated sample, adds noise to the header and to the records of each section,
// then overwrites chosen fields with values at the edge of what the format can hold.
Application NoisyApplication() {
  Application app = testing::MakeSampleApplication({3, 4, 5}, 7);
  std::mt19937 rng(42);
  AddNoise(app.header, rng);
  ForEachSection(app, [&](int, const char*, auto& list) {
    for (auto& rec : list) AddNoise(rec, rng);
  });
  // Every byte value but zero in texts, and blocks with bytes after the text.
  std::string all;
  // The counter is an int so that it can reach 256 and end the loop; a char could not. Zero is
  // left out because it would end the text.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  app.string_vars[0].data = all;
  app.string_vars[0].size = 300;
  // The text takes bytes 0 to 254 and its terminator byte 255, so 256 is the first offset left
  // over in the block of 300.
  app.string_vars[0].block_raw = {{256, "tail"}};
  // 155 bytes remain, the values 101 to 255. The terminator is at 155, so the garbage at 170 lies
  // after it and still within both the length of 180 and the capacity of 200.
  app.text_vars[0].data = all.substr(100);
  app.text_vars[0].capacity = 200;
  app.text_vars[0].length = 180;
  app.text_vars[0].block_raw = {{170, "garbage"}};
  app.header.title = all.substr(0, 84);  // fills the field: no terminator
  // Numbers the YAML must carry exactly.
  app.number_vars[0].value = std::numeric_limits<double>::denorm_min();
  // Compares equal to 0.0, so a lost sign shows up only when bytes are compared.
  app.number_vars[1].value = -0.0;
  // A NaN is unequal even to itself, and its low bits would be lost if it were written as just
  // "nan". Comparing encoded bytes checks every bit.
  app.number_vars[2].value = std::bit_cast<double>(std::uint64_t{0x7ff00000deadbeef});  // a NaN
  app.int_vars[0].value = std::numeric_limits<std::int32_t>::min();
  app.actions[0].kind = -1;  // no name: written as a number
  app.actions[1].kind = 250;
  app.controls[0].kind = 9;
  app.menu_items.clear();
  app.extras.empty_counts[0] = -5;
  app.after_databases = -123;
  // The length is passed because the text begins with a zero byte; without it the string would
  // come out empty.
  app.extras.trailing = std::string("\0\x01trailing", 10);
  return app;
}

// Sends each application through encode, load, dump, build and encode again, and compares the two
// encodings. Bytes are compared and not records, so that noise, NaN bits and the sign of zero
// count as well.
TEST(YamlRoundTrip, DumpThenBuildGivesBackTheSameBytes) {
  for (const Application& original : {testing::MakeSampleApplication(), NoisyApplication()}) {
    const std::string bytes = EncodeApplicationFile(original);
    Application loaded;
    // keep_raw is needed here because the noise must reach the YAML. A load that reports an error
    // ends the test, since the steps after it would compare nothing useful.
    ASSERT_EQ(LoadApplicationBytes(bytes, loaded, {.keep_raw = true}), std::nullopt);
    Codec codec;
    std::string yaml = DumpApplicationYaml(loaded, codec, "sample.dat");
    Application built = BuildApplicationFromYaml(yaml, codec);
    EXPECT_EQ(EncodeApplicationFile(built), bytes) << yaml.substr(0, 2000);
  }
}

// Dump and build share one codec, so each byte must turn into text and back to itself. That
// includes bytes to which the code page assigns no character, such as 0x81 in 1252.
TEST(YamlRoundTrip, EveryCodePageCarriesEveryByte) {
  Application app;
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  app.string_vars.push_back({});
  app.string_vars[0].data = all;
  // 255 bytes of text and the terminator.
  app.string_vars[0].size = 256;
  for (const char* name : {"1250", "1251", "1252", "latin1"}) {
    Codec codec = *Codec::ByName(name);
    Application built = BuildApplicationFromYaml(DumpApplicationYaml(app, codec, "x"), codec);
    EXPECT_EQ(built.string_vars.at(0).data, all) << name;
  }
}

TEST(YamlBuild, WrittenByHandWithDefaults) {
  const char* yaml = R"(
header:
  title: "Caf\u00e9"
  width: 300
text_vars:
  - name: greeting
    capacity: 20
    text: "hello"
string_vars:
  - {name: caption, text: "Hi"}
controls:
  - {name: ok, form_name: MAIN_WINDOW, kind: push_button, colour1: {red: 255}}
  - {name: two, kind: 13}
actions:
  - {name: go, kind: label_show, target: ok}
  - {name: go, kind: 166, option: 2, text: later}
fonts:
  - name: big
    logfont: {height: -16, weight: 700, face_name: "Liberation Sans"}
)";
  Application app = BuildApplicationFromYaml(yaml, Codec());
  // The raw string literal passes the escape on untouched; the YAML parser turns it into U+00E9,
  // and the codec into the single byte E9.
  EXPECT_EQ(app.header.title, "Caf\xe9");
  EXPECT_EQ(app.header.width, 300);
  EXPECT_EQ(app.header.height, 0);
  ASSERT_EQ(app.text_vars.size(), 1u);
  // Five characters and the terminator; the capacity of 20 plays no part.
  EXPECT_EQ(app.text_vars[0].length, 6);  // follows from the text
  EXPECT_EQ(app.string_vars.at(0).size, 3);
  EXPECT_EQ(app.controls.at(0).kind, 3);
  EXPECT_EQ(app.controls[0].colour1, (Rgb{255, 0, 0}));
  // A kind may be given by name or by number: push_button became 3 above, and 13 is taken as it
  // stands.
  EXPECT_EQ(app.controls[1].kind, 13);
  // No id was written, and the second control gets 2.
  EXPECT_EQ(app.controls[1].id, 2);
  EXPECT_EQ(app.actions.at(0).kind, 7);
  EXPECT_EQ(app.actions[1].kind, 166);
  EXPECT_EQ(app.actions[1].option, 2);
  EXPECT_EQ(app.fonts.at(0).logfont.height, -16);
  EXPECT_EQ(app.fonts[0].logfont.face_name, "Liberation Sans");

  // dump of build: the same application again.
  std::string bytes = EncodeApplicationFile(app);
  Application loaded;
  ASSERT_EQ(LoadApplicationBytes(bytes, loaded, {.keep_raw = true}), std::nullopt);
  Application rebuilt =
      BuildApplicationFromYaml(DumpApplicationYaml(loaded, Codec(), "x"), Codec());
  // Here the records are compared and not the bytes, so what the first build filled in must come
  // back as equal values.
  EXPECT_EQ(rebuilt, app);
}

// Returns the application as read back from its encoded bytes, not the one the builder made, so
// the tests below see what a file would hold. The encoding is handed out too if bytes is not null.
Application BuildAndReload(const std::string& yaml, std::string* bytes = nullptr) {
  std::string encoded = EncodeApplicationFile(BuildApplicationFromYaml(yaml, Codec()));
  Application loaded;
  // An ASSERT would not compile in a function that returns a value, so a failed load is recorded
  // and the caller goes on.
  EXPECT_EQ(LoadApplicationBytes(encoded, loaded, {.keep_raw = true}), std::nullopt);
  if (bytes) *bytes = encoded;
  return loaded;
}

TEST(YamlDefaults, BuildFillsWhatTheDesignerNeverLeavesZeroAndDumpLeavesItOut) {
  std::string bytes;
  Application app = BuildAndReload(R"(
controls:
  - {name: e, kind: edit}
  - {name: l, kind: label}
  - {name: b, kind: push_button, border: 3}
  - {name: hidden, kind: list_box, visible: 0, back_name: paper}
  - {name: red_edge, kind: push_button, colour2: {red: 255}}
dialogs: [{name: plain}, {name: red, red: 255}]
)",
                                   &bytes);
  EXPECT_EQ(app.header.system_dialog_colour, 1);
  const ControlRec& edit = app.controls.at(0);
  EXPECT_EQ(edit.visible, 1);
  EXPECT_EQ(edit.option6, 1);  // a tab stop
  EXPECT_EQ(edit.border, 2);
  EXPECT_EQ(edit.back_name, "SYSTEM_WINDOW");
  EXPECT_EQ(app.controls[1].option6, 1);  // a label is no tab stop
  EXPECT_EQ(app.controls[2].option6, 0);  // a button is one already
  EXPECT_EQ(app.controls[2].border, 3);
  EXPECT_EQ(app.controls[3].visible, 0);
  EXPECT_EQ(app.controls[3].border, 2);
  EXPECT_EQ(app.controls[3].back_name, "paper");
  // No colour2 was given, so all three channels get the default. Naming only red, as red_edge
  // does, leaves green and blue at zero.
  EXPECT_EQ(app.controls[2].colour2, (Rgb{255, 255, 255}));
  EXPECT_EQ(app.controls[4].colour2, (Rgb{255, 0, 0}));  // a group given is taken whole
  EXPECT_EQ(app.dialogs.at(0).system_dialog_colour, 1);
  EXPECT_EQ(app.dialogs[0].frame_style, 7);
  EXPECT_EQ(app.dialogs[1].system_dialog_colour, 0);  // the colour given wins
  EXPECT_EQ(app.dialogs[1].red, 255);

  std::string yaml = DumpApplicationYaml(app, Codec(), "x");
  // These are plain searches through the whole dump. The input gives no blue channel, so "blue:
  // 255" could come only from a default that was written out.
  for (const char* left_out : {"system_dialog_colour", "option6", "SYSTEM_WINDOW", "border: 2",
                               "blue: 255", "visible: 1", "x: 0", "title:"})
    EXPECT_EQ(yaml.find(left_out), std::string::npos) << left_out << " in\n" << yaml;
  // A zero must be written where the default is not zero; left out, visible would come back as 1.
  for (const char* kept : {"visible: 0", "border: 3", "red: 255", "kind: edit"})
    EXPECT_NE(yaml.find(kept), std::string::npos) << kept << " not in\n" << yaml;
  EXPECT_EQ(EncodeApplicationFile(BuildApplicationFromYaml(yaml, Codec())), bytes);
}

// Every default, both ways: a record left to it dumps without the field; a
// record that holds zero there dumps the zero; both build back byte for byte.
TEST(YamlDefaults, EveryDefaultSurvivesARoundTripWithAndWithoutIt) {
  for (const DesignerDefault& d : DesignerDefaults()) {
    std::string field(d.field);
    SCOPED_TRACE(std::string(d.section) + " " + std::to_string(d.control_kind) + " " + field);
    // A control_kind of zero marks a default that is not tied to a kind of control, so the record
    // then gets no kind key.
    std::string kind =
        d.control_kind ? "kind: " + std::string(*ControlKindToName(d.control_kind)) + ", " : "";
    // The header is a single mapping, the other sections are lists, here of one record, as in
    // "controls: [{kind: edit, border: 0}]". With no fields the kind leaves a comma at the end,
    // which YAML allows in braces.
    auto section = [&](const std::string& fields) {
      return d.section == "header" ? "header: {" + fields + "}\n"
                                   : std::string(d.section) + ": [{" + kind + fields + "}]\n";
    };
    // The first character of the default tells its type: a brace means a group, a digit a number,
    // anything else a text. So 2 gives 0, and SYSTEM_WINDOW gives an empty text.
    const std::string zero = d.value[0] == '{'                                      ? "{}"
                             : std::isdigit(static_cast<unsigned char>(d.value[0])) ? "0"
                                                                                    : "\"\"";
    for (const std::string& fields : {std::string(), field + ": " + zero}) {
      std::string bytes;
      Application app = BuildAndReload(section(fields), &bytes);
      std::string yaml = DumpApplicationYaml(app, Codec(), "x");
      const bool written = yaml.find(field + ":") != std::string::npos;
      EXPECT_EQ(written, !fields.empty()) << yaml;
      EXPECT_EQ(EncodeApplicationFile(BuildApplicationFromYaml(yaml, Codec())), bytes) << yaml;
    }
  }
}

// One faulty document, the line its error must name, counted from 1, and a part of the message.
struct BadYaml {
  const char* yaml;
  int line;
  const char* message;
};

TEST(YamlBuild, MistakesNameTheirLine) {
  // Several cases sit just past a limit: 4294967296 is 2 to the 32nd, 256 does not fit a byte, and
  // the text "abc" needs 4 bytes with its terminator.
  const BadYaml cases[] = {
      {"header:\n  titel: x\n", 2, "unknown key 'titel' (did you mean 'title'?)"},
      {"controls:\n  - name: a\n    colour1: {red: 1, gren: 2}\n", 3, "unknown key 'gren'"},
      {"header:\n  width: wide\n", 2, "expected an integer, got 'wide'"},
      {"header:\n  width: 4294967296\n", 2, "out of range"},
      {"fonts:\n  - logfont: {italic: 256}\n", 2, "out of range"},
      {"actions:\n  - name: \"this name is far too long for its field\"\n", 2,
       "longer than its field (24 bytes)"},
      {"header:\n  title: \"\\u4e2d\"\n", 2, "cannot represent"},
      {"actions:\n  - kind: label_shwo\n", 2,
       "unknown action kind 'label_shwo' (did you mean 'label_show'?)"},
      {"controls:\n  - kind: buton\n", 2, "unknown control kind"},
      {"text_vars:\n  - capacity: 3\n    text: toolong\n", 2, "exceeds its capacity 3"},
      {"text_vars:\n  - capacity: 3\n    length: 9\n", 2, "exceeds capacity + 1"},
      {"string_vars:\n  - size: 2\n    text: abc\n", 2, "cannot hold the text"},
      {"number_vars:\n  - value: 1e999\n", 2, "expected a number"},
      {"controls: 5\n", 1, "expected a list of records"},
      {"header:\n  raw: {400: \"00\"}\n", 2, "out of range"},
      {"windws: []\n", 1, "unknown key 'windws' (did you mean 'windows'?)"},
      {"header: [1, 2\n", 2, ""},  // a YAML syntax error
  };
  for (const BadYaml& c : cases) {
    try {
      BuildApplicationFromYaml(c.yaml, Codec());
      // Reached only if the build threw nothing. The failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.yaml;
    } catch (const BuildError& e) {
      EXPECT_EQ(e.line, c.line) << c.yaml << " -> " << e.what();
      // Only a part of the message has to match. An empty one matches any text, so for the syntax
      // error just the line is checked.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.yaml << " -> " << e.what();
    }
  }
}

}  // namespace
}  // namespace korset::tool
