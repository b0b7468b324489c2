// SPDX-License-Identifier: MIT
#include "script/script_pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace korset {
namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
    return "error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

struct CodeFree {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct MatchDataFree {
  void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};

}  // namespace

PatternMatch MatchPattern(std::string_view pattern, std::string_view text) {
  int code = 0;
  PCRE2_SIZE offset = 0;
  // A value need not be valid UTF-8 (a control's bytes as the code page
  // could not turn them): it is matched where it is.
  std::unique_ptr<pcre2_code, CodeFree> compiled(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                    PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &code, &offset, nullptr));
  if (!compiled) return {false, ErrorText(code)};
  std::unique_ptr<pcre2_match_data, MatchDataFree> data(
      pcre2_match_data_create_from_pattern(compiled.get(), nullptr));
  const int rc = pcre2_match(compiled.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                             0, 0, data.get(), nullptr);
  if (rc >= 0) return {true, std::nullopt};
  if (rc == PCRE2_ERROR_NOMATCH) return {false, std::nullopt};
  return {false, ErrorText(rc)};
}

}  // namespace korset
