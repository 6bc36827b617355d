/*
 * Starts the bundle loads of one request and collects their bundles as they report success.
 * Counting the reports and ending the request are left to the base class.
 */
#include "assets/multiple_asset_bundle_load_task.h"

#include "assets/single_asset_bundle_load_task.h"

namespace OSTREL::Addressable {

MultipleAssetBundleLoadTask::MultipleAssetBundleLoadTask(AddressableSystem* owner, int64_t total)
    : MultipleFilesLoadTask(owner) {
  totalByteCount = total;
}

void MultipleAssetBundleLoadTask::Start() {
  // With no sub-tasks nothing would ever report back, so the load has to end here.
  if (subTasks.empty()) {
    OnSucceed();
    return;
  }
  // Over a copy: a sub-task may end inside its first step, and that reaches this task.
  std::vector<std::shared_ptr<SingleFileLoadTask>> subs = subTasks;
  for (const auto& sub : subs) {
    if (sub->isStarted || !dynamic_cast<ISingleAssetBundleLoadTask*>(sub.get())) continue;
    sub->isStarted = true;
    sub->LoadFromMemory();
  }
}

void MultipleAssetBundleLoadTask::OnSubTaskSucceed(SingleFileLoadTask& subTask) {
  if (auto* bundleTask = dynamic_cast<ISingleAssetBundleLoadTask*>(&subTask);
      bundleTask && bundleTask->result)
    results.push_back(bundleTask->result);
  // The bundle is stored before this call, because the last report ends the load and sends the
  // success event.
  MultipleFilesLoadTask::OnSubTaskSucceed(subTask);
}

}  // namespace OSTREL::Addressable
