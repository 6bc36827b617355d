/*
 * Runs the two downloader kinds against local test servers and checks what is requested, what
 * lands on disk and what is reported. MakeTask queues a bundle, and stepping the host lets the
 * queue start it. HttpRequestDownloader gathers the body in a ".qv" file beside the local path and
 * moves it there once it is complete; after a cut, the length of that file decides where the next
 * request starts. A failed domain hands over to the next one in the list. Both servers serve the
 * same folder, so their request records show which of them was used.
 */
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
#include "assets/tests/asset_system_fixture.h"
#include "assets/unity_web_request_downloader.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/http_client.h"

namespace fs = std::filesystem;
using namespace OSTREL::Addressable;
using OSTREL::Addressable::test::AssetSystemFixture;
using OSTREL::Addressable::test::FakeLoadTask;

namespace {

// Byte i is i * 131 + i / 977, modulo 256. The product alone repeats after 256 bytes; the second
// term moves the pattern on by one at each multiple of 977, so a block put in the wrong place
// shows. Byte 209 is 243, and byte 977, three periods later, is 244.
std::string Content(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 977) & 0xFF);
  return s;
}

class DownloaderTest : public AssetSystemFixture {
 protected:
  void SetUp() override {
    AssetSystemFixture::SetUp();
    dir_ = host_.Root() / "dl";
    content_ = Content(100000);
    ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "www" / "1.0" / "ui_42", content_));
    fs::create_directories(dir_ / "out");
    a_ = std::make_unique<engine::HttpTestServer>(dir_ / "www");
    b_ = std::make_unique<engine::HttpTestServer>(dir_ / "www");
    ASSERT_TRUE(a_->Start());
    ASSERT_TRUE(b_->Start());
    // A tracked entry is event, action number and URL, with " !" added when a reason was given, so
    // tests depend on there being a reason but not on its text.
    AddressableHooks::SetTrack([this](const std::string& event, EHotUpdateAction action,
                                      const std::string& file, const std::string& reason, int64_t) {
      tracked_.push_back(event + " " + std::to_string(static_cast<int>(action)) + " " + file +
                         (reason.empty() ? "" : " !"));
    });
    system_->RegisterEvent<DownloadEvents::SpeedUpdateEvent>(
        [this](const DownloadEvents::SpeedUpdateEvent& e) {
          speedBytes_ += e.downloadByteCountPerSecond;
          if (std::this_thread::get_id() != mainThread_) ++speedEventsOffMainThread_;
        });
  }
  void TearDown() override {
    AssetSystemFixture::TearDown();
    a_.reset();
    b_.reset();
  }

  // The bundle "ui_42" of 100000 bytes (unless told otherwise) from the given domains, queued.
  template <class Kind = HttpRequestDownloader>
  FakeLoadTask& MakeTask(std::vector<std::string> domains, int64_t total = 100000) {
    // task_ is replaced here, so a reference from an earlier call must no longer be used; the
    // tests that make two tasks keep the first in its own scope.
    task_ = NewTask("ui_42", total);
    task_->serverDomains = std::move(domains);
    task_->address = "1.0/ui_42";
    task_->localPath = (dir_ / "out" / "ui_42").string();
    // This only queues. Nothing is sent until the host steps, so a test can still plant a partial
    // file or change the task afterwards.
    queue_->CreateDownloader<Kind>(task_);
    return *task_;
  }
  std::string Qv() const { return task_->localPath + ".qv"; }
  // A failed ASSERT leaves this helper but not the calling test, whose later checks still run.
  void RunToEnd(FakeLoadTask& t) {
    ASSERT_TRUE(StepUntil([&] { return t.isCompleted; }));
  }

  fs::path dir_;
  std::string content_;
  std::unique_ptr<engine::HttpTestServer> a_, b_;
  std::shared_ptr<FakeLoadTask> task_;
  std::vector<std::string> tracked_;
  std::atomic<int64_t> speedBytes_{0};
  const std::thread::id mainThread_ = std::this_thread::get_id();
  std::atomic<int> speedEventsOffMainThread_{0};
};

}  // namespace

TEST_F(DownloaderTest, FreshDownloadLandsAtTheLocalPath) {
  FakeLoadTask& t = MakeTask({a_->BaseUrl()});
  RunToEnd(t);
  EXPECT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.localPath), content_);
  EXPECT_FALSE(fs::exists(Qv()));
  EXPECT_EQ(a_->Requests().at(0).range, "bytes=0-");
  EXPECT_EQ(speedBytes_.load(), 100000);
  EXPECT_TRUE(queue_->DownloadingTasks().empty());
}

