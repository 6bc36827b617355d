/*
 * Shows and hides popups of two test types in a bare engine host and reads the outcome from the
 * objects and from a shared log of names. The hooks of the first type and the callbacks made by
 * Note append to that log, so one comparison checks which of them ran and in what order. The
 * popups are singletons that outlive a test, so the fixture clears the log and the tweens first
 * and hides leftovers at the end.
 */
#include "flow/aot_ui_popup_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "flow/controller_manager.h"

namespace Framework {
namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

class AOTUIPopupCanUpdate : public AOTUIPopupBase<AOTUIPopupCanUpdate> {
 public:
  std::string GetPrefabPath() override { return "HotfixUI/UIPopupCanUpdate"; }
  void OnInit() override { Events().push_back("init"); }
  void OnDeinit() override { Events().push_back("deinit"); }
};

class AOTUIPopupForceUpdate : public AOTUIPopupBase<AOTUIPopupForceUpdate> {
 public:
  std::string GetPrefabPath() override { return "HotfixUI/UIPopupForceUpdate"; }
};

// The launcher's world: a "PopupUI" object and the packaged templates, no view framework.
class AOTUIPopupBaseTest : public ::testing::Test {
 protected:
  // The members below are built before this body runs, so the host is there to take the templates.
  // A template's file name is GetPrefabPath plus .json, and its child View is what the transitions
  // scale.
  AOTUIPopupBaseTest() {
    Events().clear();
    engine::Tweens::Clear();
    ControllerManager::Reset();
    for (const char* name : {"UIPopupCanUpdate", "UIPopupForceUpdate"})
      host.WriteResource(std::string("HotfixUI/") + name + ".json",
                         std::string(R"({"name": ")") + name + R"(", "children": [{"name": "View"}]})");
    popupUI = engine::GameObject::Create("PopupUI");
  }
  ~AOTUIPopupBaseTest() override {
    // The singletons outlive the test; hide what is still shown.
    for (AOTUIPopupCore* popup : {static_cast<AOTUIPopupCore*>(AOTUIPopupCanUpdate::instance()),
                                  static_cast<AOTUIPopupCore*>(AOTUIPopupForceUpdate::instance())})
      if (popup->isShown()) popup->Hide({});
    // Hide needs frames to finish; these steps let it destroy its object while the host still
    // exists.
    host.Step(30);
    engine::Tweens::Clear();
  }

  static AOTUIPopupCanUpdate* CanUpdate() { return AOTUIPopupCanUpdate::instance(); }
  static engine::Transform* ViewOf(AOTUIPopupCore* popup) {
    return popup->gameObject()->transform()->Find("View");
  }
  static auto Note(std::string name) {
    return [name] { Events().push_back(name); };
  }

  engine::testing::TestHost host;
  engine::GameObject* popupUI = nullptr;
};

TEST_F(AOTUIPopupBaseTest, ShowScalesInWithoutTouchesThenHideDestroys) {
  CanUpdate()->Show(Note("shown"));
  // The instance exists as soon as Show returns; the frames are needed for the transition.
  ASSERT_TRUE(CanUpdate()->isShown());
  EXPECT_EQ(CanUpdate()->gameObject()->transform()->Parent(), popupUI->transform());
  EXPECT_FLOAT_EQ(ViewOf(CanUpdate())->LocalScale().x, AOTUIPopupCore::kHiddenScale);
  EXPECT_FALSE(CanUpdate()->canvasGroup()->blocksRaycasts);
  host.Step(25);
  EXPECT_TRUE(CanUpdate()->canvasGroup()->blocksRaycasts);
  EXPECT_FLOAT_EQ(ViewOf(CanUpdate())->LocalScale().x, 1.0f);

  // A Ref reads as empty once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> instance = CanUpdate()->gameObject();
  CanUpdate()->Hide(Note("hidden"));
  EXPECT_FALSE(CanUpdate()->canvasGroup()->blocksRaycasts);
  host.Step(25);
  EXPECT_FALSE(CanUpdate()->isShown());
  EXPECT_FALSE(instance);
  EXPECT_EQ(Events(), (std::vector<std::string>{"init", "shown", "deinit", "hidden"}));
  // Nothing of the view framework was needed.
  EXPECT_EQ(engine::GameObject::Find("ControllerManager"), nullptr);
}

TEST_F(AOTUIPopupBaseTest, SecondShowAndHideWhenHiddenDoNothing) {
  CanUpdate()->Hide(Note("hide while hidden"));
  CanUpdate()->Show(Note("first"));
  engine::GameObject* instance = CanUpdate()->gameObject();
  // Has no effect at all: the instance stays, init does not run again, and this callback is
  // dropped.
  CanUpdate()->Show(Note("second"));
  host.Step(25);
  EXPECT_EQ(CanUpdate()->gameObject(), instance);
  EXPECT_EQ(popupUI->transform()->ChildCount(), 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"init", "first"}));
}

// The hide kills the show's tween without completing it: the show's callback never runs.
TEST_F(AOTUIPopupBaseTest, HideDuringTheShowCutsItShort) {
  CanUpdate()->Show(Note("shown"));
  host.Step(5);
  CanUpdate()->Hide(Note("hidden"));
  // Hiding puts the view at full scale at once, although the show was cut off after five frames.
  EXPECT_FLOAT_EQ(ViewOf(CanUpdate())->LocalScale().x, 1.0f);
  // If the killed show still finished, it would turn touches back on during these frames. The
  // group is read only while the popup is shown, since it goes with the instance.
  for (int i = 0; i < 15; ++i) {
    host.Step();
    if (CanUpdate()->isShown()) {
      EXPECT_FALSE(CanUpdate()->canvasGroup()->blocksRaycasts);
    }
  }
  host.Step(10);
  EXPECT_FALSE(CanUpdate()->isShown());
  EXPECT_EQ(Events(), (std::vector<std::string>{"init", "deinit", "hidden"}));
}

TEST_F(AOTUIPopupBaseTest, ShowAfterHideBuildsAFreshInstance) {
  // Empty callbacks are accepted, so the log of this test holds the hooks alone.
  CanUpdate()->Show({});
  host.Step(25);
  engine::Ref<engine::GameObject> first = CanUpdate()->gameObject();
  // The number is copied now, because first is empty after the hide and could not be asked for it.
  int firstId = first->GetInstanceID();
  CanUpdate()->Hide({});
  host.Step(25);
  EXPECT_FALSE(first);
  CanUpdate()->Show({});
  ASSERT_TRUE(CanUpdate()->isShown());
  EXPECT_NE(CanUpdate()->gameObject()->GetInstanceID(), firstId);
  EXPECT_EQ(Events(), (std::vector<std::string>{"init", "deinit", "init"}));
}

TEST_F(AOTUIPopupBaseTest, EachPopupTypeHasItsOwnInstance) {
  CanUpdate()->Show({});
  AOTUIPopupForceUpdate::instance()->Show({});
  EXPECT_EQ(AOTUIPopupForceUpdate::instance(), AOTUIPopupForceUpdate::instance());
  EXPECT_TRUE(CanUpdate()->isShown());
  EXPECT_TRUE(AOTUIPopupForceUpdate::instance()->isShown());
  // Both are up at once under the same parent; showing one does not replace the other.
  EXPECT_EQ(popupUI->transform()->ChildCount(), 2);
  EXPECT_EQ(AOTUIPopupForceUpdate::instance()->gameObject()->Name(), "UIPopupForceUpdate(Clone)");
}

}  // namespace
}  // namespace Framework
