// Loading the widest table (the doll outfits, 39 columns) with 100,000 rows against reading its
// file: the load (read and decode) is meant to stay within three times the read.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/dress_outfit_template.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace {

// Large enough that reading and decoding dominate the timings; MakeRows builds this many rows once
// per run.
constexpr int kRows = 100'000;

// The small columns cycle with periods of their own, so values repeat in varying combinations,
// while remark, RoleAudio and Sort differ in every row. Row 40, for example, is a female child
// mermaid with "Skin4", face 0, hair 40, suit 40 and shoes 10. The remark holds multi-byte UTF-8
// text, so the decoder meets more than ASCII.
std::vector<DressOutfitTemplate> MakeRows() {
  std::vector<DressOutfitTemplate> rows(kRows);
  for (int i = 0; i < kRows; ++i) {
    DressOutfitTemplate& row = rows[i];
    row.key = DressOutfitTemplate::NpcKey(i);
    row.remark = "设计的娃娃 number " + std::to_string(i);
    row.Type = i % 5 == 0 ? "mermaid" : "legs";
    row.Gender = i % 2 == 0 ? "female" : "male";
    row.Body = i % 3 == 0 ? "adult" : "child";
    row.BodyColor = "Skin" + std::to_string(i % 12);
    row.Face = i % 40;
    row.Hair = i % 90;
    row.HairColor = std::to_string(i % 8);
    row.Suit = i % 70;
    row.Shoes = i % 30;
    row.RoleAudio = "VO_Npc" + std::to_string(i) + "_Hello";
    row.Sort = i;
  }
  return rows;
}

// The static's initialiser builds and writes the table on the first call; later calls just return
// the path. Each benchmark calls this before its timed loop, which keeps the generation out of the
// measurement. The process id in the name keeps runs at the same time from sharing a file.
const std::filesystem::path& TableFile() {
  static const std::filesystem::path path = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() /
                              ("mossfold_bench_outfits_" + std::to_string(::getpid()) + ".bytes");
    const std::vector<DressOutfitTemplate> rows = MakeRows();
    engine::WriteFileAtomic(p, DressOutfitTemplateByte::ToBytes(rows));
    return p;
  }();
  return path;
}

void BM_ReadTableFile(benchmark::State& state) {
  const std::filesystem::path& path = TableFile();
  for (auto _ : state) {
    std::optional<std::string> bytes = engine::ReadFile(path);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadTableFile)->Unit(benchmark::kMillisecond);

// Has the same loop and byte count as BM_ReadTableFile plus the decode, so the two times can be
// divided directly. From the second iteration on, the table has already been loaded once.
void BM_LoadTableFile(benchmark::State& state) {
  const std::filesystem::path& path = TableFile();
  for (auto _ : state) {
    std::optional<std::string> bytes = engine::ReadFile(path);
    bool read = DressOutfitTemplateByte::ReloadByBytes(*bytes, "");
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadTableFile)->Unit(benchmark::kMillisecond);

// The load at start-up: the table was never read, so its rows take fresh memory.
void BM_FirstLoadTableFile(benchmark::State& state) {
  const std::filesystem::path& path = TableFile();
  for (auto _ : state) {
    // Emptying the table is excluded from the time, but must happen before every iteration, or the
    // later ones would measure a reload.
    state.PauseTiming();
    DressOutfitTemplateByte::ResetForTesting();
    state.ResumeTiming();
    std::optional<std::string> bytes = engine::ReadFile(path);
    bool read = DressOutfitTemplateByte::ReloadByBytes(*bytes, "");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_FirstLoadTableFile)->Unit(benchmark::kMillisecond);

// The file is read once ahead of the loop, so the decode is timed without any file access.
void BM_DecodeTableBytes(benchmark::State& state) {
  const std::string bytes = *engine::ReadFile(TableFile());
  for (auto _ : state) {
    bool read = DressOutfitTemplateByte::ReloadByBytes(bytes, "");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_DecodeTableBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Runs after the last benchmark, since they all read the same file. When a filter selects none
  // of them, this call first writes the file and then removes it.
  std::filesystem::remove(TableFile());
  return 0;
}
