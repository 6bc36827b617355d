#include "engine/httptest/http_test_server.h"

#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/net/http_types.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr size_t kChunkBytes = 256 * 1024;

int64_t FileTimeSeconds(const fs::path& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_mtime);
}

// "bytes=N-" or "bytes=N-M"; false for anything else.
bool ParseRange(const std::string& header, int64_t& first, int64_t& last) {
  if (header.rfind("bytes=", 0) != 0) return false;
  std::string range = header.substr(6);
  size_t dash = range.find('-');
  if (dash == std::string::npos || dash == 0) return false;
  try {
    first = std::stoll(range.substr(0, dash));
    std::string tail = range.substr(dash + 1);
    last = tail.empty() ? -1 : std::stoll(tail);
  } catch (...) {
    return false;
  }
  return first >= 0;
}

}  // namespace

HttpTestServer::HttpTestServer(fs::path root) : root_(std::move(root)) {}

HttpTestServer::~HttpTestServer() { Stop(); }

bool HttpTestServer::Start() {
  server_ = std::make_unique<httplib::Server>();
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
  server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) { HandlePost(req, res); });
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    Log::Error(Tagged("HttpTestServer", "cannot bind 127.0.0.1"));
    server_.reset();
    return false;
  }
  // The socket listens from here on, so requests sent before the thread runs wait in the backlog.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() only reaches a server that already runs its accept loop.
  while (!server_->is_running()) std::this_thread::yield();
  return true;
}

void HttpTestServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

std::string HttpTestServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void HttpTestServer::SetFault(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[path] = fault;
}

void HttpTestServer::FailEverything(int status) {
  std::lock_guard lock(mutex_);
  failStatus_ = status;
}

void HttpTestServer::SetLastModified(const std::string& path, int64_t unixSeconds) {
  std::lock_guard lock(mutex_);
  lastModified_[path] = unixSeconds;
}

void HttpTestServer::QueueReply(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  replies_[path].push_back(std::move(reply));
}

void HttpTestServer::ReleaseStalls() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

bool HttpTestServer::WaitForStalls(int count, double maxSeconds) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] { return stalled_ >= count; });
}

std::vector<HttpTestServer::Record> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return records_;
}

int HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(records_.size());
}

bool HttpTestServer::Stall() {
  std::unique_lock lock(mutex_);
  ++stalled_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return released_ || stopping_; });
  --stalled_;
  return !stopping_;
}

void HttpTestServer::Handle(const httplib::Request& req, httplib::Response& res) {
  // The server answers ranges itself, so httplib's own range handling is switched off for this
  // request (the Request object is the server's own, not a constant).
  const_cast<httplib::Request&>(req).ranges.clear();

  Record record{req.path, req.get_header_value("Range"), req.get_header_value("If-Modified-Since"), 0, "GET",
                req.get_header_value("Content-Type"), "", {}};
  for (const auto& [name, value] : req.headers) record.headers.emplace_back(name, value);
  Fault fault;
  int failStatus;
  int64_t modifiedOverride = -1;
  {
    std::lock_guard lock(mutex_);
    failStatus = failStatus_;
    auto it = faults_.find(req.path);
    if (it != faults_.end()) {
      fault = it->second;
      if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    }
    auto lm = lastModified_.find(req.path);
    if (lm != lastModified_.end()) modifiedOverride = lm->second;
  }
  auto finish = [&](int status) {
    res.status = status;
    record.status = status;
    std::lock_guard lock(mutex_);
    records_.push_back(record);
  };

  if (failStatus != 0) return finish(failStatus);
  if (fault.status != 0) return finish(fault.status);

  std::string relative = req.path.size() > 1 ? req.path.substr(1) : "";
  std::error_code ec;
  fs::path file = root_ / relative;
  if (!IsContainedRelativePath(relative) || !fs::is_regular_file(file, ec)) return finish(404);
  int64_t size = static_cast<int64_t>(fs::file_size(file, ec));
  int64_t modified = modifiedOverride >= 0 ? modifiedOverride : FileTimeSeconds(file);
  res.set_header("Last-Modified", FormatHttpDate(modified));
  res.set_header("Accept-Ranges", "bytes");

  int64_t first = 0, last = size - 1;
  bool ranged = false;
  if (!record.range.empty() && !fault.ignoreRange) {
    int64_t askedLast = -1;
    if (!ParseRange(record.range, first, askedLast)) return finish(416);
    if (first >= size) {
      res.set_header("Content-Range", "bytes */" + std::to_string(size));
      return finish(416);
    }
    if (askedLast >= 0 && askedLast < last) last = askedLast;
    ranged = true;
  } else if (!record.ifModifiedSince.empty()) {
    auto since = ParseHttpDate(record.ifModifiedSince);
    if (since && modified <= *since) return finish(304);
  }
  if (ranged) {
    res.set_header("Content-Range",
                   "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
  }
  int64_t length = last - first + 1;
  if (length <= 0) {
    res.set_content("", "application/octet-stream");
    return finish(200);
  }
  auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
  res.set_content_provider(
      static_cast<size_t>(length), "application/octet-stream",
      [this, in, first, fault](size_t offset, size_t length, httplib::DataSink& sink) {
        int64_t at = static_cast<int64_t>(offset);
        if (fault.stallAtByte >= 0 && at >= fault.stallAtByte && !Stall()) return false;
        if (fault.cutAtByte >= 0 && at >= fault.cutAtByte) return false;
        size_t n = std::min(length, kChunkBytes);
        if (fault.stallAtByte > at) n = std::min<size_t>(n, static_cast<size_t>(fault.stallAtByte - at));
        if (fault.cutAtByte > at) n = std::min<size_t>(n, static_cast<size_t>(fault.cutAtByte - at));
        std::string block(n, '\0');
        in->seekg(first + at);
        in->read(block.data(), static_cast<std::streamsize>(n));
        if (in->gcount() != static_cast<std::streamsize>(n)) return false;
        return sink.write(block.data(), n);
      });
  finish(ranged ? 206 : 200);
}

void HttpTestServer::HandlePost(const httplib::Request& req, httplib::Response& res) {
  Record record{req.path, "", "", 0, "POST", req.get_header_value("Content-Type"), req.body, {}};
  for (const auto& [name, value] : req.headers) record.headers.emplace_back(name, value);
  Reply reply{404, "", "text/plain"};
  bool stall = false;
  {
    std::lock_guard lock(mutex_);
    int status = failStatus_;
    auto it = faults_.find(req.path);
    if (status == 0 && it != faults_.end() && it->second.status != 0) {
      status = it->second.status;
      if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    }
    // A stall fault holds the POST's answer until ReleaseStalls or Stop.
    if (status == 0 && it != faults_.end() && it->second.stallAtByte >= 0) {
      stall = true;
      if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    }
    if (status != 0) {
      reply = Reply{status, "", "text/plain"};
    } else if (auto queued = replies_.find(req.path); queued != replies_.end() && !queued->second.empty()) {
      reply = std::move(queued->second.front());
      queued->second.pop_front();
    }
    record.status = reply.status;
    records_.push_back(record);
  }
  if (stall && !Stall()) return;
  res.status = reply.status;
  if (!reply.body.empty()) res.set_content(reply.body, reply.contentType);
}

}  // namespace engine
