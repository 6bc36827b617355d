// The shaker and the surprise box: when the shaker shakes and stops, and which dolls the box
// surprises and for how long.

#include <gtest/gtest.h>

#include "config/npc_emoji_template.h"
#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/deployer.h"
#include "dolls/deployers_generator.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "sandbox/sandbox_click_trigger.h"
#include "scenes/p006_pet_room/custum_action_after_place_shake.h"
#include "scenes/p006_pet_room/surprise_box.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

class ShakerAndBox : public PetRoomFixture {
 protected:
  // Every face the dolls know, changing nothing of the picture.
  ShakerAndBox() {
    std::vector<NpcEmojiTemplate> rows;
    for (std::string_view key : AnimatorManager::fxKeys) {
      NpcEmojiTemplate row;
      row.key = std::string(key);
      rows.push_back(row);
    }
    NpcEmojiTemplateByte::ReloadByBytes(NpcEmojiTemplateByte::ToBytes(rows), "");
  }
  // The face table is static and would outlive the test, so it is cleared for whatever runs next.
  ~ShakerAndBox() override { NpcEmojiTemplateByte::ResetForTesting(); }

  // MakeToy has already activated the shaker when its skeleton, animation name and sand slot are
  // filled in, so the step comes last, once they are all set. An empty `animation` gives a shaker
  // with nothing to play.
  CustumActionAfterPlaceShake* Shaker(const std::string& animation = "aniShake") {
    auto* shaker = MakeToy<CustumActionAfterPlaceShake>("Obj_P006_Shaker");
    GameObject::Create("Sounds", shaker->transform());
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    data->animations = {{"aniShake", 0.5f}};
    auto* skeleton = GameObject::Create("Picture", shaker->transform())->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = data;
    skeleton->Initialize(false);
    shaker->skeletonAnimation = skeleton;
    shaker->animationName = animation;
    shaker->sandSlot = {shaker->GetComponent<SandboxObject>()->mainSlot()};
    host.Step();
    return shaker;
  }
  // Tells three cases apart: "-" when track 0 has no entry, "empty" when its entry has no
  // animation, as after a stop, and otherwise the animation's name, with " loop" added if it
  // repeats.
  static std::string Track(CustumActionAfterPlaceShake* shaker) {
    engine::TrackEntry* entry = shaker->skeletonAnimation->GetCurrent(0);
    if (entry == nullptr) return "-";
    return entry->animation() ? entry->animationName() + (entry->loop() ? " loop" : "") : "empty";
  }
  static void Tap(CustumActionAfterPlaceShake* shaker) {
    shaker->GetComponent<SandboxObject>()->mainSlot()->onClick().InvokeWithEventData(nullptr);
  }
  // Start runs before the hook so that the behaviour counts as started. The shaker's End hook
  // depends on this: it stops for a started place and ignores a mere hover.
  SandboxBehaviour* StartedPlace(CustumActionAfterPlaceShake* shaker, SandboxObject* obj) {
    SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, shaker->GetComponent<SandboxObject>()->mainSlot(), obj);
    place->Start();
    shaker->StartCustomActionAfterPlace(place->receiver(), obj, place);
    return place;
  }

  // A doll at `at` whose main slot is a unit box, with its generator and hand slots.
  DeployersGenerator* Doll(const std::string& name, Vector2 at) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, world->transform(), {{"_variety", "Adult"}, {"_path", "Objects/" + name + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // Child objects and hand slots are made before the generator is added and the doll activated,
    // so set-up at either point can find them.
    GameObject::Create("SpineLayers", main->transform());
    GameObject::Create("AllItems", obj->transform());
    // The hands stand clear of the body: the unit main slot ends at 0.5 from the centre, while a
    // hand covers 1.35 to 1.65. A reach can therefore touch a hand and miss the body.
    NewSlot(obj, "HandL", {-1.5f, 0, 0}, {0.3f, 0.3f});
    NewSlot(obj, "HandR", {1.5f, 0, 0}, {0.3f, 0.3f});
    auto* generator = main->gameObject()->AddComponent<DeployersGenerator>();
    Activate(obj);
    host.Step();
    return generator;
  }
  SurpriseBox* Box(Vector2 at, Vector2 reach) {
    auto* box = MakeToy<SurpriseBox>("Obj_P006_SurpriseBox", at, {0.5f, 0.5f});
    // Reach is a collider of its own, centred on the box and independent of the 0.5 x 0.5 main
    // slot.
    auto* area = GameObject::Create("Reach", box->transform())->AddComponent<engine::BoxCollider2D>();
    area->SetSize(reach);
    box->effectCollider = area;
    host.Step();
    return box;
  }
  static void Tap(SurpriseBox* box) {
    engine::PointerEventData data(nullptr);
    box->GetComponent<Sandbox::SandboxClickTrigger>()->OnPointerClick(data);
  }
  static std::string Face(DeployersGenerator* doll) { return doll->animatorDeployer()->CurFx(); }
};

