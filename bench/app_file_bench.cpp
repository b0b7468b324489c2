// SPDX-License-Identifier: MIT
// Loading a large application file against plainly reading the same bytes.
// Both report bytes per second, so the output shows the two speeds side by
// side; loading should reach at least a quarter of the plain read.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "appfile/app_file.h"
#include "platform/safe_file.h"
#include "support/sample_app.h"

namespace korset {
namespace {

/// The benchmark's own files, of whatever size it makes.
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// About 50 MB: mostly actions, thousands of controls, some of every other kind.
constexpr testing::SampleSize kBenchSize{.per_section = 2000, .controls = 5000, .actions = 350000};

/// A generated application file in its own temporary directory, removed on
/// destruction.
class BenchFile {
 public:
  BenchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korset_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    dir_ = pattern;
    path_ = dir_ / "bench.app";
    std::string bytes = EncodeApplicationFile(testing::MakeSampleApplication(kBenchSize));
    size_ = bytes.size();
    FILE* f = std::fopen(path_.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f)) {
      std::perror("writing the benchmark file");
      std::exit(1);
    }
    // Warm the page cache, so that every benchmark reads from memory.
    std::string warm;
    ReadWholeFile(path_, warm, kNoLimit);
  }
  ~BenchFile() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  BenchFile(const BenchFile&) = delete;
  BenchFile& operator=(const BenchFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::size_t size() const { return size_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path path_;
  std::size_t size_ = 0;
};

/// The floor: read() of the whole file into a buffer sized once.
void PlainRead(benchmark::State& state, const BenchFile& file) {
  std::string buffer(file.size(), '\0');
  for (auto _ : state) {
    int fd = open(file.path().c_str(), O_RDONLY);
    std::size_t got = 0;
    while (fd >= 0 && got < buffer.size()) {
      ssize_t n = read(fd, buffer.data() + got, buffer.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (fd >= 0) close(fd);
    if (got != buffer.size()) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

/// What the loader itself uses to fetch the bytes, a fresh buffer each time.
void ReadWhole(benchmark::State& state, const BenchFile& file) {
  for (auto _ : state) {
    std::string bytes;
    if (!ReadWholeFile(file.path(), bytes, kNoLimit)) state.SkipWithError("cannot read");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

/// Opening, reading and decoding the file into a fresh Application, whose
/// destruction is counted too. The counter held_per_file_byte is the heap
/// the loaded records hold (malloc's count, with the file's bytes freed)
/// against the file's size: the goal is at most 1.2.
void Load(benchmark::State& state, const BenchFile& file, bool keep_raw) {
  auto in_use = [] {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);  // large blocks are mapped apart
  };
  double held = 0;
  for (auto _ : state) {
    const double before = in_use();
    Application app;
    std::optional<EngineError> r = LoadApplicationFile(file.path(), app, {.keep_raw = keep_raw});
    if (r) state.SkipWithError(r->Detail().c_str());
    held = in_use() - before;
    benchmark::DoNotOptimize(app.actions.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
  state.counters["held_mb"] = held / (1024.0 * 1024.0);
  state.counters["held_per_file_byte"] = held / static_cast<double>(file.size());
}

/// Decoding alone, from bytes already in memory.
void Decode(benchmark::State& state, const BenchFile& file) {
  std::string bytes;
  ReadWholeFile(file.path(), bytes, kNoLimit);
  for (auto _ : state) {
    Application app;
    std::optional<EngineError> r = LoadApplicationBytes(bytes, app);
    if (r) state.SkipWithError(r->reason.c_str());
    benchmark::DoNotOptimize(app.actions.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

}  // namespace
}  // namespace korset

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  korset::BenchFile file;
  benchmark::AddCustomContext("app_file_bytes", std::to_string(file.size()));
  auto add = [&file](const char* name, auto run) {
    benchmark::RegisterBenchmark(name, [&file, run](benchmark::State& s) {
      run(s, file);
    })->Unit(benchmark::kMillisecond);
  };
  add("PlainRead", korset::PlainRead);
  add("ReadWholeFile", korset::ReadWhole);
  add("LoadApplicationBytes", korset::Decode);
  add("LoadApplicationFile", [](auto& s, auto& f) { korset::Load(s, f, false); });
  add("LoadApplicationFile/keep_raw", [](auto& s, auto& f) { korset::Load(s, f, true); });
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
