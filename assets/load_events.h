/*
 * Carries the outcome of each stage of a load from the code that finds it to the handlers that
 * react. Every event holds its task by shared pointer, so the task outlives its removal from the
 * load system's map while handlers still run.
 */
#pragma once
// The events of single-file and multi-file loads on the architecture's event bus.

#include <memory>

namespace OSTREL::Addressable {

class SingleFileLoadTask;
class MultipleFilesLoadTask;

struct SingleFileLoadEvents {
  struct SucceedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
  struct FromMemoryFailedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
  struct FromFileFailedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
  struct FromApplicationFailedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
  struct GetServerDomainsSucceedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
  // Sent for canceled tasks too; isFaulted and isCanceled tell the two endings apart.
  struct FailedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
};

struct SingleFileProgressEvent {
  std::shared_ptr<SingleFileLoadTask> task;
};

struct MultipleFilesLoadEvents {
  struct SucceedEvent {
    std::shared_ptr<MultipleFilesLoadTask> task;
  };
  struct FailedEvent {
    std::shared_ptr<MultipleFilesLoadTask> task;
  };
  struct ProgressEvent {
    std::shared_ptr<MultipleFilesLoadTask> task;
  };
};

}  // namespace OSTREL::Addressable