TEST_F(ShakerAndBox, PlacingStartsTheLoopOnceAndTheFirstStartedPlaceEndingStopsIt) {
  CustumActionAfterPlaceShake* shaker = Shaker();
  SandboxObject* first = Floater("Cat", "Toy", {0, 0});
  SandboxObject* second = Floater("Dog", "Toy", {0, 0});
  SandboxBehaviour* firstPlace = StartedPlace(shaker, first);
  EXPECT_TRUE(shaker->isPlay());
  EXPECT_EQ(Track(shaker), "aniShake loop");
  EXPECT_EQ(Played(CustumActionAfterPlaceShake::kShakeSound), 1);
  SandboxBehaviour* secondPlace = StartedPlace(shaker, second);
  EXPECT_EQ(Played(CustumActionAfterPlaceShake::kShakeSound), 1) << "a second object changes nothing";
  (void)secondPlace;
  // The behaviour ends before the hook is told, and the shaker still recognises it as one that had
  // started.
  firstPlace->End();
  shaker->EndCustomActionAfterPlace(firstPlace->receiver(), first, firstPlace);
  // Objects on the shaker are not counted: the first started place to end stops the shaking for
  // all.
  EXPECT_FALSE(shaker->isPlay()) << "though the second is still on it";
  EXPECT_EQ(Track(shaker), "empty");
  // A mere hover's end (never started) stops nothing.
  Tap(shaker);
  SandboxBehaviour* hover = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, firstPlace->receiver(), Floater("Hover", "Toy", {0, 0}));
  hover->Enter(nullptr);
  hover->End();
  shaker->EndCustomActionAfterPlace(hover->receiver(), hover->giver(), hover);
  // The tap above had set it shaking again, so a true flag here means the hover's end was passed
  // over.
  EXPECT_TRUE(shaker->isPlay());
}

TEST_F(ShakerAndBox, TapsFlipTheShakingAndRestoresAndSeatedDollsAreHeard) {
  CustumActionAfterPlaceShake* shaker = Shaker();
  Tap(shaker);
  EXPECT_TRUE(shaker->isPlay());
  EXPECT_EQ(Track(shaker), "aniShake loop");
  Tap(shaker);
  EXPECT_FALSE(shaker->isPlay());
  EXPECT_EQ(Track(shaker), "empty");
  SandboxObject* cat = Floater("Cat", "Toy", {0, 0});
  SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, shaker->GetComponent<SandboxObject>()->mainSlot(), cat);
  // Marks the place as a restore from saved data. The second tap left the shaker still, so a false
  // flag afterwards shows that Start did nothing.
  place->SetIsDeserializing(true);
  shaker->StartCustomActionAfterPlace(place->receiver(), cat, place);
  EXPECT_FALSE(shaker->isPlay()) << "a restore starts nothing";
  ICustumActionAfterPlaceShake* seat = shaker->GetComponent<SandboxObject>()->GetComponent<ICustumActionAfterPlaceShake>();
  ASSERT_NE(seat, nullptr) << "the dolls find it on the shaker";
  // Seated dolls reach the shaker through this interface, and it starts the shaking with no place
  // behaviour involved.
  seat->PlayShake(nullptr);
  EXPECT_TRUE(shaker->isPlay());
}

