// SPDX-License-Identifier: MIT
// A database of 100,000 records: open, go to the last record, find a value
// held by the last record, total, close. Go-to should take constant time and
// nothing should grow faster than the records.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "actions/player.h"
#include "database/record_ops.h"
#include "platform/byte_io.h"
#include "platform/null_host.h"
#include "platform/safe_file.h"

namespace korset {
namespace {

constexpr std::size_t kRecords = 100000;

struct Fixture {
  Fixture() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korset_db_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::exit(1);
    dir = pattern;
    ReplaceFileContents(dir / "PEOPLE.REC", "name\nage\nsalary\n\n");
    std::string data;
    for (std::size_t i = 0; i < kRecords; ++i) {
      std::string record(32, '\0');
      std::string name = "person" + std::to_string(i);
      record.replace(0, name.size(), name);
      WriteI32(reinterpret_cast<unsigned char*>(record.data()) + 20,
               static_cast<std::int32_t>(i % 90));
      WriteF64(reinterpret_cast<unsigned char*>(record.data()) + 24,
               1000.0 + static_cast<double>(i));
      data += record;
    }
    ReplaceFileContents(dir / "PEOPLE.DBS", data);
  }
  ~Fixture() { std::filesystem::remove_all(dir); }

  Application App() const {
    Application app;
    app.text_vars.resize(1);
    app.text_vars[0].name = "name";
    app.text_vars[0].capacity = 20;
    app.int_vars.resize(4);
    app.int_vars[0].name = "age";
    app.int_vars[1].name = "RECORD_NUMBER";
    app.int_vars[2].name = "last";
    app.int_vars[2].value = static_cast<std::int32_t>(kRecords - 1);
    app.int_vars[3].name = "total";
    app.number_vars.resize(1);
    app.number_vars[0].name = "salary";
    app.string_vars.resize(1);
    app.string_vars[0].name = "wanted";
    app.string_vars[0].data = "person" + std::to_string(kRecords - 1);
    app.databases.resize(1);
    app.databases[0].name = "PEOPLE";
    app.databases[0].record_size = 32;
    return app;
  }

  std::filesystem::path dir;
};

Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

struct OpenPlayer {
  NullHost host;
  Player player{Files().App(), Files().dir, host};
  OpenPlayer() { DbOpen(player, "PEOPLE"); }
};

void BM_DbOpen(benchmark::State& state) {
  OpenPlayer p;
  for (auto _ : state) {
    state.PauseTiming();
    p.player.app().databases[0].records.Clear();
    p.player.app().databases[0].open_flag = 0;
    state.ResumeTiming();
    DbOpen(p.player, "PEOPLE");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_DbGoToLast(benchmark::State& state) {
  OpenPlayer p;
  for (auto _ : state) DbGoTo(p.player, "PEOPLE", "last");
  state.SetItemsProcessed(state.iterations());
}

void BM_DbFindLast(benchmark::State& state) {
  OpenPlayer p;
  for (auto _ : state) DbFind(p.player, "PEOPLE", "wanted", "name");
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_DbTotal(benchmark::State& state) {
  OpenPlayer p;
  for (auto _ : state) DbTotal(p.player, "PEOPLE", "total");
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_DbClose(benchmark::State& state) {
  OpenPlayer p;
  for (auto _ : state) {
    DbClose(p.player, "PEOPLE");
    state.PauseTiming();
    DbOpen(p.player, "PEOPLE");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// An application that opens a database, adds a record and closes it, over
// and over, from an empty data file: time per cycle at 1,000 and 10,000
// cycles. A close adds the new record to the file instead of writing (and
// flushing) all of them, so a cycle costs about the same at both sizes, bar
// the open's reading of the file, which the application asks for.
void BM_DbOpenAddCloseCycles(benchmark::State& state) {
  const auto cycles = static_cast<std::size_t>(state.range(0));
  NullHost host;
  Application app = Files().App();
  app.databases[0].name = "GROW";
  ReplaceFileContents(Files().dir / "GROW.REC", "name\nage\nsalary\n\n");
  Player player(std::move(app), Files().dir, host);
  for (auto _ : state) {
    state.PauseTiming();
    ReplaceFileContents(Files().dir / "GROW.DBS", "");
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

BENCHMARK(BM_DbOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DbOpenAddCloseCycles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DbGoToLast);
BENCHMARK(BM_DbFindLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DbTotal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DbClose)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset
