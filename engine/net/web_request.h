#pragma once
// The engine's web request: one GET whose body is kept in memory, polled by game code frame by
// frame (done, error, response code, received bytes) and abortable. Besides http:// and https://
// it reads local files ("file://" followed by an absolute path, taken literally) and files of the
// application package ("package://" followed by a path inside the package folder).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"

namespace engine {

class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  static constexpr std::string_view kFileScheme = "file://";
  static constexpr std::string_view kPackageScheme = "package://";

  explicit WebRequest(std::string url, HttpClient& client = HttpClient::Default());
  // Aborts a request still running.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the request; once only.
  void Send();
  void Abort();

  const std::string& Url() const { return url_; }
  bool IsDone() const { return state_->done; }
  Result GetResult() const { return state_->result; }
  // Empty on success; the reason otherwise.
  const std::string& Error() const { return state_->error; }
  // The HTTP status; 200 for a file that was read, 404 for one that does not exist; 0 when no
  // answer came.
  int64_t ResponseCode() const { return state_->responseCode; }
  const std::string& Body() const { return state_->body; }
  // Bytes received so far; readable while the request runs.
  int64_t DownloadedBytes() const { return state_->received.load(); }

  // Blocks the main thread until the request is done or `maxSeconds` have passed, delivering the
  // client's finished outcomes meanwhile. True when done.
  bool WaitForCompletion(double maxSeconds);

  // The folder that package:// paths are read from.
  static void SetPackageRoot(const std::filesystem::path& root);
  static std::filesystem::path PackageRoot();

 private:
  struct State {
    std::atomic<int64_t> received{0};
    bool done = false;
    Result result = Result::InProgress;
    std::string error;
    int64_t responseCode = 0;
    std::string body;
    // Filled on the worker, moved into the fields above on the main thread.
    std::string pendingBody;
  };

  void SendHttp();
  void SendLocal(std::filesystem::path path);
  void Finish(Result result, int64_t code, std::string error);

  std::string url_;
  HttpClient& client_;
  CancelToken cancel_;
  bool sent_ = false;
  std::shared_ptr<State> state_;
};

}  // namespace engine
