// The code update end to end: the content tools build a package (version 100, the packaged code
// image) and a newer version (200, a newer bundle and a newer signed code image) that an nginx on
// a loopback port serves with the update service's answers; the launcher's start-up downloads the
// newer version, verifies it and runs the code image that the checks let through.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/addressable_helper.h"
#include "assets/hot_assembly_loader.h"
#include "engine/core/file_io.h"
#include "flow/launcher/tests/launcher_delivery_fixture.h"
#include "tools/code_image_packer.h"
#include "tools/content_builder.h"
#include "tools/content_publisher.h"

namespace OSTREL::Addressable::test {
namespace {

constexpr const char* kMarkerVariable = "MOSSFOLD_TEST_IMAGE_MARKER";

// The nginx binary, from the usual places and the search path; empty when it is not installed.
std::string NginxBinary() {
  std::vector<fs::path> candidates = {"/usr/sbin/nginx", "/usr/local/sbin/nginx"};
  if (const char* path = std::getenv("PATH")) {
    std::string dirs = path;
    for (size_t start = 0; start <= dirs.size();) {
      size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      if (end > start) candidates.push_back(fs::path(dirs.substr(start, end - start)) / "nginx");
      start = end + 1;
    }
  }
  for (const fs::path& candidate : candidates)
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  return {};
}

// A loopback port that was free a moment ago.
int FreePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  int port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

bool Accepts(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  if (fd >= 0) ::close(fd);
  return connected;
}

// An nginx of the test's own: one unprivileged process in the foreground on a loopback port, its
// configuration, logs, pid file and temporary folders in `folder`, serving the files of `root`.
// It is stopped when the object goes, whatever the test did.
class Nginx {
 public:
  Nginx(std::string binary, fs::path folder, fs::path root)
      : binary_(std::move(binary)), folder_(std::move(folder)), root_(std::move(root)) {}
  ~Nginx() { Stop(); }
  Nginx(const Nginx&) = delete;
  Nginx& operator=(const Nginx&) = delete;

  // Starts it on a free port, trying a few in case another process takes one first.
  bool Start() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      port_ = FreePort();
      if (port_ != 0 && Spawn() && WaitUntilServing()) return true;
      Stop();
    }
    return false;
  }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 500; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  int port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::string ErrorLog() const { return engine::ReadFile(folder_ / "error.log").value_or("(no error log)"); }
  std::string AccessLog() const { return engine::ReadFile(folder_ / "access.log").value_or(""); }

 private:
  bool Spawn() {
    const std::string prefix = folder_.string();
    fs::create_directories(folder_ / "temp");
    std::string conf =
        "daemon off;\n"
        "master_process off;\n"
        "pid " + prefix + "/nginx.pid;\n"
        "error_log " + prefix + "/error.log warn;\n"
        "events { worker_connections 64; }\n"
        "http {\n"
        "  access_log " + prefix + "/access.log;\n"
        "  client_body_temp_path " + prefix + "/temp/body;\n"
        "  proxy_temp_path " + prefix + "/temp/proxy;\n"
        "  fastcgi_temp_path " + prefix + "/temp/fastcgi;\n"
        "  uwsgi_temp_path " + prefix + "/temp/uwsgi;\n"
        "  scgi_temp_path " + prefix + "/temp/scgi;\n"
        "  default_type application/octet-stream;\n"
        "  server {\n"
        "    listen 127.0.0.1:" + std::to_string(port_) + ";\n"
        "    root " + root_.string() + ";\n"
        "    location / { try_files $uri =404; }\n"
        "  }\n"
        "}\n";
    if (!engine::WriteFileAtomic(folder_ / "nginx.conf", conf)) return false;
    std::vector<std::string> args = {binary_, "-p", prefix + "/", "-c", prefix + "/nginx.conf",
                                     "-e", prefix + "/error.log"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string output = prefix + "/nginx.out";
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      // Only calls that are safe after fork until exec. nginx goes with the test process.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
      }
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    return true;
  }

