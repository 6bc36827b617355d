/*
 * Drives the download queue one frame at a time with downloaders that finish when a test releases
 * them, so that order and limits can be checked exactly. CreateDownloader puts a task in the
 * waiting list, a host step moves tasks into the downloading list while fewer than four run, and
 * the recorder notes the events sent on the way. A failure, a stall and a teardown each cancel the
 * remaining tasks with one shared error. Other tests check the byte count behind the speed text.
 */
#include "assets/downloader_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/constants.h"
#include "assets/tests/asset_system_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

using namespace OSTREL::Addressable;
using OSTREL::Addressable::test::AssetSystemFixture;
using OSTREL::Addressable::test::FakeLoadTask;
using OSTREL::Addressable::test::HeldDownloader;

namespace {

class DownloaderSystemTest : public AssetSystemFixture {
 protected:
  // Ten tasks "t0" .. "t9" with held downloaders, queued in that order.
  void QueueTen() {
    for (int i = 0; i < 10; ++i) {
      tasks_.push_back(NewTask("t" + std::to_string(i)));
      queue_->CreateDownloader<HeldDownloader>(tasks_.back());
    }
  }
  // The cast is unchecked, so it holds just for tasks queued with HeldDownloader, as QueueTen
  // does. Indexes run from 0 to 9.
  HeldDownloader& Held(int i) {
    return static_cast<HeldDownloader&>(*tasks_[static_cast<size_t>(i)]->downloader);
  }
  std::vector<std::string> Names(const std::vector<std::shared_ptr<SingleFileLoadTask>>& list) const {
    std::vector<std::string> names;
    for (const auto& t : list) names.push_back(t->fileName);
    return names;
  }
  std::vector<std::string> FailedEvents() const {
    std::vector<std::string> failed;
    for (const std::string& e : recorder_.events)
      if (e.starts_with("failed ")) failed.push_back(e);
    return failed;
  }

  std::vector<std::shared_ptr<FakeLoadTask>> tasks_;
};

}  // namespace

TEST_F(DownloaderSystemTest, TenTasksRunFourAtATimeInQueueOrder) {
  QueueTen();
  EXPECT_EQ(queue_->WaitingTasks().size(), 10u);
  EXPECT_EQ(queue_->DownloadingTaskCount(), 0);

  host_.Step();
  EXPECT_EQ(Names(queue_->DownloadingTasks()), (std::vector<std::string>{"t0_7", "t1_7", "t2_7", "t3_7"}));
  EXPECT_EQ(queue_->WaitingTasks().size(), 6u);
  EXPECT_EQ(recorder_.events,
            (std::vector<std::string>{"started t0_7", "started t1_7", "started t2_7", "started t3_7"}));

  // A place freed in one frame's routine pass is filled at the next frame step, in queue order.
  Held(1).release = true;
  Held(3).release = true;
  host_.Step();
  EXPECT_EQ(Names(queue_->DownloadingTasks()), (std::vector<std::string>{"t0_7", "t2_7"}));
  host_.Step();
  EXPECT_EQ(Names(queue_->DownloadingTasks()), (std::vector<std::string>{"t0_7", "t2_7", "t4_7", "t5_7"}));
  EXPECT_EQ(queue_->DownloadingTaskCount(), 4);
  EXPECT_TRUE(tasks_[1]->isCompletedSuccessfully);

  for (auto& t : tasks_) static_cast<HeldDownloader&>(*t->downloader).release = true;
  // Eight tasks are left, four running and four waiting. A freed place is filled one step later,
  // so the second four need further steps.
  host_.Step(5);
  EXPECT_TRUE(queue_->WaitingTasks().empty());
  EXPECT_TRUE(queue_->DownloadingTasks().empty());
  for (auto& t : tasks_) EXPECT_TRUE(t->isCompletedSuccessfully) << t->fileName;
}

