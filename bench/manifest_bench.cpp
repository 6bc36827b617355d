// Parsing a content manifest of 10,000 and 100,000 bundles (one asset each, in 100 folders) beside
// reading the file itself, and a deep manifest of long names. Goals: the parse within 10x of the
// read, both growing linearly with the bundle count; the deep manifest's memory linear in its size.
#include <benchmark/benchmark.h>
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
    GroupManifest m;
    m.name = "group" + std::to_string(i) + "_assets";
    m.crc = static_cast<uint32_t>(i);
    m.size = 1000 + i;
    m.dependencies = {"shared_assets"};
    std::string path = "assets/game/folder" + std::to_string(i % 100) + "/item" + std::to_string(i) + ".png";
    w.AddFile(path, std::vector<VirtualTree::VariantItem>{{0, {path, m.name}}});
    w.AddBundle(std::move(m));
  }
  fs::path file = fs::temp_directory_path() /
                  ("mossfold_manifest_bench_" + std::to_string(::getpid()) + "_" + std::to_string(bundles));
  engine::WriteFileAtomic(file, w.ToBytes());
  return files.emplace(bundles, file).first->second;
}

void BM_ReadManifestFile(benchmark::State& state) {
  const fs::path& file = ManifestFile(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::ReadFile(file));
  state.SetComplexityN(state.range(0));
}

void BM_ParseManifest(benchmark::State& state) {
  const std::string bytes = *engine::ReadFile(ManifestFile(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(MainManifest::FromBytes(bytes));
  state.SetComplexityN(state.range(0));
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
  for (auto _ : state) benchmark::DoNotOptimize(MainManifest::FromBytes(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(BM_ReadManifestFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ParseManifest)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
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
