// SPDX-License-Identifier: MIT
// Any bytes given as SS01.INI: no crash, and a verdict that keeps the
// reader's promises about the name it gives.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "appfile/startup_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  korset::StartupSettings s = korset::ReadStartupSettings(bytes);
  bool kept = s.ok == !s.app_file.empty() && s.app_file.size() <= korset::kMaxAppFileName &&
              (s.ok || !s.message.empty());
  if (!kept) {
    std::fprintf(stderr, "fuzz_startup_settings: ok=%d name of %zu bytes, message '%s'\n", s.ok,
                 s.app_file.size(), s.message.c_str());
    std::abort();
  }
  return 0;
}
