// The slide: where a rider enters the chute, how long it rides, the ease of each axis, curve
// points that would carry it back up, the ride particle, the end of a ride and of a mere hover,
// the sounds, and the two chutes that gave no number.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "scenes/p006_pet_room/custom_action_after_place_slider.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

// Builds a slide and a rider, and steps the host clock to watch the ride. The timings below come
// from a full ride of 1.5 s that is shortened by the share already passed on entry, plus a snap of
// 0.1 s onto the curve.
class SlideTest : public PetRoomFixture {
 protected:
  // With drops accepted only by the ground, a rider let go at the end of the chute has one place
  // to land.
  SlideTest() { LandOnlyOnGround(); }

  // A chute from (-2, 3) down to (2, 0) (or mirrored), its first control point `rise` high.
  CustomActionAfterPlaceSlider* MakeSlide(MoveCheckDuration axis, float rise = 4.0f, float endY = 0.0f) {
    // Mirroring flips x alone: a Horizontal slide starts at (2, 3) and ends at (-2, 0), while the
    // heights stay as they are.
    const float side = axis == MoveCheckDuration::Vertical ? 1.0f : -1.0f;
    slideObj = MakeObject("Obj_P006_Slide", {0, 0}, {6, 5}, {{"_variety", "Furniture"}}, world->transform());
    chute = MakeSlot(slideObj, "Chute", Tag::None, {0, 0}, {1, 1});
    auto marker = [&](const char* name, float x, float y) {
      engine::Transform* t = GameObject::Create(name, slideObj->transform())->transform();
      t->SetLocalPosition({x * side, y, 0});
      return t;
    };
    // The object is inactive while the component is added, so the component wakes only after its
    // axis and four points are set.
    slideObj->gameObject()->SetActive(false);
    auto* slide = slideObj->gameObject()->AddComponent<CustomActionAfterPlaceSlider>();
    slide->curMoveCheckDuration = axis;
    slide->startPoint = marker("Start", -2, 3);
    slide->controlPoint = marker("Control", -1, rise);
    slide->controlPoint2 = marker("Control2", 1, 0);
    slide->endPoint = marker("End", 2, endY);
    slideObj->gameObject()->SetActive(true);
    host.Step();
    return slide;
  }
  // A rider put on the chute at the world point, its place behaviour started.
  SandboxObject* Ride(CustomActionAfterPlaceSlider* slide, SandboxObject* rider, Vector2 at, bool started = true) {
    rider->transform()->SetPosition({at.x, at.y, 0});
    SandboxBehaviour* place = PlaceOn(rider);
    if (started) {
      place->Start(nullptr, nullptr);
    } else {
      place->Enter(nullptr);
    }
    Hold(chute, rider);
    slide->StartCustomActionAfterPlace(chute, rider, place);
    Take();
    return rider;
  }
  // The rider's place on the chute; the chute takes nothing that is dropped.
  SandboxBehaviour* PlaceOn(SandboxObject* rider) {
    // The filter is opened for the chute just long enough to obtain the behaviour, then shut for
    // every slot. Left open, it would let the chute accept the rider again when the ride drops it.
    Scripts()[BehaviourType::Place].filter = [this](SandboxSlot* r, SandboxObject*) { return r == chute; };
    SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, chute, rider);
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    return place;
  }
  SandboxObject* Rider(const std::string& name) { return MakeObject(name, {0, 0}, {1, 1}, {{"_variety", "Adult"}}, world->transform()); }
  static engine::Transform* Particle(SandboxObject* rider) {
    return TransformUtility::GetChildByName(rider->transform(), CustomActionAfterPlaceSlider::kParticleName);
  }
  // Looks the tween up by the rider's own id, so it tells whether this rider is moving, whatever
  // others do.
  bool Riding(SandboxObject* rider) const { return engine::Tweens::IsTweening(CustomActionAfterPlaceSlider::RideId(rider)); }

  SandboxObject* slideObj = nullptr;
  SandboxSlot* chute = nullptr;
};

// At the start height the entry is 0.1, which leaves 0.9 of 1.5 s, or 1.35 s. With the snap the
// ride ends at 1.45 s: the first check falls at 1.40 s and the second at 1.50 s, one on either
// side.
TEST_F(SlideTest, ARiderAtTheStartHeightEntersAtATenthAndRidesNineTenthsOfTheTime) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
  SandboxObject* rider = Rider("Anna");
  rider->transform()->SetPosition({-2, 3, 0});
  EXPECT_NEAR(slide->EntryParameter(rider), 0.1f, 1e-6f);
  Ride(slide, rider, {-2, 3});
  host.StepSeconds(0.1f + 1.35f - 0.05f);
  EXPECT_TRUE(Riding(rider));
  EXPECT_NE(Particle(rider), nullptr);
  host.StepSeconds(0.1f);
  EXPECT_FALSE(Riding(rider));
  EXPECT_EQ(Particle(rider), nullptr);
  EXPECT_EQ(rider->transform()->Parent(), world->transform());
  const Lines journal = Take();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Place.end"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Ground.start"), journal.end()) << "dropped below the chute";
  EXPECT_NEAR(rider->transform()->Position().x, 2.0f, 1e-3f);
}

