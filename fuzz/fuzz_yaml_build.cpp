// SPDX-License-Identifier: MIT
// Any text as the authoring tool's YAML: either a BuildError naming the
// mistake, or an application whose file the tool writes and the player
// then loads without crashing.

#include <cstdint>
#include <string>
#include <string_view>

#include "appfile/app_file.h"
#include "yaml_fields.h"
#include "yaml_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view yaml(reinterpret_cast<const char*>(data), size);
  korset::Application app;
  try {
    app = korset::tool::BuildApplicationFromYaml(yaml, korset::Codec());
  } catch (const korset::tool::BuildError&) {
    return 0;  // refused with a message, as the tool reports it
  }
  std::string bytes = korset::EncodeApplicationFile(app);
  korset::Application loaded;
  korset::LoadApplicationBytes(bytes, loaded);
  return 0;
}
