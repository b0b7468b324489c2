// SPDX-License-Identifier: MIT
// Any bytes as a field list, a list or combo file, an animation list and a
// data file: no crash, lines that keep the readers' promises, and records
// that decode and encode within their size.
//
// The first byte gives a text field's capacity, the second the record size;
// the rest is the field list up to the first zero byte and the data file
// after it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "database/record_codec.h"
#include "platform/line_list.h"
#include "platform/null_host.h"
#include "state/player.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_line_lists: %s\n", what);
  std::abort();
}

void CheckLines(std::string_view bytes, const korset::LineListRules& rules) {
  for (const std::string& line : korset::ReadLineList(bytes, rules)) {
    Check(line.size() <= 2047, "a line longer than 2047 bytes");
    Check(line.find('\n') == std::string::npos, "a line feed inside a line");
    if (rules.zero_byte_ends)
      Check(line.find('\0') == std::string::npos, "a zero byte inside an item");
  }
}

korset::Application Variables(int capacity) {
  korset::Application app;
  app.text_vars.resize(2);
  app.text_vars[0].name = "t";
  app.text_vars[0].capacity = capacity;
  app.text_vars[1].name = "u";
  app.text_vars[1].capacity = capacity / 2;
  app.int_vars.resize(1);
  app.int_vars[0].name = "i";
  app.int_vars[0].width = capacity - 20;
  app.number_vars.resize(1);
  app.number_vars[0].name = "n";
  app.number_vars[0].decimals = capacity % 9;
  return app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckLines(bytes, korset::kFieldListRules);
  CheckLines(bytes, korset::kItemFileRules);
  CheckLines(bytes, korset::kAnimationListRules);
  if (size < 2) return 0;

  const int capacity = data[0] % 64;
  const std::size_t record_size = data[1] % 64;
  std::string_view rest = bytes.substr(2);
  std::size_t zero = rest.find('\0');
  std::string_view list = rest.substr(0, zero);
  std::string_view file =
      zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);

  korset::NullHost host;
  korset::Player player(Variables(capacity), ".", host);
  std::vector<std::string> fields = korset::ReadLineList(list, korset::kFieldListRules);
  // Records of record_size bytes while whole ones remain, as a data file is read.
  for (std::size_t pos = 0; record_size > 0 && pos + record_size <= file.size();
       pos += record_size) {
    std::string record(file.substr(pos, record_size));
    player.database_scratch().display_line.clear();
    std::size_t at = 0;
    for (const std::string& f : fields) at = korset::DecodeField(player, f, record, at);
    Check(player.database_scratch().display_line.size() <= 2047,
          "a display line longer than 2047 bytes");
    std::string again(record_size, '\0');
    at = 0;
    for (const std::string& f : fields) at = korset::EncodeField(player, f, again, at);
    Check(again.size() == record_size, "encoding changed the record size");
  }
  return 0;
}
