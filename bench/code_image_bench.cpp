// Unscrambling a packaged code image the size of the game's (9.6 MB): the key stream over bytes
// in memory, and a packaged file read and unscrambled straight into its sealed memory file (the
// one copy the loader maps), with the peak resident memory that adds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/peak_resident.h"
#include "engine/core/file_io.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "engine/hotload/code_image.h"

namespace fs = std::filesystem;
using engine::BinaryFileEncryptHelper;

namespace {

using bench::PeakResident;
using bench::ResetPeakResident;

constexpr size_t kImageBytes = 9'622'768;
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

std::string Image() {
  std::string image(kImageBytes, '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
  return image;
}

void BM_DecryptData(benchmark::State& state) {
  const std::string scrambled = BinaryFileEncryptHelper::EncryptData(Image(), kKey);
  for (auto _ : state) benchmark::DoNotOptimize(BinaryFileEncryptHelper::DecryptData(scrambled, kKey));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kImageBytes));
}

void BM_ReadPackagedIntoMemoryFile(benchmark::State& state) {
  fs::path file = fs::temp_directory_path() / ("mossfold_code_image_bench_" + std::to_string(::getpid()));
  if (!engine::WriteFileAtomic(file, BinaryFileEncryptHelper::EncryptData(Image(), kKey))) {
    state.SkipWithError("cannot write the packaged file");
    return;
  }
  auto keys = BinaryFileEncryptHelper::GenerateKey(kKey);
  ResetPeakResident();
  int64_t before = PeakResident();
  for (auto _ : state) {
    std::string error;
    auto image = engine::CodeImage::ReadPackaged(file, keys, error);
    if (!image || image->size() != kImageBytes) {
      state.SkipWithError("the packaged file did not read back");
      break;
    }
  }
  state.counters["peak_rss_growth_MiB"] = static_cast<double>(PeakResident() - before) / (1 << 20);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kImageBytes));
  fs::remove(file);
}

}  // namespace

BENCHMARK(BM_DecryptData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPackagedIntoMemoryFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
