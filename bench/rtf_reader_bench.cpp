// SPDX-License-Identifier: MIT
// A 10 MB document in the manner of an office suite: formatted runs in
// groups, escapes, Unicode with fallbacks, a hyperlink and a table row now and
// then. Reported as bytes per second; the goal is at least 100 MB/s.

#include <benchmark/benchmark.h>

#include <string>

#include "hostile_rtf_bench.h"
#include "richtext/rtf_reader.h"

namespace korset::richtext {
namespace {

std::string GeneratedDocument(std::size_t size) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fswiss\\fcharset204 Arial Cyr;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
      "{\\stylesheet{\\s0 Normal;}{\\s1\\b\\fs32 heading 1;}}{\\*\\generator Bench;}\n";
  rtf.reserve(size + 4096);
  for (int i = 0; rtf.size() < size; ++i) {
    rtf += "\\pard\\plain\\ql\\li0\\sa160\\fs22 {\\insrsid1 The quick brown fox jumps over the ";
    rtf += "lazy dog, caf\\'e9 cr\\'e8me \\u8364\\'80 and }{\\b\\i\\cf2 bold words}{\\insrsid1 ";
    rtf += "in a sentence long enough to look like prose written by somebody.}";
    rtf += "{\\f2 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}\\par\n";
    if (i % 16 == 0)
      rtf +=
          "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt{\\ul\\cf2 "
          "link}}}\\par\n";
    if (i % 32 == 0)
      rtf +=
          "\\trowd\\cellx3000\\cellx6000\\pard\\intbl{one\\cell two\\cell}"
          "{\\trowd\\cellx3000\\cellx6000\\row}\n";
  }
  rtf += "}";
  return rtf;
}

void BM_ReadRtf10MB(benchmark::State& state) {
  const std::string rtf = GeneratedDocument(10u << 20);
  for (auto _ : state) {
    RichDocument doc = ReadRtf(rtf);
    benchmark::DoNotOptimize(doc.blocks.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(BM_ReadRtf10MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset::richtext

namespace korset::richtext {
namespace {

const bool kHostileRegistered =
    bench::RegisterHostileRtf("BM_ReadHostileRtf", [](const std::string& bytes) {
      RichDocument doc = ReadRichText(bytes, Codec());
      benchmark::DoNotOptimize(doc.blocks.data());
    });

}  // namespace
}  // namespace korset::richtext
