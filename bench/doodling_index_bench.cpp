// The index of painted suits: its text for N suits, its parse, and one update (the whole index
// rewritten atomically), as the doodling page's save step and the first use of the index pay them.

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "painting/doodling/doodling_data.h"

namespace {

// Entries are appended in number order under the keys "1" to "count", so the last one is suit
// count, which BM_IndexUpdate takes with back(). Suits(10) gives 10 entries and 40 parts.
DoodlingData::Records Suits(int count) {
  DoodlingData::Records records;
  for (int i = 1; i <= count; ++i) {
    DoodlingData::DoodlingDataInfo info;
    info.style = "002";
    // The four parts of a suit get the same numbers; only the first grows with the suit, 3.0 for
    // suit 2 and 150.0 for suit 100.
    for (const char* part : {"skirt", "body", "armL", "armR"})
      DoodlingData::SetPart(info, part, "/data/Sandbox/P008Doodling/", "Suit", i, {1.5f * i, -0.25f}, {512, 384});
    records.entries.emplace_back(std::to_string(i), info);
  }
  return records;
}

void BM_IndexText(benchmark::State& state) {
  const DoodlingData::Records records = Suits(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = ToJsonText(records);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IndexText)->Arg(10)->Arg(100)->Arg(1000);

void BM_IndexParse(benchmark::State& state) {
  // The text is made once, before the loop, so writing it is not timed.
  const std::string text = ToJsonText(Suits(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    // New records each round, so no round parses into entries left by the one before.
    DoodlingData::Records records;
    bool ok = FromJsonText(nlohmann::ordered_json::parse(text), records);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_IndexParse)->Arg(10)->Arg(100)->Arg(1000);

void BM_IndexUpdate(benchmark::State& state) {
  engine::testing::TestHost host("doodling_index_bench");
  engine::Log::SetEnabled(false);
  DoodlingData::Release();
  DoodlingData* index = DoodlingData::Instance();
  const DoodlingData::Records records = Suits(static_cast<int>(state.range(0)));
  // The index is filled untimed. The timed loop then repeats the last key, already present, so
  // with 100 suits it writes key "100" again and again.
  for (const auto& [key, info] : records.entries) index->UpdateDoodlingDataInfo(key, info);
  const DoodlingData::DoodlingDataInfo again = records.entries.back().second;
  for (auto _ : state) index->UpdateDoodlingDataInfo(records.entries.back().first, again);
  DoodlingData::Release();
  engine::Log::SetEnabled(true);
}
BENCHMARK(BM_IndexUpdate)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
