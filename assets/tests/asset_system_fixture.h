#pragma once
// The asset system as the launcher builds it, for tests: an engine test host, an architecture with
// the timer system registered before the asset system, default settings, and a recorder standing
// in for the load scheduler on the download events.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/addressable_hooks.h"
#include "assets/addressable_settings.h"
#include "assets/addressable_system.h"
#include "assets/download_events.h"
#include "assets/downloader_system.h"
#include "assets/tests/fake_load_task.h"
#include "engine/arch/architecture.h"
#include "engine/net/http_client.h"
#include "engine/testing/test_host.h"
#include "foundation/timer_system.h"

namespace OSTREL::Addressable::test {

class TestArchitecture : public engine::arch::Architecture<TestArchitecture> {
  void Init() override {}
};

// A downloader whose transfer ends when the test says so.
class HeldDownloader : public Downloader {
 public:
  bool release = false;
  std::optional<DownloadError> failWith;
  EErrorCode failCode = EErrorCode::None;
  bool resumedAfterCancel = false;

  engine::Routine SendRequest() override {
    BeginRequest();
    while (!release) {
      co_await engine::NextFrame{};
      if (isCanceled) resumedAfterCancel = true;
    }
    if (failWith) MarkFailed(failCode, *failWith);
    EndRequest();
  }

  void MarkCancel(EErrorCode code, DownloadError error) override {
    if (isCanceled) return;
    failedException = std::move(error);
    isCanceled = true;
    errorCode = code;
  }
};

// Ends as the load scheduler does: the first download outcome of a task ends it.
class DownloadRecorder {
 public:
  std::vector<std::string> events;

  void Attach(AddressableSystem& system) {
    system.RegisterEvent<DownloadEvents::StartedEvent>(
        [this](const DownloadEvents::StartedEvent& e) { events.push_back("started " + e.task->fileName); });
    system.RegisterEvent<DownloadEvents::SucceedEvent>([this](const DownloadEvents::SucceedEvent& e) {
      events.push_back("succeed " + e.task->fileName);
      if (!e.task->isCompleted) e.task->OnSucceed();
    });
    system.RegisterEvent<DownloadEvents::FailedEvent>([this](const DownloadEvents::FailedEvent& e) {
      events.push_back("failed " + e.task->fileName + " " + e.failedReason.message);
      e.task->OnDownloadFailed(e.task->downloader->errorCode);
    });
  }
};

class AssetSystemFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AddressableSettings::SetInstance(std::make_unique<AddressableSettings>());
    engine::arch::IArchitecture* architecture = TestArchitecture::Interface();
    architecture->RegisterSystem(std::make_unique<TimerSystem>());
    BeforeAssetSystem();
    architecture->RegisterSystem(std::make_unique<AddressableSystem>());
    system_ = architecture->GetSystem<AddressableSystem>();
    queue_ = system_->downloaderSystem.get();
    recorder_.Attach(*system_);
  }

  void TearDown() override {
    TestArchitecture::ResetForTests();
    AddressableSystem::SetLoadSystemFactory(nullptr);
    AddressableHooks::SetTrack(nullptr);
    AddressableHooks::SetRequireSpace(nullptr);
    AddressableHooks::SetTimeout(30.0);
    AddressableSettings::SetInstance(nullptr);
  }

  // Runs before the asset system is registered (a load system factory, say).
  virtual void BeforeAssetSystem() {}

  std::shared_ptr<FakeLoadTask> NewTask(const std::string& name, int64_t size = 0, uint32_t crc = 7) {
    GroupManifest m;
    m.name = name;
    m.crc = crc;
    m.size = size;
    auto task = std::make_shared<FakeLoadTask>(m, "1.0");
    task->address = name;
    return task;
  }

  // Steps frames, letting finished transfers arrive between them, until the condition holds.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      host_.Step();
      if (!done()) engine::HttpClient::Default().WaitAndPoll(0.001);
    }
    return done();
  }

  engine::testing::TestHost host_;
  AddressableSystem* system_ = nullptr;
  DownloaderSystem* queue_ = nullptr;
  DownloadRecorder recorder_;
};

}  // namespace OSTREL::Addressable::test
