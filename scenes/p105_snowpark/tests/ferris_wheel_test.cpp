// The Ferris wheel: its geometry, its start on every visit, the play and speed buttons, the lamps,
// the riders' faces and its speed table's faults.

#include <cmath>

#include "engine/tween/tweens.h"
#include "scenes/p105_snowpark/tests/ride_fixture.h"

namespace ride_test {
namespace {

using Strings = std::vector<std::string>;

class FerrisWheelTest : public RideFixture {
 protected:
  // Built and started with sounds allowed: the start routine has run its play-state check.
  FerrissheelRotate* Started(int playIndex) {
    FerrissheelRotate* wheel = MakeWheel(playIndex);
    host.Step(2);
    // Drops the sounds of the start itself, so a test that compares the whole list sees just what
    // its own presses play.
    sounds.played.clear();
    return wheel;
  }
  // One flag per lamp in list order, taken from the lamp's first child, whose active state is the
  // lit look. Two results compare as whole patterns.
  std::vector<bool> Lit(FerrissheelRotate* wheel) const {
    std::vector<bool> lit;
    for (const auto& lamp : wheel->lamps) lit.push_back(lamp->transform()->GetChild(0)->gameObject()->ActiveSelf());
    return lit;
  }
};

TEST_F(FerrisWheelTest, BarsAndCarriagesAreSetOutAroundTheHubByTheBarsAngles) {
  FerrissheelRotate* wheel = MakeWheel(kStopped);
  host.Step();
  struct Case {
    int index;
    Vector2 bar, carriage;
  };
  // From index 0 to 3 the places go down, right, up, left: a quarter turn each, the bar 3.5 and
  // its carriage 5 units from the hub.
  for (const Case& c : {Case{0, {0, -3.5f}, {0, -5}}, Case{1, {3.5f, 0}, {5, 0}}, Case{2, {0, 3.5f}, {0, 5}},
                        Case{3, {-3.5f, 0}, {-5, 0}}}) {
    const Vector3 bar = wheel->Bars[static_cast<size_t>(c.index)]->LocalPosition();
    const Vector3 carriage = Carriage(wheel, c.index)->LocalPosition();
    EXPECT_NEAR(bar.x, c.bar.x, 1e-4f) << c.index;
    EXPECT_NEAR(bar.y, c.bar.y, 1e-4f) << c.index;
    EXPECT_NEAR(carriage.x, c.carriage.x, 1e-4f) << c.index;
    EXPECT_NEAR(carriage.y, c.carriage.y, 1e-4f) << c.index;
    EXPECT_NEAR(carriage.z, -0.09f, 1e-6f) << "in front of its bar";
  }
}

TEST_F(FerrisWheelTest, CarriagesKeepTheirWorldAngleAtEveryHubAngle) {
  FerrissheelRotate* wheel = Started(kRunning);
  wheel->ChangeSpeed(+2);  // time scale 2: one turn in 2 s
  // A step is 1/64 s, so 21 steps at 180 degrees a second turn the hub by about 59 degrees. Six
  // rounds make about 354, short of a full turn, so the hub is not back near 0, where upright
  // carriages would prove nothing.
  for (int i = 0; i < 6; ++i) {
    host.Step(21);
    const float hub = Z(wheel->Center.Get());
    EXPECT_GT(std::abs(hub), 0.5f) << "the hub has turned, step " << i;
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(Z(Carriage(wheel, c)), 0.0f, 0.05f) << "carriage " << c << " step " << i;
  }
}

TEST_F(FerrisWheelTest, TheWheelTurnsAtTheStartSpeedUntilSoundsAreAllowedThenTakesItsSavedState) {
  sounds.SceneLoadedCanPlaySound = false;
  FerrissheelRotate* wheel = MakeWheel(kStopped);
  host.Step(3);
  // The five tweens already run at step 0's 0.2 while IsPlay is still false: a turning wheel is
  // not yet a started ride.
  EXPECT_EQ(Scales(wheel->tweens()), (std::vector<float>(5, 0.2f)));
  EXPECT_FALSE(FerrissheelRotate::IsPlay);
  sounds.SceneLoadedCanPlaySound = true;
  host.Step();
  // Once sounds are allowed the saved kStopped takes over. Time scale 0 holds the tweens where
  // they are, so a later start can go on from there.
  EXPECT_EQ(Scales(wheel->tweens()), (std::vector<float>(5, 0.0f)));
  EXPECT_EQ(wheel->lampSequence().TimeScale(), 0.0f);
  EXPECT_EQ(sounds.played.back(), FerrissheelRotate::kStopSound);
}

TEST_F(FerrisWheelTest, AVisitLeftRunningRunsAgainAtTheStartSpeedAndStepZeroWithItsSounds) {
  sounds.SceneLoadedCanPlaySound = false;
  FerrissheelRotate* wheel = MakeWheel(kRunning);
  host.Step(3);
  sounds.played.clear();
  sounds.SceneLoadedCanPlaySound = true;
  host.Step();
  EXPECT_TRUE(FerrissheelRotate::IsPlay);
  EXPECT_EQ(wheel->SpeedIndex, 0);
  EXPECT_EQ(Scales(wheel->tweens()), (std::vector<float>(5, 0.2f)));
  // The lamps run at time scale 1 while the wheel turns at 0.2: the slow step does not slow the
  // blinking.
  EXPECT_EQ(wheel->lampSequence().TimeScale(), 1.0f);
  EXPECT_EQ(sounds.played, (Strings{FerrissheelRotate::kRunSound, "Step0"}));
}

TEST_F(FerrisWheelTest, ASpeedPressWhileStandingStartsTheRideAtTheNewStepAndSavesIt) {
  FerrissheelRotate* wheel = Started(kStopped);
  wheel->SpeedUp->onClick().Invoke();
  EXPECT_TRUE(wheel->SpeedUp->transform()->GetChild(0)->gameObject()->ActiveSelf()) << "the pressed look";
  host.StepSeconds(0.11f);
  EXPECT_FALSE(wheel->SpeedUp->transform()->GetChild(0)->gameObject()->ActiveSelf());
  EXPECT_TRUE(FerrissheelRotate::IsPlay);
  EXPECT_EQ(wheel->SpeedIndex, 1);
  EXPECT_EQ(Scales(wheel->tweens()), (std::vector<float>(5, 1.0f)));
  // Step1 is heard twice: first for the change from step 0 to 1, then after the run sound, since a
  // start also plays its current step's sound.
  EXPECT_EQ(sounds.played, (Strings{"Step1", FerrissheelRotate::kRunSound, "Step1"}));
  EXPECT_EQ(SavedSwitch(wheelObj, wheelSwitch), kRunning);
}

TEST_F(FerrisWheelTest, UpAtTheTopAndDownAtTheBottomReplayTheirStepsSoundOnly) {
  FerrissheelRotate* wheel = Started(kRunning);
  wheel->ChangeSpeed(+1);
  wheel->ChangeSpeed(+1);
  sounds.played.clear();
  Click(wheel->SpeedUp.Get());
  EXPECT_EQ(wheel->SpeedIndex, 2);
  EXPECT_EQ(sounds.played, (Strings{"Step2"}));
  EXPECT_EQ(Scales(wheel->tweens()), (std::vector<float>(5, 2.0f)));
  EXPECT_TRUE(FerrissheelRotate::IsPlay);
  // From step 2 this asks for -3 and is held at 0, so the press after it begins at the bottom.
  wheel->ChangeSpeed(-5);
  sounds.played.clear();
  wheel->ChangeSpeed(-1);
  EXPECT_EQ(wheel->SpeedIndex, 0);
  EXPECT_EQ(sounds.played, (Strings{"Step0"}));
}

TEST_F(FerrisWheelTest, StoppingFreezesHubCarriagesAndLampsAndStartingGoesOnFromThere) {
  FerrissheelRotate* wheel = Started(kRunning);
  wheel->ChangeSpeed(+1);
  host.StepSeconds(0.75f);
  wheel->PressPlay(wheel->Play.Get());
  host.StepSeconds(0.11f);
  EXPECT_FALSE(FerrissheelRotate::IsPlay);
  EXPECT_EQ(sounds.played.back(), FerrissheelRotate::kStopSound);
  EXPECT_EQ(SavedSwitch(wheelObj, wheelSwitch), kStopped);
  const float hub = Z(wheel->Center.Get());
  const std::vector<bool> lamps = Lit(wheel);
  host.StepSeconds(2.0f);
  // Compared exactly: at time scale 1 two seconds would turn the hub by 180 degrees, and even a
  // slight creep fails.
  EXPECT_EQ(Z(wheel->Center.Get()), hub);
  EXPECT_EQ(Lit(wheel), lamps) << "the lamps keep their look";

  sounds.played.clear();
  Click(wheelObj->transform()->Find("Play")->GetComponent<SandboxSlot>());
  EXPECT_TRUE(FerrissheelRotate::IsPlay);
  EXPECT_EQ(sounds.played, (Strings{FerrissheelRotate::kRunSound, "Step1"})) << "at the step it had";
  const float restarted = Z(wheel->Center.Get());
  // At 90 degrees a second one step is about 1.4 degrees, so a margin of 3 allows about two steps,
  // but no jump back to the start angle.
  EXPECT_NEAR(restarted, hub, 3.0f) << "on from where it stood";
  host.Step(8);
  // 8 steps are 1/8 s, which at a quarter turn a second gives 11.25 degrees. The minus sign fixes
  // the direction: the hub's z angle falls.
  EXPECT_NEAR(Z(wheel->Center.Get()), restarted - 360.0f / 4.0f * 8.0f / 64.0f, 0.01f) << "at time scale 1";
}

TEST_F(FerrisWheelTest, LampsBlinkEveryFlashTimeWhileTheRideRuns) {
  FerrissheelRotate* wheel = Started(kRunning);
  const std::vector<bool> first = Lit(wheel);
  // The look changes every half second: 0.52 s passes one change, and the next 0.5 s passes a
  // second one, which brings the first look back.
  host.StepSeconds(0.52f);
  const std::vector<bool> second = Lit(wheel);
  EXPECT_NE(second, first);
  host.StepSeconds(0.5f);
  EXPECT_EQ(Lit(wheel), first);
}

TEST_F(FerrisWheelTest, ARiderBoardingARunningWheelPullsAFaceAtOnceOnAStoppedOneAtTheStart) {
  FerrissheelRotate* wheel = Started(kStopped);
  SandboxObject* anna = Doll("Anna");
  SandboxObject* pet = Doll("Kitty", "Pet");
  auto* carriage = wheel->CarriagesDG[0].Get();
  carriage->StartCustomActionAfterPlace(nullptr, anna, nullptr);
  // Boarding again must not list Anna twice, and the pet is passed over, so DG holds one rider. No
  // face is pulled yet because the wheel stands.
  carriage->StartCustomActionAfterPlace(nullptr, anna, nullptr);
  carriage->StartCustomActionAfterPlace(nullptr, pet, nullptr);
  EXPECT_TRUE(pulled.empty());
  EXPECT_EQ(carriage->DG.size(), 1u) << "once, adults only";

  wheel->PressPlay(wheel->Play.Get());
  host.StepSeconds(0.11f);
  EXPECT_EQ(pulled, (Strings{"Anna"}));
  const std::string& fx = face[generators["Anna"]];
  EXPECT_NE(std::find(std::begin(CustomActionAfterPlaceCarriage::kRideFaces),
                      std::end(CustomActionAfterPlaceCarriage::kRideFaces), fx),
            std::end(CustomActionAfterPlaceCarriage::kRideFaces));

  SandboxObject* ben = Doll("Ben");
  wheel->CarriagesDG[1]->StartCustomActionAfterPlace(nullptr, ben, nullptr);
  EXPECT_EQ(pulled, (Strings{"Anna", "Ben"})) << "at once on a running wheel";
  carriage->EndCustomActionAfterPlace(nullptr, anna, nullptr);
  EXPECT_TRUE(carriage->DG.empty());
}

TEST_F(FerrisWheelTest, ARideStartStopsAtTheFirstRiderAlreadyShowingAFace) {
  FerrissheelRotate* wheel = Started(kStopped);
  auto* carriage = wheel->CarriagesDG[0].Get();
  for (const char* name : {"A", "B", "C"}) carriage->StartCustomActionAfterPlace(nullptr, Doll(name), nullptr);
  face[generators["B"]] = "Crying";
  // Riders are gone through in boarding order: A gets a face, B's Crying ends the walk, and C is
  // not reached.
  carriage->ChangeFace();
  EXPECT_EQ(pulled, (Strings{"A"})) << "C keeps its face too";
  EXPECT_EQ(face[generators["B"]], "Crying");
}

TEST_F(FerrisWheelTest, UnequalSpeedAndSoundListsUseTheShorterAndWithNoneTheWheelStaysStopped) {
  FerrissheelRotate* wheel = MakeWheel(kStopped, {0.5f, 1.0f, 2.0f}, {"Step0", "Step1"});
  host.Step(2);
  // Three speeds but two sounds leave steps 0 and 1, so +5 is held at 1. The same press starts the
  // standing wheel.
  wheel->ChangeSpeed(+5);
  EXPECT_EQ(wheel->SpeedIndex, 1);
  EXPECT_TRUE(FerrissheelRotate::IsPlay);
  // IsPlay is static and outlives the wheel, so destroying the wheel has to clear it, or the next
  // one would begin with a run that is not its own.
  engine::Object::DestroyImmediate(wheelObj->gameObject());
  EXPECT_FALSE(FerrissheelRotate::IsPlay) << "a wheel gone leaves no run behind";

  // With no speeds the shorter list is empty and no step is valid: the saved kRunning is not
  // followed, and a speed press neither sounds nor starts the ride.
  wheel = MakeWheel(kRunning, {}, {"Step0"});
  host.Step(2);
  EXPECT_FALSE(FerrissheelRotate::IsPlay);
  EXPECT_EQ(Scales(wheel->tweens()), (std::vector<float>(5, 0.0f)));
  EXPECT_TRUE(log.Contains("no speed step"));
  sounds.played.clear();
  wheel->ChangeSpeed(+1);
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_FALSE(FerrissheelRotate::IsPlay);
}

}  // namespace
}  // namespace ride_test
