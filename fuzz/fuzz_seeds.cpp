// SPDX-License-Identifier: MIT
// Writes the seed corpora of the fuzz targets: a few small application files
// and start-up settings files, each showing a path of its reader.
// Usage: fuzz_seeds APP_FILE_DIR STARTUP_SETTINGS_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "appfile/app_file.h"
#include "support/sample_app.h"

namespace {

using Seeds = std::vector<std::pair<std::string, std::string>>;

// Each pair is a file name and that file's bytes. Names must differ, since a repeated one would
// overwrite the earlier seed.
Seeds AppFileSeeds() {
  using korset::testing::MakeSampleApplication;
  Seeds seeds;
  seeds.emplace_back("empty_sections",
                     korset::EncodeApplicationFile(MakeSampleApplication({0, 0, 0})));
  seeds.emplace_back("one_of_each",
                     korset::EncodeApplicationFile(MakeSampleApplication({1, 1, 1})));

  korset::Application app = MakeSampleApplication({1, 2, 2}, 3);
  app.extras.empty_counts[0] = -1;  // a negative count stands for an empty section
  app.menu_items.clear();
  app.text_vars[0].length = app.text_vars[0].capacity + 1;  // a value without terminator
  // The data holds exactly capacity bytes while length claims one more: with a capacity of 10, 10
  // bytes and a length of 11.
  app.text_vars[0].data.resize(static_cast<std::size_t>(app.text_vars[0].capacity), 'v');
  app.extras.trailing = "bytes after the last section";
  seeds.emplace_back("negative_count_trailing", korset::EncodeApplicationFile(app));

  // Built by hand, not by the encoder: the header's size in zero bytes, with no section after it.
  seeds.emplace_back("header_only", std::string(korset::AppHeader::kSize, '\0'));
  return seeds;
}

Seeds StartupSettingsSeeds() {
  // The line in long_line is 5 + 2100 = 2105 bytes before its CRLF, and in long_name 5 + 300 =
  // 305.
  return {
      {"usual", "[Start]\r\nFile=demo.dat\r\nOther=1\r\n"},
      {"lf_only", "File=demo.dat\nOther=1\n"},
      {"empty_line_first", "\nFile=demo.dat\r\n"},
      {"no_value", "[Start]\r\njust text\r\n"},
      {"no_final_lf", "File=demo.dat\r\nTail=x"},
      {"long_line", "File=" + std::string(2100, 'a') + "\r\n"},
      {"long_name", "File=" + std::string(300, 'n') + "\r\n"},
  };
}

bool WriteAll(const std::filesystem::path& dir, const Seeds& seeds) {
  std::filesystem::create_directories(dir);
  for (const auto& [name, bytes] : seeds) {
    // Binary mode keeps CR LF pairs, lone line feeds and zero bytes as given, on Windows too. An
    // existing file of that name is replaced.
    std::ofstream f(dir / name, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", (dir / name).c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds APP_FILE_DIR STARTUP_SETTINGS_DIR\n");
    return 2;
  }
  // The second directory is written only if the first succeeded. A write failure exits with 1,
  // wrong usage with 2.
  return WriteAll(argv[1], AppFileSeeds()) && WriteAll(argv[2], StartupSettingsSeeds()) ? 0 : 1;
}