TEST_F(DownloaderTest, ResumesFromTheBytesOfThePartialFile) {
  FakeLoadTask& t = MakeTask({a_->BaseUrl()});
  // Planted after MakeTask, since Qv() takes its path from task_. The 1000 bytes on disk make the
  // request start at byte 1000.
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), content_.substr(0, 1000)));
  RunToEnd(t);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(a_->Requests().at(0).range, "bytes=1000-");
  EXPECT_EQ(*engine::ReadFile(t.localPath), content_);
  ASSERT_FALSE(t.progress.empty());
  EXPECT_GE(t.progress.front(), 1000);
  EXPECT_EQ(speedBytes_.load(), 99000);  // only the bytes of this attempt
}

TEST_F(DownloaderTest, AWholeFileAnswerToARangeStartsTheFileAgain) {
  FakeLoadTask& t = MakeTask({a_->BaseUrl()});
  // Appending the whole answer would give 101000 bytes beginning with x; the old part has to be
  // discarded once the server answers without a range.
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), std::string(1000, 'x')));  // not a prefix of the new file
  a_->SetFault("/1.0/ui_42", {.ignoreRange = true});
  RunToEnd(t);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.localPath), content_);
}

TEST_F(DownloaderTest, RangeNotSatisfiableDropsThePartialFileAndTheNextDomainStartsAtZero) {
  FakeLoadTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  // The partial file already has all 100000 bytes, so the range starts past the last byte, 99999,
  // and the server answers 416.
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), content_));
  engine::LogCapture capture;
  RunToEnd(t);
  EXPECT_TRUE(capture.Contains("产生416错误"));
  EXPECT_EQ(a_->Requests().at(0).status, 416);
  EXPECT_EQ(b_->Requests().at(0).range, "bytes=0-");
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.localPath), content_);
}

TEST_F(DownloaderTest, FailingDomainMovesToTheNextWithItsTrackedEvents) {
  FakeLoadTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  a_->FailEverything(503);
  RunToEnd(t);
  // The task counts as completed before its outer routine has run out; these steps let that
  // routine send its repeat of the final event.
  host_.Step(2);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(t.downloader->domainIndex, 1);
  std::string u1 = a_->BaseUrl() + "1.0/ui_42", u2 = b_->BaseUrl() + "1.0/ui_42";
  // Action 1 marks the start of an attempt on a domain, 3 its failure and 2 its success; the
  // failed domain gives a pair of entries before the next begins.
  EXPECT_EQ(tracked_, (std::vector<std::string>{"hotUpdate 1 " + u1, "hotUpdate 3 " + u1 + " !",
                                                "hotUpdate 1 " + u2, "hotUpdate 2 " + u2}));
  // The inner routine of the second domain sends the final event; the outer one's repeat of it
  // finds the task gone from the queue, so the queue ends the task once.
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"started ui_42_7", "started ui_42_7",
                                                        "succeed ui_42_7", "succeed ui_42_7"}));
  EXPECT_TRUE(queue_->DownloadingTasks().empty());
  EXPECT_EQ(*engine::ReadFile(t.localPath), content_);
}

TEST_F(DownloaderTest, LastDomainFailureFailsTheDownload) {
  FakeLoadTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  a_->FailEverything(503);
  b_->FailEverything(404);
  RunToEnd(t);
  EXPECT_TRUE(t.downloader->isFaulted);
  EXPECT_EQ(t.errorCode, EErrorCode::NetProblem);
  EXPECT_EQ(t.downloader->failedException->message, "404 (Not Found)");
  EXPECT_FALSE(fs::exists(t.localPath));
}

TEST_F(DownloaderTest, CutTransferResumesToTheRightChecksum) {
  a_->SetFault("/1.0/ui_42", {.cutAtByte = 30000, .times = 1});
  {
    FakeLoadTask& t = MakeTask({a_->BaseUrl()});
    RunToEnd(t);
    EXPECT_EQ(t.errorCode, EErrorCode::NetProblem);
    EXPECT_EQ(fs::file_size(Qv()), 30000u);
    EXPECT_FALSE(fs::exists(t.localPath));
  }
  FakeLoadTask& again = MakeTask({a_->BaseUrl()});
  RunToEnd(again);
  ASSERT_TRUE(again.downloader->isCompletedSuccessfully);
  EXPECT_EQ(a_->Requests().at(1).range, "bytes=30000-");
  EXPECT_EQ(AssetBundle::Crc32(*engine::ReadFile(again.localPath)), AssetBundle::Crc32(content_));
}

