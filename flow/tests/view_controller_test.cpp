/*
 * Each test builds views, starts a present or dismiss, advances the fake clock with host.Step, and
 * compares the shared trace with the exact list of hook, loader and transition lines expected.
 * Because the views, FrameLoader and the Watch callback all write into that one trace, the order
 * between parents, children and loaders can be checked in one comparison. Tests that act twice
 * clear the trace in between, so the second list holds only the second action. The later tests
 * cover the parent and child links and the Abnormal calls, which do their work without a frame
 * passing.
 */
#include "flow/view_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "flow/resources_loader.h"
#include "flow/tests/view_fixture.h"

namespace Framework::testing {
namespace {

using ViewControllerTest = ViewTest;

// Passing itself as the template argument gives Shared a ViewController base of its own, a
// different type from the one behind View.
class Shared : public RecordingView<Shared> {};

TEST_F(ViewControllerTest, InstanceIsSharedAndCreateMakesRegisteredControllers) {
  EXPECT_EQ(Shared::instance(), Shared::instance());
  auto a = Shared::Create();
  auto b = Shared::Create();
  EXPECT_NE(a, b);
  EXPECT_NE(a, Shared::instance());
  // The two controllers are looked up by membership and not by count, so the test holds whatever
  // else the manager lists, such as the shared instance.
  std::vector<std::shared_ptr<IViewController>> live = ControllerManager::controllers();
  EXPECT_NE(std::find(live.begin(), live.end(), a), live.end());
  EXPECT_NE(std::find(live.begin(), live.end(), b), live.end());
}

TEST_F(ViewControllerTest, PresentThenDismissRunTheHooksInOrder) {
  auto v = MakeView("v");
  std::vector<OperationState> states;
  std::shared_ptr<Operation> present = v->Present();
  // The operation counts as executing as soon as Present returns, before any frame has passed.
  EXPECT_TRUE(v->isExecuting());
  // The handler goes on after Present has returned, and the states it collects begin at
  // Initialize, although the trace already starts with WillLoad.
  present->onOperationStateChanged = [&](OperationState s) { states.push_back(s); };
  Watch(present, "present");
  host.Step();
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad", "v.load", "v.Initialize", "v.DidLoad", "v.WillAppear",
                            "v.DidAppear", "present complete"}));
  EXPECT_EQ(states, (std::vector<OperationState>{OperationState::Initialize, OperationState::DidLoad,
                                                 OperationState::WillAppear, OperationState::DidAppear}));
  EXPECT_TRUE(present->isCompleted());
  EXPECT_FALSE(v->isExecuting());
  ASSERT_NE(v->target(), nullptr);
  EXPECT_EQ(v->target()->Name(), "v");

  Trace().clear();
  std::shared_ptr<Operation> dismiss = v->Dismiss();
  Watch(dismiss, "dismiss");
  // The one-frame loader finishes its unload within these three steps. Its object is destroyed at
  // the start of UnloadRoutine, but isLoaded turns false only after the frame it waits for.
  host.Step(3);
  EXPECT_EQ(Trace(), (Lines{"v.WillDisappear", "v.DidDisappear", "v.WillUnload", "v.Deinitialize", "v.unload",
                            "v.DidUnload", "dismiss complete"}));
  EXPECT_EQ(dismiss->operationState(), OperationState::DidUnload);
  EXPECT_EQ(v->target(), nullptr);
  EXPECT_FALSE(v->isLoaded());
}

TEST_F(ViewControllerTest, PresentingALoadedViewRunsOnlyTheAppearAgain) {
  auto v = MakeView("v");
  v->Present();
  host.Step();
  Trace().clear();
  // The loader is still loaded from the first present, so no load hooks repeat. The transition
  // sits between the two appear hooks: "in+" when it starts, "in-" two frames later, and DidAppear
  // only after that.
  Watch(v->Present(Frames("in", 2)), "again");
  host.Step(4);
  EXPECT_EQ(Trace(), (Lines{"v.WillAppear", "in+", "in-", "v.DidAppear", "again complete"}));
}

// With no loader there is never a target to run hooks on. The operations must still complete, or
// code waiting on them would hang, and the state stays at None. The transition passed in is not
// run either, since it would have recorded "in+".
TEST_F(ViewControllerTest, ViewWithoutLoaderRunsNoHooksAndCompletes) {
  auto v = View::Create();
  std::shared_ptr<Operation> present = v->Present(Frames("in", 2));
  std::shared_ptr<Operation> dismiss;
  host.Step();
  dismiss = v->Dismiss();
  host.Step();
  EXPECT_TRUE(Trace().empty());
  EXPECT_TRUE(present->isCompleted());
  EXPECT_TRUE(dismiss->isCompleted());
  EXPECT_EQ(dismiss->operationState(), OperationState::None);
}

