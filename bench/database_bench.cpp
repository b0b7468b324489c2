// SPDX-License-Identifier: MIT
// A database of 10,000, 100,000 and 1,000,000 records: open, go to the last
// record, find a value held by the last record, total, close. Open, find and
// total each run beside a plain C++ loop over the same data file doing the
// same work (BM_Plain*); database_ratios.py prints the player against it.
// Go-to should take constant time and nothing should grow faster than the
// records.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "database/record_ops.h"
#include "platform/byte_io.h"
#include "platform/null_host.h"
#include "platform/safe_file.h"
#include "state/player.h"

namespace korset {
namespace {

// A record: the name (20 bytes, terminated), the age (int32), the salary
// (double).
constexpr std::size_t kRecordSize = 32;
constexpr std::size_t kAgeAt = 20;
constexpr std::size_t kSalaryAt = 24;

struct Fixture {
  explicit Fixture(std::size_t count) : records(count) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korset_db_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::exit(1);
    dir = pattern;
    ReplaceFileContents(dir / "PEOPLE.REC", "name\nage\nsalary\n\n");
    std::string data;
    data.reserve(records * kRecordSize);
    for (std::size_t i = 0; i < records; ++i) {
      std::string record(kRecordSize, '\0');
      std::string name = "person" + std::to_string(i);
      record.replace(0, name.size(), name);
      WriteI32(reinterpret_cast<unsigned char*>(record.data()) + kAgeAt,
               static_cast<std::int32_t>(i % 90));
      WriteF64(reinterpret_cast<unsigned char*>(record.data()) + kSalaryAt,
               1000.0 + static_cast<double>(i));
      data += record;
    }
    ReplaceFileContents(dir / "PEOPLE.DBS", data);
  }
  ~Fixture() { std::filesystem::remove_all(dir); }

  std::string Wanted() const { return "person" + std::to_string(records - 1); }

  Application App() const {
    Application app;
    app.text_vars.resize(1);
    app.text_vars[0].name = "name";
    app.text_vars[0].capacity = 20;
    app.int_vars.resize(4);
    app.int_vars[0].name = "age";
    app.int_vars[1].name = "RECORD_NUMBER";
    app.int_vars[2].name = "last";
    app.int_vars[2].value = static_cast<std::int32_t>(records - 1);
    app.int_vars[3].name = "total";
    app.number_vars.resize(1);
    app.number_vars[0].name = "salary";
    app.string_vars.resize(1);
    app.string_vars[0].name = "wanted";
    app.string_vars[0].data = Wanted();
    app.databases.resize(1);
    app.databases[0].name = "PEOPLE";
    app.databases[0].record_size = kRecordSize;
    return app;
  }