// The flag flips before the name matters, so `isPlay` can be true with nothing playing. Track 0
// reads "-" rather than "empty" because it was never touched, and the sound is skipped too.
TEST_F(ShakerAndBox, WithoutAnAnimationNameNothingPlaysThoughTheFlagFlips) {
  CustumActionAfterPlaceShake* shaker = Shaker("");
  Tap(shaker);
  EXPECT_TRUE(shaker->isPlay());
  EXPECT_EQ(Track(shaker), "-");
  EXPECT_EQ(Played(CustumActionAfterPlaceShake::kShakeSound), 0);
}

TEST_F(ShakerAndBox, ADollStandingInReachIsSurprisedForFiveSecondsAndOneTouchingWithAHandIsNot) {
  engine::LogCapture quiet;  // the dolls have no skeleton here
  DeployersGenerator* near = Doll("Girl", {0, 0});
  DeployersGenerator* reaching = Doll("Boy", {3.2f, 0});  // only its left hand lies in reach
  // Reach spans -1.8 to 1.8. The boy at 3.2 has his body from 2.7 to 3.7, outside it, but his left
  // hand from 1.55 to 1.85, just inside. Overlap with the main slot is what counts, so he is left
  // alone.
  SurpriseBox* box = Box({0, 0}, {3.6f, 2});
  ASSERT_NE(near->animatorDeployer(), nullptr);
  // Both dolls get a face other than Surprised first, so that a change, or none, and the later
  // return can be seen.
  for (DeployersGenerator* doll : {near, reaching})
    doll->animatorDeployer()->DoFacialExpression(AnimatorManager::Laughing, false, false, false, false, false, false);
  const std::string before = Face(near);
  ASSERT_EQ(before, AnimatorManager::Laughing);
  Tap(box);
  EXPECT_EQ(Face(near), AnimatorManager::Surprised);
  EXPECT_EQ(Face(reaching), before);
  EXPECT_EQ(Played("Common_Take"), 1);
  host.StepSeconds(3.0f);
  Tap(box);  // restarts the reaction
  EXPECT_EQ(Played("Common_Take"), 2);
  // Six seconds after the first tap and three after the second: a timer still running from the
  // first would have ended at five.
  host.StepSeconds(3.0f);
  EXPECT_EQ(Face(near), AnimatorManager::Surprised) << "five seconds after the second tap, not the first";
  host.StepSeconds(2.5f);
  // At 8.5 seconds the second reaction, due to end at 8, is over. The second tap came while the
  // doll looked Surprised, yet Laughing returns, so that tap must not take the current face as the
  // one to restore.
  EXPECT_EQ(Face(near), AnimatorManager::Laughing) << "back to the face it had";
}

// Right is made first and Left second, so a result sorted from left to right would fail. The box's
// own main slot lies within its reach and comes last, as it was made last.
TEST_F(ShakerAndBox, TheOverlapQueryReportsCollidersInCreationOrder) {
  engine::LogCapture quiet;
  DeployersGenerator* right = Doll("Right", {1, 0});
  DeployersGenerator* left = Doll("Left", {-1, 0});
  SurpriseBox* box = Box({0, 0}, {3, 2});
  std::vector<engine::Collider2D*> found;
  box->effectCollider->OverlapCollider(engine::ContactFilter2D{}, found);
  std::vector<std::string> owners;
  // Hand slots can be reported too; keeping main slots alone gives one name per object.
  for (engine::Collider2D* c : found)
    if (auto* slot = c->GetComponent<SandboxSlot>(); slot && slot->isMain()) owners.push_back(slot->sandboxObject()->Name());
  EXPECT_EQ(owners, (std::vector<std::string>{"Right", "Left", "Obj_P006_SurpriseBox"}));
  Tap(box);
  EXPECT_EQ(Face(right), AnimatorManager::Surprised);
  EXPECT_EQ(Face(left), AnimatorManager::Surprised);
}

}  // namespace
}  // namespace pet_room_test
