// The park's magazine opens the travel magazine on its page, with its popup sound, and the
// magazine it opened closes on its close button, also when opened again.

#include "flow/pages/tests/popup_fixture.h"
#include "flow/pages/ui_popup_magazine_pop.h"
#include "scenes/p105_snowpark/park_camera.h"

namespace flow_test {
namespace {

class MagazineToyTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    ServeContent(UIPopupMagazinePop::kPrefabPath, Template("UIPopupMagazinePop", {"CloseBtn", "EnterButton", "Scene"}));
    ServeContent("Contents/Common/Prefabs/UI/MagazinePop/P102.prefab", engine::ObjectTemplate::Create("SnowVillage"));
  }
};

TEST_F(MagazineToyTest, ATapOpensTheMagazineOnItsPage) {
  scenes->EnterScene(PageNumber::P105);
  auto* magazine = engine::GameObject::Create("Magazine")->AddComponent<CustomActionSceneMagazine>();
  magazine->pageNumber = PageNumber::P102;
  magazine->Open();
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupMagazinePop") && !Framework::ControlManager::isLocked(); }));
  engine::Transform* scene = TransformUtility::GetChildByNameRecursively(Shown("UIPopupMagazinePop")->transform(), "Scene");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->ChildCount(), 1) << "the page's picture";
  EXPECT_EQ(scene->GetChild(0)->gameObject()->Name().rfind("SnowVillage", 0), 0u);
  EXPECT_TRUE(TransformUtility::GetChildByNameRecursively(Shown("UIPopupMagazinePop")->transform(), "EnterButton")
                  ->gameObject()
                  ->ActiveSelf())
      << "another page: its way there is shown";
  ASSERT_FALSE(sounds.played.empty());
  EXPECT_EQ(sounds.played.front(), "CommonUI_Popup");
}

TEST_F(MagazineToyTest, TheOpenedMagazineClosesOnItsCloseButtonEachTime) {
  scenes->EnterScene(PageNumber::P105);
  auto* magazine = engine::GameObject::Create("Magazine")->AddComponent<CustomActionSceneMagazine>();
  magazine->pageNumber = PageNumber::P102;
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    magazine->Open();
    ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupMagazinePop") && !Framework::ControlManager::isLocked(); }));
    // Nothing but the popup's own buttons holds on to it while the child looks at it.
    host.Step(5);
    Click(Shown("UIPopupMagazinePop"), "CloseBtn");
    EXPECT_TRUE(StepUntil([&] { return Shown("UIPopupMagazinePop") == nullptr; })) << "closed";
  }
}

}  // namespace
}  // namespace flow_test
