/*
 * Steps a test host by fixed quarter-second frames and reads the tweened element between steps.
 * Easing is set to linear wherever a midway value is checked, so that the value is simply the
 * share of the duration that has passed. The tween list is reached through static calls and
 * outlives a fixture, so it is emptied before and after each test.
 */
#include "engine/ui/ui_tween_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// UI elements stepped by engine frames of a quarter second.
class UiTweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Clear(); }
  void TearDown() override { Tweens::Clear(); }
  void Frames(int n) { host.Step(n, 0.25f); }

  testing::TestHost host;
};

TEST_F(UiTweenTest, CanvasGroupAlphaFadesToItsEnd) {
  auto* group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
  group->alpha = 0.0f;
  DOFade(group, 1.0f, 1.0f).SetEase(Ease::Linear);
  // Two frames make 0.5 s of a one-second tween: halfway from 0 to 1.
  Frames(2);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  Frames(2);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(UiTweenTest, AnchoredYMovesAloneAndGoesWithItsTransform) {
  GameObject* parent = GameObject::Create("Parent");
  parent->AddComponent<RectTransform>();
  GameObject* view = GameObject::Create("View", parent->transform());
  auto* rect = view->AddComponent<RectTransform>();
  rect->SetAnchoredPosition({30.0f, -200.0f});
  bool completed = false;
  DOAnchorPosY(rect, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Frames(2);
  EXPECT_NEAR(rect->AnchoredPosition().y, -100.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 30.0f);
  // The tween was made from the RectTransform but is found under the Transform. Four more frames
  // would have carried y to 0, so y staying at -100 with the flag unset shows that a kill neither
  // finishes the move nor reports completion.
  EXPECT_EQ(Tweens::KillTarget(view->transform()), 1);
  Frames(4);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(rect->AnchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(UiTweenTest, SnappingRoundsEveryStep) {
  auto* rect = GameObject::Create("View")->AddComponent<RectTransform>();
  rect->SetAnchoredPosition({0.0f, 0.0f});
  DOAnchorPosY(rect, 3.0f, 1.0f, true).SetEase(Ease::Linear);
  Frames(1);  // a quarter of the way: 0.75
  // Unsnapped, y would be 0.75 here.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 1.0f);
}

TEST_F(UiTweenTest, MissingElementsAnswerAnEmptyHandle) {
  EXPECT_FALSE(DOFade(static_cast<CanvasGroup*>(nullptr), 1.0f, 1.0f).IsActive());
  EXPECT_FALSE(DOAnchorPosY(nullptr, 1.0f, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
