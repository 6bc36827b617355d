// The photo booth: its buttons' cycles and ends, the sticker limit, the photo with its file, its
// choices and its stickers, a failing folder, and the saved choices.

#include <filesystem>
#include <fstream>

#include "engine/render/camera.h"
#include "pets/actions/switch_active_child.h"
#include "scenes/p154_salon/custom_action_photo_booth.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/p154_salon/tests/salon_fixture.h"
#include "scenes/shared/custom_action_photo.h"
#include "state/sandbox_extensions.h"

namespace salon_test {
namespace {

namespace fs = std::filesystem;
using Booth = CustomActionPhotoBooth;

// Each test builds a booth and presses its buttons by index. Pictures and templates are served
// from the content map by path, while photos are really written below the test's own root folder.
class PhotoBoothTest : public SalonFixture {
 protected:
  PhotoBoothTest() {
    // Every background, frame and filter gets a sheet, so a test may step to any choice.
    // Backgrounds and frames count from 1 and filters from 0, where 0 is the unfiltered picture.
    for (int n = 1; n <= Booth::kBackgrounds; ++n) Sheet(SalonKit::Numbered(Booth::kBackground, n));
    for (int n = 1; n <= Booth::kFrames; ++n) {
      Sheet(SalonKit::Numbered(Booth::kFrame, n));
      Sheet(SalonKit::Numbered(Booth::kFrameCord, n));
    }
    for (int n = 0; n < Booth::kFilters; ++n) Sheet(SalonKit::Numbered(Booth::kFilterIcon, n));
    for (int n = 1; n <= Booth::kStickerKinds; ++n) Template(SalonKit::Numbered(Booth::kSticker, n), "Sticker", {0.1f, 0.1f});
    GameObject* photo = Template(Booth::kPhotoPath, "Photo");
    auto* component = photo->AddComponent<P004::CustomActionPhoto>();
    // Folder() and the test with the unwritable folder rely on this same name below root.
    component->FolderPath = "P154";
    component->photoSp = GameObject::Create("Picture", photo->transform())->AddComponent<engine::SpriteRenderer>();
    component->mainSlot = photo->transform()->Find("Main")->GetComponent<SandboxSlot>();
  }

  Booth* MakeBooth() {
    // The object's name is the first part of the booth's save keys, as in
    // "Booth_CustomActionPhotoBoothfilterindex".
    SandboxObject* obj = NewObject("Booth", {0, 0, 0}, nullptr, {{"_path", "Objects/Booth.prefab"}, {"_variety", "PhotoBooth"}});
    NewSlot(obj, "Body", {0, 0, 0}, {3, 3}, {{"_isMain", true}});
    SandboxSlot* stage = NewSlot(obj, "Stage", {0, 0, 0}, {2, 2}, {});
    SandboxSlot* output = NewSlot(obj, "Output", {3, -1, 0}, {0.5f, 0.5f}, {});
    // The slot's own limit of 80 lies above the booth's 50, so a refused sticker shows the booth's
    // limit and not the slot's.
    SandboxSlot* deco = NewSlot(obj, "Deco", {0, 0.2f, 0}, {2, 2}, {{"_maxObjectCount", 80}});
    auto* booth = obj->gameObject()->AddComponent<Booth>();
    // The loop index is also the button's position in Buttons, so the order must match the booth's
    // button constants. The buttons hang in a row at y = -2, a height the cord test checks again.
    for (int i = 0; i < Booth::kButtons; ++i) {
      SandboxSlot* button = NewSlot(obj, "Button" + std::to_string(i), {-3.0f + i * 0.5f, -2, 0}, {0.3f, 0.3f}, {});
      // The cord has a single picture instead of a raised and a pressed look, so it gets no child
      // switch.
      if (i == Booth::FrameCord) {
        GameObject::Create("Cord", button->transform())->AddComponent<engine::SpriteRenderer>();
      } else {
        GameObject::Create("Raised", button->transform());
        GameObject::Create("Pressed", button->transform())->SetActive(false);
        button->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
      }
      // The filter button shows the icon of the current filter on a renderer of its own, beside
      // its two looks.
      if (i == Booth::Filter) button->gameObject()->AddComponent<engine::SpriteRenderer>();
      booth->Buttons.emplace_back(button);
    }
    GameObject* area = GameObject::Create("DecoArea", obj->transform());
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    // Centred on the booth at the origin, the box reaches 0.5 to each side and 0.3 up and down,
    // the bounds the sticker test checks.
    box->SetSize({1.0f, 0.6f});
    booth->Container = stage;
    booth->PhotoContainer = output;
    booth->DecoContainer = deco;
    booth->DecoCollider = box;
    booth->_sandobj = obj;
    booth->BG = GameObject::Create("BG", obj->transform())->AddComponent<engine::SpriteRenderer>();
    booth->Frame = GameObject::Create("Frame", obj->transform())->AddComponent<engine::SpriteRenderer>();
    GameObject* eye = GameObject::Create("BoothCamera", obj->transform());
    // Far from everything the fixture places; the tests check the photo's file and data, not what
    // it shows.
    eye->transform()->SetLocalPosition({1000, 0, -10});
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(1.5f);
    auto* shot = eye->AddComponent<CameraSnapshot>();
    // A fixed 32 x 24 picture keeps the photos small and independent of the screen size.
    shot->renderTextureSizeFollowScreen = false;
    shot->renderTextureWidth = 32;
    shot->renderTextureHeight = 24;
    eye->SetActive(false);
    booth->SnapshotCamera = shot;
    // Comes after all fields are set, so the booth goes live with its slots, renderers and camera
    // in place.
    Activate(obj);
    host.Step();
    return booth;
  }
  // Clicks the button and waits until the booth is free again.
  void Click(Booth* booth, int button) {
    booth->Press(button);
    // A failed ASSERT leaves only this helper, not the test that called it, so after a timeout the
    // test records the failure and runs on.
    ASSERT_TRUE(StepUntil([&] { return !booth->Blocked(); }));
  }
  static size_t Stickers(Booth* booth) { return booth->DecoContainer->objects().size(); }
  fs::path Folder() const { return root / "P154"; }
  static P004::CustomActionPhoto* PhotoOf(SandboxObject* photo) { return photo->GetComponentInChildren<P004::CustomActionPhoto>(); }
  // The last report of a photo: code "15" with a fifth field listing the choices. Reports of the
  // other buttons are passed over, and the result is empty when no photo was reported.
  Lines LastPhotoReport() const {
    Lines last;
    for (const Lines& line : Events("specialInteract"))
      if (line.size() == 5 && line[2] == "15") last = line;
    return last;
  }
};

TEST_F(PhotoBoothTest, TheChoicesWrapAroundAtTheirEnds) {
  Booth* booth = MakeBooth();
  Click(booth, Booth::PreviousBg);
  EXPECT_EQ(booth->BGindex, 10) << "previous from 1";
  Click(booth, Booth::NextBg);
  EXPECT_EQ(booth->BGindex, 1) << "next from 10";
  // Set directly to the last frame, which saves eleven clicks on the cord.
  booth->Frameindex = 12;
  Click(booth, Booth::FrameCord);
  EXPECT_EQ(booth->Frameindex, 1);
  booth->Filterindex = 7;
  Click(booth, Booth::Filter);
  EXPECT_EQ(booth->Filterindex, 0);
  // The icon is recognised by its texture, which must be the one of the sheet made for filter 0 in
  // the constructor.
  const engine::Sprite* icon = booth->Buttons[Booth::Filter]->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->texture(), static_cast<QVLibraryUnityDynamicTexture::DynamicTexture*>(
                                 content[SalonKit::Numbered(Booth::kFilterIcon, 0)])->texture.Get())
      << "the unfiltered icon 000";
  const std::vector<Lines> reports = Events("specialInteract");
  // One report for each of the four clicks. An ASSERT, because the lines below index into the
  // list.
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0], (Lines{"specialInteract", "P102", "11", "Objects/Booth.prefab"}));
  EXPECT_EQ(reports[2][2], "12");
  EXPECT_EQ(reports[3][2], "13");
}

TEST_F(PhotoBoothTest, AButtonShowsItsPressedLookAndLocksTheOthersUntilItEnds) {
  Booth* booth = MakeBooth();
  booth->Press(Booth::NextBg);
  EXPECT_TRUE(booth->Blocked());
  EXPECT_TRUE(booth->Buttons[Booth::NextBg]->transform()->Find("Pressed")->gameObject()->ActiveSelf());
  // Pressed while the first button still holds the lock. The click is dropped, not queued: the
  // filter is still 0 after the lock has ended.
  booth->Press(Booth::Filter);
  host.StepSeconds(0.15f);
  EXPECT_FALSE(booth->Blocked());
  EXPECT_EQ(booth->Filterindex, 0) << "the click while locked did nothing";
  EXPECT_TRUE(booth->Buttons[Booth::NextBg]->transform()->Find("Raised")->gameObject()->ActiveSelf());
}

TEST_F(PhotoBoothTest, ThePhotoSizeStaysAtItsEndsAndTheButtonShakes) {
  struct Case {
    int from, button, expected;
  };
  // Two cases push against an end and two move by one step. A case is at an end exactly when from
  // equals expected, and the checks below use that comparison.
  for (const Case& c : {Case{2, Booth::Larger, 2}, Case{0, Booth::Smaller, 0}, Case{1, Booth::Larger, 2}, Case{1, Booth::Smaller, 0}}) {
    Booth* booth = MakeBooth();
    booth->Scaleindex = c.from;
    engine::Transform* button = booth->Buttons[static_cast<size_t>(c.button)]->transform();
    const engine::Vector3 rest = button->LocalPosition();
    booth->Press(c.button);
    // At 0.2 s an ordinary press is already over while the 0.5 s shake still runs, so this one
    // moment tells the two apart.
    host.StepSeconds(0.2f);
    const bool shaking = (button->LocalPosition() - rest).Magnitude() > 1e-4f;
    EXPECT_EQ(shaking, c.from == c.expected) << "from " << c.from;
    EXPECT_TRUE(booth->Blocked() == (c.from == c.expected)) << "the shake keeps the buttons locked 0.5 s";
    ASSERT_TRUE(StepUntil([&] { return !booth->Blocked(); }));
    EXPECT_EQ(booth->Scaleindex, c.expected);
    // The booth goes at once, so the next case does not run beside it.
    engine::Object::DestroyImmediate(booth->gameObject());
  }
}

TEST_F(PhotoBoothTest, FiftyStickersAtMost) {
  Booth* booth = MakeBooth();
  // Stops one short of the limit, so that the 50th sticker is seen to be accepted and the 51st
  // refused.
  for (int i = 0; i < 49; ++i) Click(booth, Booth::Sticker);
  ASSERT_EQ(Stickers(booth), 49u);
  for (const engine::Ref<SandboxObject>& sticker : booth->DecoContainer->objects()) {
    EXPECT_EQ(sticker->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
    const engine::Vector3 at = sticker->transform()->Position();
    EXPECT_LE(std::abs(at.x), 0.5f + 1e-4f) << "within the sticker area";
    EXPECT_LE(std::abs(at.y), 0.3f + 1e-4f);
  }
  Click(booth, Booth::Sticker);
  EXPECT_EQ(Stickers(booth), 50u);
  // Forgets the sounds of the 50 accepted clicks, leaving only what the refused one plays.
  sounds.played.clear();
  Click(booth, Booth::Sticker);
  EXPECT_EQ(Stickers(booth), 50u);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P154Hair_Wrong"});
}

TEST_F(PhotoBoothTest, APhotoWritesItsFileAndTakesTheStickersAlong) {
  Booth* booth = MakeBooth();
  // A first photo without stickers gives Deco:0 and a key to compare with the second photo's.
  Click(booth, Booth::Camera);
  ASSERT_EQ(booth->photos().size(), 1u);
  EXPECT_EQ(LastPhotoReport(), (Lines{"specialInteract", "P102", "15", "Objects/Booth.prefab", "BG:1,Frame:1,Filter:0,Scale:1,Deco:0"}));

  Click(booth, Booth::Sticker);
  Click(booth, Booth::Sticker);
  // The reference turns false once its object is destroyed, which proves that the sticker was not
  // merely moved out of the slot.
  engine::Ref<SandboxObject> first = booth->DecoContainer->objects().front();
  Click(booth, Booth::Camera);
  host.Step();
  ASSERT_EQ(booth->photos().size(), 2u);
  // Deco is 1 although two stickers were on the picture: it tells whether there were stickers, not
  // how many.
  EXPECT_EQ(LastPhotoReport().back(), "BG:1,Frame:1,Filter:0,Scale:1,Deco:1");
  EXPECT_EQ(Stickers(booth), 0u);
  EXPECT_FALSE(first) << "the stickers are gone";

  SandboxObject* photo = booth->photos().back().Get();
  const std::string a = PhotoOf(booth->photos()[0].Get())->photoKey, b = PhotoOf(photo)->photoKey;
  // The key names the file, so equal keys would let the second photo overwrite the first.
  EXPECT_NE(a, b);
  EXPECT_TRUE(fs::exists(Folder() / (a + ".png")));
  EXPECT_TRUE(fs::exists(Folder() / (b + ".png")));
  EXPECT_TRUE(PhotoOf(photo)->HasPicture());
  EXPECT_EQ(photo->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(photo->belongSlot(), booth->PhotoContainer.Get()) << "dropped into the output slot";
  EXPECT_TRUE(std::find(particles.begin(), particles.end(), Booth::kGetPhotoParticle) != particles.end());
}

TEST_F(PhotoBoothTest, APhotoKeepsTheChoicesOfItsShot) {
  Booth* booth = MakeBooth();
  booth->Frameindex = 4;
  booth->Filterindex = 3;
  booth->Scaleindex = 0;
  booth->Press(Booth::Camera);
  // The shot is under way but not finished. The fields are then changed directly, past the button
  // lock, and a photo that read them at its end would carry frame 9 and filter 6.
  host.StepSeconds(0.05f);
  booth->Frameindex = 9;
  booth->Filterindex = 6;
  booth->Scaleindex = 2;
  ASSERT_TRUE(StepUntil([&] { return !booth->Blocked(); }));
  ASSERT_EQ(booth->photos().size(), 1u);
  P004::CustomActionPhoto* photo = PhotoOf(booth->photos()[0].Get());
  EXPECT_EQ(photo->FrameIndex, 4);
  EXPECT_EQ(photo->FilterIndex, 3);
  // 0.7 belongs to size index 0, the one set before the press.
  EXPECT_FLOAT_EQ(photo->CurrentScale, 0.7f);
}

TEST_F(PhotoBoothTest, AFolderThatCannotBeWrittenKeepsTheStickersAndUnlocks) {
  // A plain file takes the folder's name, so the folder cannot be created. The temporary stream
  // closes at the end of the statement, before the booth exists.
  std::ofstream(root / "P154") << "not a folder";
  Booth* booth = MakeBooth();
  Click(booth, Booth::Sticker);
  // Click waits until the booth is free, so this also proves that a failed photo gives up the
  // lock.
  Click(booth, Booth::Camera);
  EXPECT_TRUE(booth->photos().empty());
  EXPECT_EQ(Stickers(booth), 1u);
  EXPECT_TRUE(log.Contains("the stickers stay"));
  EXPECT_TRUE(LastPhotoReport().empty());
}

TEST_F(PhotoBoothTest, TheSavedChoicesComeBackAndValuesOutOfRangeAreIgnored) {
  Booth* booth = MakeBooth();
  Sandbox::SandboxObjectDataT& record = booth->_sandobj->objectSerializeInfo();
  EXPECT_EQ(booth->SaveKey("filterindex"), "Booth_CustomActionPhotoBoothfilterindex");
  Sandbox::Extensions::UpdateExtraData(record, booth->SaveKey("filterindex"), int32_t{5});
  Sandbox::Extensions::UpdateExtraData(record, booth->SaveKey("scaleindex"), int32_t{0});
  // One past the last background. The two valid values beside it must still be taken over, so one
  // bad value does not spoil the rest.
  Sandbox::Extensions::UpdateExtraData(record, booth->SaveKey("bgindex"), int32_t{11});
  booth->Deserialize();
  EXPECT_EQ(booth->Filterindex, 5);
  EXPECT_EQ(booth->Scaleindex, 0);
  // The background keeps the 1 it had before the call.
  EXPECT_EQ(booth->BGindex, 1) << "background 11 does not exist";
  EXPECT_TRUE(log.Contains("out of range"));

  Click(booth, Booth::NextBg);
  int32_t saved = 0;
  // Serialize was not called since the click, so the click itself must have replaced the stored
  // 11.
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(record, booth->SaveKey("bgindex"), saved));
  EXPECT_EQ(saved, 2) << "each choice is saved at once";
}

TEST_F(PhotoBoothTest, TheCordWigglesWhenIdleAndTheFrameButtonStopsIt) {
  Booth* booth = MakeBooth();
  engine::Transform* cord = booth->Buttons[Booth::FrameCord]->transform();
  // The hint starts after about 3 s without a press; CanShake is false while it runs.
  host.StepSeconds(3.1f);
  EXPECT_FALSE(booth->CanShake) << "the hint is running";
  host.StepSeconds(0.15f);
  EXPECT_GT(std::abs(cord->LocalEulerAngles().z), 0.5f);
  booth->Press(Booth::FrameCord);
  // Read without a step in between, so the press itself must set the cord upright, not a later
  // frame.
  EXPECT_NEAR(cord->LocalEulerAngles().z, 0.0f, 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return !booth->Blocked(); }));
  EXPECT_TRUE(booth->CanShake);
  EXPECT_NEAR(cord->LocalPosition().y, -2.0f, 1e-3f) << "the cord is back where it hangs";
}

}  // namespace
}  // namespace salon_test