// The body is written in large blocks: a file of several blocks lands whole, and a cut inside a
// block keeps every byte received before it, for the next attempt to resume behind.
TEST_F(DownloaderTest, BodiesLongerThanAWriteBlockLandWholeAndACutKeepsEveryByte) {
  const size_t size = HttpRequestDownloader::kWriteBlockBytes * 5 / 2;
  // With K for the block size, the cut comes at 1.5 K + 7: one block is full and K / 2 + 7 bytes
  // belong to an unfinished one. Losing those on failure would leave a shorter file than was
  // received.
  const size_t cut = HttpRequestDownloader::kWriteBlockBytes * 3 / 2 + 7;
  content_ = Content(size);
  ASSERT_TRUE(engine::WriteFileAtomic(dir_ / "www" / "1.0" / "ui_42", content_));
  a_->SetFault("/1.0/ui_42", {.cutAtByte = static_cast<int64_t>(cut), .times = 1});
  {
    FakeLoadTask& t = MakeTask({a_->BaseUrl()}, static_cast<int64_t>(size));
    RunToEnd(t);
    EXPECT_EQ(t.errorCode, EErrorCode::NetProblem);
    EXPECT_EQ(engine::ReadFile(Qv()), std::optional<std::string>(content_.substr(0, cut)));
  }
  FakeLoadTask& again = MakeTask({a_->BaseUrl()}, static_cast<int64_t>(size));
  RunToEnd(again);
  ASSERT_TRUE(again.downloader->isCompletedSuccessfully);
  EXPECT_EQ(engine::ReadFile(again.localPath), std::optional<std::string>(content_));
}

TEST_F(DownloaderTest, StalledTransferIsCancelledByTheQueueAndKeepsItsBytes) {
  a_->SetFault("/1.0/ui_42", {.stallAtByte = 20000});
  FakeLoadTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  host_.Step();
  // Frames run much faster than real time; without this wait the stall timer could run out before
  // the 20000 bytes had arrived.
  ASSERT_TRUE(a_->WaitForStalls(1, 10));
  // Stepping in frame time runs far ahead of the transfer's one-second samples; a late sample of
  // the last bytes only restarts the stall timer.
  ASSERT_TRUE(StepUntil([&] { return t.isCompleted; }, 64 * 200));
  EXPECT_TRUE(t.downloader->isCanceled);
  EXPECT_EQ(t.errorCode, EErrorCode::NetProblem);
  EXPECT_EQ(t.downloader->failedException->message, Constants::LONG_TIME_NO_DOWNLOADED_BYTE);
  // The task is completed while its transfer may still be blocked on the server; releasing the
  // stall lets the transfer go on to its end.
  a_->ReleaseStalls();
  // The transfer notices the cancellation and closes the partial file.
  ASSERT_TRUE(StepUntil([&] { return fs::exists(Qv()) && fs::file_size(Qv()) == 20000u; }, 2000));
  EXPECT_FALSE(fs::exists(t.localPath));
  EXPECT_TRUE(b_->Requests().empty());  // a cancellation does not move on to another domain
}

TEST_F(DownloaderTest, SpeedSamplesReachTheEventBusOnTheMainThread) {
  // The event bus is not synchronised: a stalled transfer's sampler must not send on it itself.
  a_->SetFault("/1.0/ui_42", {.stallAtByte = 20000});
  FakeLoadTask& t = MakeTask({a_->BaseUrl()});
  host_.Step();
  ASSERT_TRUE(a_->WaitForStalls(1, 10));
  // Samples follow real time, so this is a real sleep. No frame is stepped meanwhile, so an event
  // sent by the sampler itself would come from another thread and be counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));  // two samples of the stalled transfer
  a_->ReleaseStalls();
  ASSERT_TRUE(StepUntil([&] { return t.isCompleted; }, 64 * 200));
  EXPECT_GT(speedBytes_, 0);
  EXPECT_EQ(speedEventsOffMainThread_, 0);
}

TEST_F(DownloaderTest, RefusedSpaceFailsWithDiskFullBeforeAnyRequest) {
  int64_t asked = -1;
  AddressableHooks::SetRequireSpace([&](int64_t bytes) {
    asked = bytes;
    return false;
  });
  FakeLoadTask& t = MakeTask({a_->BaseUrl(), b_->BaseUrl()});
  ASSERT_TRUE(engine::WriteFileAtomic(Qv(), content_.substr(0, 400)));
  RunToEnd(t);
  EXPECT_EQ(asked, 99600);
  EXPECT_EQ(t.errorCode, EErrorCode::DiskFull);
  EXPECT_EQ(t.downloader->failedException->message, "114514 (Disk Full)");
  // A refusal of space does not move on to the next domain, which would need the same space.
  EXPECT_EQ(a_->RequestCount() + b_->RequestCount(), 0);
}

