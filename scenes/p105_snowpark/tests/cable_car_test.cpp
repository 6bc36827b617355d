// The cable-car line: cars pulled onto the line and run lap after lap, the run state and speed
// steps, the swings and drawing orders at the line's named points, and a line too short to run.

#include "engine/tween/tweens.h"
#include "scenes/p105_snowpark/tests/ride_fixture.h"

namespace ride_test {
namespace {

using Strings = std::vector<std::string>;
using Post = CustomActionAfterPlaceCablepost;

// Builds a line with MakeLine, lets the host run for a known time, then reads the cars' positions,
// tweens, swings and sounds. The points are (0, 0), (4, 0), (4, 2) and (0, 2), and a car covers
// one unit a second at the first speed step and two at the next, so an expected place is simply
// time multiplied by speed. Steps are run before the first check because a car is put onto the
// line while the host steps, not by MakeLine. Where sounds matter, the list is cleared just before
// the action under test.
class CableCarTest : public RideFixture {
 protected:
  // Allows 0.02 units on each axis, since a position reached by a tween in steps seldom matches
  // the computed one exactly.
  static void ExpectAt(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.02f) << what;
  }
};

TEST_F(CableCarTest, ACarOffTheLineIsPulledOntoItsNearestPointAndRunsToItsSegmentsEnd) {
  Post* post = MakeLine(kRunning, {{2, -0.5f}});
  host.Step();
  EXPECT_EQ(At(post->CableCars[0]), (Vector2{2, 0})) << "pulled onto the line at its start";
  host.StepSeconds(1.0f);
  ExpectAt(At(post->CableCars[0]), {3, 0}, "on towards point 1 at one unit a second");
  // Two seconds from (3, 0) use one unit to reach the corner at (4, 0) and one more up the next
  // segment, which gives (4, 1).
  host.StepSeconds(2.0f);
  ExpectAt(At(post->CableCars[0]), {4, 1}, "round the corner");
  const std::string id = std::to_string(post->CableCars[0]->transform()->GetInstanceID()) + "CableCarMove";
  EXPECT_TRUE(engine::Tweens::IsTweening(id));
}

TEST_F(CableCarTest, AfterALapACarJumpsToPointZeroAndGoesOnFromPointOneAtTheCurrentStep) {
  // The nearest point of the line is (3.9, 2), on the last segment, so the lap left to run is
  // shorter than a full one.
  Post* post = MakeLine(kRunning, {{3.9f, 2.1f}});
  host.Step(2);
  post->ChangeSpeed(+1);  // speed factor 2
  host.StepSeconds(2.0f);  // 3.9 units to the end of the line at (0, 2), then on from (0, 0)
  ExpectAt(At(post->CableCars[0]), {0.1f, 0}, "from point 0 towards point 1");
  ASSERT_EQ(post->Tweens.size(), 1u) << "the finished lap's tween is dropped";
  // Speed lives in the time scale while the duration stays at one second per unit: 10 seconds at
  // scale 2 pass in 5.
  EXPECT_EQ(post->Tweens[0].TimeScale(), 2.0f);
  EXPECT_NEAR(post->Tweens[0].Duration(), 10.0f, 1e-4f) << "a whole lap: 4 + 2 + 4 units";
}

TEST_F(CableCarTest, StoppedOnEntryTheCarsMoveUntilSoundsAreAllowedThenStop) {
  sounds.SceneLoadedCanPlaySound = false;
  Post* post = MakeLine(kStopped, {{1, 0}, {4, 1}});
  host.Step();
  host.StepSeconds(0.5f);
  ExpectAt(At(post->CableCars[0]), {1.5f, 0}, "moving at time scale 1");
  sounds.played.clear();
  sounds.SceneLoadedCanPlaySound = true;
  host.Step();
  EXPECT_EQ(post->ShakeObj.size(), 2u) << "every car swings";
  const Vector2 stoppedAt = At(post->CableCars[0]);
  host.StepSeconds(1.0f);
  EXPECT_EQ(At(post->CableCars[0]), stoppedAt);
  EXPECT_FALSE(post->IsPlay);
  // The whole list is compared, so two swinging cars still give a single stop sound.
  EXPECT_EQ(sounds.played, (Strings{Post::kRunStopSound, Post::kStopSound}));
}

TEST_F(CableCarTest, SpeedUpAtTheTopStepKeepsTheStepButPlaysItsSoundAndSwingsEveryCar) {
  Post* post = MakeLine(kRunning, {{1, 0}, {4, 1}});
  host.Step(2);
  // Step 1 is the highest, so the later click has nowhere to go; the second of waiting lets the
  // swings of this first change finish.
  post->ChangeSpeed(+1);
  host.StepSeconds(1.0f);
  ASSERT_TRUE(post->ShakeObj.empty()) << "the swings are over";
  sounds.played.clear();
  Click(post->SpeedUp.Get());
  EXPECT_EQ(post->SpeedIndex, 1);
  EXPECT_EQ(post->CurrentSpeed, 2.0f);
  EXPECT_EQ(sounds.played, (Strings{"Cable1", Post::kStopSound}));
  EXPECT_EQ(post->ShakeObj.size(), 2u);
}

TEST_F(CableCarTest, ASwingingCarIsNotSwungAgainUntilItsSwingHasEnded) {
  Post* post = MakeLine(kStopped, {{1, 0}});
  host.Step(2);
  engine::Transform* car = post->CableCars[0]->transform();
  host.StepSeconds(0.6f);
  ASSERT_TRUE(post->ShakeObj.empty());
  post->DoShake(car);
  host.StepSeconds(0.25f);
  post->DoShake(car);
  EXPECT_EQ(post->ShakeObj.size(), 1u);
  // The count covers every live tween, and the path of a stopped car is still one of them, held at
  // time scale 0.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 2) << "its path and one swing";
  // In total 0.55 seconds after the first call. A swing restarted by the second call would be only
  // 0.3 seconds old here.
  host.StepSeconds(0.3f);
  EXPECT_TRUE(post->ShakeObj.empty());
}

TEST_F(CableCarTest, ASpeedPressWhileStoppedStartsTheLineAndSavesIt) {
  Post* post = MakeLine(kStopped, {{1, 0}});
  host.Step(2);
  sounds.played.clear();
  Click(post->SpeedUp.Get());
  EXPECT_TRUE(post->IsPlay);
  EXPECT_EQ(post->Tweens[0].TimeScale(), 2.0f);
  EXPECT_EQ(SavedSwitch(postObj, lineSwitch), kRunning);
  // Order and repeats both count: the button sound and the run sound are each heard twice when one
  // press starts a standing line.
  EXPECT_EQ(sounds.played, (Strings{"Cable1", Post::kRunSound, "Cable1", Post::kStopSound, Post::kRunSound,
                                    Post::kStopSound}));
  sounds.played.clear();
  Click(postObj->transform()->Find("Play")->GetComponent<SandboxSlot>());
  EXPECT_FALSE(post->IsPlay);
  EXPECT_EQ(SavedSwitch(postObj, lineSwitch), kStopped);
  EXPECT_EQ(post->Tweens[0].TimeScale(), 0.0f);
}

TEST_F(CableCarTest, CarsSwingAtTheStationPointAndPassBehindAtTheOrderPoint) {
  Post* post = MakeLine(kRunning, {{2, 0}});
  host.Step(2);
  host.StepSeconds(0.6f);
  ASSERT_TRUE(post->ShakeObj.empty());
  sounds.played.clear();
  host.StepSeconds(1.4f);  // at point 1, (4, 0)
  EXPECT_EQ(post->ShakeObj.size(), 1u);
  EXPECT_EQ(sounds.played, (Strings{Post::kStopSound}));
  // Six seconds cover the 2 units up to (4, 2) and the 4 units across to (0, 2).
  host.StepSeconds(6.0f);  // at point 3, (0, 2)
  EXPECT_EQ(post->CableCars[0]->order(), -1);
}

TEST_F(CableCarTest, WithoutALineNoCarMoves) {
  Post* post = MakeLine(kRunning, {{2, 1}}, {});
  host.Step(2);
  host.StepSeconds(1.0f);
  EXPECT_EQ(At(post->CableCars[0]), (Vector2{2, 1}));
  EXPECT_TRUE(post->Tweens.empty());
  EXPECT_TRUE(log.Contains("at least two are needed"));
}

}  // namespace
}  // namespace ride_test
