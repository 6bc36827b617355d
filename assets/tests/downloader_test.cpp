#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "assets/addressable_hooks.h"
#include "assets/addressable_settings.h"
#include "assets/asset_bundle.h"
#include "assets/constants.h"
#include "assets/downloader_utility.h"
#include "assets/http_request_downloader.h"
#include "assets/unity_web_request_downloader.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/http_client.h"

namespace fs = std::filesystem;
using namespace OSTREL::Addressable;

namespace {

std::string Content(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
  return s;
}

class TestTask : public IDownloadTask {
 public:
  std::optional<std::vector<std::string>> domains;
  std::string addr;
  std::string local;
  int64_t total = 0;
  std::vector<int64_t> progress;
  std::unique_ptr<Downloader> downloader;

  const std::optional<std::vector<std::string>>& serverDomains() const override { return domains; }
  const std::string& address() const override { return addr; }
  const std::string& localPath() const override { return local; }
  int64_t totalByteCount() const override { return total; }
  void OnProgress(int64_t bytes) override { progress.push_back(bytes); }
};

// Runs downloads the way the queue does: announce, run the request routine, report the end once.
class TestQueue : public IDownloaderSystem {
 public:
  std::atomic<int> running{0};
  std::atomic<int64_t> speedBytes{0};
  std::vector<std::string> events;
  DownloaderUtility utility;
  engine::HttpClient client{4};

  int DownloadingTaskCount() const override { return running.load(); }
  void SendSpeedUpdate(int64_t bytes) override { speedBytes += bytes; }
  DownloaderUtility& Utility() override { return utility; }
  engine::HttpClient& Client() override { return client; }

  std::unique_ptr<FrameRoutine> Download(IDownloadTask& t) override {
    return std::make_unique<Routine>(*this, static_cast<TestTask&>(t));
  }

  class Routine : public FrameRoutine {
   public:
    Routine(TestQueue& q, TestTask& t) : q_(q), t_(t) {}
    bool MoveNext() override {
      Downloader& d = *t_.downloader;
      if (!request_) {
        q_.events.push_back("start " + d.Url());
        q_.utility.TrackDownloadStart(d);
        request_ = d.SendRequest();
      }
      if (request_->MoveNext()) return true;
      if (!q_.ended_) {
        q_.ended_ = true;
        if (d.isFaulted || d.isCanceled) {
          q_.events.push_back("failed " + d.Url());
          q_.utility.TrackDownloadFailed(d, d.failedException ? d.failedException->message : "");
        } else {
          q_.events.push_back("succeed " + d.Url());
          q_.utility.TrackDownloadSucceed(d);
        }
      }
      return false;
    }

   private:
    TestQueue& q_;
    TestTask& t_;
    std::unique_ptr<FrameRoutine> request_;
  };

  // Steps frames until the download's routine ends, delivering finished transfers between frames.
  void RunToEnd(TestTask& t) {
    ended_ = false;
    running = 1;
    auto routine = Download(t);
    while (routine->MoveNext()) client.WaitAndPoll(10);
    running = 0;
  }

  bool ended_ = false;
};

class DownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("mossfold_dl_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    content_ = Content(100000);
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "www" / "1.0" / "ui_42", content_));
    fs::create_directories(dir_ / "out");
    a_ = std::make_unique<engine::HttpTestServer>(dir_ / "www");
    b_ = std::make_unique<engine::HttpTestServer>(dir_ / "www");
    ASSERT_TRUE(a_->Start());
    ASSERT_TRUE(b_->Start());
    AddressableSettings::SetInstance(std::make_unique<AddressableSettings>());
    AddressableHooks::SetTrack([this](const std::string& event, EHotUpdateAction action, const std::string& file,
                                      const std::string& reason, int64_t) {
      tracked_.push_back(event + " " + std::to_string(static_cast<int>(action)) + " " + file + (reason.empty() ? "" : " !"));
    });
  }
  void TearDown() override {
    AddressableHooks::SetTrack(nullptr);
    AddressableHooks::SetRequireSpace(nullptr);
    AddressableSettings::SetInstance(nullptr);
    a_.reset();
    b_.reset();
    fs::remove_all(dir_);
  }

  TestTask& MakeTask(std::vector<std::string> domains, int64_t total = 100000) {
    task_ = std::make_unique<TestTask>();
    task_->domains = std::move(domains);
    task_->addr = "1.0/ui_42";
    task_->local = (dir_ / "out" / "ui_42").string();
    task_->total = total;
    task_->downloader = std::make_unique<HttpRequestDownloader>();
    task_->downloader->Initialize(*task_, queue_);
    return *task_;
  }
  std::string Qv() const { return task_->local + ".qv"; }

  fs::path dir_;
  std::string content_;
  std::unique_ptr<engine::HttpTestServer> a_, b_;
  std::unique_ptr<TestTask> task_;
  TestQueue queue_;
  std::vector<std::string> tracked_;
};

}  // namespace

