// The chocolate river: the glide onto the course, the drift that turns at both ends, the bobbing
// on the sandbox clock, the saved direction of each swimmer and the weather's particle looks.

#include <algorithm>
#include <cmath>

#include "pets/actions/switch_active_child.h"
#include "scenes/p104_sweets/custom_action_after_place_chocolate_river.h"
#include "scenes/p104_sweets/tests/sweets_fixture.h"
#include "state/game_commands.h"

namespace sweets_test {
namespace {

using River = CustomActionAfterPlaceChocolateRiver;

// Builds a river whose course runs from x = 4 at t = 0 to x = -4 at t = 1. The tests call the
// swimming hooks by hand, so they can set a swimmer's record before it enters. DirOf reads the
// direction the river holds, GetDir the one saved on the swimmer.
class RiverTest : public SweetsFixture {
 protected:
  RiverTest() {
    riverObj = NewObject("River", {0, 0, 0});
    NewSlot(riverObj, "Body", {0, 0, 0}, {10, 2}, {{"_isMain", true}});
    water = NewSlot(riverObj, "Water", {0, 0, 0}, {10, 2}, {{"_slotTag", static_cast<int>(Tag::Pool)}});
    GameObject* switcher = GameObject::Create(River::kSwitcher, riverObj->transform());
    // One look for each weather value used below, 0 to 2; the child's position is its index.
    for (int i = 0; i < 3; ++i) GameObject::Create("Look" + std::to_string(i), switcher->transform());
    switcher->AddComponent<Sandbox::SwitchActiveChild>();
    Configure(switcher->AddComponent<SandboxSlot>(), riverObj->gameObject(), {});
    const Vector3 points[] = {{4, 0, 0}, {1.5f, 0.5f, 0}, {-1.5f, 0.5f, 0}, {-4, 0, 0}};
    const char* names[] = {"Start", "Control", "Control2", "End"};
    // The points are created under the names that the configuration below looks up, so they must
    // exist before it runs.
    for (int i = 0; i < 4; ++i) GameObject::Create(names[i], riverObj->transform())->transform()->SetLocalPosition(points[i]);
    river = riverObj->gameObject()->AddComponent<River>();
    Configure(river, riverObj->gameObject(),
              {{"startPoint", "Start"}, {"controlPoint", "Control"}, {"controlPoint2", "Control2"}, {"endPoint", "End"}});
    Activate(riverObj);
    // Called only now, when all four points are in place and linked.
    river->InitPoint();
  }

  // Puts the toy into the water without calling the river's hook; Enter does that separately.
  SandboxObject* Swimmer(const std::string& name, float x) {
    SandboxObject* s = Toy(name, {x, 0.8f});
    water->AddObject(s, true);
    return s;
  }
  void Enter(SandboxObject* s) { river->StartCustomActionAfterSwimming(water, s, nullptr); }
  // Saves the swimmer as the swimming behaviour does when it starts.
  void Stamp(SandboxObject* s) { System()->SerializeObjectAndBehaviour(*s, true, false, true); }
  // Takes the course height at the swimmer's own t away from its height, which leaves only the
  // bobbing.
  float Bob(SandboxObject* s) { return s->localPosition().y - river->Bezier3(river->DeltaOf(s)).y; }

