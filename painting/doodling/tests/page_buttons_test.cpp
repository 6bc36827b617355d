// The page's two-state undo button and the complete button that springs in and shrinks away.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/test_host.h"
#include "painting/doodling/do_button.h"
#include "painting/doodling/next_button.h"

namespace {

// Checks the two page buttons on objects built in code. The undo button swaps its look, click
// effect and current handler together whenever its enabled state changes, and the complete button
// is driven through simulated time while its scale is read. In both tests the order matters:
// images are assigned before activation, and the pulse is watched again after the hide.
TEST(PageButtonsTest, TheUndoButtonsLooksAndHandlersFollowItsState) {
  engine::testing::TestHost host;
  engine::GameObject* go = engine::GameObject::Create("Undo");
  // The object stays inactive while Images is filled, so activation already finds both pictures.
  go->SetActive(false);
  auto* button = go->AddComponent<DoButton>();
  engine::GameObject* on = engine::GameObject::Create("On", go->transform());
  engine::GameObject* off = engine::GameObject::Create("Off", go->transform());
  button->Images = {on, off};
  go->SetActive(true);
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
  int enabledClicks = 0;
  // Only the first handler is supplied, and the false starts the button disabled, so its current
  // click handler is empty until SetEnable(true).
  button->InitListeners([&](engine::GameObject*, bool) { ++enabledClicks; }, {}, {}, {}, false,
                        ButtonBase::EventTypes::BUTTON);
  EXPECT_FALSE(button->GetEnable());
  EXPECT_FALSE(button->OnPointClick) << "the disabled button calls no handler";
  EXPECT_EQ(button->effectType, ButtonBase::EffectTypes::NONE);
  EXPECT_EQ(button->voiceKey, "Common:002");
  button->SetEnable(true);
  EXPECT_TRUE(button->GetEnable());
  EXPECT_TRUE(off->ActiveSelf() == false && on->ActiveSelf());
  EXPECT_EQ(button->effectType, ButtonBase::EffectTypes::SCALE);
  ASSERT_TRUE(button->OnPointClick);
  button->OnPointClick(go, false);
  EXPECT_EQ(enabledClicks, 1);
  button->ClearListeners();
  EXPECT_FALSE(button->OnPointClickOfEnabled);
}

TEST(PageButtonsTest, TheCompleteButtonSpringsInPulsesAndShrinksAway) {
  engine::testing::TestHost host;
  engine::GameObject* go = engine::GameObject::Create("Complete");
  auto* button = go->AddComponent<NextButton>();
  // Starting from zero makes the growth to full size come from Show alone.
  go->transform()->SetLocalScale({0, 0, 1});
  button->Show();
  host.StepSeconds(0.25f);
  EXPECT_NEAR(go->transform()->LocalScale().x, 1.0f, 0.02f);
  host.StepSeconds(1.0f);
  EXPECT_NEAR(go->transform()->LocalScale().x, 1.1f, 0.02f) << "a second into the pulse";
  button->Hide();
  host.StepSeconds(0.25f);
  EXPECT_EQ(go->transform()->LocalScale().x, 0.0f);
  // A pulse still running would move the scale off zero within these two seconds.
  host.StepSeconds(2.0f);
  EXPECT_EQ(go->transform()->LocalScale().x, 0.0f) << "the pulse ended with the hide";
}

}  // namespace
