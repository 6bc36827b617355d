/*
 * Starts transition routines through ControllerManager and steps a test host frame by frame to
 * check when they end and what they do to the popup's alpha and active state and to the scale and
 * position of its View child. Starting a routine already runs its first part, so many checks come
 * before any step; the steps then advance the tween and the routine together. Controllers and
 * tweens are state shared by the whole process, so they are reset around each test.
 */
#include "flow/transtion.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "flow/controller_manager.h"

namespace Framework {
namespace {

class TranstionTest : public ::testing::Test {
 protected:
  TranstionTest() {
    ControllerManager::Reset();
    engine::Tweens::Clear();
    popup = engine::GameObject::Create("UIPopupSample");
    view = engine::GameObject::Create("View", popup->transform())->transform();
  }
  ~TranstionTest() override {
    engine::Tweens::Clear();
    ControllerManager::Reset();
  }

  engine::RoutineHandle Run(engine::Routine routine) {
    return ControllerManager::StartControllerCoroutine(std::move(routine));
  }
  float ScaleX() const { return view->LocalScale().x; }

  // Declared as a member, the host exists before the constructor's body creates objects and
  // outlives the destructor's body, so both resets run with it in place.
  engine::testing::TestHost host;
  engine::GameObject* popup;
  engine::Transform* view;
};

// 0.3 s is 19.2 frames of 1/64 s: the routine ends in the 20th frame, with its tween.
TEST_F(TranstionTest, TimedTransitionsEndAfterThreeTenthsOfASecond) {
  using Fn = engine::Routine (*)(engine::GameObject*);
  const Fn transitions[] = {Transtion::UIFadeIn,        Transtion::UIFadeOut,
                            Transtion::UIPopupScaleIn,  Transtion::UIPopupScaleOut,
                            Transtion::UISidebarMoveIn, Transtion::UISidebarMoveOut};
  for (Fn transition : transitions) {
    // All six run on the same popup one after the other, so each starts from the state the one
    // before left.
    engine::RoutineHandle handle = Run(transition(popup));
    host.Step(19);
    EXPECT_TRUE(handle.IsRunning());
    host.Step();
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(TranstionTest, ScaleInAlwaysStartsFromAlmostNothingAndOvershoots) {
  // Half size is a start value the routine must ignore: the scale has to be kHiddenScale as soon
  // as it starts.
  view->SetLocalScale({0.5f, 0.5f, 0.5f});
  Run(Transtion::UIPopupScaleIn(popup));
  EXPECT_FLOAT_EQ(ScaleX(), Transtion::kHiddenScale);
  float peak = 0.0f;
  for (int i = 0; i < 20; ++i) {
    host.Step();
    // Sampled in every frame, because the overshoot is over by the time the tween ends at 1.
    peak = std::max(peak, ScaleX());
  }
  EXPECT_GT(peak, 1.0f);  // out-back goes beyond its end
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(TranstionTest, ScaleOutCutsARunningScaleInShortAndJumpsToFullSize) {
  Run(Transtion::UIPopupScaleIn(popup));
  host.Step(5);
  ASSERT_LT(ScaleX(), 1.0f);
  Run(Transtion::UIPopupScaleOut(popup));
  // Checked before any step: the jump to full size happens while the routine starts, whatever
  // scale the cut-off tween had reached.
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);  // the scale-in was killed
  host.Step(20);
  EXPECT_NEAR(ScaleX(), Transtion::kHiddenScale, 1e-6f);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(TranstionTest, SidebarMovesFromWhereItIs) {
  auto* rect = view->gameObject()->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({0.0f, 0.0f});
  Run(Transtion::UISidebarMoveIn(popup));
  // The sidebar already stands at 0, where the move ends, so a tween from its current place stays
  // at 0. A fixed start elsewhere would show in one of these frames.
  for (int i = 0; i < 20; ++i) {
    host.Step();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.0f);
  }

  rect->SetAnchoredPosition({0.0f, -300.0f});
  Run(Transtion::UISidebarMoveOut(popup));
  host.Step(3);
  Run(Transtion::UISidebarMoveOut(popup));  // restarts from where the first had come
  // Twenty frames counted from the restart, since the second move takes its full time again.
  host.Step(20);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, Transtion::kSidebarHiddenY);
}

TEST_F(TranstionTest, FadesUseACanvasGroupThatStays) {
  ASSERT_EQ(popup->GetComponent<engine::CanvasGroup>(), nullptr);
  Run(Transtion::UIFadeIn(popup));
  auto* group = popup->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  host.Step(20);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);

  group->alpha = 0.5f;
  Run(Transtion::UIFadeOut(popup));
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);  // from its current value
  host.Step(20);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // The fade-out reuses the group that the fade-in added; a second one would make the count 2.
  EXPECT_EQ(popup->GetComponents<engine::CanvasGroup>().size(), 1u);
}

TEST_F(TranstionTest, SwitchesActOnceAndEndAFrameLater) {
  engine::RoutineHandle off = Run(Transtion::Inactive(popup));
  // The switch is made while the routine starts, before any step; the routine then only waits out
  // one frame.
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_TRUE(off.IsRunning());
  host.Step();
  EXPECT_FALSE(off.IsRunning());
  engine::RoutineHandle on = Run(Transtion::Active(popup));
  EXPECT_TRUE(popup->ActiveSelf());
  host.Step();
  EXPECT_FALSE(on.IsRunning());
}

TEST_F(TranstionTest, EachTimedTransitionLogsItsName) {
  engine::LogCapture log;
  Run(Transtion::UIFadeIn(popup));
  Run(Transtion::UIFadeOut(popup));
  Run(Transtion::UIPopupScaleIn(popup));
  Run(Transtion::UIPopupScaleOut(popup));
  Run(Transtion::UISidebarMoveIn(popup));
  Run(Transtion::UISidebarMoveOut(popup));
  std::vector<std::string> lines;
  for (const engine::LogCapture::Entry& e : log.Entries()) lines.push_back(e.line);
  // The two sidebar routines log their names with a 2 at the end, unlike the functions, and the
  // comparison is exact.
  EXPECT_EQ(lines, (std::vector<std::string>{"UIFadeIn", "UIFadeOut", "UIPopupScaleIn", "UIPopupScaleOut",
                                             "UISidebarMoveIn2", "UISidebarMoveOut2"}));
}

TEST_F(TranstionTest, ObjectWithoutViewChildIsLoggedAndEndsAtOnce) {
  engine::LogCapture log;
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  engine::RoutineHandle handle = Run(Transtion::UIPopupScaleIn(bare));
  // No step has run, so the routine must have finished inside the start call instead of waiting
  // for a tween.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(log.Contains("found no child View below Bare"));
}

}  // namespace
}  // namespace Framework