TEST_F(DownloaderTest, FreshDownloadLandsAtTheLocalPath) {
  TestTask& t = MakeTask({a_->BaseUrl()});
  queue_.RunToEnd(t);
  EXPECT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.local), content_);
  EXPECT_FALSE(fs::exists(Qv()));
  EXPECT_EQ(a_->Requests().at(0).range, "bytes=0-");
  EXPECT_EQ(queue_.speedBytes.load(), 100000);
}

TEST_F(DownloaderTest, ResumesFromTheBytesOfThePartialFile) {
  TestTask& t = MakeTask({a_->BaseUrl()});
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), content_.substr(0, 1000)));
  queue_.RunToEnd(t);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(a_->Requests().at(0).range, "bytes=1000-");
  EXPECT_EQ(*engine::ReadFile(t.local), content_);
  ASSERT_FALSE(t.progress.empty());
  EXPECT_GE(t.progress.front(), 1000);
  EXPECT_EQ(queue_.speedBytes.load(), 99000);  // only the bytes of this attempt
}

TEST_F(DownloaderTest, AWholeFileAnswerToARangeStartsTheFileAgain) {
  TestTask& t = MakeTask({a_->BaseUrl()});
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), std::string(1000, 'x')));  // not a prefix of the new file
  a_->SetFault("/1.0/ui_42", {.ignoreRange = true});
  queue_.RunToEnd(t);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.local), content_);
}

TEST_F(DownloaderTest, RangeNotSatisfiableDropsThePartialFileAndTheNextDomainStartsAtZero) {
  TestTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), content_));
  engine::LogCapture capture;
  queue_.RunToEnd(t);
  EXPECT_TRUE(capture.Contains("产生416错误"));
  EXPECT_EQ(a_->Requests().at(0).status, 416);
  EXPECT_EQ(b_->Requests().at(0).range, "bytes=0-");
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.local), content_);
}

TEST_F(DownloaderTest, FailingDomainMovesToTheNextWithItsTrackedEvents) {
  TestTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  a_->FailEverything(503);
  queue_.RunToEnd(t);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(t.downloader->domainIndex, 1);
  std::string u1 = a_->BaseUrl() + "1.0/ui_42", u2 = b_->BaseUrl() + "1.0/ui_42";
  EXPECT_EQ(tracked_, (std::vector<std::string>{"hotUpdate 1 " + u1, "hotUpdate 3 " + u1 + " !",
                                                "hotUpdate 1 " + u2, "hotUpdate 2 " + u2}));
  EXPECT_EQ(queue_.events, (std::vector<std::string>{"start " + u1, "start " + u2, "succeed " + u2}));
}

TEST_F(DownloaderTest, LastDomainFailureFailsTheDownload) {
  TestTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  a_->FailEverything(503);
  b_->FailEverything(404);
  queue_.RunToEnd(t);
  EXPECT_TRUE(t.downloader->isFaulted);
  EXPECT_EQ(t.downloader->errorCode, EErrorCode::NetProblem);
  EXPECT_EQ(t.downloader->failedException->message, "404 (Not Found)");
  EXPECT_FALSE(fs::exists(t.local));
}

TEST_F(DownloaderTest, CutTransferResumesToTheRightChecksum) {
  a_->SetFault("/1.0/ui_42", {.cutAtByte = 30000, .times = 1});
  {
    TestTask& t = MakeTask({a_->BaseUrl()});
    queue_.RunToEnd(t);
    EXPECT_EQ(t.downloader->errorCode, EErrorCode::NetProblem);
    EXPECT_EQ(fs::file_size(Qv()), 30000u);
    EXPECT_FALSE(fs::exists(t.local));
  }
  TestTask& again = MakeTask({a_->BaseUrl()});
  queue_.RunToEnd(again);
  ASSERT_TRUE(again.downloader->isCompletedSuccessfully);
  EXPECT_EQ(a_->Requests().at(1).range, "bytes=30000-");
  EXPECT_EQ(AssetBundle::Crc32(*engine::ReadFile(again.local)), AssetBundle::Crc32(content_));
}

TEST_F(DownloaderTest, CancelDuringAStallKeepsTheBytesWritten) {
  a_->SetFault("/1.0/ui_42", {.stallAtByte = 20000});
  TestTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  queue_.running = 1;
  auto routine = queue_.Download(t);
  ASSERT_TRUE(routine->MoveNext());
  ASSERT_TRUE(a_->WaitForStalls(1, 10));
  while (t.downloader->downloadedByteCount.load() < 20000) std::this_thread::yield();
  t.downloader->MarkCancel(EErrorCode::NetProblem, {"Exception", std::string(Constants::LONG_TIME_NO_DOWNLOADED_BYTE)});
  while (routine->MoveNext()) queue_.client.WaitAndPoll(10);
  EXPECT_TRUE(t.downloader->isCanceled);
  EXPECT_FALSE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(fs::file_size(Qv()), 20000u);
  EXPECT_FALSE(fs::exists(t.local));
  EXPECT_TRUE(b_->Requests().empty());  // a cancellation does not move on to another domain
}