// A view whose template is missing gives up its present instead of waiting on its loader for ever,
// and tries the load again on the next present.
TEST_F(ViewControllerTest, ViewWhoseTemplateIsMissingEndsItsPresentUnloaded) {
  engine::LogCapture log;
  auto v = View::Create();
  v->name = "v";
  v->loader(std::make_shared<ResourcesLoader>("Contents/Missing.prefab", static_cast<engine::GameObject*>(nullptr)));
  std::shared_ptr<Operation> present = v->Present();
  // Three frames leave room for the failed load to be noticed. The present must be complete by
  // then even though the loader never becomes loaded.
  host.Step(3);
  EXPECT_TRUE(present->isCompleted());
  EXPECT_FALSE(v->isLoaded());
  EXPECT_EQ(v->target(), nullptr);
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad"})) << "no hook may run on an object that was never made";

  Trace().clear();
  std::shared_ptr<Operation> again = v->Present();
  host.Step(3);
  EXPECT_TRUE(again->isCompleted());
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad"}));
}

TEST_F(ViewControllerTest, ChildrenPresentBetweenTheParentsInitializeAndDidLoad) {
  auto parent = MakeView("p");
  // The loader of a takes two frames and that of b one, so the two children finish in the opposite
  // order to the one they were added in.
  auto a = MakeView("a", 2);
  auto b = MakeView("b");
  parent->AddChildController(a);
  parent->AddChildController(b);
  parent->Present();
  host.Step(4);
  // After p.Initialize both children start in list order, a then b. b is ready a frame earlier and
  // runs through to DidAppear while a still loads. p.DidLoad waits for the slower child, so it
  // follows a.DidAppear.
  EXPECT_EQ(Trace(),
            (Lines{"p.WillLoad", "p.load", "p.Initialize", "a.WillLoad", "a.load", "b.WillLoad", "b.load",
                   "b.Initialize", "b.DidLoad", "b.WillAppear", "b.DidAppear", "a.Initialize", "a.DidLoad",
                   "a.WillAppear", "a.DidAppear", "p.DidLoad", "p.WillAppear", "p.DidAppear"}));

  Trace().clear();
  parent->Dismiss();
  host.Step(6);
  // The children leave between the parent's WillUnload and its Deinitialize. Both start in list
  // order, b.DidUnload comes first because its loader needs one frame against two, and
  // p.Deinitialize waits for a.DidUnload, so the parent's object outlives those of its children.
  EXPECT_EQ(Trace(), (Lines{"p.WillDisappear", "p.DidDisappear", "p.WillUnload", "a.WillDisappear",
                            "a.DidDisappear", "a.WillUnload", "a.Deinitialize", "a.unload", "b.WillDisappear",
                            "b.DidDisappear", "b.WillUnload", "b.Deinitialize", "b.unload", "b.DidUnload",
                            "a.DidUnload", "p.Deinitialize", "p.unload", "p.DidUnload"}));
}

// A child whose loader is busy has not begun any phase, so it does not hold its parent.
TEST_F(ViewControllerTest, ChildThatHasNotBegunDoesNotHoldTheParent) {
  auto parent = MakeView("p");
  auto child = MakeView("c");
  // busy makes isWorking() true from outside while no routine of the loader runs, so the child has
  // to wait before its WillLoad.
  LoaderOf(child)->busy = true;
  parent->AddChildController(child);
  parent->Present();
  host.Step(2);
  EXPECT_EQ(Trace(),
            (Lines{"p.WillLoad", "p.load", "p.Initialize", "p.DidLoad", "p.WillAppear", "p.DidAppear"}));
  // Nobody presents the child again: the present begun by its parent was still pending and goes on
  // once the loader is free.
  LoaderOf(child)->busy = false;
  host.Step(3);
  EXPECT_EQ(Trace().back(), "c.DidAppear");
}