// Only the distance in height counts on a vertical slide, not its sign or x. Both riders are 1
// away from the start on a chute 3 high, so the entry is 0.1 + 0.9 * 1/3 = 0.4.
TEST_F(SlideTest, RidersAsFarAboveAsBelowTheStartEnterAlike) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
  SandboxObject* high = Rider("High");
  SandboxObject* low = Rider("Low");
  high->transform()->SetPosition({0, 4, 0});
  low->transform()->SetPosition({0, 2, 0});
  EXPECT_NEAR(slide->EntryParameter(high), 0.4f, 1e-5f);
  EXPECT_NEAR(slide->EntryParameter(low), 0.4f, 1e-5f);
}

// For y = -1.5 the distance is 4.5 of 3, so the unbounded value would be 0.1 + 0.9 * 1.5 = 1.45;
// the test expects 1. Nothing is left to ride then, so the snap of 0.1 s and two spare frames are
// enough to finish.
TEST_F(SlideTest, ARiderAtTheEndSnapsThereAndDropsAtOnce) {
  struct Case {
    const char* name;
    float y;
  };
  // Beyond the end the share would pass 1: the rider would snap off the curve and ride a
  // negative time. It goes to the end like a rider dropped there.
  for (const Case& c : {Case{"at the end", 0.0f}, Case{"beyond the end", -1.5f}}) {
    CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
    SandboxObject* rider = Rider(std::string("Rider ") + c.name);
    rider->transform()->SetPosition({2, c.y, 0});
    EXPECT_FLOAT_EQ(slide->EntryParameter(rider), 1.0f) << c.name;
    Ride(slide, rider, {2, c.y});
    host.StepSeconds(0.1f + 2 * host.FrameTime());
    EXPECT_FALSE(Riding(rider)) << c.name;
    EXPECT_NEAR(rider->transform()->Position().x, 2.0f, 1e-3f) << c.name;
    EXPECT_EQ(rider->transform()->Parent(), world->transform()) << c.name;
  }
}

// An end height of 3 equals the start height, so there is no length to divide by, and the entry
// falls back to 1 wherever the rider is: Anna is at height 3 and Bea at 0. The two calls must
// leave a single log line between them.
TEST_F(SlideTest, AChuteFlatAlongItsAxisSendsRidersToTheEndAndSaysSoOnce) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical, 4.0f, 3.0f);
  SandboxObject* anna = Rider("Anna");
  SandboxObject* bea = Rider("Bea");
  anna->transform()->SetPosition({0, 3, 0});
  EXPECT_FLOAT_EQ(slide->EntryParameter(anna), 1.0f);
  EXPECT_FLOAT_EQ(slide->EntryParameter(bea), 1.0f);
  int said = 0;
  for (const engine::LogCapture::Entry& e : log.Entries()) said += e.line.find("start and end share") != std::string::npos;
  EXPECT_EQ(said, 1);
}

// With the control point at 6 the curve's height is (1-t)^2 * (3 + 15t). It is 3.645 at the entry
// of 0.1, peaks at 3.84 at t = 0.2 and is back at 3.645 near t = 0.31. The rider has to hold its
// height over that stretch.
TEST_F(SlideTest, TheRiderNeverGoesBackUpAndWaitsForTheCurveToPassTheRise) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical, 6.0f);
  SandboxObject* rider = Ride(slide, Rider("Anna"), {-2, 3});
  // The snap is stepped through first, because it may lift the rider from 3 to the curve's 3.645
  // and would count as going up.
  host.StepSeconds(0.1f);
  float last = rider->transform()->LocalPosition().y;
  int still = 0;
  // Eighty frames are about 1.25 s, less than the 1.35 s of the ride, so the drop at the end stays
  // out of the comparison.
  for (int i = 0; i < 80 && Riding(rider); ++i) {
    host.Step();
    const float y = rider->transform()->LocalPosition().y;
    EXPECT_LE(y, last + 1e-5f);
    // Exact equality is meant here: a waiting rider keeps its old height untouched, while a slow
    // descent would still change it.
    still += y == last;
    last = y;
  }
  EXPECT_GT(still, 3) << "it waited while the curve rose";
}

