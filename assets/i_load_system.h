#pragma once
// What the asset system asks of the load scheduler: the shared single-bundle load of a bundle.
// The scheduler is made through the factory the asset system is given, after the download queue.

#include <memory>

namespace OSTREL::Addressable {

class GroupManifest;
class MainManifest;
class MultipleAssetBundleLoadTask;
class SingleFileLoadTask;

class ILoadSystem {
 public:
  virtual ~ILoadSystem() = default;
  // The one load of that bundle, not started; the multi-file load, when given, is added to its
  // waiting loads.
  virtual std::shared_ptr<SingleFileLoadTask> GetLoadAssetBundleWithoutDependenciesTask(
      bool allowDownload, const MainManifest& mainManifest, const GroupManifest& manifest,
      const std::shared_ptr<MultipleAssetBundleLoadTask>& mainTask) = 0;
};

}  // namespace OSTREL::Addressable
