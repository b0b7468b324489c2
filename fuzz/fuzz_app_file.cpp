// SPDX-License-Identifier: MIT
// Any bytes given to the application file reader: no crash, the same verdict
// with and without keep_raw, and a file loaded with keep_raw encodes back to
// exactly its bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "appfile/app_file.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_app_file: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  korset::Application plain;
  std::optional<korset::EngineError> p = korset::LoadApplicationBytes(bytes, plain);
  korset::Application raw;
  std::optional<korset::EngineError> r =
      korset::LoadApplicationBytes(bytes, raw, {.keep_raw = true});
  if (p != r) Fail("keep_raw changed the verdict");
  if (!r && korset::EncodeApplicationFile(raw) != bytes)
    Fail("the file loaded with keep_raw does not encode back to its bytes");
  return 0;
}
