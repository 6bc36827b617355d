#pragma once
// The run-time root of bundle loading and downloading: a system of the architecture that builds
// the download queue and the load scheduler on a persistent host object, loads sets of bundles
// with their dependencies, relays single-file outcomes to the multi-file loads waiting on them,
// and formats the download speed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/load_events.h"
#include "engine/arch/abstract_system.h"
#include "engine/arch/i_unregister.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace OSTREL::Addressable {

class AssetBundleUtility;
class DownloaderSystem;
class GroupManifest;
class ILoadSystem;
class MainManifest;
class MultipleAssetBundleLoadTask;

class AddressableSystem : public engine::arch::AbstractSystem {
 public:
  // Gives the asset system a frame step and a teardown signal.
  class AddressableSystemScript : public engine::Behaviour {
   public:
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

    void Update() override;
    void OnDestroy() override;
  };

  static constexpr const char* kHostName = "[AddressableSystem]";

  using LoadSystemFactory = std::function<std::unique_ptr<ILoadSystem>(AddressableSystem&)>;

  AddressableSystem();
  ~AddressableSystem() override;

  // The queue's step first, the load scheduler's second.
  engine::Event<> onUpdate;
  engine::Event<> onDestroy;
  std::unique_ptr<DownloaderSystem> downloaderSystem;
  std::unique_ptr<ILoadSystem> loadSystem;
  engine::Ref<AddressableSystemScript> behaviour;
  AssetBundleUtility* assetBundleUtility = nullptr;

  // None before OnInit.
  static AddressableSystem* Instance();
  // How OnInit makes the load scheduler; without one there is none, and bundle loads are refused.
  static void SetLoadSystemFactory(LoadSystemFactory factory);

  // Resolves the name to its assets and scenes bundles (the scenes bundle first); none when the
  // main manifest knows neither.
  std::shared_ptr<MultipleAssetBundleLoadTask> LoadAssetBundleWithDependencies(
      bool allowDownload, const MainManifest& mainManifest, const std::string& assetBundleName);
  // A started load of the bundles and their direct dependency lists. An empty set completes at once.
  std::shared_ptr<MultipleAssetBundleLoadTask> LoadAssetBundlesWithDependencies(
      bool allowDownload, const MainManifest& mainManifest,
      const std::vector<const GroupManifest*>& manifests);
  // "1024b/s", "1.00kb/s", "1.00mb/s"; empty while nothing downloads.
  std::string GetDownloadSpeedStr() const;

  void OnUpdate();
  void OnDestroy();

  void OnSingleFileLoadFailed(const SingleFileLoadEvents::FailedEvent& e);
  void OnSingleFileLoadSucceed(const SingleFileLoadEvents::SucceedEvent& e);
  void OnSingleFileProgress(const SingleFileProgressEvent& e);

 protected:
  void OnInit() override;
  // Detaches and destroys the host (its teardown signal no longer reaches this system) and drops
  // the sub-systems.
  void OnDeinit() override;

 private:
  void Teardown();

  std::vector<engine::arch::IUnRegister> _registrations;
};

}  // namespace OSTREL::Addressable
