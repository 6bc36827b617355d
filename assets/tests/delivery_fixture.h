/*
 * Lets a test describe bundles, turn them into files with a manifest, and place them as packed,
 * local or served content before running a delivery routine. SetUp connects the process-wide
 * settings, paths and load system, and TearDown clears them again. Build is the common step behind
 * Pack, Local and Serve, which differ in the folder they write to. Run starts a routine on the
 * launcher object and steps frames and downloads until it ends.
 */
#pragma once
// Asset delivery as the launcher runs it, for tests: the asset system with the load scheduler, the
// settings of a private-server build, the package, device and server folders of a test, a
// loopback server for downloads and the update service, and a host that runs routines.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/addressable_hooks.h"
#include "assets/addressable_manager.h"
#include "assets/addressable_settings.h"
#include "assets/addressable_system.h"
#include "assets/asset_bundle.h"
#include "assets/constants.h"
#include "assets/load_system.h"
#include "assets/manifest_writer.h"
#include "assets/tests/asset_system_fixture.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/http_client.h"
#include "engine/testing/test_host.h"
#include "foundation/timer_system.h"
#include "foundation/zip_helper.h"

namespace OSTREL::Addressable::test {

namespace fs = std::filesystem;

// Adds nothing of its own; it is there because a routine needs a component to run on.
class RoutineHost : public engine::Behaviour {};

// One bundle of a test manifest: its name, flags, dependencies and files by content path.
struct TestBundle {
  std::string name;
  std::vector<std::pair<std::string, std::string>> assets;
  bool beforeCode = false;
  bool beforeGame = false;
  std::vector<std::string> dependencies;
  // MakeBundle does not set this, so a scene bundle has to be marked after it is made.
  bool isScene = false;
};

inline TestBundle MakeBundle(std::string name, std::vector<std::pair<std::string, std::string>> assets,
                             bool beforeCode = false, bool beforeGame = false,
                             std::vector<std::string> dependencies = {}) {
  TestBundle b;
  b.name = std::move(name);
  b.assets = std::move(assets);
  b.beforeCode = beforeCode;
  b.beforeGame = beforeGame;
  b.dependencies = std::move(dependencies);
  return b;
}

class DeliveryFixture : public ::testing::Test {
 protected:
  // Used both as the running engine's version and as the default in built manifests. Passing
  // another version to Local gives a manifest from a different engine.
  static constexpr const char* kEngineVersion = "2022.3.1";
  static constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";

  void SetUp() override {
    serverRoot_ = host_.Root() / "server";
    fs::create_directories(serverRoot_);
    ASSERT_TRUE(server_.Start());
    // The folder paths used by Pack, Local and Serve come from Constants, so the platform has to
    // be set before any of them is called.
    Constants::SetPlatform({host_.Paths().persistentDataPath, host_.Paths().streamingAssetsPath,
                            host_.Paths().dataPath, "1.2.3"});
    engine::Application::SetEngineVersion(kEngineVersion);
    engine::Application::SetVersion("1.2.3");
    auto settings = std::make_unique<AddressableSettings>();
    settings->mode = EMode::PrivateServer;
    settings->bundleId = "com.mossfold.game";
    settings->platform = "Android";
    settings->channel = "store";
    settings->prefixPath = "Assets/Game";
    settings->lastEditorBuildVersion = "100";
    settings->differentialHybridAssemblies = {"Game"};
    settings->encryptKey = kKey;
    std::string base = server_.BaseUrl();
    // The base address ends in a slash and the host setting is stored without it, so the last
    // character is cut off.
    settings->updateServiceHost = base.substr(0, base.size() - 1);
    // The last chance for a test to change the settings before they are installed and the systems
    // are built on them.
    Customize(*settings);
    AddressableSettings::SetInstance(std::move(settings));
    AddressableManager::Reset();
    Constants::SetRemoteDomains(std::nullopt);

    // Must come before the asset system is registered, so that the system gets the load scheduler
    // that is cast below.
    LoadSystem::Install();
    engine::arch::IArchitecture* architecture = TestArchitecture::Interface();
    architecture->RegisterSystem(std::make_unique<TimerSystem>());
    BeforeAssetSystem(*architecture);
    architecture->RegisterSystem(std::make_unique<AddressableSystem>());
    system_ = architecture->GetSystem<AddressableSystem>();
    // Gives null if the asset system holds another kind of load system.
    loader_ = dynamic_cast<LoadSystem*>(system_->loadSystem.get());
    engine::GameObject* launcher = engine::GameObject::Create("Launcher");
    // Keeps the launcher, and with it the running routines, alive when a test loads a scene.
    engine::Object::DontDestroyOnLoad(launcher);
    runner_ = launcher->AddComponent<RoutineHost>();
  }

  void TearDown() override {
    // The systems go first, while the settings, hooks and paths they may use are still in place.
    // What follows is process-wide state that would otherwise reach the next test.
    TestArchitecture::ResetForTests();
    AddressableSystem::SetLoadSystemFactory(nullptr);
    AddressableHooks::SetTrack(nullptr);
    AddressableHooks::SetRequireSpace(nullptr);
    AddressableManager::Reset();
    AddressableManager::SetDeviceIdProvider(nullptr);
    Constants::SetRemoteDomains(std::nullopt);
    AddressableSettings::SetInstance(nullptr);
    Constants::SetPlatform({});
  }

  virtual void Customize(AddressableSettings& settings) { (void)settings; }
  // Handlers registered here see each event before the asset system's own.
  virtual void BeforeAssetSystem(engine::arch::IArchitecture& architecture) { (void)architecture; }

