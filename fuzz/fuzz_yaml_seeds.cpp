// SPDX-License-Identifier: MIT
// Writes seeds for the YAML builder: sample applications as the tool dumps
// them. The example applications' YAML files are added beside them.
// Usage: fuzz_yaml_seeds DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/sample_app.h"
#include "yaml_io.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_yaml_seeds DIR\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  using korset::testing::MakeSampleApplication;
  const struct {
    const char* name;
    korset::testing::SampleSize size;
  } samples[] = {{"empty_sections.yaml", {0, 0, 0}},
                 {"one_of_each.yaml", {1, 1, 1}},
                 {"a_few.yaml", {2, 3, 4}}};
  for (const auto& s : samples) {
    std::string yaml =
        korset::tool::DumpApplicationYaml(MakeSampleApplication(s.size), korset::Codec(), s.name);
    std::ofstream f(dir / s.name, std::ios::binary);
    f << yaml;
    if (!f) {
      std::fprintf(stderr, "fuzz_yaml_seeds: cannot write %s\n", (dir / s.name).c_str());
      return 1;
    }
  }
  return 0;
}
