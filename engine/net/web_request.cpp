#include "engine/net/web_request.h"

#include <chrono>
#include <fstream>
#include <mutex>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr size_t kFileBlockBytes = 64 * 1024;

std::mutex& PackageMutex() {
  static std::mutex mutex;
  return mutex;
}

fs::path& PackageRootRef() {
  static fs::path root;
  return root;
}

}  // namespace

WebRequest::WebRequest(std::string url, HttpClient& client)
    : url_(std::move(url)), client_(client), state_(std::make_shared<State>()) {}

// The callbacks still run after this; they write to the State they co-own.
WebRequest::~WebRequest() {
  if (!state_->done) cancel_.Cancel();
}

void WebRequest::SetPackageRoot(const fs::path& root) {
  std::lock_guard lock(PackageMutex());
  PackageRootRef() = root;
}

fs::path WebRequest::PackageRoot() {
  std::lock_guard lock(PackageMutex());
  return PackageRootRef();
}

void WebRequest::Send() {
  ENGINE_FAIL_COND_MSG(sent_, Tagged("WebRequest", "a request is sent only once: " + url_));
  sent_ = true;
  std::string_view url = url_;
  if (url.starts_with(kFileScheme)) {
    std::string_view path = url.substr(kFileScheme.size());
    // "file:///a/b" and "file:////a/b" (a full path appended to "file:///") name the same file.
    while (path.size() > 1 && path[0] == '/' && path[1] == '/') path.remove_prefix(1);
    SendLocal(fs::path(std::string(path)));
    return;
  }
  if (url.starts_with(kPackageScheme)) {
    std::string_view relative = url.substr(kPackageScheme.size());
    fs::path root = PackageRoot();
    // An absolute path, or one that climbs out with "..", would leave the package folder, so it
    // fails at once, without a job or a poll.
    if (root.empty() || !IsContainedRelativePath(relative)) {
      Finish(Result::ConnectionError, 0, "not a path inside the package: " + std::string(relative));
      return;
    }
    SendLocal(root / std::string(relative));
    return;
  }
  SendHttp();
}

void WebRequest::Finish(Result result, int64_t code, std::string error) {
  state_->result = result;
  state_->responseCode = code;
  state_->error = std::move(error);
  state_->done = true;
}

void WebRequest::SendHttp() {
  HttpRequest request;
  request.url = url_;
  std::shared_ptr<State> state = state_;
  HttpHandlers handlers;
  handlers.onData = [state](std::string_view data) {
    state->pendingBody.append(data);
    state->received += static_cast<int64_t>(data.size());
    return true;
  };
  handlers.onComplete = [state](const HttpResult& result) {
    // The body is published whole here, so Body() stays empty while data is still arriving.
    state->body = std::move(state->pendingBody);
    state->responseCode = result.response.status;
    if (!result.Ok()) {
      state->result = Result::ConnectionError;
      state->error = result.error == HttpError::Cancelled ? "Request aborted" : result.errorText;
    } else if (result.response.status >= 400) {
      state->result = Result::ProtocolError;
      state->error = "HTTP/1.1 " + std::to_string(result.response.status) + " " + result.response.reason;
    } else {
      state->result = Result::Success;
    }
    state->done = true;
  };
  client_.Start(std::move(request), std::move(handlers), cancel_);
}

void WebRequest::SendLocal(fs::path path) {
  std::shared_ptr<State> state = state_;
  // Written by the job and read by the completion step; it starts as success, so the job only
  // records failures.
  auto outcome = std::make_shared<std::pair<int64_t, std::string>>(200, "");
  client_.RunJob(
      [state, outcome, path, abort = cancel_](const CancelToken& cancel) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
          *outcome = {404, "Cannot open file: " + path.string()};
          return;
        }
        std::string block(kFileBlockBytes, '\0');
        while (in) {
          if (cancel.IsCancelled() || abort.IsCancelled()) {
            *outcome = {0, "Request aborted"};
            return;
          }
          in.read(block.data(), static_cast<std::streamsize>(block.size()));
          // The last read usually comes up short and ends the loop, yet its bytes count: a
          // 70000-byte file arrives as 65536 and then 4464.
          std::streamsize n = in.gcount();
          if (n <= 0) break;
          state->pendingBody.append(block.data(), static_cast<size_t>(n));
          state->received += n;
        }
        if (in.bad()) *outcome = {0, "Cannot read file: " + path.string()};
      },
      [abort = cancel_, state, outcome] {
        // An abort that comes after the last block was read still wins over success, while a 404
        // keeps its own message.
        if (abort.IsCancelled() && outcome->first == 200) *outcome = {0, "Request aborted"};
        state->body = std::move(state->pendingBody);
        state->responseCode = outcome->first;
        state->error = outcome->second;
        state->result = outcome->first == 200 ? Result::Success
                        : outcome->first == 404 ? Result::ProtocolError
                                                : Result::ConnectionError;
        state->done = true;
      });
}

void WebRequest::Abort() {
  // Only signals the cancel; done turns true at a later poll.
  if (!sent_ || state_->done) return;
  cancel_.Cancel();
}

bool WebRequest::WaitForCompletion(double maxSeconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!state_->done) {
    double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    // A poll may return without this request's outcome, so the time left is worked out again on
    // each pass.
    client_.WaitAndPoll(left);
  }
  return state_->done;
}

}  // namespace engine
