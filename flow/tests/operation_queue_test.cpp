/*
 * Checks single operations first, then the queue a view builds from Present and Dismiss requests.
 * A new request cancels the unfinished one, and the tests differ in where the view stands at that
 * moment: loading, appearing, disappearing or unloading. The view's hooks, its animations and the
 * watched completions write to one trace in order, so the expected lists show both what ran and
 * what was cut off. Host steps are the only clock.
 */
#include <gtest/gtest.h>

#include "flow/operation.h"
#include "flow/tests/view_fixture.h"

namespace Framework::testing {
namespace {

using OperationQueueTest = ViewTest;

// The counter is shared by both halves: it reaches 1 with the first operation and must stay there
// after the second. A cancel after completion still sets isCanceled, but a completion after a
// cancel has no effect at all.
TEST(OperationTest, CompleteRunsItsContinuationOnceAndNeverAfterACancel) {
  int calls = 0;
  Operation done;
  done.onComplete = [&] { ++calls; };
  EXPECT_TRUE(done.keepWaiting());
  done.Complete();
  done.Complete();
  EXPECT_EQ(calls, 1);
  done.Cancel();  // marks it cancelled as well; the continuation has run already
  EXPECT_TRUE(done.isCanceled());
  EXPECT_FALSE(done.keepWaiting());

  Operation cancelled;
  cancelled.onComplete = [&] { ++calls; };
  cancelled.Cancel();
  cancelled.Complete();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(cancelled.isCompleted());
}

TEST(OperationTest, YieldInstructionWaitsOnlyForOperationsThatHaveBegun) {
  auto fresh = std::make_shared<Operation>();
  auto begun = std::make_shared<Operation>();
  OperationsYieldInstruction wait;
  EXPECT_FALSE(wait.keepWaiting());  // empty
  // This one never leaves its initial state and stays in the set to the end, so it must not hold
  // up any of the later checks.
  wait.Add(fresh);
  wait.Add(nullptr);
  EXPECT_FALSE(wait.keepWaiting());  // nothing has begun
  wait.Add(begun);
  begun->SetOperationState(OperationState::WillLoad);
  EXPECT_TRUE(wait.keepWaiting());
  // A cancelled operation stays in the set but no longer counts as pending.
  begun->Cancel();
  EXPECT_FALSE(wait.keepWaiting());
  auto again = std::make_shared<Operation>();
  again->SetOperationState(OperationState::WillAppear);
  wait.Add(again);
  EXPECT_TRUE(wait.keepWaiting());
  wait.Remove(again);
  EXPECT_FALSE(wait.keepWaiting());
}

TEST_F(OperationQueueTest, EveryNewOperationIsAnnouncedAndCancelsTheUnfinishedOne) {
  auto v = MakeView("v");
  std::vector<std::shared_ptr<Operation>> announced;
  v->onOperationChanged([&](const std::shared_ptr<Operation>& op) { announced.push_back(op); });
  std::shared_ptr<Operation> present = v->Present();
  std::shared_ptr<Operation> dismiss = v->Dismiss();
  // An assertion that ends the test, because the entries are indexed next.
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0], present);
  EXPECT_EQ(announced[1], dismiss);
  EXPECT_EQ(v->operation(), dismiss);
  EXPECT_EQ(present->operationType(), OperationType::Present);
  EXPECT_EQ(dismiss->operationType(), OperationType::Dismiss);
  EXPECT_EQ(dismiss->ViewController(), v.get());
  EXPECT_TRUE(present->isCanceled());
}

// The present's load cannot be cut short; its appear starts and is stopped at the first check.
TEST_F(OperationQueueTest, DismissDuringTheLoadCancelsThePresentAfterItsLoad) {
  auto v = MakeView("v", 2);
  // Frames("in", 5) writes "in+" when it starts and "in-" when it ends. The trace below has no
  // "in-" and no "present complete", which shows that the appear was cut short and its
  // continuation dropped.
  Watch(v->Present(Frames("in", 5)), "present");
  std::shared_ptr<Operation> dismiss = v->Dismiss(Frames("out", 2));
  Watch(dismiss, "dismiss");
  host.Step(12);
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad", "v.load", "v.Initialize", "v.DidLoad", "v.WillAppear", "in+",
                            "v.WillDisappear", "out+", "out-", "v.DidDisappear", "v.WillUnload",
                            "v.Deinitialize", "v.unload", "v.DidUnload", "dismiss complete"}));
  EXPECT_FALSE(v->isExecuting());
}

TEST_F(OperationQueueTest, RequestsMadeInBetweenAreDroppedAndTheNewestRuns) {
  auto v = MakeView("v");
  // Fifty frames are far more than the seven steps taken in this test, so a missing "in1-" can
  // only come from the cancel.
  std::shared_ptr<Operation> first = v->Present(Frames("in1", 50));
  Watch(first, "first");
  host.Step(2);
  std::shared_ptr<Operation> dropped = v->Dismiss();
  Watch(dropped, "dropped");
  std::shared_ptr<Operation> second = v->Present(Frames("in2", 2));
  Watch(second, "second");
  host.Step(5);
  // The second present finds the view loaded and goes straight to WillAppear. The dismiss between
  // them leaves no line at all, and its state is still None.
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad", "v.load", "v.Initialize", "v.DidLoad", "v.WillAppear", "in1+",
                            "v.WillAppear", "in2+", "in2-", "v.DidAppear", "second complete"}));
  EXPECT_TRUE(first->isCanceled());
  EXPECT_TRUE(dropped->isCanceled());
  EXPECT_EQ(dropped->operationState(), OperationState::None);
}

