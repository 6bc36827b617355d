// Parsing a content manifest of 10,000 and 100,000 bundles (one asset each, in 100 folders) beside
// reading the file itself, and a deep manifest of long names. Goals: the parse within 10x of the
// read, both growing linearly with the bundle count; the deep manifest's memory linear in its size.
//
// Each of the read and the parse runs twice: on fresh memory (second argument 1), as at start-up,
// where every larger block the allocator hands out is new to the process and the kernel maps its
// pages as they are first touched; and on reused memory (0), where freed blocks stay with the
// process, so that only the work itself is timed.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "assets/main_manifest.h"
#include "assets/manifest_writer.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;
using namespace OSTREL::Addressable;

namespace {

// The manifest file of `bundles` bundles, written once per count.
const fs::path& ManifestFile(int bundles) {
  static std::map<int, fs::path> files;
  auto it = files.find(bundles);
  if (it != files.end()) return it->second;
  ManifestWriter w;
  w.resourceVersion = "1.0.0";
  for (int i = 0; i < bundles; ++i) {
    const std::string name = "group" + std::to_string(i) + "_assets";
    GroupManifest m;
    m.name = name;
    m.crc = static_cast<uint32_t>(i);
    m.size = 1000 + i;
    static constexpr std::string_view kDependencies[] = {"shared_assets"};
    m.dependencies = kDependencies;
    std::string path = "assets/game/folder" + std::to_string(i % 100) + "/item" + std::to_string(i) + ".png";
    w.AddFile(path, std::vector<VirtualTree::VariantItem>{{0, {path, m.name}}});
    w.AddBundle(m);
  }
  fs::path file = fs::temp_directory_path() /
                  ("mossfold_manifest_bench_" + std::to_string(::getpid()) + "_" + std::to_string(bundles));
  engine::WriteFileAtomic(file, w.ToBytes());
  return files.emplace(bundles, file).first->second;
}

// Fresh memory: larger blocks come straight from the kernel and go back to it when freed. Reused
// memory: they stay with the process once freed.
void UseMemory(bool fresh) {
  mallopt(M_MMAP_THRESHOLD, fresh ? 64 << 10 : 256 << 20);
  mallopt(M_TRIM_THRESHOLD, fresh ? 128 << 10 : 1 << 30);
}

void BM_ReadManifestFile(benchmark::State& state) {
  const fs::path& file = ManifestFile(static_cast<int>(state.range(0)));
  UseMemory(state.range(1) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(engine::ReadFile(file));
}

// The game moves the bytes it read into the parse; the copy made for each iteration is not timed.
// The manifest is released within the timing.
void BM_ParseManifest(benchmark::State& state) {
  const std::string bytes = *engine::ReadFile(ManifestFile(static_cast<int>(state.range(0))));
  UseMemory(state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::string read = bytes;
    state.ResumeTiming();
    benchmark::DoNotOptimize(MainManifest::FromBytes(std::move(read)));
  }
}

// 250 folders deep, each name 64 KiB: a 16 MB file whose every node a full-path map would store.
void BM_ParseDeepManifest(benchmark::State& state) {
  ManifestWriter w("r");
  w.resourceVersion = "1";
  GroupManifest m;
  m.name = "deep_assets";
  w.AddBundle(m);
  std::string path = "r";
  const std::string name(64 * 1024, 'n');
  for (int i = 0; i < state.range(0); ++i) path += "/" + name + std::to_string(i);
  w.AddFile(path + "/leaf.png", std::vector<VirtualTree::VariantItem>{{0, {"leaf", "deep_assets"}}});
  const std::string bytes = w.ToBytes();
  UseMemory(false);
  for (auto _ : state) benchmark::DoNotOptimize(MainManifest::FromBytes(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(BM_ReadManifestFile)->ArgsProduct({{10000, 100000}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseManifest)->ArgsProduct({{10000, 100000}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDeepManifest)->Arg(250)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  engine::Log::SetConsole(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (int bundles : {10000, 100000}) {
    std::error_code ec;
    fs::remove(ManifestFile(bundles), ec);
  }
  return 0;
}