TEST_F(DownloaderSystemTest, OneFailedDownloadCancelsEveryOtherWithItsCodeAndError) {
  QueueTen();
  host_.Step();
  // The error and code are set before release, as the next step ends the download with whatever
  // they then hold.
  Held(2).failWith = DownloadError{"IOException", std::string(Constants::DISK_FULL)};
  Held(2).failCode = EErrorCode::DiskFull;
  Held(2).release = true;
  host_.Step();

  // The failure itself, then the running tasks last first, then the waiting ones last first.
  std::string reason = " " + std::string(Constants::DISK_FULL);
  std::vector<std::string> expected{"failed t2_7" + reason};
  for (int i : {3, 1, 0, 9, 8, 7, 6, 5, 4})
    expected.push_back("failed t" + std::to_string(i) + "_7" + reason);
  EXPECT_EQ(FailedEvents(), expected);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tasks_[i]->errorCode, EErrorCode::DiskFull);
    EXPECT_EQ(tasks_[i]->downloader->failedException->message, Constants::DISK_FULL);
    EXPECT_EQ(tasks_[i]->downloader->isCanceled, i != 2);
  }
  EXPECT_TRUE(queue_->WaitingTasks().empty());
  EXPECT_TRUE(queue_->DownloadingTasks().empty());

  // The cancelled routines were stopped, and the waiting ones never start.
  host_.Step(3);
  for (int i : {0, 1, 3}) EXPECT_FALSE(Held(i).resumedAfterCancel) << i;
  for (int i = 4; i < 10; ++i) EXPECT_FALSE(Held(i).isStarted) << i;
}

TEST_F(DownloaderSystemTest, NoByteForLongerThanTheTimeOutCancelsEverything) {
  QueueTen();
  host_.Step();
  // 30 s of frame time (1/64 s each) bring the stall timer exactly to the limit, which it must pass.
  host_.Step(30 * 64);
  EXPECT_FLOAT_EQ(queue_->TimeoutTimer(), 30.0f);
  EXPECT_TRUE(FailedEvents().empty());
  host_.Step();
  ASSERT_EQ(FailedEvents().size(), 10u);
  for (auto& t : tasks_) {
    EXPECT_EQ(t->errorCode, EErrorCode::NetProblem);
    EXPECT_EQ(t->downloader->failedException->message, Constants::LONG_TIME_NO_DOWNLOADED_BYTE);
  }
  host_.Step();
  EXPECT_EQ(queue_->TimeoutTimer(), 0.0f);
}

TEST_F(DownloaderSystemTest, BytesOfAnyDownloadKeepTheStallTimerDown) {
  QueueTen();
  host_.Step();
  // Another download reports bytes every half second; each report holds until the next speed tick.
  for (int half = 0; half < 200; ++half) {
    // The event comes from none of the queued tasks: the stall timer watches the bytes reported to
    // the whole system. 200 rounds of 32/64 s make 100 s, over three times the limit.
    system_->SendEvent(DownloadEvents::SpeedUpdateEvent{100});
    host_.Step(32);
    EXPECT_LE(queue_->TimeoutTimer(), 0.5f);
  }
  EXPECT_TRUE(FailedEvents().empty());
  EXPECT_EQ(queue_->DownloadingTaskCount(), 4);
}

TEST_F(DownloaderSystemTest, AnIdleQueueNeverStalls) {
  host_.StepSeconds(100.0f);
  EXPECT_EQ(queue_->TimeoutTimer(), 0.0f);
}

TEST_F(DownloaderSystemTest, TeardownCancelsRunningAndWaitingWithUserAborted) {
  QueueTen();
  host_.Step();
  engine::Object::Destroy(system_->behaviour->gameObject());
  host_.Step();
  ASSERT_EQ(FailedEvents().size(), 10u);
  for (const std::string& e : FailedEvents()) EXPECT_TRUE(e.ends_with(Constants::USER_ABORTED)) << e;
  // isStarted stays set after cancelling: it tells that a routine was begun, not that it still
  // runs.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Held(i).isStarted);
}