TEST_F(ViewControllerTest, ParentAndChildrenStayLinkedBothWays) {
  auto p1 = View::Create();
  auto p2 = View::Create();
  auto child = View::Create();
  child->parent(p1);
  EXPECT_EQ(p1->children().size(), 1u);
  p1->AddChildController(child);  // listed already: no duplicate
  EXPECT_EQ(p1->children().size(), 1u);

  // Setting a new parent also takes the child off the old parent's list, so it is never listed
  // twice through this call.
  child->parent(p2);
  EXPECT_TRUE(p1->children().empty());
  ASSERT_EQ(p2->children().size(), 1u);
  EXPECT_EQ(child->parent(), p2);

  // Removing a child listed by p1 whose parent is p2 leaves its parent alone.
  p1->AddChildController(child);
  // AddChildController moves the child just as the parent setter does: p1 gains it, its parent
  // becomes p1 and p2's list is emptied. The next call moves it back the same way.
  EXPECT_EQ(child->parent(), p1);
  EXPECT_TRUE(p2->children().empty());
  p2->AddChildController(child);
  EXPECT_EQ(child->parent(), p2);
  EXPECT_TRUE(p1->children().empty());

  p2->RemoveAllChildControllers();
  EXPECT_TRUE(p2->children().empty());
  // Emptying the list also clears the link on the child's side, so no child keeps pointing at a
  // parent that no longer lists it.
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(ViewControllerTest, RemovingAChildOwnedByAnotherParentKeepsItsParent) {
  auto p1 = View::Create();
  auto p2 = View::Create();
  auto child = View::Create();
  p1->AddChildController(child);
  // Listed by both: p2 claims it without p1 hearing of it.
  auto& listed = const_cast<std::vector<std::shared_ptr<IViewController>>&>(p2->children());
  // Pushing straight into the list bypasses AddChildController, which would have set the parent to
  // p2 and taken the child from p1.
  listed.push_back(child);
  p2->RemoveChildController(child);
  EXPECT_TRUE(p2->children().empty());
  // Removal drops the entry from p2's list but clears the child's parent only if that is p2; here
  // it is p1, so the link stays.
  EXPECT_EQ(child->parent(), p1);
}

// The test never calls host.Step, so everything it expects has to happen inside AbnormalPresent
// and AbnormalDismiss themselves.
TEST_F(ViewControllerTest, AbnormalPresentAndDismissRunTheHooksInOneCall) {
  engine::GameObject* existing = engine::GameObject::Create("Existing");
  auto v = View::Create();
  auto child = View::Create();
  child->name = "c";
  child->loader(std::make_shared<FrameLoader>("c"));  // no target yet: no hooks
  v->AddChildController(child);
  struct Existing : FrameLoader {
    using FrameLoader::FrameLoader;
  };
  // A loader around an object that exists already: it reports itself loaded at all times and its
  // Load and Unload do nothing. The co_return makes each body a coroutine that ends at once.
  class Adopted : public ILoader {
   public:
    explicit Adopted(engine::GameObject* go) : go_(go) {}
    engine::GameObject* target() const override { return go_.Get(); }
    bool isLoaded() const override { return true; }
    bool isWorking() const override { return false; }
    engine::Routine Load() override { co_return; }
    engine::Routine Unload() override { co_return; }

   private:
    engine::Ref<engine::GameObject> go_;
  };
  v->loader(std::make_shared<Adopted>(existing));
  v->AbnormalPresent();
  // WillLoad and DidLoad are recorded although the loader has nothing to load.
  EXPECT_EQ(Trace(), (Lines{"v.WillLoad", "v.Initialize", "v.DidLoad", "v.WillAppear", "v.DidAppear"}));
  EXPECT_TRUE(v->operation()->isCompleted());
  EXPECT_EQ(v->operation()->operationState(), OperationState::DidAppear);
  // The child's loader has made no object, so the child runs no hooks, yet its operation is
  // completed and left at None.
  EXPECT_TRUE(child->operation()->isCompleted());
  EXPECT_EQ(child->operation()->operationState(), OperationState::None);
  EXPECT_EQ(v->target(), existing);

  Trace().clear();
  v->AbnormalDismiss();
  // The order differs from Dismiss: here Deinitialize comes before WillUnload, while Dismiss runs
  // WillUnload first.
  EXPECT_EQ(Trace(),
            (Lines{"v.WillDisappear", "v.DidDisappear", "v.Deinitialize", "v.WillUnload", "v.DidUnload"}));
  EXPECT_TRUE(v->operation()->isCompleted());
  EXPECT_EQ(v->target(), nullptr);
}

// Kept as the framework has it: the immediate dismiss never asks the loader to unload, so a later
// present finds the loader loaded, skips the load and, without a target, shows nothing.
TEST_F(ViewControllerTest, AbnormalDismissLeavesTheLoaderLoaded) {
  auto v = MakeView("v");
  v->Present();
  host.Step();
  v->AbnormalDismiss();
  EXPECT_TRUE(LoaderOf(v)->isLoaded());
  Trace().clear();
  std::shared_ptr<Operation> again = v->Present();
  host.Step(2);
  // Not even WillLoad is recorded: the loader still says loaded, which skips the load, and the
  // missing target skips the appear hooks.
  EXPECT_TRUE(Trace().empty());
  EXPECT_TRUE(again->isCompleted());
  EXPECT_EQ(v->target(), nullptr);
}

}  // namespace
}  // namespace Framework::testing
