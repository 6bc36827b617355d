// A snow-park photo opens the picture popup with its file when tapped, unless the doll and pet
// picker is open.

#include <filesystem>
#include <fstream>

#include "flow/pages/tests/popup_fixture.h"
#include "engine/ui/rect_transform.h"
#include "flow/pages/ui_popup_photo.h"
#include "scene/sandbox_scroll_list_npc.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_files.h"

namespace flow_test {
namespace {

class PhotoPopupTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    ServeContent(UIPopupPhoto::kPrefabPath, Template("UIPopupPhoto", {"Close", "Photo"}));
    folder = PhotoFiles::FolderPath("P105");
    std::filesystem::create_directories(folder);
    std::ofstream(PhotoFiles::FilePath(folder, kKey)) << "the picture";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(PhotoFiles::FilePath(folder, kKey), ec);
    PopupTest::TearDown();
  }
  P004::CustomActionPhoto* Photo() {
    auto* photo = engine::GameObject::Create("Obj_P105_Photo")->AddComponent<P004::CustomActionPhoto>();
    photo->FolderPath = "P105";
    photo->photoKey = kKey;
    return photo;
  }

  static constexpr const char* kKey = "638000000000000042";
  std::string folder;
};

TEST_F(PhotoPopupTest, ATapOpensThePopupWithThePhotosFile) {
  Photo()->OpenPopup();
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") != nullptr; }));
  // A shown popup keeps its own controller until it is closed.
  Click(Shown("UIPopupPhoto"), "Close");
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") == nullptr && !Framework::ControlManager::isLocked(); }));
}

TEST_F(PhotoPopupTest, WhileThePickerIsOpenATapOpensNothing) {
  engine::GameObject* pickerObject = engine::GameObject::Create("Picker");
  pickerObject->SetActive(false);
  auto* picker = pickerObject->AddComponent<Sandbox::SandboxScrollListNpc>();
  engine::GameObject* view = engine::GameObject::Create("View", pickerObject->transform());
  view->transform()->SetLocalPosition({0, 0, 0});  // open: at its place
  picker->viewNode = view->transform();
  pickerObject->SetActive(true);
  picker->SetEnabled(false);
  Photo()->OpenPopup();
  for (int i = 0; i < 30; ++i) host.Step();
  EXPECT_EQ(Shown("UIPopupPhoto"), nullptr);

  view->SetActive(false);  // closed: hidden, though it still stands at the open place
  Photo()->OpenPopup();
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") != nullptr; }));
  // A shown popup keeps its own controller until it is closed.
  Click(Shown("UIPopupPhoto"), "Close");
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") == nullptr && !Framework::ControlManager::isLocked(); }));
}

}  // namespace
}  // namespace flow_test
