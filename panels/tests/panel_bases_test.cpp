/*
 * Drives the popup panel, the full-screen panel, the caption helper and the icon button on a host
 * whose frames advance only when a test steps them. Each fixture's Panel() builds a small object
 * tree by hand; the test then calls the panel, steps the host and reads scales, alpha, journaled
 * callbacks and the names recorded in `sounds`. An engine::Ref to the panel's object turns false
 * once that object is destroyed, which is how the tests see that a panel is gone.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "panels/base_full_screen_panel.h"
#include "panels/base_panel.h"
#include "panels/icon_text_button.h"
#include "panels/tests/panel_fixture.h"
#include "panels/tmp_info.h"
#include "panels/toolkit/event_trigger_listener.h"

using engine::GameObject;
using Lines = std::vector<std::string>;

namespace {

// The tests compare `seen` as a whole list, so a callback that ran twice fails them just as one
// that never ran.
class PanelBasesTest : public panels_test::PanelTest {
 protected:
  // A panel with a container and a mask, journaling its open and close into `seen`.
  BasePanel* Panel() {
    GameObject* go = GameObject::Create("Panel");
    go->AddComponent<engine::RectTransform>();
    auto* panel = go->AddComponent<BasePanel>();
    GameObject* body = GameObject::Create("container", go->transform());
    panel->container = body->AddComponent<engine::RectTransform>();
    GameObject* mask = GameObject::Create("mask", go->transform());
    panel->maskLayer = mask->AddComponent<engine::RectTransform>();
    panel->OnOpened = [this] { seen.push_back("opened"); };
    panel->OnClosed = [this] { seen.push_back("closed"); };
    return panel;
  }

  Lines seen;
};

TEST_F(PanelBasesTest, CloseWithNoTimeDestroysAtOnceAfterItsSoundAndCallback) {
  BasePanel* panel = Panel();
  engine::Ref<GameObject> go(panel->gameObject());
  // Replaces the callback Panel() installed; the captured Ref shows whether the object still
  // exists at the moment OnClosed runs.
  panel->OnClosed = [this, go] { seen.push_back(go ? "closed while alive" : "closed after"); };
  panel->StartCoroutine(panel->Close(nullptr, 0, AnimationCurve()));
  EXPECT_EQ(seen, Lines{"closed while alive"});
  EXPECT_EQ(sounds.played, Lines{"CommonUI_Close"});
  // With a time of 0 the callback and the sound are there before any frame, while the object is
  // only expected gone after one step.
  host.Step();
  EXPECT_FALSE(go);
}

TEST_F(PanelBasesTest, OpenWithoutCurveKeysOvershootsWithBackOut) {
  BasePanel* panel = Panel();
  engine::Transform* body = panel->container->transform();
  panel->StartCoroutine(panel->Open(nullptr, 0.5f, AnimationCurve()));
  // StartCoroutine runs the body up to its first wait, so the mask is on and the scale is 0 before
  // any frame.
  EXPECT_TRUE(panel->maskLayer->gameObject()->ActiveSelf());
  EXPECT_EQ(body->LocalScale().x, 0);
  // The peak is gathered over all frames, because the overshoot is passed midway and the last
  // frame is back at 1.
  float largest = 0;
  for (int i = 0; i < 64; ++i) {
    host.Step();
    largest = std::max(largest, body->LocalScale().x);
  }
  // The margin of 0.01 keeps rounding near 1 from counting as an overshoot.
  EXPECT_GT(largest, 1.01f);
  EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
  EXPECT_EQ(seen, Lines{"opened"});
  EXPECT_EQ(sounds.played, Lines{"CommonUI_Popup"});
  EXPECT_FALSE(panel->maskLayer->gameObject()->ActiveSelf());
}

TEST_F(PanelBasesTest, OpenWithACurveEasesByIt) {
  BasePanel* panel = Panel();
  engine::Transform* body = panel->container->transform();
  // A straight line from 0 to 1: the scale can never pass 1 on it, which tells it apart from the
  // ease used for a curve without keys.
  AnimationCurve linear({{0, 0, 1, 1}, {1, 1, 1, 1}});
  panel->StartCoroutine(panel->Open(nullptr, 0.5f, linear));
  float largest = 0;
  for (int i = 0; i < 64; ++i) {
    host.Step();
    largest = std::max(largest, body->LocalScale().x);
  }
  EXPECT_LE(largest, 1.0f);
}

TEST_F(PanelBasesTest, TheCloseButtonShakesAndClosesThePanel) {
  BasePanel* panel = Panel();
  GameObject* button = GameObject::Create("closeBtn", panel->container->transform());
  button->AddComponent<engine::RectTransform>();
  panel->closeBtn = button->AddComponent<engine::Image>();
  engine::Ref<GameObject> go(panel->gameObject());
  // `closeBtn` is set only after the component was added, so the panel needs frames to subscribe
  // to it. The count of 1 below also rules out a double subscription.
  host.Step(2);
  EventTriggerListener* relay = EventTriggerListener::Get(button);
  ASSERT_EQ(relay->OnClick.Count(), 1u);
  auto data = std::make_shared<engine::PointerEventData>(nullptr);
  relay->OnPointerClick(*data);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(go);
  EXPECT_EQ(seen, Lines{"closed"});
  EXPECT_EQ(sounds.played, Lines{"CommonUI_Close"});
}

class FullScreenPanelTest : public panels_test::PanelTest {
 protected:
  BaseFullScreenPanel* Panel() {
    GameObject* go = GameObject::Create("Full");
    // Put together while inactive, so that activation comes after ContainerCanvasGroup is set.
    go->SetActive(false);
    auto* panel = go->AddComponent<BaseFullScreenPanel>();
    group = GameObject::Create("container", go->transform())->AddComponent<engine::CanvasGroup>();
    panel->ContainerCanvasGroup = group;
    go->SetActive(true);
    return panel;
  }
  // Needs both flags, so a lock that clears either one already counts as not touchable.
  bool Touchable() const { return group->interactable && group->blocksRaycasts; }

  // Set by Panel(); Touchable() must not be called before that.
  engine::CanvasGroup* group = nullptr;
};

TEST_F(FullScreenPanelTest, TouchLocksNestAndNeverGoBelowZero) {
  BaseFullScreenPanel* panel = Panel();
  panel->Open(false);
  ASSERT_TRUE(Touchable());
  panel->LockTouch();
  panel->LockTouch();
  // Two locks less one unlock leave a depth of 1, so touch stays off until the second unlock.
  panel->UnlockTouch();
  EXPECT_FALSE(Touchable());
  panel->UnlockTouch();
  EXPECT_TRUE(Touchable());
  // One unlock too many: at a depth of -1 the next LockTouch would only return to 0 and leave
  // touch on.
  panel->UnlockTouch();
  EXPECT_EQ(panel->LockDepth(), 0);
  panel->LockTouch();
  EXPECT_FALSE(Touchable());
}

TEST_F(FullScreenPanelTest, AOneShotPhaseListenerRunsOnceOverTwoOpens) {
  BaseFullScreenPanel* panel = Panel();
  int begun = 0, ended = 0;
  panel->RegisterOnBeginOpen([&] { ++begun; });
  panel->RegisterOnEndOpen([&] { ++ended; });
  // Two opens follow a single registration, so a listener that stayed subscribed would count 2.
  panel->Open(false);
  panel->Open(true);
  host.StepSeconds(0.6f);
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(Touchable());
}

TEST_F(FullScreenPanelTest, StartsHiddenAndAnimatedCloseFadesThenDestroys) {
  BaseFullScreenPanel* panel = Panel();
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(Touchable());
  panel->Open(false);
  engine::Ref<GameObject> go(panel->gameObject());
  Lines phases;
  panel->RegisterOnBeginClose([&] { phases.push_back("begin"); });
  panel->RegisterOnEndClose([&] { phases.push_back(go ? "end" : "end after destruction"); });
  panel->Close(true);
  // Touch is already off before the first frame of the fade.
  EXPECT_FALSE(Touchable());
  // The two waits bracket the end of the fade: the panel is alive at 0.25 seconds and gone by
  // 0.55.
  host.StepSeconds(0.25f);
  EXPECT_TRUE(go);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(go);
  EXPECT_EQ(phases, (Lines{"begin", "end"}));
  EXPECT_EQ(sounds.played, Lines{"CommonUI_Close"});
}

TEST_F(PanelBasesTest, CaptionInfoPrefersTheKeyAndAppliesOnlyARealColour) {
  Words("HOME_NAME=Home|||首页\n");
  struct Case {
    TMPInfo info;
    std::string text;
    engine::Color color;
  };
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  // In the first case the squared components sum to 2, so the red is applied. The second has both
  // a text and a key: the key wins, and its all-zero colour leaves the grey set beforehand.
  const Case cases[] = {
      {{"plain", "", {}, {1, 0, 0, 1}}, "plain", {1, 0, 0, 1}},
      {{"plain", "HOME_NAME", {}, {0, 0, 0, 0}}, "Home", grey},
  };
  for (const Case& c : cases) {
    auto* text = GameObject::Create("caption")->AddComponent<engine::Text>();
    text->color = grey;
    TMPInfoExtensions::Set(text, c.info);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(text->color, c.color);
  }
}

TEST_F(PanelBasesTest, IconTextButtonSetsOnlyWhatItIsGiven) {
  Words("RATE_US=Rate us|||评价\n");
  GameObject* go = GameObject::Create("button");
  auto* button = go->AddComponent<IconTextButton>();
  button->btnName = GameObject::Create("name", go->transform())->AddComponent<engine::Text>();
  button->btnName->text = "template";
  button->btnName->fontSize = 30;
  int clicks = 0;
  button->Set(nullptr, "", nullptr);
  EXPECT_EQ(button->btnName->text, "template");
  button->Set(nullptr, "RATE_US", [&] { ++clicks; });
  EXPECT_EQ(button->btnName->text, "Rate us");
  EXPECT_EQ(button->btnName->fontSize, 30);
  auto data = std::make_shared<engine::PointerEventData>(nullptr);
  // This button answers to pointer up, whereas the panel's close button above is driven by
  // OnPointerClick. The earlier Set with a null callback adds nothing, so one release counts 1.
  EventTriggerListener::Get(go)->OnPointerUp(*data);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
