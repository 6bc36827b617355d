#include "assets/web_request_download.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/httptest/http_test_server.h"

namespace fs = std::filesystem;
using AssetBundleBrowser::WebRequestDownload;
using Code = WebRequestDownload::ErrorCodeEnum;

namespace {

class WebRequestDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("mossfold_wrd_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    content_ = std::string(50000, '\0');
    for (size_t i = 0; i < content_.size(); ++i) content_[i] = static_cast<char>('A' + i % 23);
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "www" / "f.bin", content_));
    server_ = std::make_unique<engine::HttpTestServer>(dir_ / "www");
    ASSERT_TRUE(server_->Start());
    server_->SetLastModified("/f.bin", kModified);
    download_ = std::make_unique<WebRequestDownload>(server_->BaseUrl(), client_);
  }
  void TearDown() override {
    download_.reset();
    server_.reset();
    fs::remove_all(dir_);
  }

  void Run(const std::string& name = "f.bin", int64_t speedLimit = 0) {
    errors_ = 0;
    updates_.clear();
    download_->Start((dir_ / "out").string(), name, 0,
                     [this](WebRequestDownload&, int64_t bytes, float, float progress) {
                       std::lock_guard lock(mutex_);
                       updates_.push_back({bytes, progress});
                     },
                     [this](WebRequestDownload&) { ++errors_; }, speedLimit);
  }
  void WaitDone() {
    for (int i = 0; i < 1000 && !download_->isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(download_->isDone());
  }
  std::string Final() const { return (dir_ / "out" / "f.bin").string(); }
  std::string Temp() const { return Final() + ".download"; }

  static constexpr int64_t kModified = 1'650'000'000;
  fs::path dir_;
  std::string content_;
  std::unique_ptr<engine::HttpTestServer> server_;
  engine::HttpClient client_{2};
  std::unique_ptr<WebRequestDownload> download_;
  std::mutex mutex_;
  std::vector<std::pair<int64_t, float>> updates_;
  std::atomic<int> errors_{0};
};

}  // namespace

TEST_F(WebRequestDownloadTest, FreshDownloadMovesTheTemporaryFileToItsName) {
  Run();
  WaitDone();
  EXPECT_EQ(download_->errorCode(), Code::None);
  EXPECT_EQ(*engine::ReadFile(Final()), content_);
  EXPECT_FALSE(fs::exists(Temp()));
  EXPECT_EQ(download_->length(), 50000);
  std::lock_guard lock(mutex_);
  ASSERT_FALSE(updates_.empty());
  EXPECT_EQ(updates_.back(), (std::pair<int64_t, float>{0, 1.0f}));
  EXPECT_EQ(updates_.front().first, 1024);
}

TEST_F(WebRequestDownloadTest, AbortedRunLeavesATrailerAndTheNextRunResumes) {
  server_->SetFault("/f.bin", {.stallAtByte = 20000, .times = 1});
  Run();
  ASSERT_TRUE(server_->WaitForStalls(1, 10));
  for (int i = 0; i < 1000; ++i) {
    // Callbacks run under the download's own lock, so its progress is read without ours held.
    bool updated = false;
    {
      std::lock_guard lock(mutex_);
      updated = !updates_.empty();
    }
    if (updated && download_->progress() * 50000 >= 19999) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  download_->Abort();
  EXPECT_EQ(download_->errorCode(), Code::Abort);
  std::string partial = *engine::ReadFile(Temp());
  ASSERT_EQ(partial.size(), 20000u + 32u);
  EXPECT_EQ(partial.substr(0, 20000), content_.substr(0, 20000));
  char trailer[33];
  std::snprintf(trailer, sizeof trailer, "%032lld", static_cast<long long>(kModified * 10000000LL + 621355968000000000LL));
  EXPECT_EQ(partial.substr(20000), trailer);
  server_->ReleaseStalls();

  Run();
  WaitDone();
  EXPECT_EQ(download_->errorCode(), Code::None);
  EXPECT_EQ(*engine::ReadFile(Final()), content_);
  auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[1].status, 304);
  EXPECT_FALSE(requests[1].ifModifiedSince.empty());
  EXPECT_EQ(requests[2].range, "bytes=20000-");
  EXPECT_EQ(requests[2].status, 206);
}

TEST_F(WebRequestDownloadTest, AChangedServerFileIsDownloadedAgainFromTheStart) {
  char trailer[33];
  std::snprintf(trailer, sizeof trailer, "%032lld", static_cast<long long>((kModified - 1000) * 10000000LL + 621355968000000000LL));
  ASSERT_TRUE(engine::WriteFileAtomic(Temp(), std::string(300, 'z') + trailer));
  Run();
  WaitDone();
  EXPECT_EQ(download_->errorCode(), Code::None);
  EXPECT_EQ(*engine::ReadFile(Final()), content_);
  EXPECT_EQ(server_->Requests().at(0).status, 200);
}

TEST_F(WebRequestDownloadTest, StatusCodesMapToErrorCodes) {
  struct Case {
    int status;
    Code code;
  };
  const Case cases[] = {{404, Code::NotFound}, {403, Code::Forbidden}, {500, Code::NoResponse}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    server_->SetFault("/f.bin", {.status = c.status, .times = 1});
    Run();
    WaitDone();
    EXPECT_EQ(download_->errorCode(), c.code);
    EXPECT_EQ(errors_.load(), 1);
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_FALSE(fs::exists(Final()));
  }
}

TEST_F(WebRequestDownloadTest, EmptyFileFailsWithUnmatchedLength) {
  ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "www" / "empty.bin", ""));
  Run("empty.bin");
  WaitDone();
  EXPECT_EQ(download_->errorCode(), Code::UnmatchedLength);
}

TEST_F(WebRequestDownloadTest, CutConnectionFailsAndKeepsAResumableFile) {
  server_->SetFault("/f.bin", {.cutAtByte = 10000, .times = 1});
  Run();
  WaitDone();
  EXPECT_EQ(download_->errorCode(), Code::DownloadError);
  EXPECT_EQ(fs::file_size(Temp()), 10032u);
  Run();
  WaitDone();
  EXPECT_EQ(download_->errorCode(), Code::None);
  EXPECT_EQ(*engine::ReadFile(Final()), content_);
}

TEST_F(WebRequestDownloadTest, PolledGettersAnswerWhileATransferStepRuns) {
  // Inside the update callback the transfer thread is in the middle of its step; another thread's
  // isDone and errorCode must answer meanwhile.
  std::atomic<bool> answered{false};
  std::atomic<bool> checked{false};
  std::thread poller;
  download_->Start((dir_ / "out").string(), "f.bin", 0,
                   [&](WebRequestDownload& d, int64_t, float, float) {
                     if (checked.exchange(true)) return;
                     poller = std::thread([&d, &answered] {
                       (void)d.isDone();
                       (void)d.errorCode();
                       answered = true;
                     });
                     for (int i = 0; i < 200 && !answered; ++i)
                       std::this_thread::sleep_for(std::chrono::milliseconds(5));
                   },
                   [](WebRequestDownload&) {}, /*speedLimit=*/0);
  WaitDone();
  if (poller.joinable()) poller.join();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(answered) << "a getter waited for the transfer step";
}