  SandboxObject* riverObj;
  SandboxSlot* water;
  River* river;
};

TEST_F(RiverTest, AFirstEntryGlidesOntoTheCourseThenDriftsAndTurnsAtBothEnds) {
  SandboxObject* doll = Swimmer("Doll", 2.0f);
  Stamp(doll);
  Enter(doll);
  // A swimmer joins the list when its glide is over, not when it enters.
  EXPECT_TRUE(river->riverObjects().empty()) << "it glides first";
  host.StepSeconds(0.15f);
  ASSERT_EQ(river->riverObjects().size(), 1u);
  EXPECT_EQ(River::GetDir(doll), Vector2(-1, 0));
  EXPECT_NEAR(river->Bezier3(river->DeltaOf(doll)).x, 2.0f, 0.2f) << "found on the course by its x, drifting since";

  const float t0 = river->DeltaOf(doll);
  host.Step(10);
  EXPECT_NEAR(river->DeltaOf(doll), t0 + 10 * 0.005f, 1e-4f) << "0.005 a frame towards the end point";
  EXPECT_EQ(river->DirOf(doll), Vector2(-1, 0));
  // At t = 0.26, for example, 0.74 is left, which is 148 frames of 0.005. One more frame takes it
  // past the turn.
  const int toEnd = static_cast<int>(std::ceil((1.0f - river->DeltaOf(doll)) / 0.005f));
  host.Step(toEnd + 1);
  EXPECT_EQ(river->DirOf(doll), Vector2(1, 0)) << "turned at t = 1";
  EXPECT_LT(river->DeltaOf(doll), 1.0f);
  // The whole course is 1 / 0.005 = 200 frames; five more make sure of the turn.
  host.Step(205);
  EXPECT_EQ(river->DirOf(doll), Vector2(-1, 0)) << "turned again at t = 0";
}

TEST_F(RiverTest, TheBobbingStartsAtPhaseZeroAndSwingsFromBelowToAboveTheCourse) {
  SandboxObject* doll = Swimmer("Doll", 0.0f);
  // A saved direction skips the glide, so the bobbing starts with the first step.
  River::SaveDir(doll, {-1, 0});
  Stamp(doll);
  Enter(doll);
  host.Step();
  EXPECT_NEAR(Bob(doll), -0.05f, 0.005f) << "phase 0: the course line minus correct x height";
  // Both start outside the expected range, so the first sample replaces them.
  float low = 1, high = -1;
  for (int i = 0; i < 320; ++i) {
    host.Step();
    low = std::min(low, Bob(doll));
    high = std::max(high, Bob(doll));
  }
  // The swing is 0.1 either way around -0.05, which gives -0.15 and 0.05. The 320 frames must
  // cover one full swing for both to be reached.
  EXPECT_NEAR(low, -0.15f, 0.005f);
  EXPECT_NEAR(high, 0.05f, 0.005f);
}

TEST_F(RiverTest, ARestoredSwimmerDriftsOnInItsSavedDirectionWithoutAGlide) {
  SandboxObject* duck = Swimmer("Duck", -1.0f);
  River::SaveDir(duck, {1, 0});
  Enter(duck);
  EXPECT_FALSE(engine::Tweens::IsTweening(River::GlideId(duck)));
  ASSERT_EQ(river->riverObjects().size(), 1u) << "at once";
  const float t0 = river->DeltaOf(duck);
  host.Step(4);
  // Direction (1, 0) points towards positive x, where t = 0 lies, so t falls.
  EXPECT_NEAR(river->DeltaOf(duck), t0 - 4 * 0.005f, 1e-4f) << "back towards the start point";
  host.StepSeconds(0.6f);
  EXPECT_EQ(River::GetDir(duck), Vector2(1, 0)) << "saved on its record as it drifts";
}

TEST_F(RiverTest, ASwimmerTakenOutForgetsItsDirectionAndGlidesAgainWhenPutBack) {
  SandboxObject* duck = Swimmer("Duck", -1.0f);
  River::SaveDir(duck, {1, 0});
  Enter(duck);
  river->EndCustomActionAfterSwimming(water, duck, nullptr);
  EXPECT_TRUE(river->riverObjects().empty());
  // A zero direction means none is saved, and that is why the next entry glides again.
  EXPECT_EQ(River::GetDir(duck), Vector2(0, 0));
  Enter(duck);
  EXPECT_TRUE(engine::Tweens::IsTweening(River::GlideId(duck)));
  host.StepSeconds(0.15f);
  // The old direction was (1, 0), so this also shows that nothing of it was kept.
  EXPECT_EQ(river->DirOf(duck), Vector2(-1, 0)) << "it sets off towards the end point";
}

TEST_F(RiverTest, TheWeatherShowsItsParticleLookAndADestroyedRiverHearsNoMore) {
  auto* looks = riverObj->transform()->Find(River::kSwitcher)->gameObject()->GetComponent<Sandbox::SwitchActiveChild>();
  Mossfold::Interface()->SendCommand(WeatherChangedCommand(2));
  EXPECT_EQ(looks->currentIndex, 2);
  EXPECT_TRUE(looks->transform()->GetChild(2)->gameObject()->ActiveSelf());
  EXPECT_FALSE(looks->transform()->GetChild(0)->gameObject()->ActiveSelf());
  Mossfold::Interface()->SendCommand(WeatherChangedCommand(0));
  EXPECT_TRUE(looks->transform()->GetChild(0)->gameObject()->ActiveSelf());
  engine::Object::DestroyImmediate(riverObj->gameObject());
  // No expectation follows: the test holds if sending the command does not reach the destroyed
  // river. DestroyImmediate makes sure it is gone before the send.
  Mossfold::Interface()->SendCommand(WeatherChangedCommand(1));
}

TEST_F(RiverTest, TheCourseIsTheCubicBezierOfItsFourPoints) {
  EXPECT_EQ(river->Bezier3(0), Vector3(4, 0, 0));
  EXPECT_EQ(river->Bezier3(1), Vector3(-4, 0, 0));
  // The end points have y = 0 and both controls 0.5, each weighted 3/8 at the middle: 2 * 0.375 *
  // 0.5 = 0.375.
  EXPECT_NEAR(river->Bezier3(0.5f).y, 0.375f, 1e-5f);
  // The x values mirror each other around 0, so x = 0 lies at t = 0.5.
  EXPECT_NEAR(river->FindT(0.0f), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace sweets_test