  bool WaitUntilServing() {
    for (int i = 0; i < 1000; ++i) {
      if (Accepts(port_)) return true;
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::string binary_;
  fs::path folder_;
  fs::path root_;
  int port_ = 0;
  pid_t pid_ = -1;
};

class CodeUpdateServerTest : public LauncherDeliveryFixture {
 protected:
  void SetUp() override {
    nginxBinary_ = NginxBinary();
    if (nginxBinary_.empty())
      GTEST_SKIP() << "nginx is not installed (scripts/install-deps installs it): the code update test "
                      "against a real web server is skipped";
    LauncherDeliveryFixture::SetUp();
    ::unsetenv(kMarkerVariable);
    work_ = host_.Root() / "work";
    nginx_ = std::make_unique<Nginx>(nginxBinary_, work_ / "nginx", work_ / "site");
    fs::create_directories(work_ / "site");
    ASSERT_TRUE(nginx_->Start()) << nginx_->ErrorLog();
    key_ = work_ / "keys" / "test-release.key";
    ASSERT_TRUE(CodeImagePacker::GenerateReleaseKey(key_));
  }

  void TearDown() override {
    if (nginxBinary_.empty()) return;
    if (HasFailure()) {
      for (const engine::LogCapture::Entry& entry : log_.Entries())
        if (entry.level != engine::LogLevel::Message) std::cerr << entry.line << "\n";
      std::cerr << "nginx error log:\n" << nginx_->ErrorLog() << "\n";
    }
    nginx_->Stop();
    ::unsetenv(kMarkerVariable);
    LauncherDeliveryFixture::TearDown();
  }

  // A content source of one version: the settings of a private-server build against the nginx,
  // and a group "UI" with a title text.
  fs::path Source(const std::string& version, const std::string& title) {
    fs::path source = work_ / ("source-" + version);
    std::string host = nginx_->BaseUrl();
    host.pop_back();
    Write(source / "Resources/AddressableSettings.json",
          R"({"mode": 2, "bundleId": "com.mossfold.game", "platform": "Linux", "channel": "store",
 "prefixPath": "Assets/Game", "lastEditorBuildVersion": ")" + version + R"(",
 "differentialHybridAssemblies": ["Game"], "encryptKey": ")" + std::string(kKey) + R"(",
 "updateServiceHost": ")" + host + R"(", "codeImagePublicKey": ""})");
    Write(source / "Contents/UI/title.txt", title);
    fs::create_directories(source / "ConfigTables");
    return source;
  }

  // The install: version 100 with the packaged image, built into the application's data folder,
  // whose settings then are the launcher's.
  void Package() {
    ASSERT_TRUE(ContentBuilder::Build(Source("100", "packaged title"), host_.Paths().dataPath));
    ASSERT_TRUE(CodeImagePacker::Package(PACKAGED_TEST_IMAGE, key_, host_.Paths().dataPath));
    std::optional<std::string> settings =
        engine::ReadFile(fs::path(host_.Paths().dataPath) / "Resources/AddressableSettings.json");
    ASSERT_TRUE(settings);
    AddressableSettings::SetInstance(AddressableSettings::FromJson(*settings));
    ASSERT_NE(AddressableSettings::Instance(), nullptr);
  }

  // Version 200 on the server with the newer image; `tamper` changes one byte of the signed image
  // before the content build, as a forger would.
  void PublishUpdate(bool tamper) {
    fs::path source = Source("200", "newer title");
    ASSERT_TRUE(CodeImagePacker::StageUpdate(NEWER_TEST_IMAGE, key_, source));
    if (tamper) {
      fs::path image = source / "Contents/[dheassemblies]/Game.dll.bytes";
      std::string bytes = engine::ReadFile(image).value_or("");
      ASSERT_FALSE(bytes.empty());
      bytes[bytes.size() / 2] ^= 0x5a;
      Write(image, bytes);
    }
    fs::path built = work_ / "built-200";
    ASSERT_TRUE(ContentBuilder::Build(source, built));
    ASSERT_TRUE(ContentPublisher::Publish(built, work_ / "site"));
    Write(work_ / "site/unity_up/hot-update/resource",
          R"({"data": {"resourcesVersion": "200", "serverUrl": ")" + nginx_->BaseUrl() + R"(", "timeout": 12}})");
    Write(work_ / "site/unity_up/force-update/config", R"({"data": {"optionalUpdate": 0, "forceUpdate": 0}})");
  }

  static std::string Marker() {
    const char* marker = std::getenv(kMarkerVariable);
    return marker ? marker : "";
  }

  // The title as the game would read it once the launcher has handed over: its bundle loaded
  // through asset delivery, downloaded when the version in use needs it.
  std::string Title() {
    std::string title;
    bool done = false;
    engine::Routine load = AddressableHelper::LoadAssetBundle(
        true, "ui",
        [&](EErrorCode code, const AddressableHelper::Bundles& bundles) {
          done = true;
          if (code != EErrorCode::None || bundles.size() != 1) return;
          if (const std::string* text = bundles.front()->LoadAsset("assets/game/contents/ui/title.txt"))
            title = *text;
        },
        {});
    EXPECT_TRUE(Run(std::move(load)));
    EXPECT_TRUE(done);
    return title;
  }

  std::string nginxBinary_;
  fs::path work_;
  fs::path key_;
  std::unique_ptr<Nginx> nginx_;
};

TEST_F(CodeUpdateServerTest, TheLauncherDownloadsVerifiesAndRunsTheNewerCode) {
  Package();
  PublishUpdate(/*tamper=*/false);
  Launch();
  ASSERT_TRUE(RunStartUp());
  ASSERT_TRUE(native->boxes.empty()) << native->boxes[0].json;
  EXPECT_EQ(Marker(), "newer") << "the signed image from the server ran";
  EXPECT_EQ(HotAssemblyLoader::Runtime().LoadedCount(), 1);
  EXPECT_TRUE(log_.Contains("signature verified"));
  EXPECT_EQ(Constants::LastResourceVersion(), "200");
  EXPECT_EQ(UnityGameLauncher::errorStatus, UnityGameLauncher::EErrorStatus::Fixed);
  EXPECT_EQ(Title(), "newer title");
  std::string served = nginx_->AccessLog();
  EXPECT_NE(served.find("/unity_up/hot-update/resource"), std::string::npos) << served;
  EXPECT_NE(served.find("groups.zip"), std::string::npos) << served;
  EXPECT_NE(served.find("dheassemblies"), std::string::npos) << served;
  EXPECT_NE(served.find("ui_assets_"), std::string::npos) << served;
}

TEST_F(CodeUpdateServerTest, ATamperedImageIsRefusedAndThePackagedOneRuns) {
  Package();
  PublishUpdate(/*tamper=*/true);
  Launch();
  ASSERT_TRUE(RunStartUp());
  ASSERT_TRUE(native->boxes.empty()) << native->boxes[0].json;
  EXPECT_EQ(Marker(), "packaged") << "nothing of the tampered image ran";
  EXPECT_EQ(HotAssemblyLoader::Runtime().LoadedCount(), 1);
  EXPECT_TRUE(log_.Contains("refused a code image whose signature does not match"));
  EXPECT_TRUE(log_.Contains("[HotAssemblyLoader]the downloaded image of Game was refused"));
  EXPECT_EQ(Constants::LastResourceVersion(), "200") << "the rest of the newer content is in use";
  EXPECT_EQ(gameLaunchers, 1);
  EXPECT_EQ(Title(), "newer title");
}

}  // namespace
}  // namespace OSTREL::Addressable::test
