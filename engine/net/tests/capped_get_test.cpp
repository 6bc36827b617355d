// The capped GET against the loopback server: an answer within its cap is kept, one over it is
// refused and kept nowhere, a stalled answer ends at the time-out, and a failed status reads as
// a failure with its status line.
#include "engine/net/capped_get.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/http_client.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a running loopback server over a fresh directory holding one file of 1000 bytes,
// the size the caps below are measured against.
class CappedGetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files.
    dir_ = fs::temp_directory_path() / ("mossfold_capped_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "picture.png", std::string(1000, 'p')));
    server_ = std::make_unique<engine::HttpTestServer>(dir_);
    ASSERT_TRUE(server_->Start());
  }
  void TearDown() override {
    // The server stops before the directory it serves is removed.
    server_.reset();
    fs::remove_all(dir_);
  }

  // Polls the default client until the outcome is in; the real seconds it took.
  double Wait(const std::shared_ptr<engine::CappedGet>& get, double maxSeconds = 10.0) {
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    // The limit keeps a get that never completes from hanging the run; the caller's check of done
    // then fails instead.
    while (!get->done && seconds() < maxSeconds) {
      engine::HttpClient::Default().Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return seconds();
  }

  std::string Url(const std::string& path) const { return server_->BaseUrl() + path; }

  fs::path dir_;
  std::unique_ptr<engine::HttpTestServer> server_;
};

TEST_F(CappedGetTest, AnAnswerIsKeptUpToItsCapAndRefusedPastIt) {
  struct Case {
    const char* name;
    int64_t cap;
    bool kept;
  };
  // The cap is inclusive: 1000 bytes pass a cap of 1000 and fail one of 999.
  const Case cases[] = {
      {"well within the cap", 4000, true},
      {"exactly the cap", 1000, true},
      {"one byte past the cap", 999, false},
  };
  for (const Case& c : cases) {
    auto get = engine::CappedGet::Start(Url("picture.png"), c.cap, 5.0);
    Wait(get);
    ASSERT_TRUE(get->done) << c.name;
    EXPECT_EQ(get->Succeeded(), c.kept) << c.name;
    EXPECT_EQ(get->tooLarge, !c.kept) << c.name;
    // A refused answer must leave no partial body behind, hence 0 and not 999.
    EXPECT_EQ(get->body.size(), c.kept ? 1000u : 0u) << c.name;
    if (!c.kept) {
      EXPECT_EQ(get->ErrorText(), "the answer is larger than the limit") << c.name;
    }
  }
}

TEST_F(CappedGetTest, AStalledAnswerEndsAtTheTimeOut) {
  engine::HttpTestServer::Fault stall;
  // The server stops after 100 of the 1000 bytes, well below the cap of 4000, so size cannot be
  // what ends this get.
  stall.stallAtByte = 100;
  server_->SetFault("/picture.png", stall);
  auto get = engine::CappedGet::Start(Url("picture.png"), 4000, 0.5);
  const double seconds = Wait(get);
  // Comes before the assertions, since a failing ASSERT returns at once and would skip the
  // release.
  server_->ReleaseStalls();
  ASSERT_TRUE(get->done);
  EXPECT_FALSE(get->Succeeded());
  EXPECT_FALSE(get->result.Ok());
  EXPECT_FALSE(get->ErrorText().empty());
  // Far above the time-out of 0.5 s, to tolerate a slow machine, yet below the 10 s after which
  // Wait gives up.
  EXPECT_LT(seconds, 5.0) << "the time-out, not the stall's release, ended it";
}

TEST_F(CappedGetTest, AFailedStatusIsAFailureWithItsStatusLine) {
  auto get = engine::CappedGet::Start(Url("missing.png"), 4000, 5.0);
  Wait(get);
  ASSERT_TRUE(get->done);
  EXPECT_FALSE(get->Succeeded());
  // Looks for the code alone, so the wording around it may change.
  EXPECT_NE(get->ErrorText().find("404"), std::string::npos) << get->ErrorText();
}

}  // namespace
