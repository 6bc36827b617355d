/*
 * Exercises the HTTP client against a loopback server that can cut or stall an answer at a chosen
 * byte and records the requests it receives. Most tests call Perform on the test thread, usually
 * through Fetch, and compare the body with the generated file; the last client tests cover Start,
 * the polling queue and the destructor. Faults are set before the request, and stalled transfers
 * end through a cancel, a time-out or the client's destruction.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/web_request.h"

namespace fs = std::filesystem;
using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResult;
using engine::HttpTestServer;

namespace {

// Steps through the alphabet by 7, which repeats after 26 bytes; the i / 251 term shifts the
// sequence at each block of 251, so index 251 gives 'q' where the plain step would give 'p'.
// Pieces that are lost, doubled or out of place are therefore likely to show in a comparison.
std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return s;
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id together keep tests that run in parallel in separate directories.
    dir_ = fs::temp_directory_path() /
           ("mossfold_net_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "files");
    content_ = Pattern(100000);
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "files" / "data.bin", content_));
    server_ = std::make_unique<HttpTestServer>(dir_ / "files");
    ASSERT_TRUE(server_->Start());
  }
  void TearDown() override {
    server_.reset();
    fs::remove_all(dir_);
  }

  HttpRequest Get(const std::string& path) {
    HttpRequest r;
    r.url = server_->BaseUrl() + path;
    return r;
  }

  // Runs the request on the calling thread and collects the body.
  HttpResult Fetch(const HttpRequest& request, std::string& body, engine::CancelToken cancel = {}) {
    // Only onData is set: a missing onResponse counts as acceptance, so the body arrives whatever
    // the status is.
    engine::HttpHandlers h;
    h.onData = [&](std::string_view d) {
      body.append(d);
      return true;
    };
    return client_.Perform(request, h, cancel);
  }

  fs::path dir_;
  std::string content_;
  std::unique_ptr<HttpTestServer> server_;
  // The two workers serve Start; Perform does not use them.
  HttpClient client_{2};
};

}  // namespace

TEST_F(HttpClientTest, StreamsTheBodyAfterTheHead) {
  std::vector<std::string> order;
  std::string body;
  engine::HttpHandlers h;
  h.onResponse = [&](const engine::HttpResponse& r) {
    order.push_back("head " + std::to_string(r.status));
    return true;
  };
  h.onData = [&](std::string_view d) {
    // Recorded for the first piece only, so the expected order holds however many pieces libcurl
    // delivers.
    if (body.empty()) order.push_back("data");
    body.append(d);
    return true;
  };
  HttpResult result = client_.Perform(Get("data.bin"), h, {});
  ASSERT_TRUE(result.Ok()) << result.errorText;
  EXPECT_EQ(result.response.status, 200);
  EXPECT_EQ(result.response.reason, "OK");
  EXPECT_TRUE(result.response.LastModified().has_value());
  EXPECT_EQ(result.response.ContentLength(), 100000);
  EXPECT_EQ(result.bodyBytes, 100000);
  EXPECT_EQ(body, content_);
  EXPECT_EQ(order, (std::vector<std::string>{"head 200", "data"}));
}

TEST_F(HttpClientTest, OpenEndedRangeAndConditionalRequests) {
  struct Case {
    const char* name;
    std::optional<int64_t> range;
    int64_t ifModifiedSinceOffset;  // relative to the file's time; 0 sends none
    int status;
    size_t bodyFrom;  // npos: no body
  };
  // A fixed file time makes the conditional cases exact: 10 seconds after it the file counts as
  // unmodified, 10 seconds before it as modified.
  const int64_t fileTime = 1'600'000'000;
  server_->SetLastModified("/data.bin", fileTime);
  // The file has 100000 bytes, so offset 99999 yields a body of one byte and offset 100000 is the
  // first one out of range.
  const Case cases[] = {
      {"range from 1000", 1000, 0, 206, 1000},
      {"range from the last byte", 99999, 0, 206, 99999},
      {"range past the end", 100000, 0, 416, std::string::npos},
      {"not modified since", std::nullopt, +10, 304, std::string::npos},
      {"modified since", std::nullopt, -10, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request = Get("data.bin");
    request.rangeStart = c.range;
    if (c.ifModifiedSinceOffset != 0) request.ifModifiedSince = fileTime + c.ifModifiedSinceOffset;
    std::string body;
    HttpResult result = Fetch(request, body);
    // 304 and 416 count as Ok too: the error field tells whether the exchange completed, not what
    // the server thought of it.
    ASSERT_TRUE(result.Ok()) << result.errorText;
    EXPECT_EQ(result.response.status, c.status);
    EXPECT_EQ(body, c.bodyFrom == std::string::npos ? "" : content_.substr(c.bodyFrom));
    if (c.status == 206) {
      EXPECT_EQ(result.response.ContentRangeStart(), c.range);
    }
  }
  auto requests = server_->Requests();
  // One request per case, in table order, so index 0 is the first range and index 3 the "not
  // modified" case.
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].range, "bytes=1000-");
  EXPECT_EQ(requests[3].ifModifiedSince, engine::FormatHttpDate(fileTime + 10));
}

TEST_F(HttpClientTest, StatusTextCarriesCodeAndReason) {
  HttpRequest request = Get("data.bin");
  request.rangeStart = 500000;
  std::string body;
  HttpResult result = Fetch(request, body);
  EXPECT_EQ(result.response.status, 416);
  // rfind with position 0 can match only at the start, which makes this a prefix test that leaves
  // the reason's wording open.
  EXPECT_EQ(result.response.StatusText().rfind("416 (", 0), 0u);
  std::string missing;
  EXPECT_EQ(Fetch(Get("nothing.bin"), missing).response.StatusText(), "404 (Not Found)");
}

// The connection closes after 30000 of the announced 100000 bytes. The head and the bytes already
// handed over stay valid next to the error, which is what a caller needs to resume.
TEST_F(HttpClientTest, CutConnectionIsATransferErrorWithTheBytesSoFar) {
  server_->SetFault("/data.bin", {.cutAtByte = 30000});
  std::string body;
  HttpResult result = Fetch(Get("data.bin"), body);
  EXPECT_EQ(result.error, HttpError::Transfer);
  EXPECT_EQ(result.response.status, 200);
  EXPECT_EQ(body, content_.substr(0, 30000));
}

TEST_F(HttpClientTest, CancelEndsAStalledTransfer) {
  server_->SetFault("/data.bin", {.stallAtByte = 2000});
  engine::CancelToken cancel;
  // Atomic because the cancelling thread reads it while the handler runs on the test thread; body
  // itself is touched by the test thread alone.
  std::atomic<size_t> received{0};
  std::string body;
  engine::HttpHandlers h;
  h.onData = [&](std::string_view d) {
    body.append(d);
    received = body.size();
    return true;
  };
  std::thread canceller([&] {
    // Cancel only once the client holds every byte sent before the stall.
    ASSERT_TRUE(server_->WaitForStalls(1, 10));
    while (received.load() < 2000) std::this_thread::yield();
    // Perform is blocked on a silent connection here, so this also exercises the wakeup from
    // another thread.
    cancel.Cancel();
  });
  HttpResult result = client_.Perform(Get("data.bin"), h, cancel);
  canceller.join();
  EXPECT_EQ(result.error, HttpError::Cancelled);
  EXPECT_EQ(body, content_.substr(0, 2000));
}

TEST_F(HttpClientTest, IdleTimeOutEndsAStalledTransfer) {
  server_->SetFault("/data.bin", {.stallAtByte = 2000});
  HttpRequest request = Get("data.bin");
  request.idleTimeoutSeconds = 0.3;  // the stall never ends by itself, so only the time-out can end it
  std::string body;
  HttpResult result = Fetch(request, body);
  EXPECT_EQ(result.error, HttpError::TimedOut);
  // The bytes from before the stall were passed on as they came and are not taken back by the
  // time-out.
  EXPECT_EQ(body.size(), 2000u);
}

TEST_F(HttpClientTest, ReceiverCanRefuseTheHead) {
  engine::HttpHandlers h;
  int data = 0;
  // A request without a range is answered with 200, so this handler returns false, as a resuming
  // caller would when the server ignores its range.
  h.onResponse = [](const engine::HttpResponse& r) { return r.status == 206; };
  h.onData = [&](std::string_view) {
    ++data;
    return true;
  };
  HttpResult result = client_.Perform(Get("data.bin"), h, {});
  EXPECT_EQ(result.error, HttpError::Refused);
  // The refusal takes effect before the first piece of the body, not after it.
  EXPECT_EQ(data, 0);
}

TEST_F(HttpClientTest, UnreachableHostAndBadSchemesFail) {
  // Starting and stopping a second server yields a URL whose port was valid a moment ago and no
  // longer has a listener, so the connection is refused.
  HttpTestServer other(dir_);
  ASSERT_TRUE(other.Start());
  std::string closedUrl = other.BaseUrl() + "x";
  other.Stop();
  struct Case {
    std::string url;
    HttpError error;
  };
  // The ftp and file URLs fail on the client's list of allowed schemes, before any connection or
  // file is opened, and so need no server.
  const Case cases[] = {{closedUrl, HttpError::Connect},
                        {"ftp://127.0.0.1/x", HttpError::Invalid},
                        {"file:///etc/hostname", HttpError::Invalid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpRequest request;
    request.url = c.url;
    std::string body;
    EXPECT_EQ(Fetch(request, body).error, c.error);
  }
}

TEST_F(HttpClientTest, APostSendsItsBodyAndContentTypeAndReadsTheAnswer) {
  // Large enough that libcurl would otherwise wait for "100 Continue".
  const std::string sent = Pattern(200000);
  // The replies are used up in order: the first POST gets the 201, the second the 404.
  server_->QueueReply("/api", {201, "stored", "text/plain"});
  server_->QueueReply("/api", {404, "", "text/plain"});
  HttpRequest request = Get("api");
  request.postBody = sent;
  request.contentType = "application/json";
  request.headers = {{"game_id", "7"}};
  std::string body;
  HttpResult result = Fetch(request, body);
  ASSERT_TRUE(result.Ok()) << result.errorText;
  EXPECT_EQ(result.response.status, 201);
  EXPECT_EQ(body, "stored");
  body.clear();
  // The same request object is sent again, which shows that an exchange leaves its body and
  // headers intact.
  result = Fetch(request, body);
  EXPECT_TRUE(result.Ok()) << "an error status is still a complete answer";
  EXPECT_EQ(result.response.status, 404);

  auto records = server_->Requests();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].method, "POST");
  EXPECT_EQ(records[0].contentType, "application/json");
  EXPECT_EQ(records[0].body, sent);
  EXPECT_EQ(records[1].body, sent);
  std::string content;
  // Also checks that the client keeps nothing of the earlier POST, since each Perform sets up a
  // new handle.
  EXPECT_EQ(Fetch(Get("data.bin"), content).response.status, 200) << "a request without a body stays a GET";
  EXPECT_EQ(server_->Requests().back().method, "GET");
  EXPECT_EQ(content, content_);
}

TEST_F(HttpClientTest, StartDeliversTheOutcomeOnThePollingThread) {
  std::thread::id completedOn;
  bool done = false;
  // onData runs on a worker, so this counter is atomic; completedOn and done are plain because
  // onComplete runs inside WaitAndPoll on this thread.
  std::atomic<int64_t> received{0};
  engine::HttpHandlers h;
  h.onData = [&](std::string_view d) {
    received += static_cast<int64_t>(d.size());
    return true;
  };
  h.onComplete = [&](const HttpResult& r) {
    completedOn = std::this_thread::get_id();
    done = r.Ok();
  };
  // The loop below fails the test when ten seconds pass without an outcome, since WaitAndPoll then
  // returns 0.
  client_.Start(Get("data.bin"), h);
  while (!done) ASSERT_GT(client_.WaitAndPoll(10), 0);
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_EQ(received.load(), 100000);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsRunningTransfers) {
  server_->SetFault("/data.bin", {.stallAtByte = 10});
  bool completed = false;
  {
    // A client of its own, so that the end of this scope runs the destructor while the transfer
    // hangs. If the destructor did not cancel, it would wait for a worker stuck on the stall.
    HttpClient client(1);
    engine::HttpHandlers h;
    h.onComplete = [&](const HttpResult&) { completed = true; };
    client.Start(Get("data.bin"), h);
    // Makes sure the exchange is under way at the server, not still waiting for a worker, when the
    // client is destroyed.
    ASSERT_TRUE(server_->WaitForStalls(1, 10));
  }
  EXPECT_FALSE(completed);  // undelivered outcomes are dropped with the client
}

TEST(HttpDate, FormatsAndParsesBack) {
  // The day has a leading zero, which the format requires, and parsing the same text must give
  // back the same second.
  EXPECT_EQ(engine::FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(engine::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
  EXPECT_FALSE(engine::ParseHttpDate("yesterday-ish").has_value());
}