TEST_F(DownloaderSystemTest, ASecondDownloadOfAFinishedStartedOrCancelledDownloaderOnlyLogs) {
  struct Case {
    const char* name;
    std::function<void(Downloader&)> setUp;
    const char* line;
  };
  const Case cases[] = {
      {"completed", [](Downloader& d) { d.isCompleted = true; }, "已下载完毕，不应该再执行下载"},
      {"started", [](Downloader& d) { d.isStarted = true; }, "不能重复触发下载"},
      {"cancelled",
       [](Downloader& d) {
         d.MarkCancel(EErrorCode::NetProblem, {"Exception", "x"});
       },
       "不应该执行下载却执行了下载"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = NewTask(c.name);
    // The downloader is attached by hand instead of through CreateDownloader, so the task is not
    // put in the waiting list and Download is tried alone.
    task->downloader = std::make_unique<HeldDownloader>();
    task->downloader->Initialize(*task, *queue_);
    c.setUp(*task->downloader);
    // Setting up the state may itself send events or log, so the record is cleared and the capture
    // begun after it.
    recorder_.events.clear();
    engine::LogCapture capture;
    // No host step follows, so the guard has to log in the part of the routine that StartCoroutine
    // runs at once.
    queue_->StartCoroutine(queue_->Download(task));
    EXPECT_TRUE(capture.Contains(c.line));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(recorder_.events.empty());
  }
}

TEST_F(DownloaderSystemTest, SpeedTickKeepsTheBytesOfTheLastWholeSecond) {
  system_->SendEvent(DownloadEvents::SpeedUpdateEvent{3000});
  system_->SendEvent(DownloadEvents::SpeedUpdateEvent{2000});
  host_.StepSeconds(1.0f);
  // The extra step carries the clock past the whole second. The two events add up to 5000; the
  // next second brings none, so the count is replaced by 0.
  host_.Step();
  EXPECT_EQ(queue_->downloadedByteCountPerSecond, 5000);
  host_.StepSeconds(1.0f);
  EXPECT_EQ(queue_->downloadedByteCountPerSecond, 0);
}

TEST_F(DownloaderSystemTest, SpeedTextByMagnitudeAndEmptyWhileIdle) {
  queue_->downloadedByteCountPerSecond = 5000;
  EXPECT_EQ(system_->GetDownloadSpeedStr(), "");

  QueueTen();
  host_.Step();
  struct Case {
    int64_t bytes;
    const char* text;
  };
  // A unit is left when its count exceeds 1024, not when it reaches it: 1024 is still shown in
  // bytes, and 1025 / 1024 = 1.00098 prints as 1.00kb. The last case is 5767168 / 1048576 = 5.5.
  const Case cases[] = {{0, "0b/s"},          {1024, "1024b/s"},        {1025, "1.00kb/s"},
                        {1536, "1.50kb/s"},   {1048576, "1024.00kb/s"}, {1048577, "1.00mb/s"},
                        {5767168, "5.50mb/s"}};
  for (const Case& c : cases) {
    // No step is made in the loop, as a speed tick would overwrite the count.
    queue_->downloadedByteCountPerSecond = c.bytes;
    EXPECT_EQ(system_->GetDownloadSpeedStr(), c.text) << c.bytes;
  }
}

TEST_F(DownloaderSystemTest, ATaskIsQueuedOnce) {
  auto task = NewTask("once");
  queue_->CreateDownloader<HeldDownloader>(task);
  Downloader* first = task->downloader.get();
  engine::LogCapture capture;
  queue_->CreateDownloader<HeldDownloader>(task);
  // The same pointer shows that the second call keeps the first downloader, whose state a
  // replacement would lose.
  EXPECT_EQ(task->downloader.get(), first);
  EXPECT_EQ(queue_->WaitingTasks().size(), 1u);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}
