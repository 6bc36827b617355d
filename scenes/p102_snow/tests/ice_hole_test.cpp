// The ice hole and its cubes: what is spat out and what sinks, the cube for each size, the frozen
// object hidden in a rising, bobbing cube, the tap that cracks a cube only once it was taken out
// (also after a restore), and the freed object standing upright on the ground.

#include <gtest/gtest.h>

#include <cmath>

#include "scene/water_wave.h"
#include "scenes/p102_snow/ice_cube_custom_action.h"
#include "scenes/p102_snow/ice_hole_custom_action.h"
#include "scenes/p102_snow/tests/snow_fixture.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace snow_test {
namespace {

// Indexed directly by cube number, so entry 0 is only padding. A higher number means a smaller
// cube: number 1 is 1.2 wide and number 3 is 0.5.
constexpr float kCubeSize[4] = {0, 1.2f, 0.9f, 0.5f};

class IceHoleTest : public SnowFixture {
 protected:
  // The cube and wave templates are registered before the hole goes live, and the hole's own
  // fields are filled before Activate and the first step, so nothing in its start-up meets an
  // unset container or a path without content.
  IceHoleTest() {
    for (int n = 1; n <= 3; ++n) AddCubeTemplate(n);
    AddWaveTemplate();
    SandboxObject* obj = NewObject("IceHole", {-6, 0, 0}, nullptr, {{"_variety", "IceHole"}, {"_path", "Objects/IceHole.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1.6f, 0.6f}, {{"_isMain", true}});
    water = NewSlot(obj, "Water", {0, 0, 0}, {1.6f, 0.6f}, {{"_slotTag", static_cast<int>(Tag::Platform)}});
    hole = obj->gameObject()->AddComponent<IceHoleCustomAction>();
    hole->container = water;
    hole->spitobj = {"Bomb"};
    hole->fallSound = "P102Ice_Splash";
    hole->spitObjScale = {0.3f, 0.3f};
    hole->offset = {1, 0, 0};
    Activate(obj);
    host.Step();
  }

  // A cube template: its main slot "Body" of the cube's size, the hidden "Container" in it and the
  // crack's place "Main".
  void AddCubeTemplate(int n) {
    GameObject* root = engine::ObjectTemplate::Create("IceCube_P102_00" + std::to_string(n));
    const std::string path = IceHoleCustomAction::CubePath(n);
    // The record's path is the same string the template is stored under in content, so a cube made
    // from it can be compared by path() and created again through System()->CreateObject.
    Configure(root->AddComponent<SandboxObject>(), root,
              {{"_variety", "IceCube"}, {"_path", path}, {"_configs", {{"drag", {{"isGiver", true}}}}}});
    root->AddComponent<IceCubeCustomAction>();
    GameObject* body = GameObject::Create("Body", root->transform());
    body->AddComponent<engine::BoxCollider2D>()->SetSize({kCubeSize[n], kCubeSize[n]});
    Configure(body->AddComponent<SandboxSlot>(), root, {{"_isMain", true}});
    GameObject* inside = GameObject::Create("Container", body->transform());
    inside->AddComponent<engine::BoxCollider2D>()->SetSize({kCubeSize[n], kCubeSize[n]});
    // The container takes one object at most, so a cube holds the single thing that sank.
    Configure(inside->AddComponent<SandboxSlot>(), root, {{"_slotTag", static_cast<int>(Tag::Platform)}, {"_maxObjectCount", 1}});
    GameObject::Create("Main", body->transform())->transform()->SetLocalPosition({0, 0.1f, 0});
    content[path] = root;
  }
  void AddWaveTemplate() {
    GameObject* root = engine::ObjectTemplate::Create("WaterWave");
    root->AddComponent<Sandbox::WaterWave>();
    GameObject::Create("Water", root->transform());
    content[IceHoleCustomAction::kWaterWavePath] = root;
  }

  // Drops the object into the hole's water as a release over it does.
  void Drop(SandboxObject* obj) {
    // The object is moved over the water first and only then is the Place behaviour asked for. A
    // failed ASSERT leaves just this helper, not the calling test, which then runs on with an
    // object that never sank.
    obj->transform()->SetPosition(water->transform()->Position());
    SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, water, obj);
    ASSERT_NE(place, nullptr);
    place->Start();
  }
  // Returns the first ice cube the water lists, or null when there is none. Entries can be empty
  // references, hence the check before variety() is read. Once several cubes float, the result is
  // simply the one listed first.
  SandboxObject* Cube() const {
    for (const engine::Ref<SandboxObject>& held : water->objects())
      if (held && held->variety() == "IceCube") return held.Get();
    return nullptr;
  }
  static IceCubeCustomAction* IceOf(SandboxObject* cube) { return cube->GetComponent<IceCubeCustomAction>(); }
  static void Tap(SandboxObject* cube) { cube->mainSlot()->onClick().Invoke(); }
  // Starts the cube's drag handler directly, without a pointer or any movement. What follows from
  // it is therefore due to the start of the drag alone, not to a new position.
  static void TakeOut(SandboxObject* cube) { IceOf(cube)->StartCustomActionDrag(cube->mainSlot(), cube, nullptr); }

  SandboxSlot* water = nullptr;
  IceHoleCustomAction* hole = nullptr;
};

// The pairs sit at the limits. A width of 0.69 still gets cube 3 while 0.7 needs cube 2, 1.09 both
// ways still fits cube 2, and 1.1 in one direction alone is enough for cube 1, whatever the other
// side measures.
TEST(IceCubeSizes, TheCubeFollowsTheFrozenObjectsMainSlot) {
  struct Case {
    float width, height;
    int cube;
  };
  for (const Case& c : {Case{0.69f, 0.59f, 3}, Case{0.7f, 0.59f, 2}, Case{1.09f, 1.09f, 2}, Case{1.1f, 0.5f, 1},
                        Case{0.3f, 1.1f, 1}, Case{2.0f, 1.1f, 1}})
    EXPECT_EQ(IceHoleCustomAction::CubeNumber(c.width, c.height), c.cube) << c.width << " x " << c.height;
  EXPECT_EQ(IceHoleCustomAction::CubePath(2), "Contents/P102Snow/Prefabs/Object/IceCube_P102_002.prefab");
}

// The steps add up to three looks at one trip: at 0.3 s the bear is sinking, at 1.3 s it is
// already inside a cube, and at 1.8 s the cube has risen. Changing the hole's timings means moving
// these moments too. At 0.8 x 0.8 the bear lies between 0.7 and 1.1, which gives cube 2.
TEST_F(IceHoleTest, AnObjectSinksAndComesUpFrozenInACubeOfItsSize) {
  SandboxObject* bear = Toy("Bear", {0, 3}, Json::object(), {0.8f, 0.8f});
  Drop(bear);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(bear->configs().drag.canDrag) << "in the water it cannot be taken";
  // While sinking, the override is a single blank rather than nullopt, so the bear, which has no
  // fall sound of its own, must have this value removed again later.
  EXPECT_EQ(bear->configs().sound.customFallSound, std::optional<std::string>(" "));
  host.StepSeconds(1.0f);
  SandboxObject* cube = Cube();
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->path(), IceHoleCustomAction::CubePath(2));
  EXPECT_EQ(cube->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(bear->belongSlot(), IceOf(cube)->ContainerSlot());
  EXPECT_FALSE(IceOf(cube)->ContainerSlot()->gameObject()->ActiveSelf()) << "the bear is hidden in the ice";
  EXPECT_EQ(bear->configs().sound.customFallSound, std::nullopt) << "its landing sound is back as it was";
  // The count covers the whole trip so far, so a second splash as the cube comes up would fail
  // here.
  EXPECT_EQ(Count(sounds.played, "P102Ice_Splash"), 1u);
  EXPECT_NE(IceOf(cube)->waterWaveGo.Get(), nullptr);
  host.StepSeconds(0.5f);
  EXPECT_TRUE(cube->mainSlot()->eventCollider()->Enabled()) << "risen, the cube takes touches";
  EXPECT_TRUE(IceOf(cube)->upNdown.IsRunning());
  EXPECT_EQ(cube->GetComponent<Sandbox::SandboxObjectMaskable>()->maskInteraction(),
            engine::SpriteMaskInteraction::VisibleOutsideMask);
}

// The counterpart of the bear, whose sound ends as nullopt: a name set beforehand has to be there
// after the trip, so clearing the override for every object would break this. A side of 0.4 is
// below 0.7, hence cube 3.
TEST_F(IceHoleTest, AnObjectOfOwnFallSoundKeepsIt) {
  SandboxObject* bell = Toy("Bell", {0, 3}, {{"sound", {{"customFallSound", "Bell_Ring"}}}}, {0.4f, 0.4f});
  Drop(bell);
  host.StepSeconds(1.5f);
  ASSERT_NE(Cube(), nullptr);
  EXPECT_EQ(Cube()->path(), IceHoleCustomAction::CubePath(3));
  EXPECT_EQ(bell->configs().sound.customFallSound, std::optional<std::string>("Bell_Ring"));
}

// The hole is told to spit only "Bomb", so for the nested case it has to search the slots of what
// was dropped, and the slots of what those hold. With depth 2 the bomb goes into Box0, Box0 into
// Box1, and Box1 is the object dropped.
TEST_F(IceHoleTest, ASpitVarietyOrAnObjectCarryingOneAtAnyDepthJumpsOutAndShrinks) {
  struct Case {
    const char* name;
    int depth;  // 0: the bomb itself; 2: a bomb in a box in a box
  };
  for (const Case& c : {Case{"the bomb", 0}, Case{"a box holding a box holding a bomb", 2}}) {
    SCOPED_TRACE(c.name);
    SandboxObject* bomb = Toy("Bomb", {0, 6}, Json::object(), {0.3f, 0.3f});
    Configure(bomb, bomb->gameObject(), {{"_variety", "Bomb"}});
    SandboxObject* dropped = bomb;
    for (int i = 0; i < c.depth; ++i) {
      SandboxObject* box = Toy("Box" + std::to_string(i), {0, 6}, Json::object(), {0.5f, 0.5f});
      SandboxSlot* inside = MakeSlot(box, "Inside", Tag::Platform, {0, 0}, {0.5f, 0.5f});
      Hold(inside, dropped);
      dropped = box;
    }
    EXPECT_TRUE(hole->NeedsSpit(dropped));
    Drop(dropped);
    // Two looks at one jump: at 0.3 s the object is on its way down from scale 1 towards 0.3, so
    // anything under 0.9 will do, and at 0.9 s it has landed and its scale must be back at 1.
    host.StepSeconds(0.3f);
    EXPECT_LT(dropped->transform()->LocalScale().x, 0.9f) << "it shrinks towards spitObjScale";
    host.StepSeconds(0.6f);
    EXPECT_EQ(Cube(), nullptr);
    EXPECT_NEAR(dropped->transform()->LocalScale().x, 1.0f, 1e-4f) << "landed, it has its own size again";
    EXPECT_EQ(dropped->belongSlot(), ground->mainSlot());
    EXPECT_TRUE(dropped->configs().drag.canDrag);
    EXPECT_EQ(dropped->configs().sound.customFallSound, std::nullopt);
    EXPECT_GE(ParticlesOf(IceHoleCustomAction::kDropIceParticle), 1u);
    // Both cases share one hole and one ground. Removing the object at once and clearing the
    // particle list keeps the first jump from satisfying the checks of the second.
    engine::Object::DestroyImmediate(dropped->gameObject());
    particles.clear();
  }
  SandboxObject* plain = Toy("Plain", {0, 6});
  EXPECT_FALSE(hole->NeedsSpit(plain));
}

// The same tap is made twice, before and after the drag, so that only the taking out can explain
// the different result. The first 2 s are enough for the cube to have come up and be floating.
TEST_F(IceHoleTest, ATapCracksACubeOnlyAfterItWasTakenOutAndTheObjectFallsUpright) {
  SandboxObject* bear = Toy("Bear", {0, 3}, Json::object(), {0.8f, 0.8f});
  Drop(bear);
  host.StepSeconds(2.0f);
  SandboxObject* cube = Cube();
  ASSERT_NE(cube, nullptr);
  Tap(cube);
  host.Step();
  ASSERT_EQ(Cube(), cube) << "a floating cube does not crack";
  TakeOut(cube);
  EXPECT_EQ(IceOf(cube)->waterWaveGo.Get(), nullptr);
  EXPECT_FALSE(IceOf(cube)->upNdown.IsRunning());
  // Starts as false, so the true expected below can only have been read from the record. The entry
  // is written when the drag starts, before any tap.
  bool saved = false;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(cube->objectSerializeInfo(), IceOf(cube)->SaveKey(), saved));
  EXPECT_TRUE(saved);
  EXPECT_EQ(IceOf(cube)->SaveKey(), "Body_IceCubeCustomAction_iceCubeStatus");
  // The reference turns false once the cube is destroyed, which the raw pointer cannot show. The
  // shared record is kept for the same reason: it can still be read after its cube is gone.
  engine::Ref<SandboxObject> cubeRef = cube;
  const Sandbox::SandboxObjectDataPtr cubeRecord = cube->objectSerializeInfoPtr();
  // Tilts the bear inside the ice, since otherwise the upright check at the end would pass without
  // anything having straightened it.
  bear->transform()->SetEulerAngles({0, 0, 30});
  Tap(cube);
  host.StepSeconds(1.0f);
  EXPECT_FALSE(cubeRef) << "cracked, the cube is gone";
  EXPECT_EQ(ParticlesOf(IceCubeCustomAction::kSmashIceParticle), 1u);
  EXPECT_EQ(Count(sounds.played, "P102Ice_IceCrack"), 1u);
  EXPECT_TRUE(bear->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(bear->belongSlot(), ground->mainSlot()) << "the bear falls onto the ground";
  EXPECT_NEAR(bear->transform()->EulerAngles().z, 0.0f, 1e-3f) << "standing upright";
  EXPECT_TRUE(bear->configs().drag.canDrag);
  EXPECT_TRUE(cubeRecord->IsDestroyed) << "a cube the hole made does not come back";
  EXPECT_FALSE(bear->objectSerializeInfo().IsDestroyed) << "the freed bear is not reset with it";
}

// Deserialize is called by hand after one step, in place of a real load. Four records are tried:
// no entry, an entry of false, no entry while the hole is absent, and an entry of true. Only the
// last must leave the cube out of the water.
TEST_F(IceHoleTest, ARestoredCubeFloatsAgainUnlessItWasTakenOutAndThenItCracks) {
  SandboxObject* bear = Toy("Bear", {0, 3}, Json::object(), {0.8f, 0.8f});
  Drop(bear);
  host.StepSeconds(2.0f);
  SandboxObject* fresh = System()->CreateObject(IceHoleCustomAction::CubePath(2), world->transform()).Get();
  ASSERT_NE(fresh, nullptr);
  host.Step();
  IceOf(fresh)->Deserialize();
  EXPECT_EQ(fresh->belongSlot(), water) << "a cube never taken out floats in the hole";
  // The hole stands at x = -6 and the cube was created at x = 0, so this tells the two places well
  // apart.
  EXPECT_NEAR(fresh->transform()->Position().x, water->transform()->Position().x, 0.001f)
      << "in the water's middle, not at the world's origin where its record put it";
  EXPECT_TRUE(IceOf(fresh)->upNdown.IsRunning());
  EXPECT_NE(IceOf(fresh)->waterWaveGo.Get(), nullptr);
  Tap(fresh);
  EXPECT_FALSE(IceOf(fresh)->clickable());
  // Saved while floating, its entry says it was never taken out: it floats again too.
  SandboxObject* saved = System()->CreateObject(IceHoleCustomAction::CubePath(2), world->transform()).Get();
  ASSERT_NE(saved, nullptr);
  host.Step();
  Sandbox::Extensions::UpdateExtraData(saved->objectSerializeInfo(), IceOf(saved)->SaveKey(), false);
  IceOf(saved)->Deserialize();
  EXPECT_EQ(saved->belongSlot(), water);
  EXPECT_TRUE(IceOf(saved)->upNdown.IsRunning());
  EXPECT_FALSE(IceOf(saved)->clickable());

  // Restored before the hole, it floats once the hole is back.
  IceHoleCustomAction::instance.Reset();
  // With no hole registered, Deserialize has nowhere to put the cube, so it stays without a slot.
  // It must keep waiting rather than give up, because setting the instance again is all that
  // happens before it is found in the water.
  SandboxObject* early = System()->CreateObject(IceHoleCustomAction::CubePath(2), world->transform()).Get();
  ASSERT_NE(early, nullptr);
  host.Step();
  IceOf(early)->Deserialize();
  EXPECT_EQ(early->belongSlot(), nullptr);
  IceHoleCustomAction::instance = hole;
  host.Step(2);
  EXPECT_EQ(early->belongSlot(), water);

  // A cube saved after its drag comes back clickable, and nothing else happens.
  SandboxObject* cube = Cube();
  ASSERT_NE(cube, nullptr);
  TakeOut(cube);
  SandboxObject* again = System()->CreateObject(IceHoleCustomAction::CubePath(2), world->transform()).Get();
  host.Step();
  // The entry is written by hand onto a new cube's record. The cube taken out just above is a
  // separate object and passes nothing on to this one.
  Sandbox::Extensions::UpdateExtraData(again->objectSerializeInfo(), IceOf(again)->SaveKey(), true);
  IceOf(again)->Deserialize();
  EXPECT_TRUE(IceOf(again)->clickable());
  EXPECT_EQ(again->belongSlot(), nullptr);
  EXPECT_FALSE(IceOf(again)->upNdown.IsRunning());
  // The cube is clickable now, so what stops the crack is its empty container and not a missing
  // drag.
  Tap(again);
  host.Step();
  EXPECT_TRUE(again->gameObject()->ActiveSelf()) << "an empty cube stays whole";
}

TEST_F(IceHoleTest, AFloatingCubeBobsWithinATenthOfItsSavedPlace) {
  SandboxObject* cube = System()->CreateObject(IceHoleCustomAction::CubePath(3), world->transform()).Get();
  ASSERT_NE(cube, nullptr);
  host.Step();
  cube->Cull({-100, -100, 200, 200}, true);
  // The record gets both a place and a slot entry stamped with the current clock, so the cube is
  // to keep this place. Its y of 0.5 is the middle of the movement measured below.
  cube->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{0.25f, 0.5f};
  cube->objectSerializeInfo().BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
  cube->objectSerializeInfo().BelongSlotInfo->Timestamp = ToyKit::SandboxClockMilliseconds();
  IceOf(cube)->PlaceIceCube();
  host.Step(2);  // the routine waits a frame, then moves on even frames
  // Both start outside the possible range on the wrong side, so the first sample replaces them.
  float low = 10, high = -10;
  const float x = cube->localPosition().x;
  // 320 single steps, sampled one by one. As the cube moves on even frames, this covers about 160
  // moves, and no turning point falls between two samples.
  for (int i = 0; i < 5 * 64; ++i) {
    host.Step();
    low = std::min(low, cube->localPosition().y);
    high = std::max(high, cube->localPosition().y);
    EXPECT_FLOAT_EQ(cube->localPosition().x, x) << "up and down only";
  }
  // 0.5 - 0.1 and 0.5 + 0.1. Being near and not merely inside means the cube must really reach
  // both ends.
  EXPECT_NEAR(low, 0.4f, 0.005f);
  EXPECT_NEAR(high, 0.6f, 0.005f);
}

}  // namespace
}  // namespace snow_test
