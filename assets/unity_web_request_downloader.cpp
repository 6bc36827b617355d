#include "assets/unity_web_request_downloader.h"

#include "assets/addressable_hooks.h"
#include "assets/constants.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace OSTREL::Addressable {

class UnityWebRequestDownloader::RequestRoutine : public FrameRoutine {
 public:
  explicit RequestRoutine(UnityWebRequestDownloader& d) : d_(d) {}

  bool MoveNext() override {
    if (done_) return false;
    if (!started_) {
      started_ = true;
      d_.BeginRequest();
      d_.failedException.reset();
      d_.errorCode = EErrorCode::None;
      int64_t total = d_.task->totalByteCount();
      if (total >= 1 && !AddressableHooks::RequireSpace(total)) {
        d_.MarkFailed(EErrorCode::DiskFull, {"IOException", std::string(Constants::DISK_FULL)});
        return End();
      }
      d_._request = std::make_unique<engine::WebRequest>(d_.Url(), d_.system->Client());
      d_._request->Send();
    }
    if (d_._request && !d_._request->IsDone() && !d_.isCanceled) {
      int64_t received = d_._request->DownloadedBytes();
      d_.downloadedByteCount = received;
      int64_t frameBytes = received - previous_;
      previous_ = received;
      if (d_.task->totalByteCount() >= 0) d_.task->OnProgress(received);
      if (timer_ < 1.0f) {
        timer_ += engine::Time::DeltaTime();
        accumulated_ += frameBytes;
      } else {
        timer_ = 0.0f;
        d_.system->SendSpeedUpdate(accumulated_);
        accumulated_ = 0;
      }
      return true;
    }
    if (d_._request && d_._request->IsDone()) {
      if (d_._request->GetResult() == engine::WebRequest::Result::Success) {
        d_.downloadedByteCount = d_._request->DownloadedBytes();
        if (!engine::WriteFileAtomic(d_.task->localPath(), d_._request->Body()))
          d_.MarkFailed(EErrorCode::NetProblem, {"IOException", "cannot write " + d_.task->localPath()});
      } else {
        d_.MarkFailed(EErrorCode::NetProblem, {"Exception", std::to_string(d_._request->ResponseCode()) + " (" +
                                                                d_._request->Error() + ")"});
      }
    }
    d_._request.reset();
    return End();
  }

 private:
  bool End() {
    d_.EndRequest();
    done_ = true;
    return false;
  }

  UnityWebRequestDownloader& d_;
  bool started_ = false;
  bool done_ = false;
  float timer_ = 0.0f;
  int64_t accumulated_ = 0;
  int64_t previous_ = 0;
};

std::unique_ptr<FrameRoutine> UnityWebRequestDownloader::SendRequest() {
  return std::make_unique<RequestRoutine>(*this);
}

void UnityWebRequestDownloader::MarkCancel(EErrorCode code, DownloadError error) {
  if (isCanceled) return;
  std::string message = error.message;
  failedException = std::move(error);
  isCanceled = true;
  errorCode = code;
  engine::Log::Message("Addressable",
                       std::string(isStarted ? "下载过程中被取消：" : "等待队列中被取消：") + Url() + "，原因是：" + message);
  if (_request) _request->Abort();
}

}  // namespace OSTREL::Addressable
