#pragma once
// The load of a set of files for one request: it waits on their single-file loads, sums their
// progress, and ends once: on the first failed sub-task, or when every sub-task has succeeded.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/addressable_enums.h"

namespace OSTREL::Addressable {

class AddressableSystem;
class SingleFileLoadTask;

class MultipleFilesLoadTask : public std::enable_shared_from_this<MultipleFilesLoadTask> {
 public:
  explicit MultipleFilesLoadTask(AddressableSystem* system);
  virtual ~MultipleFilesLoadTask() = default;
  MultipleFilesLoadTask(const MultipleFilesLoadTask&) = delete;
  MultipleFilesLoadTask& operator=(const MultipleFilesLoadTask&) = delete;

  AddressableSystem* system = nullptr;
  // In the order added, each once.
  std::vector<std::shared_ptr<SingleFileLoadTask>> subTasks;
  int64_t loadedByteCount = 0;
  int64_t totalByteCount = 0;
  bool isComplete = false;
  bool isCompleteSuccessfully = false;
  bool isFaulted = false;
  EErrorCode errorCode = EErrorCode::None;
  std::shared_ptr<SingleFileLoadTask> failedSubTask;
  int succeedCount = 0;

  // Adds the sub-task unless it is there already.
  void AddSubTask(std::shared_ptr<SingleFileLoadTask> subTask);

  virtual void OnSubTaskSucceed(SingleFileLoadTask& subTask);
  virtual void OnProgress();
  // Only the first failure counts.
  virtual void OnSubTaskFailed(SingleFileLoadTask& subTask);
  virtual void OnSucceed();
  virtual void OnFailed();
};

}  // namespace OSTREL::Addressable
