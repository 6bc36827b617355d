/*
 * Runs WebRequest against a local HTTP test server, plain files and a package folder, all built
 * afresh for each test under the temp directory. SetUp writes the files, starts the server and
 * sets the package root, and TearDown undoes this. Requests share the fixture's client, and their
 * outcomes arrive only while a test polls it, directly or through WaitForCompletion. Injected
 * stalls hold a transfer at a known byte so that aborting and destroying happen mid-request.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/httptest/http_test_server.h"

namespace fs = std::filesystem;
using engine::WebRequest;

namespace {

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests running at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("mossfold_webreq_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "www" / "a.txt", std::string(70000, 'w')));
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "package" / "sub" / "p.txt", "packaged"));
    server_ = std::make_unique<engine::HttpTestServer>(dir_ / "www");
    ASSERT_TRUE(server_->Start());
    WebRequest::SetPackageRoot(dir_ / "package");
  }
  void TearDown() override {
    // The package root is static, so it would otherwise outlast this test.
    WebRequest::SetPackageRoot({});
    server_.reset();
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::unique_ptr<engine::HttpTestServer> server_;
  engine::HttpClient client_{2};
};

}  // namespace

TEST_F(WebRequestTest, ReadsHttpFileAndPackageUrls) {
  struct Case {
    std::string url;
    WebRequest::Result result;
    int64_t code;
    std::string body;
  };
  const Case cases[] = {
      {server_->BaseUrl() + "a.txt", WebRequest::Result::Success, 200, std::string(70000, 'w')},
      {server_->BaseUrl() + "none.txt", WebRequest::Result::ProtocolError, 404, ""},
      {"file://" + (dir_ / "www" / "a.txt").string(), WebRequest::Result::Success, 200, std::string(70000, 'w')},
      // A full path appended to "file:///" gives four slashes; it names the same file.
      {"file:///" + (dir_ / "package" / "sub" / "p.txt").string(), WebRequest::Result::Success, 200, "packaged"},
      {"file://" + (dir_ / "none.txt").string(), WebRequest::Result::ProtocolError, 404, ""},
      {"package://sub/p.txt", WebRequest::Result::Success, 200, "packaged"},
      {"package://../www/a.txt", WebRequest::Result::ConnectionError, 0, ""},
      {"package:///etc/passwd", WebRequest::Result::ConnectionError, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    WebRequest request(c.url, client_);
    request.Send();
    ASSERT_TRUE(request.WaitForCompletion(10));
    EXPECT_EQ(request.GetResult(), c.result);
    EXPECT_EQ(request.ResponseCode(), c.code);
    EXPECT_EQ(request.Body(), c.body);
    EXPECT_EQ(request.Error().empty(), c.result == WebRequest::Result::Success);
    EXPECT_EQ(request.DownloadedBytes(), static_cast<int64_t>(c.body.size()));
  }
}

TEST_F(WebRequestTest, IsDoneOnlyAfterThePollThatDeliversIt) {
  WebRequest request(server_->BaseUrl() + "a.txt", client_);
  request.Send();
  // Without a poll the outcome cannot reach the request, however long the transfer takes.
  while (client_.WaitAndPoll(10) == 0) {
  }
  // This is the only request started on client_, so the first nonzero poll count has to be its own
  // outcome.
  EXPECT_TRUE(request.IsDone());
}

TEST_F(WebRequestTest, AbortEndsAStalledRequestWithAnError) {
  server_->SetFault("/a.txt", {.stallAtByte = 5000});
  WebRequest request(server_->BaseUrl() + "a.txt", client_);
  request.Send();
  ASSERT_TRUE(server_->WaitForStalls(1, 10));
  while (request.DownloadedBytes() < 5000) std::this_thread::yield();
  // The counter has reached the stall point, so exactly 5000 bytes are in when the abort happens.
  request.Abort();
  ASSERT_TRUE(request.WaitForCompletion(10));
  EXPECT_EQ(request.GetResult(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request.Error(), "Request aborted");
  EXPECT_EQ(request.DownloadedBytes(), 5000);
}

TEST_F(WebRequestTest, DestroyingARunningRequestIsSafe) {
  server_->SetFault("/a.txt", {.stallAtByte = 100});
  {
    WebRequest request(server_->BaseUrl() + "a.txt", client_);
    request.Send();
    ASSERT_TRUE(server_->WaitForStalls(1, 10));
  }
  // The outcome arrives after the request is gone and must not touch it.
  client_.WaitAndPoll(10);
  SUCCEED();
}
