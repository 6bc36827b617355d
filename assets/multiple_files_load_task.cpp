/*
 * Combines the reports of several single-file loads into one outcome. Sub-tasks call in with
 * success, progress or failure; the state is updated first and an event then goes out through the
 * system, so listeners see final flags. The events carry shared_from_this(), so the task must be
 * owned by a shared_ptr.
 */
#include "assets/multiple_files_load_task.h"

#include <algorithm>

#include "assets/addressable_system.h"
#include "assets/load_events.h"
#include "assets/single_file_load_task.h"

namespace OSTREL::Addressable {

MultipleFilesLoadTask::MultipleFilesLoadTask(AddressableSystem* owner) : system(owner) {}

void MultipleFilesLoadTask::AddSubTask(std::shared_ptr<SingleFileLoadTask> subTask) {
  // A duplicate would raise the size that succeedCount has to reach.
  if (!subTask || std::find(subTasks.begin(), subTasks.end(), subTask) != subTasks.end()) return;
  subTasks.push_back(std::move(subTask));
}

void MultipleFilesLoadTask::OnSubTaskSucceed(SingleFileLoadTask&) {
  succeedCount += 1;
  // With three sub-tasks the third success ends the load. A failed one adds nothing, so the count
  // then stops at two at most.
  if (succeedCount == static_cast<int>(subTasks.size())) OnSucceed();
}

void MultipleFilesLoadTask::OnProgress() {
  int64_t sum = 0;
  for (const auto& sub : subTasks) sum += sub->loadedByteCount;
  loadedByteCount = sum;
  if (system) system->SendEvent(MultipleFilesLoadEvents::ProgressEvent{shared_from_this()});
}

void MultipleFilesLoadTask::OnSubTaskFailed(SingleFileLoadTask& subTask) {
  if (isFaulted) return;
  failedSubTask = subTask.shared_from_this();
  OnFailed();
}

void MultipleFilesLoadTask::OnSucceed() {
  isFaulted = false;
  isComplete = true;
  isCompleteSuccessfully = true;
  if (system) system->SendEvent(MultipleFilesLoadEvents::SucceedEvent{shared_from_this()});
}

void MultipleFilesLoadTask::OnFailed() {
  errorCode = failedSubTask ? failedSubTask->errorCode : EErrorCode::Unknown;
  isFaulted = true;
  isComplete = true;
  isCompleteSuccessfully = false;
  if (system) system->SendEvent(MultipleFilesLoadEvents::FailedEvent{shared_from_this()});
}

}  // namespace OSTREL::Addressable
