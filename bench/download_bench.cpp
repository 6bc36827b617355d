// Downloading a large file from the loopback server through the download queue and the HTTP
// downloader, against the curl command line on the same file, with the peak resident memory of
// the queue's run. The goal is at least 0.9x curl's throughput with memory independent of the size.
// The files are served by nginx when it is installed (as a real server would), else by the test
// server; the counter "server_is_nginx" says which.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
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
#include "bench/peak_resident.h"
#include "engine/arch/architecture.h"
#include "engine/core/log.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/http_client.h"
#include "engine/testing/test_host.h"
#include "foundation/timer_system.h"

namespace fs = std::filesystem;
using namespace OSTREL::Addressable;

namespace {

using bench::PeakResident;
using bench::ResetPeakResident;

constexpr int64_t kMiB = 1 << 20;

// Init registers nothing: BM_QueueDownload registers the systems itself in each iteration, after
// ResetForTests has taken down those of the iteration before.
class BenchArchitecture : public engine::arch::Architecture<BenchArchitecture> {
  void Init() override {}
};

// The folder served, with one file per size asked for, made once.
const fs::path& Root() {
  // The process id in the name keeps two runs at the same time apart. Being static, the path is
  // built once, and main removes the folder at the end.
  static const fs::path root =
      fs::temp_directory_path() / ("mossfold_download_bench_files_" + std::to_string(::getpid()));
  return root;
}

// Returns the bare name, which is both the file under www and the last part of its URL. Byte j of
// block i is the low byte of j * 131 + i: block 0 begins 0, 131, 6 and block 1 begins 1, 132, 7,
// so neighbouring blocks differ.
std::string MakeFile(int64_t mib) {
  std::string name = "file_" + std::to_string(mib);
  fs::path path = Root() / "www" / name;
  // A file of the right length is reused, so both benchmarks share it; one of another length is
  // written again from the start. Only the length is compared, not the bytes.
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

// A loopback port nobody listens on just now.
int FreePort() {
  // The address keeps port 0, which asks the kernel to pick a free port, and getsockname reads
  // back its choice. If either call fails the result is 0, which Nginx::Start takes as a failure.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

// nginx serving Root()/www from a configuration of its own, in the foreground as a child.
class Nginx {
 public:
  bool Start() {
    int port = FreePort();
    if (port == 0) return false;
    fs::path prefix = Root() / "nginx";
    fs::create_directories(prefix);
    std::string p = prefix.string();
    // The temporary stream closes at the end of this statement, so the whole configuration is on
    // disk before nginx is spawned. With "daemon off" nginx stays the direct child, which pid_ can
    // signal and wait for. Its pid file, log and temporary folders all lie under the prefix, so it
    // needs no rights to the system's own folders.
    std::ofstream(prefix / "nginx.conf")
        << "daemon off;\nmaster_process off;\nworker_processes 1;\npid " << p << "/nginx.pid;\nerror_log "
        << p << "/error.log;\nevents { worker_connections 64; }\nhttp {\n  access_log off;\n  sendfile on;\n"
        << "  client_body_temp_path " << p << "/body;\n  proxy_temp_path " << p << "/proxy;\n"
        << "  fastcgi_temp_path " << p << "/fastcgi;\n  uwsgi_temp_path " << p << "/uwsgi;\n"
        << "  scgi_temp_path " << p << "/scgi;\n  server { listen 127.0.0.1:" << port << "; root "
        << (Root() / "www").string() << "; }\n}\n";
    std::string config = (prefix / "nginx.conf").string();
    const char* argv[] = {"nginx", "-p", p.c_str(), "-c", config.c_str(), nullptr};
    if (::posix_spawnp(&pid_, "nginx", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
      return false;
    // Ready once it accepts a connection.
    for (int i = 0; i < 100; ++i) {
      // Each try takes a new socket, as one whose connect failed can't be relied on for another.
      // With 100 tries and 20 ms between them, the wait is about two seconds at most.
      int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<uint16_t>(port));
      bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      if (up) {
        baseUrl_ = "http://127.0.0.1:" + std::to_string(port) + "/";
        return true;
      }
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) break;
      ::usleep(20000);
    }
    Stop();
    return false;
  }
  // Waits until nginx has ended, so its files can be removed afterwards. Setting pid_ to -1 makes
  // a second call do nothing, as when the destructor runs after main has already stopped it.
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  ~Nginx() { Stop(); }
  const std::string& BaseUrl() const { return baseUrl_; }

 private:
  pid_t pid_ = -1;
  std::string baseUrl_;
};

// Once Server() has filled it, exactly one of the two pointers is set. A null nginx means that the
// test server is serving, and BaseUrl, the counter and main all go by that.
struct Served {
  std::unique_ptr<Nginx> nginx;
  std::unique_ptr<engine::HttpTestServer> testServer;
  std::string BaseUrl() const { return nginx ? nginx->BaseUrl() : testServer->BaseUrl(); }
};

// The first call starts the server and later calls return the same one, so the queue and curl
// download from the same place. With neither server running there is nothing to measure, and the
// process aborts.
Served& Server() {
  static Served served = [] {
    Served s;
    fs::create_directories(Root() / "www");
    s.nginx = std::make_unique<Nginx>();
    if (s.nginx->Start()) return s;
    s.nginx.reset();
    s.testServer = std::make_unique<engine::HttpTestServer>(Root() / "www");
    if (!s.testServer->Start()) std::abort();
    return s;
  }();
  return served;
}

// Each iteration builds its own host, settings, systems and task with the timer paused, so only
// the loop that drives the download is timed, not the setup or the teardown.
void BM_QueueDownload(benchmark::State& state) {
  int64_t mib = state.range(0);
  std::string name = MakeFile(mib);
  Served& server = Server();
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
    // The exact length that MakeFile writes: 20 MiB is 20971520 bytes.
    manifest.size = mib * kMiB;
    auto task = std::make_shared<test::FakeLoadTask>(manifest, "1.0");
    task->serverDomains = std::vector<std::string>{server.BaseUrl()};
    task->address = name;
    task->localPath = (host.Root() / "out" / name).string();
    fs::create_directories(host.Root() / "out");
    queue->CreateDownloader<HttpRequestDownloader>(task);
    // The peak is reset first and then read as the base, after the setup, so memory the setup
    // already holds is not counted. A base of 40 MiB and a later peak of 52 MiB count as 12 MiB of
    // growth.
    ResetPeakResident();
    int64_t before = PeakResident();
    state.ResumeTiming();

    // Cancellation is watched as well as completion, so a cancelled download also ends the loop;
    // the success flag read below tells the two apart.
    while (!task->downloader->isCompleted && !task->downloader->isCanceled) {
      host.Step();
      engine::HttpClient::Default().WaitAndPoll(0.001);
    }

    state.PauseTiming();
    // Keeps the largest growth of the iterations. As it starts at 0, a negative difference never
    // shows.
    peak = std::max(peak, PeakResident() - before);
    // Read before the teardown, so that nothing done there to the downloader can change the
    // answer.
    bool ok = task->downloader->isCompletedSuccessfully;
    // The next iteration registers both systems again on the same architecture, so this one's must
    // be gone by then, on failure too.
    BenchArchitecture::ResetForTests();
    AddressableSettings::SetInstance(nullptr);
    if (!ok) {
      state.SkipWithError("the download failed");
      break;
    }
    state.ResumeTiming();
  }
  // The total over all iterations: three of 200 MiB make 629145600 bytes.
  state.SetBytesProcessed(state.iterations() * mib * kMiB);
  state.counters["peak_rss_growth_MiB"] = static_cast<double>(peak) / static_cast<double>(kMiB);
  state.counters["server_is_nginx"] = server.nginx ? 1 : 0;
}

// Each iteration starts a shell and a curl process, and their start-up is part of the time. The
// output file is overwritten each round and removed once after the loop.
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

// The argument is the size in MiB. Real time is used because a transfer is largely waiting, and
// because curl's work happens in another process, whose CPU time would not be counted here.
BENCHMARK(BM_QueueDownload)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CurlCommandLine)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Written out instead of BENCHMARK_MAIN because the server and the folder have to be cleared up
// after the last benchmark.
int main(int argc, char** argv) {
  engine::Log::SetConsole(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // nginx goes first, since its configuration, log and served files are in the folder removed
  // next. The static Served outlives main, so its destructor would stop nginx too late for that.
  if (Server().nginx) Server().nginx->Stop();
  std::error_code ec;
  // With the error code, a folder that can't be removed raises no exception and does not turn the
  // run into a failure.
  fs::remove_all(Root(), ec);
  return 0;
}