TEST_F(DownloaderTest, UnknownSizeSkipsTheSpaceCheckAndMovesAnyCompleteAnswer) {
  // The hook refuses any amount, so success shows that a size of 0 keeps it from deciding.
  AddressableHooks::SetRequireSpace([](int64_t) { return false; });
  FakeLoadTask& t = MakeTask({a_->BaseUrl()}, 0);
  RunToEnd(t);
  ASSERT_TRUE(t.downloader->isCompletedSuccessfully);
  EXPECT_EQ(*engine::ReadFile(t.localPath), content_);
  EXPECT_TRUE(t.progress.empty());  // no progress without a size
}

TEST_F(DownloaderTest, AnAnswerOfAnotherSizeIsAFailureNotASuccess) {
  // The server sends 100000 bytes where 123 are expected. With one domain there is nowhere to go
  // on, so the task fails and nothing reaches the final path.
  FakeLoadTask& t = MakeTask({a_->BaseUrl()}, 123);
  RunToEnd(t);
  EXPECT_TRUE(t.downloader->isFaulted);
  EXPECT_EQ(t.errorCode, EErrorCode::NetProblem);
  EXPECT_FALSE(fs::exists(t.localPath));
}

TEST_F(DownloaderTest, SecondFailureKeepsTheFirstReason) {
  FakeLoadTask& t = MakeTask({a_->BaseUrl()});
  engine::LogCapture capture;
  t.downloader->MarkFailed(EErrorCode::DiskFull, {"IOException", "first"});
  t.downloader->MarkFailed(EErrorCode::NetProblem, {"Exception", "second"});
  EXPECT_EQ(t.downloader->errorCode, EErrorCode::DiskFull);
  EXPECT_EQ(t.downloader->failedException->message, "first");
  EXPECT_TRUE(capture.Contains("重复标记失败"));
}

TEST_F(DownloaderTest, UrlJoinsDomainAndAddress) {
  // The test makes no step, so these hosts are not contacted. The domains end in a slash, as Url()
  // joins them to the address with nothing between.
  FakeLoadTask& t = MakeTask({"http://x/", "http://y/"});
  EXPECT_EQ(t.downloader->Url(), "http://x/1.0/ui_42");
  t.downloader->domainIndex = 1;
  EXPECT_EQ(t.downloader->Url(), "http://y/1.0/ui_42");
  t.serverDomains.reset();
  EXPECT_EQ(t.downloader->Url(), "1.0/ui_42");
}

TEST_F(DownloaderTest, WebRequestKindWritesTheWholeBodyAtTheEnd) {
  struct Case {
    std::string domain;
    bool ok;
    std::string error;
  };
  // The third URL has no file behind it. This kind puts the protocol and status line into its
  // message, unlike the "404 (Not Found)" of HttpRequestDownloader.
  const Case cases[] = {{"file://" + (dir_ / "www").string() + "/", true, ""},
                        {a_->BaseUrl(), true, ""},
                        {b_->BaseUrl() + "missing/", false, "404 (HTTP/1.1 404 Not Found)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.domain);
    // Removes the result of the case before; left there, it would make the failing case find a
    // file.
    fs::remove(dir_ / "out" / "ui_42");
    FakeLoadTask& t = MakeTask<UnityWebRequestDownloader>({c.domain}, 0);
    RunToEnd(t);
    EXPECT_EQ(t.downloader->isCompletedSuccessfully, c.ok);
    EXPECT_EQ(fs::exists(t.localPath), c.ok);
    if (c.ok) {
      EXPECT_EQ(*engine::ReadFile(t.localPath), content_);
    } else {
      EXPECT_EQ(t.downloader->failedException->message, c.error);
    }
  }
}

TEST_F(DownloaderTest, CancellingAWaitingWebRequestKindOnlyLogs) {
  FakeLoadTask& t = MakeTask<UnityWebRequestDownloader>({a_->BaseUrl()});
  engine::LogCapture capture;
  // No step has been made, so the task is still in the waiting list: the cancellation has no
  // request to end and logs the URL with the reason.
  t.downloader->MarkCancel(EErrorCode::NetProblem, {"Exception", "408 (User Aborted)"});
  EXPECT_TRUE(
      capture.Contains("等待队列中被取消：" + a_->BaseUrl() + "1.0/ui_42，原因是：408 (User Aborted)"));
  EXPECT_TRUE(t.downloader->isCanceled);
  EXPECT_EQ(a_->RequestCount(), 0);
}
