// SPDX-License-Identifier: MIT
// Writes the seed corpus of fuzz_bitmap: one small file for each kind of
// bitmap the reader and the decoder tell apart.
// Usage: fuzz_bitmap_seeds DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/bitmap_bytes.h"

namespace {

using namespace korset;
using namespace korset::testing;

// Pairs each file name with its contents. Names must differ, since main would write a repeated one
// over the earlier file. Widths and heights stay at 9 or below, well within the limit of 64 that
// fuzz_bitmap sets, so size alone does not get a seed turned away.
std::vector<std::pair<std::string, Bytes>> Seeds() {
  const Bytes two = Quads({{0, 0, 0}, {255, 255, 255}});
  Bytes sixteen = Quads({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}});
  // Pads the three colours to 64 bytes, a table of 16 four-byte entries, the filler being 0x40.
  sixteen.resize(64, 0x40);
  Bytes table256(256 * 4, 0x80);
  // Pixel bytes count rows padded to four bytes: 24bit is 2 pixels wide, so 6 bytes become 8, and
  // two rows take 16. The rle8 data is 22 bytes, the number given in its header: a run of 3 and 3
  // literal pixels fill the row of 6, an end of line follows, a jump of (1, 1) leads to the third
  // row, 4 literals follow, then the end mark. Core headers take three-byte table entries, hence
  // 256 * 3. In core_1bit_offset, 30 zero bytes separate the table from the pixels.
  return {
      {"1bit", BitmapFile(Concat({InfoHeaderBytes(Header(9, 2, 1)), two}), Bytes(8, 0xA5))},
      {"4bit", BitmapFile(Concat({InfoHeaderBytes(Header(3, 2, 4)), sixteen}), Bytes(8, 0x12))},
      {"8bit_used16", BitmapFile(Concat({InfoHeaderBytes(Header(3, 2, 8, kBiRgb, 0, 16)), sixteen}),
                                 Bytes{0, 1, 2, 0, 3, 4, 5, 0})},
      {"8bit_top_down",
       BitmapFile(Concat({InfoHeaderBytes(Header(2, -2, 8, kBiRgb, 8)), table256}), Bytes(8, 1))},
      {"16bit", Concat({InfoHeaderBytes(Header(2, 2, 16)), Bytes(8, 0x5A)})},
      {"16bit_bitfields", BitmapFile(Concat({InfoHeaderBytes(Header(2, 2, 16, kBiBitfields)),
                                             MaskBytes(0xF800, 0x07E0, 0x001F)}),
                                     Bytes(8, 0xC3))},
      {"24bit", BitmapFile(InfoHeaderBytes(Header(2, 2, 24)), Bytes(16, 0x33))},
      {"24bit_used3",
       BitmapFile(Concat({InfoHeaderBytes(Header(1, 1, 24, kBiRgb, 0, 3)), sixteen}), Bytes(4, 9))},
      {"32bit_bitfields", BitmapFile(Concat({InfoHeaderBytes(Header(2, 1, 32, kBiBitfields)),
                                             MaskBytes(0x3FF00000, 0x000FFC00, 0x000003FF)}),
                                     Bytes(8, 0xF0))},
      {"rle8", BitmapFile(Concat({InfoHeaderBytes(Header(6, 3, 8, kBiRle8, 22, 16)), sixteen}),
                          Bytes{3, 1, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 1, 1, 0, 4, 1, 2, 3, 1, 0, 1})},
      {"rle4", BitmapFile(Concat({InfoHeaderBytes(Header(5, 2, 4, kBiRle4, 16)), sixteen}),
                          Bytes{5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 5, 0x12, 0x34, 0x50, 0, 0, 1})},
      {"v2_16bit_bitfields",
       Concat({LongHeaderBytes(Header(2, 2, 16, kBiBitfields), kV2HeaderSize, 0xF800, 0x07E0, 0x1F),
               Bytes(8, 0xC3)})},
      {"v3_8bit",
       BitmapFile(Concat({LongHeaderBytes(Header(3, 2, 8, kBiRgb, 0, 16), kV3HeaderSize), sixteen}),
                  Bytes(8, 2))},
      {"v4_32bit_alpha", BitmapFile(LongHeaderBytes(Header(2, 1, 32, kBiBitfields), kV4HeaderSize,
                                                    0xFF0000, 0xFF00, 0xFF, 0xFF000000),
                                    Bytes(8, 0x7F))},
      {"v5_24bit", BitmapFile(LongHeaderBytes(Header(2, 2, 24), kV5HeaderSize), Bytes(16, 0x44))},
      {"os2_short_1bit", BitmapFile(Concat({Os2ShortHeaderBytes(9, 2, 1), two}), Bytes(8, 0x5A))},
      {"os2_huffman", Concat({Os2HeaderBytes(Header(8, 2, 1, 3, 8)), two, Bytes(8, 0x81)})},
      {"2bit", BitmapFile(Concat({InfoHeaderBytes(Header(4, 1, 2)), sixteen}), Bytes(4, 0x1B))},
      {"64bit", BitmapFile(InfoHeaderBytes(Header(1, 1, 64)), Bytes(8, 0x40))},
      {"jpeg",
       BitmapFile(InfoHeaderBytes(Header(8, 8, 24, kBiJpeg, 4)), Bytes{0xFF, 0xD8, 0xFF, 0xE0})},
      {"core_8bit", Concat({CoreHeaderBytes(2, 2, 8), Bytes(256 * 3, 0x20), Bytes(8, 7)})},
      {"core_1bit_offset",
       BitmapFile(Concat({CoreHeaderBytes(8, 1, 1), Triples({{1, 2, 3}, {4, 5, 6}}), Bytes(30, 0)}),
                  Bytes{0x0F, 0, 0, 0})},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_bitmap_seeds DIR\n");
    return 2;
  }
  // Creates missing parent directories too and accepts a directory that already exists; other
  // failures throw.
  std::filesystem::create_directories(argv[1]);
  for (const auto& [name, bytes] : Seeds()) {
    // Binary mode keeps bytes equal to a newline from being translated on platforms that do so. An
    // existing file of the same name is replaced, so the program can be run again on the same
    // directory.
    std::ofstream f(std::filesystem::path(argv[1]) / name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // Also catches a file that could not be opened, because the stream is then already in a failed
    // state and write does nothing. The first failure ends the run with status 1 and leaves the
    // seeds written before it in place.
    if (!f) {
      std::fprintf(stderr, "fuzz_bitmap_seeds: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