  std::size_t records;
  std::filesystem::path dir;
};

// One fixture per size, made when a benchmark first asks for it.
Fixture& Files(std::size_t records) {
  static std::map<std::size_t, std::unique_ptr<Fixture>> fixtures;
  auto& f = fixtures[records];
  if (!f) f = std::make_unique<Fixture>(records);
  return *f;
}

Fixture& Files(const benchmark::State& state) {
  return Files(static_cast<std::size_t>(state.range(0)));
}

struct OpenPlayer {
  explicit OpenPlayer(Fixture& f) : player(f.App(), f.dir, host) { DbOpen(player, "PEOPLE"); }
  NullHost host;
  Player player;
};

void Count(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DbOpen(benchmark::State& state) {
  OpenPlayer p(Files(state));
  for (auto _ : state) {
    state.PauseTiming();
    p.player.app().databases[0].records.Clear();
    p.player.app().databases[0].open_flag = 0;
    state.ResumeTiming();
    DbOpen(p.player, "PEOPLE");
  }
  Count(state);
}

void BM_DbGoToLast(benchmark::State& state) {
  OpenPlayer p(Files(state));
  for (auto _ : state) DbGoTo(p.player, "PEOPLE", "last");
  state.SetItemsProcessed(state.iterations());
}

void BM_DbFind(benchmark::State& state) {
  OpenPlayer p(Files(state));
  for (auto _ : state) DbFind(p.player, "PEOPLE", "wanted", "name");
  Count(state);
}

void BM_DbTotal(benchmark::State& state) {
  OpenPlayer p(Files(state));
  for (auto _ : state) DbTotal(p.player, "PEOPLE", "total");
  Count(state);
}

void BM_DbClose(benchmark::State& state) {
  OpenPlayer p(Files(state));
  for (auto _ : state) {
    DbClose(p.player, "PEOPLE");
    state.PauseTiming();
    DbOpen(p.player, "PEOPLE");
    state.ResumeTiming();
  }
  Count(state);
}

// The plain programs: what a hand-written C++ loop over the data file does
// for the same result, without any of the player's rules.
std::string ReadAll(const std::filesystem::path& path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fseek(f, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  return bytes;
}

struct PlainRecord {
  std::string name;
  std::int32_t age = 0;
  double salary = 0.0;
};

PlainRecord Decode(const char* r) {
  PlainRecord out;
  out.name.assign(r, strnlen(r, kAgeAt - 1));
  std::memcpy(&out.age, r + kAgeAt, 4);
  std::memcpy(&out.salary, r + kSalaryAt, 8);
  return out;
}

// Reads the file and decodes its first record.
void BM_PlainOpen(benchmark::State& state) {
  const Fixture& f = Files(state);
  for (auto _ : state) {
    std::string bytes = ReadAll(f.dir / "PEOPLE.DBS");
    PlainRecord first = Decode(bytes.data());
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(bytes);
  }
  Count(state);
}

// Compares each record's name with the wanted one, decodes the one found.
void BM_PlainFind(benchmark::State& state) {
  const Fixture& f = Files(state);
  const std::string bytes = ReadAll(f.dir / "PEOPLE.DBS");
  const std::string wanted = f.Wanted();
  for (auto _ : state) {
    PlainRecord found;
    for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
      const char* r = bytes.data() + at;
      if (strnlen(r, kAgeAt - 1) == wanted.size() &&
          std::memcmp(r, wanted.data(), wanted.size()) == 0) {
        found = Decode(r);
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  Count(state);
}

// Sums each record's age and salary.
void BM_PlainTotal(benchmark::State& state) {
  const Fixture& f = Files(state);
  const std::string bytes = ReadAll(f.dir / "PEOPLE.DBS");
  for (auto _ : state) {
    std::int32_t ages = 0;
    double salaries = 0.0;
    for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
      std::int32_t age;
      double salary;
      std::memcpy(&age, bytes.data() + at + kAgeAt, 4);
      std::memcpy(&salary, bytes.data() + at + kSalaryAt, 8);
      ages += age;
      salaries += salary;
    }
    benchmark::DoNotOptimize(ages);
    benchmark::DoNotOptimize(salaries);
  }
  Count(state);
}

// An application that opens a database, adds a record and closes it, over
// and over, from an empty data file: time per cycle at 1,000 and 10,000
// cycles. A close adds the new record to the file instead of writing (and
// flushing) all of them, so a cycle costs about the same at both sizes, bar
// the open's reading of the file, which the application asks for.
void BM_DbOpenAddCloseCycles(benchmark::State& state) {
  const auto cycles = static_cast<std::size_t>(state.range(0));
  NullHost host;
  Fixture& files = Files(10000);
  Application app = files.App();
  app.databases[0].name = "GROW";
  ReplaceFileContents(files.dir / "GROW.REC", "name\nage\nsalary\n\n");
  Player player(std::move(app), files.dir, host);
  for (auto _ : state) {
    state.PauseTiming();
    ReplaceFileContents(files.dir / "GROW.DBS", "");
    state.ResumeTiming();
    for (std::size_t i = 0; i < cycles; ++i) {
      DbOpen(player, "GROW");
      player.app().text_vars[0].data = "someone";
      DbAdd(player, "GROW", "");
      DbClose(player, "GROW");
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cycles));
}

#define KORSET_DB_SIZES Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_DbOpen)->KORSET_DB_SIZES;
BENCHMARK(BM_PlainOpen)->KORSET_DB_SIZES;
BENCHMARK(BM_DbFind)->KORSET_DB_SIZES;
BENCHMARK(BM_PlainFind)->KORSET_DB_SIZES;
BENCHMARK(BM_DbTotal)->KORSET_DB_SIZES;
BENCHMARK(BM_PlainTotal)->KORSET_DB_SIZES;
BENCHMARK(BM_DbOpenAddCloseCycles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DbGoToLast)->Arg(100000);
BENCHMARK(BM_DbClose)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset
