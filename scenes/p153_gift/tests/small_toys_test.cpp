// The camera, the skeleton toy and the cup on the real place, hold and ground behaviours: quick taps
// each print a photograph after the delay, from the doll that holds the camera; a drag frees the
// toy's tap animation; only a lid placed on the cup covers it, and taking it off opens it again.

#include "scenes/p153_gift/gift_small_toys.h"
#include "scenes/p153_gift/tests/gift_fixture.h"

namespace gift_test {
namespace {

using Camera = CustomActionAfterClickToyCamera;
using Cup = CustomActionAfterPlaceCupCover;

// The fixture puts the photograph templates into the content table by path before any test body
// runs, so a camera finds them when its delay ends. The helpers then build toys with the real
// components on them, and the tests reach these through slot clicks, behaviours or direct hook
// calls.
class SmallToysTest : public GiftToyTest {
 protected:
  SmallToysTest() {
    // Photographs are numbered from 1 to kPhotographs inclusive, and the same number goes into
    // both the template's name and its path, so the two must stay in step.
    for (int n = 1; n <= Camera::kPhotographs; ++n) {
      GameObject* photo = engine::ObjectTemplate::Create("Obj_P153_Photograph_00" + std::to_string(n));
      Configure(photo->AddComponent<SandboxObject>(), photo,
                {{"_path", Camera::PhotographPath(n)}, {"_variety", "Photograph"}, {"_configs", {{"drag", {{"isGiver", true}}}}}});
      TemplateSlot(photo, "Body", {0, 0}, {0.3f, 0.2f}, true);
      content[Camera::PhotographPath(n)] = photo;
    }
  }
  Camera* MakeCamera(Vector2 at) {
    SandboxObject* obj = Toy("Camera", at, {{"hold", {{"isGiver", true}}}}, {0.4f, 0.3f});
    // The object is switched off while the camera is added and comes back on only when slot,
    // object, delay and offset are set, so nothing that runs on activation sees a half-filled
    // component.
    obj->gameObject()->SetActive(false);
    auto* camera = obj->gameObject()->AddComponent<Camera>();
    camera->slot = obj->mainSlot();
    camera->_sandboxObject = obj;
    camera->DelayTime = 0.5f;
    camera->offset = {0, 0.3f, 0};
    obj->gameObject()->SetActive(true);
    host.Step();
    return camera;
  }
  std::vector<SandboxObject*> Photographs() const {
    std::vector<SandboxObject*> out;
    // The world's list holds references that may have gone empty, so each one is tested before its
    // variety is read.
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->variety() == "Photograph") out.push_back(obj.Get());
    return out;
  }
  Cup* MakeCup() {
    SandboxObject* obj = Toy("Cup", {0, 0}, Json::object(), {0.4f, 0.5f});
    obj->SetVariety(Cup::kOpenVariety);
    SandboxSlot* top = Platform(obj, "Top", {0, 0.3f}, {0.4f, 0.2f});
    // The top of the cup is tagged as a floor, which lets both a lid and an ordinary object such
    // as the spoon be placed there.
    top->SetSlotTag(Tag::Floor);
    auto* cup = obj->gameObject()->AddComponent<Cup>();
    cup->obj = obj;
    return cup;
  }
};

// The taps fall at 0, 0.1 and 0.2 s, and with a delay of 0.5 s the prints are due at 0.5, 0.6 and
// 0.7 s. The checks look at 0.45, 0.55 and 0.8 s, so they find 0, 1 and 3 photographs. A delay
// that restarted with each tap would still show none at 0.55 s.
TEST_F(SmallToysTest, ThreeQuickTapsGiveThreePhotographsEachAfterTheDelay) {
  Camera* camera = MakeCamera({2, 0});
  for (int tap = 0; tap < 3; ++tap) {
    camera->slot->onClick().Invoke();
    host.StepSeconds(0.1f);
  }
  host.StepSeconds(0.15f);
  EXPECT_EQ(Photographs().size(), 0u);
  host.StepSeconds(0.1f);
  EXPECT_EQ(Photographs().size(), 1u);
  host.StepSeconds(0.25f);
  ASSERT_EQ(Photographs().size(), 3u);
  for (SandboxObject* photo : Photographs()) {
    EXPECT_EQ(photo->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
    // The camera's offset has no sideways part, so x stays at the camera's 2.0. The height is left
    // out of the check.
    EXPECT_NEAR(World(photo).x, 2.0f, 1e-3f);
  }
}

TEST_F(SmallToysTest, ACameraInADollsHandPrintsFromTheDoll) {
  // A mat lies under the doll only, the floor under the camera.
  SandboxObject* mat = MakeObject("Mat", {-3, 0}, {0.6f, 0.2f});
  Platform(mat, "Top", {0, 0}, {0.6f, 0.2f});
  SandboxObject* doll = MakeObject("Doll", {-3, 1}, {0.4f, 1.0f}, {{"_variety", "Adult"}});
  SandboxSlot* hand = MakeSlot(doll, "HandR", Tag::Hand, {0.8f, 0}, {0.3f, 0.3f});
  // The hand sits 0.8 to the right of the doll at x -3, which gives -2.2, so the camera starts
  // exactly in the hand and well to the side of the mat.
  Camera* camera = MakeCamera({-2.2f, 1});
  Sandbox::SandboxBehaviour* hold = SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, hand, camera->_sandboxObject.Get());
  ASSERT_NE(hold, nullptr);
  // Enter and Start are run by hand in place of a drag, and the hold must be the camera's current
  // behaviour before the tap.
  hold->Enter();
  hold->Start();
  ASSERT_TRUE(camera->_sandboxObject->currentBehaviour());
  EXPECT_EQ(camera->_sandboxObject->currentBehaviour()->type(), BehaviourType::Hold);
  camera->slot->onClick().Invoke();
  host.StepSeconds(0.6f);
  ASSERT_EQ(Photographs().size(), 1u);
  host.StepSeconds(1.0f);
  EXPECT_EQ(HolderOf(Photographs()[0]), mat) << "it falls from the doll onto what lies below the doll";
}

TEST_F(SmallToysTest, ADragFreesTheSkeletonToysTapAnimation) {
  SandboxObject* obj = Toy("Skeleton", {0, 0});
  auto* tap = obj->gameObject()->AddComponent<ClickToPlaySkeletonAnimation>();
  auto* toy = obj->gameObject()->AddComponent<CustomActionAfterDragSpineToy>();
  toy->scpt = tap;
  tap->SetIsPlaying(true);
  toy->StartCustomActionDrag(obj->mainSlot(), obj, nullptr);
  EXPECT_FALSE(tap->isPlaying);
  // With no animation assigned the drag hook must simply return; there is no expectation here
  // because getting through the call is the test.
  toy->scpt = nullptr;
  toy->StartCustomActionDrag(obj->mainSlot(), obj, nullptr);
}

TEST_F(SmallToysTest, ALidOnTheCupCoversItAndTakenOffOpensIt) {
  Cup* cup = MakeCup();
  SandboxObject* lid = Toy("Lid", {2, 0}, Json::object(), {0.4f, 0.1f});
  lid->SetVariety(Cup::kLidVariety);
  // The lid goes through the real placement, and the following half second lets it come to rest
  // before the cup is examined.
  ASSERT_TRUE(Place(cup->obj->FindSlot("Top"), lid));
  host.StepSeconds(0.5f);
  EXPECT_EQ(cup->obj->variety(), Cup::kCoveredVariety);
  EXPECT_FALSE(cup->obj->configs().feed.canEat);
  EXPECT_EQ(Played("P153Gift_CupClose").size(), 1u);
  EXPECT_EQ(lid->configs().sound.customFallSound.value_or(""), " ") << "the lid lands on the cup in silence";
  // Ending the lid's own placement is what reopens the cup. The silent fall sound must then be
  // removed altogether, not just left blank, so that the lid has its usual sound elsewhere.
  lid->currentBehaviour()->End();
  EXPECT_EQ(cup->obj->variety(), Cup::kOpenVariety);
  EXPECT_TRUE(cup->obj->configs().feed.canEat);
  EXPECT_FALSE(lid->configs().sound.customFallSound.has_value());
}

TEST_F(SmallToysTest, ALidRestoredOnTheCupCoversItAgain) {
  // A reload puts the lid back on the cup without a placing motion: the cup is covered again.
  Cup* cup = MakeCup();
  SandboxObject* lid = Toy("Lid", {0, 0.3f}, Json::object(), {0.4f, 0.1f});
  lid->SetVariety(Cup::kLidVariety);
  Sandbox::SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, cup->obj->FindSlot("Top"), lid);
  ASSERT_NE(place, nullptr);
  // DeserializeStart stands in for Enter and Start here, so the cup has to react to the restored
  // placement as well as to a played one.
  place->DeserializeStart();
  EXPECT_EQ(cup->obj->variety(), Cup::kCoveredVariety);
  EXPECT_FALSE(cup->obj->configs().feed.canEat);
  EXPECT_EQ(lid->configs().sound.customFallSound.value_or(""), " ");
  place->End();
  EXPECT_EQ(cup->obj->variety(), Cup::kOpenVariety) << "and taken off after the reload it opens it";
  EXPECT_TRUE(cup->obj->configs().feed.canEat);
}