TEST_F(DownloaderTest, RefusedSpaceFailsWithDiskFullBeforeAnyRequest) {
  int64_t asked = -1;
  AddressableHooks::SetRequireSpace([&](int64_t bytes) {
    asked = bytes;
    return false;
  });
  TestTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), content_.substr(0, 400)));
  queue_.RunToEnd(t);
  EXPECT_EQ(asked, 99600);
  EXPECT_EQ(t.downloader->errorCode, EErrorCode::DiskFull);
  EXPECT_EQ(t.downloader->failedException->message, "114514 (Disk Full)");
  EXPECT_EQ(a_->RequestCount() + b_->RequestCount(), 0);
}

TEST_F(DownloaderTest, UnknownSizeSkipsTheSpaceCheckAndMovesAnyCompleteAnswer) {
  AddressableHooks::SetRequireSpace([](int64_t) { return false; });
  TestTask& t = MakeTask({a_->BaseUrl()}, 0);
  queue_.RunToEnd(t);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.local), content_);
  EXPECT_TRUE(t.progress.empty());  // no progress without a size
}

TEST_F(DownloaderTest, AnAnswerOfAnotherSizeIsAFailureNotASuccess) {
  TestTask& t = MakeTask({a_->BaseUrl()}, 123);
  queue_.RunToEnd(t);
  EXPECT_TRUE(t.downloader->isFaulted);
  EXPECT_EQ(t.downloader->errorCode, EErrorCode::NetProblem);
  EXPECT_FALSE(fs::exists(t.local));
}

TEST_F(DownloaderTest, SecondFailureKeepsTheFirstReason) {
  TestTask& t = MakeTask({a_->BaseUrl()});
  engine::LogCapture capture;
  t.downloader->MarkFailed(EErrorCode::DiskFull, {"IOException", "first"});
  t.downloader->MarkFailed(EErrorCode::NetProblem, {"Exception", "second"});
  EXPECT_EQ(t.downloader->errorCode, EErrorCode::DiskFull);
  EXPECT_EQ(t.downloader->failedException->message, "first");
  EXPECT_TRUE(capture.Contains("重复标记失败"));
}

TEST_F(DownloaderTest, UrlJoinsDomainAndAddress) {
  TestTask& t = MakeTask({"http://x/", "http://y/"});
  EXPECT_EQ(t.downloader->Url(), "http://x/1.0/ui_42");
  t.downloader->domainIndex = 1;
  EXPECT_EQ(t.downloader->Url(), "http://y/1.0/ui_42");
  t.domains.reset();
  EXPECT_EQ(t.downloader->Url(), "1.0/ui_42");
}

TEST_F(DownloaderTest, WebRequestKindWritesTheWholeBodyAtTheEnd) {
  struct Case {
    std::string domain;
    bool ok;
    std::string error;
  };
  const Case cases[] = {{"file://" + (dir_ / "www").string() + "/", true, ""},
                        {a_->BaseUrl(), true, ""},
                        {b_->BaseUrl() + "missing/", false, "404 (HTTP/1.1 404 Not Found)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.domain);
    TestTask& t = MakeTask({c.domain}, 0);
    fs::remove(t.local);
    t.downloader = std::make_unique<UnityWebRequestDownloader>();
    t.downloader->Initialize(t, queue_);
    queue_.RunToEnd(t);
    EXPECT_EQ(t.downloader->isCompletedSuccessfully, c.ok);
    EXPECT_EQ(fs::exists(t.local), c.ok);
    if (c.ok) {
      EXPECT_EQ(*engine::ReadFile(t.local), content_);
    } else {
      EXPECT_EQ(t.downloader->failedException->message, c.error);
    }
  }
}

TEST_F(DownloaderTest, CancellingAWaitingWebRequestKindOnlyLogs) {
  TestTask& t = MakeTask({a_->BaseUrl()});
  t.downloader = std::make_unique<UnityWebRequestDownloader>();
  t.downloader->Initialize(t, queue_);
  engine::LogCapture capture;
  t.downloader->MarkCancel(EErrorCode::NetProblem, {"Exception", "408 (User Aborted)"});
  EXPECT_TRUE(capture.Contains("等待队列中被取消：" + a_->BaseUrl() + "1.0/ui_42，原因是：408 (User Aborted)"));
  EXPECT_TRUE(t.downloader->isCanceled);
  EXPECT_EQ(a_->RequestCount(), 0);
}
