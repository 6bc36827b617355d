#pragma once
// The events of the download queue on the architecture's event bus.

#include <cstdint>
#include <memory>

#include "assets/addressable_enums.h"
#include "assets/downloader.h"

namespace OSTREL::Addressable {

class SingleFileLoadTask;

struct DownloadEvents {
  struct StartedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
  struct SucceedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
  };
  struct FailedEvent {
    std::shared_ptr<SingleFileLoadTask> task;
    DownloadError failedReason;
  };
  // Bytes a downloader added since its previous sample; sent from the downloaders' sampling threads.
  struct SpeedUpdateEvent {
    int64_t downloadByteCountPerSecond = 0;
  };
  struct ExecuteCancelEvent {
    std::shared_ptr<SingleFileLoadTask> task;
    EErrorCode errorCode = EErrorCode::None;
    DownloadError cancelReason;
  };
};

}  // namespace OSTREL::Addressable