TEST_F(SlideTest, AHorizontalRideEasesInSine) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Horizontal);
  SandboxObject* rider = Ride(slide, Rider("Anna"), {2, 3});
  const int frames = 50;  // 0.78 s: 0.1 s of snap and 0.68 s of the 1.35 s ride
  host.Step(frames);
  // The ease runs over the ride alone, so the snap is taken off first. About 0.68 s of 1.35 s
  // gives a curve parameter near 0.37 with the sine ease and near 0.55 with a linear one.
  const float ride = frames * host.FrameTime() - 0.1f;
  const float eased = 0.1f + 0.9f * (1.0f - std::cos(3.14159265f / 2 * ride / 1.35f));
  const float linear = 0.1f + 0.9f * ride / 1.35f;
  EXPECT_NEAR(rider->transform()->LocalPosition().x, slide->Bezier3(eased).x, 0.03f);
  // Guards the check above: the two positions lie about 0.8 apart, far beyond its tolerance of
  // 0.03, so a linear ride could not pass it.
  EXPECT_GT(std::fabs(slide->Bezier3(eased).x - slide->Bezier3(linear).x), 0.2f) << "the two eases differ here";
}

// The dance is forced and given a frame to take hold. The state is then read with no frame after
// Ride, so the pet must be idle as soon as the ride begins.
TEST_F(SlideTest, APetStopsWhatItDoesAndGoesIdle) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
  PetBase* puppy = MakePet("Dog001", {0, 0}, std::pair{1, 0});
  puppy->PetState()->PetFsm().ChangeState(State::Dance, true);
  host.Step();
  Ride(slide, puppy->GetComponent<SandboxObject>(), {-2, 3});
  EXPECT_EQ(StateOf(puppy), State::Idle);
}

// Turning playParticle off hides the particle but does not prevent its creation, which is why the
// pointer is required and its active flag is false.
TEST_F(SlideTest, TheRideParticleIsOnTheRiderAlsoWhenHiddenAndGoesAtTheEnd) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
  slide->playParticle = false;
  SandboxObject* rider = Ride(slide, Rider("Anna"), {-2, 3});
  engine::Transform* particle = Particle(rider);
  ASSERT_NE(particle, nullptr);
  EXPECT_FALSE(particle->gameObject()->ActiveSelf());
  EXPECT_EQ(particle->LocalPosition(), engine::Vector3::Zero());
  host.StepSeconds(1.6f);
  EXPECT_EQ(Particle(rider), nullptr);
}

// The place was entered but never started, so ending it kills the tween and keeps the particle.
// The 2 s wait is longer than a whole ride of 1.45 s, so a tween that survived would have moved or
// dropped the rider by then.
TEST_F(SlideTest, EndingAHoverStopsTheRideButLeavesTheParticle) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
  SandboxObject* rider = Ride(slide, Rider("Anna"), {-2, 3}, false);
  SandboxBehaviour* place = PlaceOn(rider);
  place->End();
  slide->EndCustomActionAfterPlace(chute, rider, place);
  EXPECT_FALSE(Riding(rider));
  EXPECT_NE(Particle(rider), nullptr);
  const engine::Vector3 stopped = rider->transform()->Position();
  host.StepSeconds(2.0f);
  EXPECT_EQ(rider->transform()->Position(), stopped) << "no completion steps";
}

TEST_F(SlideTest, EndingAStartedPlaceStopsTheRideAndTakesTheParticle) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
  SandboxObject* rider = Ride(slide, Rider("Anna"), {-2, 3});
  // At 0.3 s the snap is over and the rider is 0.2 s into the curve, so the ride is cut off
  // midway.
  host.StepSeconds(0.3f);
  SandboxBehaviour* place = PlaceOn(rider);
  place->End();
  slide->EndCustomActionAfterPlace(chute, rider, place);
  EXPECT_FALSE(Riding(rider));
  // The particle is looked for one frame later, which allows for a removal that takes effect at
  // the end of the frame.
  host.Step();
  EXPECT_EQ(Particle(rider), nullptr);
}

// The slide sound is expected before any frame has run, and the stop sound only after the ride has
// finished at 1.45 s.
TEST_F(SlideTest, ASlideWithSoundsSlidesAndStops) {
  CustomActionAfterPlaceSlider* slide = MakeSlide(MoveCheckDuration::Vertical);
  slide->playSound = true;
  Ride(slide, Rider("Anna"), {-2, 3});
  EXPECT_EQ(sounds.Count("P106Horse_Slide"), 1);
  EXPECT_EQ(sounds.Count("P106Horse_Slide_Stop"), 0);
  host.StepSeconds(1.6f);
  EXPECT_EQ(sounds.Count("P106Horse_Slide_Stop"), 1);
}

}  // namespace
}  // namespace pet_room_test
