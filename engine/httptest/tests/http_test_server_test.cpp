#include "engine/httptest/http_test_server.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/net/http_client.h"

namespace fs = std::filesystem;
using engine::HttpTestServer;

namespace {

class HttpTestServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("mossfold_httptest_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "www" / "f.bin", "0123456789"));
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "secret.txt", "outside"));
    server_ = std::make_unique<HttpTestServer>(dir_ / "www");
    ASSERT_TRUE(server_->Start());
  }
  void TearDown() override {
    server_.reset();
    fs::remove_all(dir_);
  }

  std::pair<int, std::string> Get(const std::string& path, std::optional<int64_t> range = std::nullopt) {
    engine::HttpRequest request;
    request.url = server_->BaseUrl() + path;
    request.rangeStart = range;
    return Exchange(request);
  }

  std::pair<int, std::string> Post(const std::string& path, const std::string& sent) {
    engine::HttpRequest request;
    request.url = server_->BaseUrl() + path;
    request.postBody = sent;
    request.contentType = "application/json";
    request.headers = {{"game_id", "7"}};
    return Exchange(request);
  }

  // The status and the body of the answer.
  std::pair<int, std::string> Exchange(const engine::HttpRequest& request) {
    std::string body;
    engine::HttpHandlers h;
    h.onData = [&](std::string_view d) {
      body.append(d);
      return true;
    };
    engine::HttpResult result = client_.Perform(request, h, {});
    return {result.response.status, body};
  }

  fs::path dir_;
  std::unique_ptr<HttpTestServer> server_;
  engine::HttpClient client_{1};
};

}  // namespace

TEST(HttpTestServerBind, ServesOnLoopbackAtAnEphemeralPort) {
  HttpTestServer a(fs::temp_directory_path()), b(fs::temp_directory_path());
  ASSERT_TRUE(a.Start());
  ASSERT_TRUE(b.Start());
  EXPECT_NE(a.Port(), b.Port());
  EXPECT_EQ(a.BaseUrl(), "http://127.0.0.1:" + std::to_string(a.Port()) + "/");
}

TEST_F(HttpTestServerTest, FaultsApplyForTheirCountThenServeNormally) {
  server_->SetFault("/f.bin", {.ignoreRange = true, .times = 1});
  EXPECT_EQ(Get("f.bin", 4), (std::pair<int, std::string>{200, "0123456789"}));
  EXPECT_EQ(Get("f.bin", 4), (std::pair<int, std::string>{206, "456789"}));
  server_->SetFault("/f.bin", {.status = 500, .times = 2});
  EXPECT_EQ(Get("f.bin").first, 500);
  EXPECT_EQ(Get("f.bin").first, 500);
  EXPECT_EQ(Get("f.bin").first, 200);
  auto records = server_->Requests();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].range, "bytes=4-");
  EXPECT_EQ(records[0].status, 200);
  EXPECT_EQ(records[1].status, 206);
}

TEST_F(HttpTestServerTest, AFailingServerAnswersEveryRequestWithItsStatus) {
  server_->FailEverything(503);
  EXPECT_EQ(Get("f.bin").first, 503);
  EXPECT_EQ(Get("missing").first, 503);
  server_->FailEverything(0);
  EXPECT_EQ(Get("f.bin").first, 200);
}

TEST_F(HttpTestServerTest, ServesOnlyFilesInsideItsFolder) {
  EXPECT_EQ(Get("../secret.txt").first, 404);
  EXPECT_EQ(Get("%2E%2E/secret.txt").first, 404);
  EXPECT_EQ(Get("nothing").first, 404);
}

TEST_F(HttpTestServerTest, PostsGetTheirQueuedRepliesInOrderThenNotFound) {
  server_->QueueReply("/api", {200, "first"});
  server_->QueueReply("/api", {500, "second"});
  EXPECT_EQ(Post("api", "one"), (std::pair<int, std::string>{200, "first"}));
  EXPECT_EQ(Post("other", "x").first, 404) << "replies belong to their path";
  EXPECT_EQ(Post("api", "two"), (std::pair<int, std::string>{500, "second"}));
  EXPECT_EQ(Post("api", "three").first, 404);
  server_->FailEverything(503);
  server_->QueueReply("/api", {200, "kept"});
  EXPECT_EQ(Post("api", "four").first, 503);
  server_->FailEverything(0);
  EXPECT_EQ(Post("api", "five"), (std::pair<int, std::string>{200, "kept"}));

  auto records = server_->Requests();
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].method, "POST");
  EXPECT_EQ(records[0].body, "one");
  EXPECT_EQ(records[0].contentType, "application/json");
  EXPECT_EQ(records[0].status, 200);
  EXPECT_EQ(records[1].path, "/other");
  EXPECT_EQ(records[4].status, 503);
  const auto& headers = records[0].headers;
  EXPECT_NE(std::find(headers.begin(), headers.end(), std::pair<std::string, std::string>{"game_id", "7"}),
            headers.end());
  EXPECT_EQ(Get("f.bin").first, 200);
  EXPECT_EQ(server_->Requests().back().method, "GET");
}
