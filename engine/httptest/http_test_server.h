#pragma once
// A loopback HTTP server for tests: serves the files of a folder on 127.0.0.1 at an ephemeral
// port, with byte ranges (206, 416), Last-Modified and If-Modified-Since (304), and faults the
// test arms per path: a stall at a byte, a cut connection at a byte, a 200 answer to a Range
// request, a forced status, or a failing server as a whole. POSTs are answered with the replies
// the test queues per path, and recorded with their bodies.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_types.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace engine {

class HttpTestServer {
 public:
  struct Fault {
    int64_t stallAtByte = -1;  // the body stops after this many bytes until ReleaseStalls or Stop; a
                               // POST's answer waits whole
    int64_t cutAtByte = -1;    // the connection is closed after this many body bytes
    bool ignoreRange = false;  // a Range request gets the whole file with 200
    int status = 0;            // answered with this status and no body
    int times = -1;            // how many requests the fault applies to; -1 for all
  };

  struct Record {
    std::string path;
    std::string range;            // the Range header, empty when absent
    std::string ifModifiedSince;  // the If-Modified-Since header, empty when absent
    int status = 0;               // the status answered
    std::string method;           // "GET" or "POST"
    std::string contentType;      // the Content-Type header, empty when absent
    std::string body;             // what a POST sent
    HttpHeaders headers;          // every header of the request
  };

  // The answer to one POST.
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
  };

  explicit HttpTestServer(std::filesystem::path root);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // Binds 127.0.0.1 on a free port and starts serving. False when no port could be bound.
  bool Start();
  // Releases stalled answers and stops; called by the destructor.
  void Stop();

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const;

  // `path` as requested, starting with "/".
  void SetFault(const std::string& path, Fault fault);
  // Every request is answered with `status` (a failing server); 0 serves normally again.
  void FailEverything(int status);
  // Sent as Last-Modified (and used for If-Modified-Since) in place of the file's time.
  void SetLastModified(const std::string& path, int64_t unixSeconds);
  // The next POST to `path` gets the oldest reply queued for it; a POST finding none gets 404. A
  // fault's status and a failing server answer POSTs too.
  void QueueReply(const std::string& path, Reply reply);
  void ReleaseStalls();
  // Blocks until `count` answers are stalled or `maxSeconds` have passed; true when reached.
  bool WaitForStalls(int count, double maxSeconds);

  std::vector<Record> Requests() const;
  int RequestCount() const;

 private:
  void Handle(const httplib::Request& req, httplib::Response& res);
  void HandlePost(const httplib::Request& req, httplib::Response& res);
  bool Stall();

  std::filesystem::path root_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, int64_t> lastModified_;
  std::map<std::string, std::deque<Reply>> replies_;
  std::vector<Record> records_;
  int failStatus_ = 0;
  int stalled_ = 0;
  bool released_ = false;
  bool stopping_ = false;
};

}  // namespace engine
