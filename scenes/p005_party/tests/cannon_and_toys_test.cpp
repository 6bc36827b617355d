// The party cannon's shots and misfires, its light, the dolphin's jumps and the rocking toy.

#include <gtest/gtest.h>

#include "dolls/spine_attachment_switch_ex.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "scenes/p005_party/dolphin_and_roll.h"
#include "scenes/p005_party/party_cannon.h"
#include "scenes/p005_party/tests/party_fixture.h"

namespace {

using namespace party_test;

// Builds a skeleton from nothing but animation names and lengths. The asset is assigned before
// Initialize, which needs it.
engine::SkeletonAnimation* Skeleton(const std::string& name, engine::Transform* parent,
                                    std::vector<engine::SkeletonDataAsset::Animation> animations) {
  auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  data->animations = std::move(animations);
  auto* spine = GameObject::Create(name, parent)->AddComponent<engine::SkeletonAnimation>();
  spine->skeletonDataAsset = data;
  spine->Initialize(false);
  return spine;
}

std::string Playing(engine::SkeletonAnimation* spine) {
  // Track 0 is the one the cannon plays on.
  engine::TrackEntry* e = spine->GetCurrent(0);
  return e ? e->animationName() : "";
}

// A cannon with a different length for each animation, so a mixed-up duration shows in the tests.
// From loading, a ball closes the cannon at 0.3 s, is hidden at 0.8, launched at 1.0 and destroyed
// at 1.6; the cannon opens at 1.8 and idles at 2.2. A misfire takes 0.1 s longer from the launch
// on.
class CannonTest : public PartyFixture {
 protected:
  CannonTest() {
    // Has to exist before the cannon's Start, which looks it up by this name.
    GameObject::Create("FireWorkPos")->transform()->SetPosition({0, 8, 0});
    SandboxObject* obj = NewObject("Cannon", {0, 0, 0}, world->transform());
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    spine = Skeleton("CannonSkeleton", main->transform(),
                     {{"aniOpenIdle", 1.0f}, {"aniClose", 0.5f}, {"aniOpen", 0.4f}, {"aniLaunch", 0.6f}, {"aniNullLaunch", 0.7f}});
    // The switcher sits on the first child of the main slot, where Start looks for it.
    spine->gameObject()->AddComponent<SpineAttachmentSwitchEx>();
    barrel = MakeSlotLater(obj);
    smoke = GameObject::Create("BlackSmoke", obj->transform())->transform();
    Effect("Smoke", smoke);
    GameObject* sounds = GameObject::Create("Sounds", obj->transform());
    cannon = obj->gameObject()->AddComponent<CustomActionAfterPlaceCannon>();
    cannon->skeletonAnimation = spine;
    cannon->BlackSmoke = smoke;
    cannon->soundsTF = sounds->transform();
    cannon->successSoundEventName = "P005Party_cannon_success";
    cannon->failSoundEventName = "P005Party_cannon_fail";
    cannon->cannonballSoundEventName = "P005Party_cannonball";
    cannon->fireworkSoundEventName = "P005Party_firework";
    light = GameObject::Create("Light", obj->transform())->AddComponent<engine::MeshRenderer>();
    lightPicture = engine::AssetStore::Create<engine::Texture2D>(4, 4);
    engine::Material* drawn = Mat("LightDrawn", {});
    // The picture is on the drawn material and the glow on the template material, so the test can
    // tell which part came from where.
    drawn->SetMainTexture(lightPicture);
    light->SetSharedMaterial(drawn);
    cannon->lightMat = Mat("LightGlow", {{"_Glow", 2.0f}});
    cannon->lightMeshRenderer = light;
    // Activated once all fields are set, because Start reads the skeleton and the light routine
    // reads the material and mesh.
    Activate(obj);
    cannonObj = obj;
    // Leaves frames for Start, for the switcher's readiness and for the extra frame the light
    // routine waits.
    host.Step(3);
  }
  static SandboxSlot* MakeSlotLater(SandboxObject* obj) {
    GameObject* go = GameObject::Create("Barrel", obj->transform());
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* slot = go->AddComponent<SandboxSlot>();
    Configure(slot, obj->gameObject(), {{"_slotTag", static_cast<int>(Tag::Platform)}});
    return slot;
  }
  // Calls the hook alone and doesn't put the thing into the barrel slot; the cannon ignores the
  // receiver.
  void Load(SandboxObject* thing) { cannon->StartCustomActionAfterPlace(barrel, thing, nullptr); }