  // The bytes of each bundle file and the manifest of a version over them.
  struct Built {
    std::map<std::string, std::string> files;  // "<name>_<crc>" -> bytes
    std::string manifest;
  };

  static Built Build(const std::string& version, const std::vector<TestBundle>& bundles,
                     const std::string& unityVersion = kEngineVersion) {
    Built built;
    ManifestWriter writer;
    writer.resourceVersion = version;
    writer.unityVersion = unityVersion;
    writer.appVersion = "1.2.3";
    for (const TestBundle& b : bundles) {
      std::string bytes = AssetBundle::Build(b.name, b.assets);
      GroupManifest m;
      m.name = b.name;
      m.crc = AssetBundle::Crc32(bytes);
      m.size = static_cast<int64_t>(bytes.size());
      m.beforeCode = b.beforeCode;
      m.beforeGame = b.beforeGame;
      m.isScene = b.isScene;
      // Views into the strings of b, so they stay valid through the AddBundle call below.
      const std::vector<std::string_view> dependencies(b.dependencies.begin(), b.dependencies.end());
      m.dependencies = dependencies;
      for (const auto& [path, data] : b.assets) {
        // A .meta entry is stored in the bundle but gets no file record of its own in the
        // manifest.
        if (!path.ends_with(".meta"))
          writer.AddFile(path, std::vector<VirtualTree::VariantItem>{{0, {path, b.name}}}, b.isScene);
      }
      writer.AddBundle(m);
      // The crc in the key makes it the file name under which the bundle is later written.
      built.files[b.name + "_" + std::to_string(m.crc)] = bytes;
    }
    built.manifest = writer.ToBytes();
    return built;
  }

  // The manifest and bundles packed in the application.
  Built Pack(const std::string& version, const std::vector<TestBundle>& bundles) {
    Built built = Build(version, bundles);
    // Packed content lies directly in the pack folder, with no folder per version as Local and
    // Serve have.
    fs::path folder = fs::path(Constants::PackFolderPath());
    Write(folder / "groups.manifest", built.manifest);
    for (const auto& [file, bytes] : built.files) Write(folder / file, bytes);
    return built;
  }
  // A version already on the device.
  Built Local(const std::string& version, const std::vector<TestBundle>& bundles,
              const std::string& unityVersion = kEngineVersion) {
    Built built = Build(version, bundles, unityVersion);
    fs::path folder = fs::path(Constants::LocalFolderPath()) / version;
    Write(folder / "groups.manifest", built.manifest);
    for (const auto& [file, bytes] : built.files) Write(folder / file, bytes);
    return built;
  }
  // A version on the download server, its manifest as "groups.zip".
  Built Serve(const std::string& version, const std::vector<TestBundle>& bundles) {
    Built built = Build(version, bundles);
    // The folders under the server root follow the download address, so a file written here is
    // found under the same path on the server.
    fs::path folder = serverRoot_ / Constants::FolderAddress() / version;
    std::optional<std::string> zip = ZipHelper::CreateZip("", {{"groups.manifest", built.manifest}});
    Write(folder / "groups.zip", zip.value_or(""));
    for (const auto& [file, bytes] : built.files) Write(folder / file, bytes);
    return built;
  }
  // The answer is a plain file at the path of the request. Calling this again replaces the answer
  // for later requests.
  void AnswerResource(const std::string& json) { Write(serverRoot_ / "unity_up/hot-update/resource", json); }
  void AnswerForceUpdate(const std::string& json) {
    Write(serverRoot_ / "unity_up/force-update/config", json);
  }
  // The update service's answer naming this server as the download domain.
  std::string ResourceAnswer(const std::string& version, int timeout = -1) const {
    // For version "2" the data object holds resourcesVersion "2", this server's address and,
    // without a second argument, a timeout of -1.
    return R"({"data": {"resourcesVersion": ")" + version + R"(", "serverUrl": ")" + server_.BaseUrl() +
           R"(", "timeout": )" + std::to_string(timeout) + "}}";
  }

  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // A failed ASSERT leaves this helper but not its caller, so the test goes on with the failure
    // recorded.
    ASSERT_TRUE(engine::WriteFileAtomic(path, bytes)) << path;
  }

  // Runs the routine on the launcher host, stepping frames until it has ended.
  bool Run(engine::Routine routine, int maxFrames = 20000) {
    // The result is false when the routine is still running after maxFrames; it says nothing about
    // whether the routine's work succeeded.
    engine::RoutineHandle handle = runner_->StartCoroutine(std::move(routine));
    return StepUntil([&] { return !handle.IsRunning(); }, maxFrames);
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      host_.Step();
      // Lets transfers arrive between frames. The condition is asked again first, so no wait is
      // added once the frame has met it.
      if (!done()) engine::HttpClient::Default().WaitAndPoll(0.001);
    }
    return done();
  }

  // Declared first because the server's initialiser below asks it for the root folder. It is also
  // destroyed last, after the server and the log.
  engine::testing::TestHost host_;
  engine::LogCapture log_;
  fs::path serverRoot_;
  engine::HttpTestServer server_{host_.Root() / "server"};
  // This pointer and the next two are not owned here: their objects belong to the architecture and
  // the launcher, so they must not be used after TearDown.
  AddressableSystem* system_ = nullptr;
  LoadSystem* loader_ = nullptr;
  RoutineHost* runner_ = nullptr;
};

}  // namespace OSTREL::Addressable::test
