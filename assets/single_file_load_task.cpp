/*
 * Links a single-file load to the multi-file loads waiting on it. The links are weak, because
 * those loads own their sub-tasks and strong ones would form a cycle.
 */
#include "assets/single_file_load_task.h"

#include "assets/multiple_files_load_task.h"

namespace OSTREL::Addressable {

SingleFileLoadTask::SingleFileLoadTask(LoadSystem* owner, std::string name)
    : system(owner), fileName(std::move(name)) {}

// The downloader's transfer reads the task's paths until it has ended, so it goes first.
SingleFileLoadTask::~SingleFileLoadTask() { downloader.reset(); }

void SingleFileLoadTask::AddMainTask(const std::shared_ptr<MultipleFilesLoadTask>& mainTask) {
  // An expired link locks to null and would compare equal to a null argument.
  if (!mainTask) return;
  for (const std::weak_ptr<MultipleFilesLoadTask>& known : mainTasks)
    if (known.lock() == mainTask) return;
  mainTasks.push_back(mainTask);
}

std::vector<std::shared_ptr<MultipleFilesLoadTask>> SingleFileLoadTask::LiveMainTasks() const {
  // The strong pointers keep the waiting loads alive while the caller notifies them, and changes
  // to mainTasks do not disturb the caller's loop.
  std::vector<std::shared_ptr<MultipleFilesLoadTask>> live;
  for (const std::weak_ptr<MultipleFilesLoadTask>& weak : mainTasks)
    if (std::shared_ptr<MultipleFilesLoadTask> task = weak.lock()) live.push_back(std::move(task));
  return live;
}

}  // namespace OSTREL::Addressable