// A present made during a dismiss's disappear finds the view still loaded.
TEST_F(OperationQueueTest, PresentDuringTheDisappearOnlyAppearsAgain) {
  auto v = MakeView("v");
  v->Present();
  host.Step();
  Trace().clear();
  // Ten frames against two steps, so the next present arrives in the middle of the disappear. The
  // trace then has no "out-", no DidDisappear and no unload.
  std::shared_ptr<Operation> dismiss = v->Dismiss(Frames("out", 10));
  host.Step(2);
  Watch(v->Present(), "present");
  host.Step(2);
  EXPECT_EQ(Trace(), (Lines{"v.WillDisappear", "out+", "v.WillAppear", "v.DidAppear", "present complete"}));
  EXPECT_TRUE(v->isLoaded());
  EXPECT_TRUE(dismiss->isCanceled());
}

// A present made during a dismiss's unload waits for it, then loads afresh.
TEST_F(OperationQueueTest, PresentDuringTheUnloadLoadsAfterIt) {
  auto v = MakeView("v", 2);
  v->Present();
  host.Step(2);
  v->Dismiss();
  // Dismiss has already reached the unload within its own call, so after this clear DidUnload is
  // the only line still to come from it.
  Trace().clear();
  Watch(v->Present(), "present");
  host.Step(6);
  EXPECT_EQ(Trace(), (Lines{"v.DidUnload", "v.WillLoad", "v.load", "v.Initialize", "v.DidLoad",
                            "v.WillAppear", "v.DidAppear", "present complete"}));
}

TEST_F(OperationQueueTest, ForcedDismissStopsTheAppearAtOnce) {
  auto v = MakeView("v");
  std::shared_ptr<Operation> present = v->Present(Frames("in", 50));
  Watch(present, "present");
  host.Step(3);
  Watch(v->Dismiss({}, true), "dismiss");
  // Compared before any further step: a forced dismiss runs from WillDisappear to the start of the
  // unload inside the call.
  EXPECT_EQ(Trace(),
            (Lines{"v.WillLoad", "v.load", "v.Initialize", "v.DidLoad", "v.WillAppear", "in+",
                   "v.WillDisappear", "v.DidDisappear", "v.WillUnload", "v.Deinitialize", "v.unload"}));
  // More steps than the 50 frames of "in", so an appear that was still running would have written
  // its "in-" by now.
  host.Step(60);
  EXPECT_EQ(Trace().back(), "dismiss complete");
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "in-"), 0);
  EXPECT_TRUE(present->isCanceled());
}

// A forced dismiss that stops the view's load half-way must not leave the loader working: the
// dismiss then unloads what was begun and completes, and the view can be presented again.
TEST_F(OperationQueueTest, ForcedDismissDuringTheLoadCompletes) {
  auto v = MakeView("v", 3);
  v->Present();
  // With a length of 3 the load is still going after one step, so the force lands in the middle of
  // it.
  host.Step();
  std::shared_ptr<Operation> dismiss = v->Dismiss({}, true);
  Watch(dismiss, "dismiss");
  host.Step(4);
  // There is no disappear pair, since the view never appeared. Deinitialize is called although
  // Initialize never ran, so a view's Deinitialize has to cope with that.
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad", "v.load", "v.WillUnload", "v.Deinitialize", "v.unload",
                            "v.DidUnload", "dismiss complete"}));
  EXPECT_FALSE(v->isExecuting());

  Trace().clear();
  Watch(v->Present(), "present");
  host.Step(4);
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad", "v.load", "v.Initialize", "v.DidLoad", "v.WillAppear",
                            "v.DidAppear", "present complete"}));
}

TEST_F(OperationQueueTest, ForcedDismissDuringTheUnloadUnloadsAgainAndCompletes) {
  auto v = MakeView("v", 3);
  v->Present();
  host.Step(3);
  std::shared_ptr<Operation> first = v->Dismiss();
  Watch(first, "first");
  host.Step();
  Trace().clear();
  std::shared_ptr<Operation> forced = v->Dismiss({}, true);
  Watch(forced, "forced");
  host.Step(4);
  // The unload starts over from WillUnload, but the disappear is not repeated. The first dismiss
  // never reports completion.
  EXPECT_EQ(Trace(), (Lines{"v.WillUnload", "v.Deinitialize", "v.unload", "v.DidUnload", "forced complete"}));
  EXPECT_TRUE(first->isCanceled());
  EXPECT_FALSE(v->isLoaded());
  EXPECT_FALSE(LoaderOf(v)->isLoaded());
  EXPECT_FALSE(LoaderOf(v)->isWorking());
}

// A continuation that forces a dismiss of its own view replaces the running queue cleanly.
TEST_F(OperationQueueTest, ForcedDismissFromAContinuationRunsOnce) {
  auto v = MakeView("v");
  std::shared_ptr<Operation> dismiss;
  // The continuation is set after Present returns, which works because the present still needs
  // host steps to finish.
  v->Present()->onComplete = [&] {
    dismiss = v->Dismiss({}, true);
    Watch(dismiss, "dismiss");
  };
  host.Step(3);
  // Exactly one unload: the queue that called the continuation must not carry on beside the one
  // the forced dismiss started.
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "v.DidUnload"), 1);
  EXPECT_EQ(Trace().back(), "dismiss complete");
  EXPECT_FALSE(v->isExecuting());
}

}  // namespace
}  // namespace Framework::testing