  SandboxObject* cannonObj;
  engine::SkeletonAnimation* spine;
  SandboxSlot* barrel;
  engine::Transform* smoke;
  CustomActionAfterPlaceCannon* cannon;
  engine::MeshRenderer* light;
  engine::Texture2D* lightPicture;
};

TEST_F(CannonTest, TheCannonReadsItsTimesAndItsLightKeepsItsPicture) {
  EXPECT_EQ(Playing(spine), "aniOpenIdle");
  EXPECT_FLOAT_EQ(cannon->closetime, 0.5f);
  EXPECT_FLOAT_EQ(cannon->opentime, 0.4f);
  EXPECT_FLOAT_EQ(cannon->launchtime, 0.6f);
  EXPECT_FLOAT_EQ(cannon->nolaunchtime, 0.7f);
  ASSERT_NE(cannon->FireWorkPos(), nullptr);
  EXPECT_TRUE(CustomActionAfterPlaceCannon::IsisInitCompleted());
  engine::Material* now = light->sharedMaterial();
  // The mesh must not share the template's material, or the picture set on it would end up in that
  // material as well.
  ASSERT_NE(now, cannon->lightMat.Get()) << "a copy";
  EXPECT_FLOAT_EQ(now->GetFloat("_Glow"), 2.0f);
  EXPECT_EQ(now->MainTexture(), lightPicture);
}

TEST_F(CannonTest, ABallIsShotAndBurstsIntoItsFirework) {
  SandboxObject* ball = MakeObject("CannonBall03", {0, 0}, {0.5f, 0.5f}, {{"_variety", "CannonBall"}});
  // The ball is destroyed during the test, so its end is read through a Ref.
  engine::Ref<SandboxObject> ref(ball);
  Load(ball);
  // The probes fall shortly after each due time: 0.25 is still before the close at 0.3, then come
  // 0.35, 0.85, 1.05, 1.70, 2.00 and 2.50 s.
  host.StepSeconds(0.25f);
  EXPECT_EQ(Playing(spine), "aniOpenIdle");
  host.StepSeconds(0.1f);
  EXPECT_EQ(Playing(spine), "aniClose") << "at 0.3 s";
  EXPECT_TRUE(ball->gameObject()->ActiveSelf());
  host.StepSeconds(0.5f);
  EXPECT_FALSE(ball->gameObject()->ActiveSelf()) << "hidden after closetime";
  for (const char* s : {"P005Party_cannon_success", "P005Party_cannonball", "P005Party_firework"})
    EXPECT_EQ(sounds.Count(s), 1) << s;
  EXPECT_EQ(sounds.Count("P005Party_cannon_fail"), 0);
  host.StepSeconds(0.2f);
  EXPECT_EQ(Playing(spine), "aniLaunch");
  // The ball is hidden but still exists during the launch; it goes only after launchtime.
  EXPECT_TRUE(ref);
  host.StepSeconds(0.65f);
  EXPECT_FALSE(ref) << "destroyed after launchtime";
  // The name's ending 03 follows the prefix's own 0, hence 003.
  ASSERT_EQ(Spawns("Particles/Prefabs/P005Party/P005_BombFirewok003.prefab"), 1);
  EXPECT_EQ(spawned.back().parent.Get(), cannon->FireWorkPos());
  EXPECT_EQ(spawned.back().sortGroup, 100);
  EXPECT_FLOAT_EQ(spawned.back().destroyTime, 5.0f);
  host.StepSeconds(0.3f);
  EXPECT_EQ(Playing(spine), "aniOpen");
  host.StepSeconds(0.5f);
  EXPECT_EQ(Playing(spine), "aniOpenIdle");
}

TEST_F(CannonTest, AnythingElseComesBackWithBlackSmokeAndTwoShotsRunSideBySide) {
  SandboxObject* doll = MakeObject("Doll", {0, 0}, {1, 2}, {{"_variety", "Adult"}});
  SandboxObject* ball = MakeObject("CannonBall01", {0, 0}, {0.5f, 0.5f}, {{"_variety", "CannonBall"}});
  engine::Ref<SandboxObject> ballRef(ball);
  Load(doll);
  host.StepSeconds(0.1f);
  // The ball starts 0.1 s after the doll, so its steps trail the doll's by that much up to the
  // launch.
  Load(ball);
  host.StepSeconds(0.8f);
  EXPECT_FALSE(doll->gameObject()->ActiveSelf());
  EXPECT_EQ(sounds.Count("P005Party_cannon_fail"), 1);
  // Now at 1.15 s: the doll's empty launch began at 1.0 and the ball's launch at 1.1, which
  // replaced it on the shared track.
  host.StepSeconds(0.25f);
  EXPECT_EQ(Playing(spine), "aniLaunch") << "the ball's launch follows the doll's";
  // Now at 1.85 s. Both shots ended at 1.7: 0.3 + 0.5 + 0.2 + 0.7 for the doll, and 0.1 + 0.3 +
  // 0.5 + 0.2 + 0.6 for the ball.
  host.StepSeconds(0.7f);
  EXPECT_TRUE(doll->gameObject()->ActiveSelf()) << "shown again in the cannon";
  EXPECT_TRUE(smoke->GetComponentInChildren<engine::ParticleSystem>(true)->isPlaying());
  EXPECT_FALSE(ballRef) << "the ball's shot went on beside it";
  EXPECT_EQ(Spawns("Particles/Prefabs/P005Party/P005_BombFirewok001.prefab"), 1);
}

TEST_F(CannonTest, ABallWithAShortNameIsUsedUpWithoutAFirework) {
  EXPECT_EQ(CustomActionAfterPlaceCannon::FireworkPath("CannonBall02"), "Particles/Prefabs/P005Party/P005_BombFirewok002.prefab");
  EXPECT_EQ(CustomActionAfterPlaceCannon::FireworkPath("B"), "");
  SandboxObject* ball = MakeObject("B", {0, 0}, {0.5f, 0.5f}, {{"_variety", "CannonBall"}});
  engine::Ref<SandboxObject> ref(ball);
  Load(ball);
  // Past the 1.6 s at which a ball is destroyed; the missing firework must not keep the ball
  // alive.
  host.StepSeconds(2.0f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(log.Contains("names no firework"));
}

TEST_F(PartyFixture, TheDolphinJumpsEveryIdleTimeUntilItIsGone) {
  SandboxObject* obj = MakeObject("Dolphin", {0, 0});
  auto* dolphin = obj->gameObject()->AddComponent<DolphinMove>();
  dolphin->DolphinSpine = Skeleton("DolphinSkeleton", obj->transform(), {{"aniIdle", 1.0f}, {"aniJump", 0.5f}});
  dolphin->IdleTime = 5.0f;
  dolphin->DolphinSpine->SetAnimation(0, "aniIdle", true);
  host.Step();
  // 4.9 s is just before the first jump and 5.1 just after it; the 0.5 s jump is over by 5.7.
  host.StepSeconds(4.9f);
  EXPECT_EQ(sounds.Count(DolphinMove::kDiveSound), 0);
  host.StepSeconds(0.2f);
  EXPECT_EQ(sounds.Count(DolphinMove::kDiveSound), 1);
  EXPECT_EQ(Playing(dolphin->DolphinSpine.Get()), "aniJump");
  host.StepSeconds(0.6f);
  EXPECT_EQ(Playing(dolphin->DolphinSpine.Get()), "aniIdle");
  // Now at 10.1 s. The second jump is due at 10, five seconds after the start of the first and not
  // after its end.
  host.StepSeconds(4.4f);
  EXPECT_EQ(sounds.Count(DolphinMove::kDiveSound), 2) << "again at 10 s";
  // Immediate destruction, so the tween can be checked without another frame; a tween left behind
  // would go on without its dolphin.
  engine::Object::DestroyImmediate(obj->gameObject());
  EXPECT_FALSE(engine::Tweens::IsTweening(DolphinMove::kTweenId));
}

// A toy at rest at a tilt of 10 degrees, so rocking around the resting angle can be told from
// rocking around 0.
class RollTest : public PartyFixture {
 protected:
  RollTest() {
    toyObj = MakeObject("Rocker", {0, 0});
    roll = toyObj->gameObject()->AddComponent<ClickToPlayRoll>();
    roll->slot = toyObj->mainSlot();
    roll->clickSoundEventName = "P005Party_rock";
    toyObj->transform()->SetLocalEulerAngles({0, 0, 10});
    host.Step();
  }
  void Tap() { toyObj->mainSlot()->onClick().InvokeWithEventData(nullptr); }
  float Z() const {
    float z = toyObj->transform()->LocalEulerAngles().z;
    // Brings the angle from 0 to 360 into a signed range: 355 becomes -5.
    return z > 180.0f ? z - 360.0f : z;
  }
  SandboxObject* toyObj;
  ClickToPlayRoll* roll;
};

TEST_F(RollTest, ATapRocksEachWayUnderItsIdAndADragStopsIt) {
  roll->CanRoll = true;
  Tap();
  EXPECT_EQ(sounds.Count("P005Party_rock"), 1);
  // The id contains the transform's instance id, so stopping one toy's tween leaves other toys
  // alone.
  EXPECT_TRUE(engine::Tweens::IsTweening(std::to_string(toyObj->transform()->GetInstanceID()) + "Roll"));
  host.StepSeconds(0.2f);
  // The swing is 15 degrees each way around 10: 25 at 0.2 s, -5 at 0.6 s and back to 10 at 0.8 s.
  EXPECT_NEAR(Z(), 25.0f, 1.0f);
  host.StepSeconds(0.4f);
  EXPECT_NEAR(Z(), -5.0f, 1.0f);
  host.StepSeconds(0.3f);
  EXPECT_NEAR(Z(), 10.0f, 0.01f) << "0.8 s in all, back at the start";

  Tap();
  host.StepSeconds(0.1f);
  // Caught in mid-swing; the drag has to leave the toy at this angle and not return it to rest.
  const float mid = Z();
  roll->StartCustomActionDrag(toyObj->mainSlot(), toyObj, nullptr);
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Z(), mid) << "stopped where it was";
  // The count stays at 2, so a tap during the drag makes neither a sound nor a rock; it works
  // again once the drag has ended.
  Tap();
  EXPECT_EQ(sounds.Count("P005Party_rock"), 2) << "no rocking while dragged";
  roll->EndCustomActionDrag(toyObj->mainSlot(), toyObj, nullptr);
  Tap();
  EXPECT_EQ(sounds.Count("P005Party_rock"), 3);
}

TEST_F(RollTest, AToyThatMayNotRockRocksOnlyAfterADrag) {
  // CanRoll isn't set here, so the tap does nothing, not even the sound.
  Tap();
  host.StepSeconds(0.2f);
  EXPECT_NEAR(Z(), 10.0f, 0.01f);
  EXPECT_EQ(sounds.Count("P005Party_rock"), 0);
  // One complete drag is enough to allow rocking; the next tap reaches 25 degrees as in the test
  // above.
  roll->StartCustomActionDrag(toyObj->mainSlot(), toyObj, nullptr);
  roll->EndCustomActionDrag(toyObj->mainSlot(), toyObj, nullptr);
  Tap();
  host.StepSeconds(0.2f);
  EXPECT_NEAR(Z(), 25.0f, 1.0f);
}

}  // namespace
