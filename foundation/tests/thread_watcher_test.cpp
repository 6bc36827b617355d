/*
 * Runs the MD5Thread and LZMAThread watchers under a test host that steps frames by hand. A
 * watcher sits on a game object, has its job run on a worker thread and reports through a callback
 * during a later frame step. The tests therefore step until the report arrives, or destroy the
 * watcher first and check that no report comes.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "foundation/crypt_utils.h"
#include "foundation/lzma_thread.h"
#include "foundation/md5_thread.h"

namespace {

// Steps frames until the condition holds; the worker threads end on their own schedule, so the
// test waits for them without relying on any timing.
template <class F>
void StepUntil(engine::testing::TestHost& host, F done) {
  // The cap turns a worker that never ends into a failed expectation instead of a hang.
  for (int i = 0; i < 100000 && !done(); ++i) {
    host.Step();
    std::this_thread::yield();
  }
}

TEST(ThreadWatchers, Md5ThreadReportsTheDigestAndRemovesItsObject) {
  engine::testing::TestHost host;
  // The job hands its digest over through this shared value, so it is cleared to keep an earlier
  // result from passing as this one.
  CryptUtils::SetLastMd5Value("");
  std::string reported;
  bool called = false;
  CryptUtils::MD5Thread* watcher = CryptUtils::MD5Thread::Create(
      [](std::string bytes) { CryptUtils::SetLastMd5Value(CryptUtils::Md5(bytes)); }, "abc",
      [&](std::string digest) {
        reported = digest;
        called = true;
      });
  // A Ref tests false once its object is destroyed, which the last check relies on.
  engine::Ref<engine::GameObject> object = watcher->gameObject();
  EXPECT_EQ(object->Name(), "__MD5Thread__");
  StepUntil(host, [&] { return called; });
  EXPECT_EQ(reported, "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_FALSE(object);
}

TEST(ThreadWatchers, LzmaThreadHandsBothPathsAndReportsItsName) {
  engine::testing::TestHost host;
  std::array<std::string, 2> seen;
  std::string reported;
  CryptUtils::LZMAThread* watcher = CryptUtils::LZMAThread::Create(
      "unpack", [&seen](std::array<std::string, 2> paths) { seen = paths; },
      [&reported](std::string name) { reported = name; }, "in.lzma", "out.bin");
  EXPECT_EQ(watcher->gameObject()->Name(), "__LZMAThread__");
  StepUntil(host, [&] { return !reported.empty(); });
  EXPECT_EQ(reported, "unpack");
  EXPECT_EQ(seen, (std::array<std::string, 2>{"in.lzma", "out.bin"}));
}

TEST(ThreadWatchers, WatcherDestroyedEarlyLetsTheWorkerFinishUnreported) {
  engine::testing::TestHost host;
  // The job holds its own shared pointers to the flags, so they stay valid for as long as the
  // worker runs.
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  bool called = false;
  CryptUtils::MD5Thread* watcher = CryptUtils::MD5Thread::Create(
      [release, finished](std::string) {
        while (!release->load()) std::this_thread::yield();
        finished->store(true);
      },
      "", [&called](std::string) { called = true; });
  host.Step();  // started
  engine::Object::Destroy(watcher->gameObject());
  host.Step();
  // The job is let go only after the watcher is destroyed, so it is certain to end with nothing
  // left to report to.
  release->store(true);
  while (!finished->load()) std::this_thread::yield();
  host.Step(3);
  EXPECT_FALSE(called);
}

}  // namespace
