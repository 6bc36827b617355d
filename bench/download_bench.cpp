// Downloading a large file from the loopback server through the download queue and the HTTP
// downloader, against the curl command line on the same file, with the peak resident memory of
// the queue's run. The goal is at least 0.9x curl's throughput with memory independent of the size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "assets/addressable_settings.h"
#include "assets/addressable_system.h"
#include "assets/downloader_system.h"
#include "assets/http_request_downloader.h"
#include "assets/tests/fake_load_task.h"
#include "engine/arch/architecture.h"
#include "engine/core/log.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/http_client.h"
#include "engine/testing/test_host.h"
#include "foundation/timer_system.h"

namespace fs = std::filesystem;
using namespace OSTREL::Addressable;

namespace {

constexpr int64_t kMiB = 1 << 20;

class BenchArchitecture : public engine::arch::Architecture<BenchArchitecture> {
  void Init() override {}
};

// The folder served, with one file per size asked for, made once.
const fs::path& Root() {
  static const fs::path root =
      fs::temp_directory_path() / ("mossfold_download_bench_files_" + std::to_string(::getpid()));
  return root;
}

std::string MakeFile(int64_t mib) {
  std::string name = "file_" + std::to_string(mib);
  fs::path path = Root() / "www" / name;
  if (fs::exists(path) && static_cast<int64_t>(fs::file_size(path)) == mib * kMiB) return name;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  std::string block(kMiB, '\0');
  for (int64_t i = 0; i < mib; ++i) {
    for (size_t j = 0; j < block.size(); ++j)
      block[j] = static_cast<char>((j * 131 + static_cast<size_t>(i)) & 0xFF);
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  return name;
}

engine::HttpTestServer& Server() {
  static std::unique_ptr<engine::HttpTestServer> server = [] {
    auto s = std::make_unique<engine::HttpTestServer>(Root() / "www");
    if (!s->Start()) std::abort();
    return s;
  }();
  return *server;
}

// The process's peak resident memory since the last reset, in bytes.
int64_t PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      int64_t kb = 0;
      status >> kb;
      return kb * 1024;
    }
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_QueueDownload(benchmark::State& state) {
  int64_t mib = state.range(0);
  std::string name = MakeFile(mib);
  engine::HttpTestServer& server = Server();
  int64_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::testing::TestHost host("download_bench");
    auto settings = std::make_unique<AddressableSettings>();
    settings->maxDownloadBytePerSecond = int64_t{1} << 50;  // no throttle: the bench measures the path
    AddressableSettings::SetInstance(std::move(settings));
    engine::arch::IArchitecture* architecture = BenchArchitecture::Interface();
    architecture->RegisterSystem(std::make_unique<TimerSystem>());
    architecture->RegisterSystem(std::make_unique<AddressableSystem>());
    DownloaderSystem* queue = architecture->GetSystem<AddressableSystem>()->downloaderSystem.get();
    GroupManifest manifest;
    manifest.name = name;
    manifest.size = mib * kMiB;
    auto task = std::make_shared<test::FakeLoadTask>(manifest, "1.0");
    task->serverDomains = std::vector<std::string>{server.BaseUrl()};
    task->address = name;
    task->localPath = (host.Root() / "out" / name).string();
    fs::create_directories(host.Root() / "out");
    queue->CreateDownloader<HttpRequestDownloader>(task);
    ResetPeakResident();
    int64_t before = PeakResident();
    state.ResumeTiming();

    while (!task->downloader->isCompleted && !task->downloader->isCanceled) {
      host.Step();
      engine::HttpClient::Default().WaitAndPoll(0.001);
    }

    state.PauseTiming();
    peak = std::max(peak, PeakResident() - before);
    bool ok = task->downloader->isCompletedSuccessfully;
    BenchArchitecture::ResetForTests();
    AddressableSettings::SetInstance(nullptr);
    if (!ok) {
      state.SkipWithError("the download failed");
      break;
    }
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * mib * kMiB);
  state.counters["peak_rss_growth_MiB"] = static_cast<double>(peak) / static_cast<double>(kMiB);
}

void BM_CurlCommandLine(benchmark::State& state) {
  int64_t mib = state.range(0);
  std::string name = MakeFile(mib);
  fs::path out = Root() / ("curl_" + name);
  std::string command = "curl -s -o '" + out.string() + "' '" + Server().BaseUrl() + name + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("curl failed");
      break;
    }
  }
  fs::remove(out);
  state.SetBytesProcessed(state.iterations() * mib * kMiB);
}

}  // namespace

BENCHMARK(BM_QueueDownload)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CurlCommandLine)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
  engine::Log::SetConsole(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Root(), ec);
  return 0;
}
