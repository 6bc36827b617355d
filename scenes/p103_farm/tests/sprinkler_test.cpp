// The sprinkler: plants in its spray grow, plants outside do not, switching off restarts the
// counts, and a sprinkler left running runs again on the next visit.

#include "engine/physics2d/polygon_collider2d.h"
#include "scenes/p103_farm/sprinkler_controller.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

// One pit lies in the spray and one beyond it, and both exist before the sprinkler is made, which
// then counts two. While it is open it keeps a watering time for a pit in its area and waters the
// plant each time 1.5 s are reached.
class SprinklerTest : public FarmFixture {
 protected:
  SprinklerTest() {
    pits = GameObject::Create("Pits");
    inside = MakePit("Pit_1", {1, 0}, "", pits->transform());
    outside = MakePit("Pit_2", {6, 0}, "", pits->transform());
    sprinkler = MakeSprinkler();
  }
  SprinklerController* MakeSprinkler() {
    SandboxObject* obj = NewObject("Sprinkler", {0, 0, 0}, world->transform(),
                                   {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_Sprinkler.prefab"}});
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    GameObject* spray = GameObject::Create("Spray", obj->transform());
    auto* area = spray->AddComponent<engine::PolygonCollider2D>();
    // The area runs from -2 to 2 in x and from -1 to 2 in y, so the pit at x = 1 is inside and the
    // one at x = 6 is outside.
    area->SetPoints({{-2, -1}, {2, -1}, {2, 2}, {-2, 2}});
    GameObject* particle = GameObject::Create("Water", obj->transform());
    // The water starts switched off, so finding it active later proves that opening the sprinkler
    // turned it on.
    particle->SetActive(false);
    auto* s = obj->gameObject()->AddComponent<SprinklerController>();
    s->sandbox = obj;
    s->mainSlot = main;
    s->col = area;
    s->par = particle;
    s->sound = "P103Planting_Sprinkler";
    Activate(obj);
    host.Step();
    return s;
  }
  void Tap() { sprinkler->mainSlot->onClick().Invoke(); }

  GameObject* pits = nullptr;
  PitController* inside = nullptr;
  PitController* outside = nullptr;
  SprinklerController* sprinkler = nullptr;
};

TEST_F(SprinklerTest, ASownPlantInTheSprayIsRipeAfterFourAndAHalfSecondsAndOneOutsideIsNot) {
  EXPECT_EQ(sprinkler->pitCount(), 2u);
  // This is the distance from the sprinkler to the farthest corner of its area: (2, 2) gives the
  // root of 4 + 4 = 8, while the lower corners give the root of 5.
  EXPECT_NEAR(sprinkler->maxDis(), std::sqrt(8.0f), 1e-5f);
  Sow(inside);
  Sow(outside);
  Tap();
  EXPECT_TRUE(sprinkler->isOpen());
  EXPECT_TRUE(sprinkler->par->ActiveSelf());
  EXPECT_TRUE(Played("P103Planting_Sprinkler"));
  // Ninety-six frames are 1.5 s, one growth step. Three steps take seedState from 1 to 4 in 288
  // frames; one frame earlier it must still be 3.
  host.Step(96 * 3 - 1, kFrame);
  EXPECT_EQ(inside->seedState(), 3);
  host.Step(1, kFrame);
  EXPECT_EQ(inside->seedState(), 4);
  EXPECT_EQ(outside->seedState(), 1);
  bool saved = false;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(sprinkler->sandbox->objectSerializeInfo(), SprinklerController::kSaveKey, saved));
  EXPECT_TRUE(saved);
}

TEST_F(SprinklerTest, SwitchingOffAndOnAgainRestartsTheCount) {
  Sow(inside);
  Tap();
  host.Step(80, kFrame);
  EXPECT_GT(sprinkler->WateringTime(inside), 1.0f);
  Tap();
  EXPECT_FALSE(sprinkler->isOpen());
  EXPECT_FALSE(sprinkler->par->ActiveSelf());
  // The count is dropped while the sprinkler is off. Kept, the 80 frames from before would need
  // just 16 more; instead the plant is still at 1 after another 80 and grows at 80 + 16 = 96.
  host.Step(2, kFrame);
  EXPECT_EQ(sprinkler->WateringTime(inside), 0.0f);
  Tap();
  host.Step(80, kFrame);
  EXPECT_EQ(inside->seedState(), 1);
  host.Step(16, kFrame);
  EXPECT_EQ(inside->seedState(), 2);
}

TEST_F(SprinklerTest, ASprinklerLeftRunningRunsAgainOnTheNextVisit) {
  Tap();
  sprinkler->Serialize();
  // The saved data is copied out before its owner is destroyed and then handed to a new sprinkler,
  // which plays the part of the next visit.
  auto saved = sprinkler->sandbox->objectSerializeInfo().ExtraDatas;
  engine::Object::DestroyImmediate(sprinkler->gameObject());
  // The first tap already played this sound, so the record is emptied to show that the restore
  // plays it again.
  sounds.played.clear();
  SprinklerController* again = MakeSprinkler();
  again->sandbox->objectSerializeInfo().ExtraDatas = saved;
  again->Deserialize();
  EXPECT_TRUE(again->isOpen());
  EXPECT_TRUE(again->par->ActiveSelf());
  EXPECT_TRUE(Played("P103Planting_Sprinkler"));
  Sow(inside);
  host.StepSeconds(1.6f);
  EXPECT_EQ(inside->seedState(), 2);
}

}  // namespace
}  // namespace farm_test
