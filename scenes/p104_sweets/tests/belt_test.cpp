// The conveyor belt: its size check, the ride along its line to the packing machine, and the
// drawing order and saving of its riders every fifth frame.

#include <cmath>

#include "scenes/p104_sweets/tests/sweets_fixture.h"

namespace sweets_test {
namespace {

// Each test gets a fresh line from the constructor. The expected times below rest on a belt at y =
// 0.5 that ends at x = 4, with a middle point at x = 0 and riders moving at 2 units a second.
class BeltTest : public SweetsFixture {
 protected:
  BeltTest() { BuildLine(); }

  // A free object whose main slot measures `size`, at `at`.
  SandboxObject* Sized(const std::string& name, Vector2 at, Vector2 size, Json configs = Json::object()) {
    return Toy(name, at, std::move(configs), size);
  }
  static Vector2 At(SandboxObject* o) { return World(o); }
};

TEST_F(BeltTest, AStickingObjectIsRefusedAtOnceAndDropsBelowTheBeltAtItsOwnX) {
  // At 0.2 by 1 the stick is well within the 1.5 limits, so only its isStick property can turn it
  // away.
  SandboxObject* stick = Sized("Stick", {1.0f, 2.0f}, {0.2f, 1}, {{"property", {{"isStick", true}}}});
  PutOnBelt(stick);
  host.Step(3);
  // The first text reports an object over the width or height limit, with the object's name joined
  // on; the second introduces a measured height. Both must match the belt's log wording exactly.
  EXPECT_TRUE(log.Contains("-----------------超过宽高Stick"));
  EXPECT_FALSE(log.Contains("当前高度值为")) << "nothing is measured";
  EXPECT_FALSE(engine::Tweens::IsTweening(CustomActionAfterPlaceBelt::RideId(stick)));
  EXPECT_NE(stick->belongSlot(), beltSlot);
  host.StepSeconds(3.0f);
  EXPECT_NEAR(At(stick).x, 1.0f, 1e-3f) << "it falls straight down";
  EXPECT_LT(At(stick).y, 0.5f) << "below the belt's line";
  EXPECT_EQ(stick->belongSlot(), floor->mainSlot());
}

// Equal values pass; the measure starts from the object's own collider, so an object far left of
// the origin measures its own size, and a mirrored one measures positive.
TEST_F(BeltTest, TheSizeCheckPassesTheLimitsExactlyAndMeasuresEachObjectWhereverItStands) {
  struct Case {
    const char* name;
    Vector2 at;
    Vector2 size;
    float scaleX;
    bool refused;
  };
  // The limit is 1.5 each way, so 1.52 fails in either direction. Bounds grown from the origin
  // would make FarRight about 60 wide and refuse it, although it is only 1 by 1.
  const Case cases[] = {
      {"Exact", {2, 2}, {1.5f, 1.5f}, 1, false},      {"Taller", {2, 2}, {1.5f, 1.52f}, 1, true},
      {"Wider", {2, 2}, {1.52f, 1.5f}, 1, true},      {"FarLeft", {-3, 1}, {1.5f, 1.5f}, 1, false},
      {"FarRight", {60, 70}, {1.0f, 1.0f}, 1, false}, {"Mirrored", {1, 1}, {1.0f, 1.0f}, -1, false},
      {"Halved", {1, 1}, {2.0f, 2.0f}, 0.5f, true},
  };
  for (const Case& c : cases) {
    SandboxObject* obj = Sized(c.name, c.at, c.size);
    // Only x keeps the sign, so a scale of -1 mirrors the object sideways without turning it
    // upside down.
    obj->transform()->SetLocalScale({c.scaleX, std::fabs(c.scaleX), 1});
    EXPECT_EQ(belt->CanNotPlaceBelt(obj), c.refused) << c.name;
    EXPECT_GT(belt->TotalBounds.Size().y, 0.0f) << c.name;
  }
}

TEST_F(BeltTest, AnObjectWithNothingToMeasureFits) {
  GameObject* bare = GameObject::Create("Bare");
  // Inactive while the component is added, so the object wakes up only once it is complete. It has
  // no collider, which leaves the bounds at zero, and zero passes both limits.
  bare->SetActive(false);
  auto* obj = bare->AddComponent<SandboxObject>();
  bare->SetActive(true);
  EXPECT_FALSE(belt->CanNotPlaceBelt(obj));
  EXPECT_EQ(belt->TotalBounds.Size(), Vector3::Zero());
}

TEST_F(BeltTest, ARideFollowsTheLineFromTheNearestSegmentAndLastsItsLengthOverTheSpeed) {
  SandboxObject* cake = Food(CakeTemplate(), {2.0f, 2.0f});
  PutOnBelt(cake);
  host.Step(2);
  EXPECT_NEAR(At(cake).y, 0.5f, 1e-3f) << "snapped onto the line";
  EXPECT_TRUE(engine::Tweens::IsTweening(CustomActionAfterPlaceBelt::RideId(cake)));
  host.StepSeconds(0.5f);
  EXPECT_NEAR(At(cake).x, 3.0f, 0.1f) << "2 units at speed 2: half-way after 0.5 s";
  // From x = 2 to 4 takes 1 second; 1.1 seconds have passed by now.
  host.StepSeconds(0.6f);
  EXPECT_FALSE(engine::Tweens::IsTweening(CustomActionAfterPlaceBelt::RideId(cake)));
  ASSERT_NE(BoxOn(0), nullptr) << "handed to the packing machine";
  EXPECT_EQ(CakeIn(BoxOn(0)), cake);

  // From far up the line the ride goes through the middle point: (|P1 - g| + 4) / 2 seconds.
  SandboxObject* second = Food(CakeTemplate(), {-3.0f, 2.0f});
  // Place 0 still holds the first box, so this cake must end up on place 1.
  PutOnBelt(second);
  host.Step(2);
  const Vector2 start = At(second);
  // Starting near x = -3, this is about 3 units to the middle point plus 4 to the end, so roughly
  // 3.5 seconds. The checks stand 0.2 seconds before and 0.1 after that moment.
  const float seconds = ((Vector2{0, 0.5f} - start).Magnitude() + 4.0f) / 2.0f;
  host.StepSeconds(seconds - 0.2f);
  EXPECT_EQ(BoxOn(1), nullptr);
  EXPECT_GT(At(second).x, 3.0f);
  host.StepSeconds(0.3f);
  ASSERT_NE(BoxOn(1), nullptr);
}

TEST_F(BeltTest, ALineOfTwoPointsGivesEveryRideTheEndPointAsItsOneWaypoint) {
  beltObj->transform()->Find("Line")->gameObject()->GetComponent<engine::EdgeCollider2D>()->SetPoints({{-4, 0.5f}, {4, 0.5f}});
  SandboxObject* cake = Food(CakeTemplate(), {-2.0f, 2.0f});
  PutOnBelt(cake);
  host.Step(2);
  // The 6 units from x = -2 to 4 take 3 seconds. Half of that brings the cake to x = 1, and the
  // next wait goes just past the end.
  host.StepSeconds(1.5f);
  EXPECT_NEAR(At(cake).x, 1.0f, 0.15f) << "straight along at speed 2";
  host.StepSeconds(1.6f);
  EXPECT_NE(BoxOn(0), nullptr);
}

TEST_F(BeltTest, EndingOneRideLeavesTheOthersRunning) {
  SandboxObject* a = Food(CakeTemplate(), {-3.0f, 2.0f});
  SandboxObject* b = Food(CakeTemplate(), {-1.0f, 2.0f});
  PutOnBelt(a);
  PutOnBelt(b);
  host.Step(3);
  // Ride ids are made per object, so stopping one tween must not touch the other rider's.
  a->currentBehaviour()->End();
  EXPECT_FALSE(engine::Tweens::IsTweening(CustomActionAfterPlaceBelt::RideId(a)));
  EXPECT_TRUE(engine::Tweens::IsTweening(CustomActionAfterPlaceBelt::RideId(b)));
  const Vector2 stopped = At(a);
  host.StepSeconds(0.5f);
  EXPECT_EQ(At(a), stopped) << "a stopped ride stays where it is";
}

TEST_F(BeltTest, RidersGetTheirOrderAndAreSavedOnEveryFifthFrameOnly) {
  SandboxObject* cake = Food(CakeTemplate(), {-3.0f, 2.0f});
  PutOnBelt(cake);
  host.Step(2);
  std::vector<int64_t> ordered;
  for (int i = 0; i < 12; ++i) {
    // A marker value: if it is still there after the step, the belt did not set the order in that
    // frame.
    cake->SetOrder(12345);
    host.Step();
    if (cake->order() == 12345) continue;
    ordered.push_back(engine::Time::FrameCount());
    EXPECT_LT(cake->order(), 0) << "a rider above y = 0 is drawn behind the floor";
  }
  ASSERT_GE(ordered.size(), 2u);
  // Twelve frames in a row contain two multiples of five, or three when one falls on the first or
  // second of them.
  ASSERT_LE(ordered.size(), 3u) << "two or three of twelve frames";
  for (int64_t frame : ordered) EXPECT_EQ(frame % 5, 0) << frame;
}

TEST_F(BeltTest, TheOrderFormulaPutsLowerRidersInFront) {
  struct Case {
    float x, y;
    int32_t order;
  };
  // The rows fit -1000 * y + 10 * |x / y|. For (2, 0.5) that is -500 + 40, for (1, -0.25) it is
  // 250 + 40. At y = 0, where the quotient has no value, the order is 0.
  const Case cases[] = {{2.0f, 0.5f, 40 - 500}, {-3.0f, 0.5f, 60 - 500}, {1.0f, -0.25f, 40 + 250}, {5.0f, 0.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(CustomActionAfterPlaceBelt::RiderOrder(c.x, c.y), c.order) << c.x << "," << c.y;
}

// The saved position is at most five frames old; a restore puts the cake back there and the place
// hook lets it ride on to the machine.
TEST_F(BeltTest, ACakeSavedMidRideRidesOnFromItsSavedPlace) {
  SandboxObject* cake = Food(CakeTemplate(), {-3.0f, 2.0f});
  PutOnBelt(cake);
  host.StepSeconds(1.0f);
  while (engine::Time::FrameCount() % 5 != 4) host.Step();
  // The loop stopped on a frame with remainder 4, just before the next save, so the saved position
  // is as old as it can get.
  const Vector2 moving = At(cake);
  const auto& saved = cake->objectSerializeInfo().LocalPosition;
  ASSERT_TRUE(saved);
  const Vector2 savedWorld = cake->TransformPoint({saved->X, saved->Y});
  EXPECT_LT((savedWorld - moving).Magnitude(), 5 * 2.0f * host.FrameTime() + 1e-3f) << "five frames at speed 2";

  // The restore: the ride is gone, the cake stands at its saved place and the hook runs again.
  engine::Tweens::Kill(CustomActionAfterPlaceBelt::RideId(cake));
  cake->SetLocalPosition({saved->X, saved->Y});
  belt->StartCustomActionAfterPlace(beltSlot, cake, cake->currentBehaviour().get());
  // Even the whole way from x = -3 takes only 3.5 seconds, so 4 are enough from any saved place.
  host.StepSeconds(4.0f);
  EXPECT_EQ(CakeIn(BoxOn(0)), cake);
}

TEST_F(BeltTest, ABehaviourStartingOnACarriedObjectMeasuresTheCarriedRootAndItRidesOn) {
  SandboxObject* cake = Food(CakeTemplate(), {-3.0f, 2.0f});
  PutOnBelt(cake);
  host.Step(3);
  SandboxObject* tall = Sized("TallCandle", {-3.0f, 3.0f}, {0.3f, 3.0f});
  // The candle goes into the cake's container and not into the belt's slot, so the belt has to
  // climb from there to the cake that rides on it.
  Sandbox::SandboxBehaviour* place =
      SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, cake->FindSlot(FactoryFoods::kContainer), tall);
  ASSERT_NE(place, nullptr);
  place->Start(nullptr, nullptr);
  host.Step(2);
  EXPECT_TRUE(log.Contains("当前高度值为")) << "the cake with its candle is measured";
  // The candle alone is 3 tall, so a height above 1.5 shows it was included. That is over the
  // limit for placing, yet a ride already under way goes on.
  EXPECT_GT(belt->TotalBounds.Size().y, 1.5f);
  EXPECT_TRUE(engine::Tweens::IsTweening(CustomActionAfterPlaceBelt::RideId(cake))) << "and keeps riding";
}

}  // namespace
}  // namespace sweets_test