TEST_F(SmallToysTest, AHoveringLidOrAnotherObjectChangesNothing) {
  Cup* cup = MakeCup();
  SandboxSlot* top = cup->obj->FindSlot("Top");
  SandboxObject* lid = Toy("Lid", {2, 0}, Json::object(), {0.4f, 0.1f});
  lid->SetVariety(Cup::kLidVariety);
  Sandbox::SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, top, lid);
  ASSERT_NE(place, nullptr);
  place->Enter();
  // The placement was entered but never started, so the end hook arrives without a covering before
  // it and must leave the cup alone.
  cup->EndCustomActionAfterPlace(top, lid, place);
  EXPECT_EQ(cup->obj->variety(), Cup::kOpenVariety) << "a lid that only hovered";
  SandboxObject* spoon = Toy("Spoon", {-2, 0}, Json::object(), {0.1f, 0.4f});
  // The spoon is really placed, unlike the lid above, so only its variety keeps the cup open.
  ASSERT_TRUE(Place(top, spoon));
  host.StepSeconds(0.5f);
  EXPECT_EQ(cup->obj->variety(), Cup::kOpenVariety);
  EXPECT_TRUE(cup->obj->configs().feed.canEat);
  EXPECT_TRUE(Played("P153Gift").empty());
}

TEST_F(SmallToysTest, TheCameraAsksForItsFourPhotographs) {
  Camera* camera = MakeCamera({2, 0});
  std::vector<std::string> assets;
  camera->GetRequiredAssets(assets);
  ASSERT_EQ(assets.size(), 4u);
  // Numbering starts at 1, so index 3 holds photograph 004.
  EXPECT_EQ(assets[3], "Contents/P153Gift/Prefabs/Object/Obj_P153_Photograph_004.prefab");
}

}  // namespace
}  // namespace gift_test
