/*
 * Runs a real HTTP round trip inside one process. The server listens on its own thread and shares
 * a queue of replies and a log of requests with the test thread under one mutex; a test queues
 * replies, lets the code post, then reads the log. The transport splits the URL, posts with
 * httplib and calls back before Post returns.
 */
#pragma once
// A loopback archive service for tests: answers POSTs on 127.0.0.1 with scripted replies and
// records what it was sent; and a transport that posts to it for real.

#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

#include "state/i_archive_transport.h"

class LoopbackArchiveServer {
 public:
  struct Request {
    std::string path;
    std::string contentType;
    std::string gameId;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
  };

  LoopbackArchiveServer() {
    // The pattern takes a POST to whatever path. The handler runs on httplib's threads, hence the
    // lock.
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      requests_.push_back(
          {req.path, req.get_header_value("Content-Type"), req.get_header_value("game_id"), req.body});
      // Replies are used up in order, one per request; with none queued the answer is 200 with an
      // empty body.
      Reply reply = replies_.empty() ? Reply{} : replies_.front();
      if (!replies_.empty()) replies_.pop_front();
      res.status = reply.status;
      res.set_content(reply.body, "text/plain");
    });
    // The port must be bound before the thread listens, and waiting until ready keeps an early
    // post from being refused.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    server_.wait_until_ready();
  }
  ~LoopbackArchiveServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void Answer(Reply reply) {
    std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
  }
  std::vector<Request> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::deque<Reply> replies_;
  std::vector<Request> requests_;
};

// Posts synchronously and reports at once; the reachability is the test's to set.
class LoopbackTransport : public IArchiveTransport {
 public:
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

  NetworkReachability Reachability() override { return reachability; }

  void Post(const std::string& url, const Headers& headers, std::string body, int32_t timeoutSeconds,
            std::function<void(ArchiveHttpReply)> onDone) override {
    // "http://127.0.0.1:<port><path>"
    const size_t hostStart = url.find("//") + 2;
    const size_t pathStart = url.find('/', hostStart);
    httplib::Client client(url.substr(0, pathStart));
    client.set_connection_timeout(timeoutSeconds, 0);
    client.set_read_timeout(timeoutSeconds, 0);
    httplib::Headers sent;
    std::string contentType;
    for (const auto& [name, value] : headers) {
      if (name == "Content-Type")
        contentType = value;
      else
        sent.emplace(name, value);
    }
    httplib::Result result = client.Post(url.substr(pathStart), sent, body, contentType);
    ArchiveHttpReply reply;
    // No answer at all is a network error; a status of 400 or more still counts as done and keeps
    // its body.
    if (!result) {
      reply.isNetworkError = true;
      reply.error = httplib::to_string(result.error());
    } else {
      reply.isDone = true;
      reply.responseCode = result->status;
      reply.isHttpError = result->status >= 400;
      if (reply.isHttpError) reply.error = "HTTP/1.1 " + std::to_string(result->status);
      reply.body = result->body;
    }
    onDone(std::move(reply));
  }
};
