// The bedroom's small toys: the clock's hands start again from twelve at each tap, the tap
// reporter reports its track id, the horse rocks once, the drag look switches, the candle goes out
// in a fish tank and the quilt tucks in the dolls under it.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "scenes/p003_bedroom/bedroom_small_toys.h"
#include "scenes/p003_bedroom/clock_hands_behaviour.h"
#include "scenes/p003_bedroom/tests/bedroom_fixture.h"

namespace bedroom_test {
namespace {

// The fixture puts the toy's component on the main slot of a new object. On leaves that object
// inactive, so a test can fill in the component's fields before it calls Activate; the object
// itself comes back through the optional second argument.
class SmallToysTest : public BedroomFixture {
 protected:
  // An object whose main slot carries the component.
  template <class T>
  T* On(const std::string& name, SandboxObject** made = nullptr) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, world->transform(), {{"_path", "Contents/P003BedRoom/" + name + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    T* c = main->gameObject()->AddComponent<T>();
    if (made) *made = obj;
    return c;
  }
  static Sandbox::SwitchActiveChild* Switcher(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent->transform());
    // A comes before B, so index 0 is the first look and index 1 the second.
    GameObject::Create("A", go->transform());
    GameObject::Create("B", go->transform());
    return go->AddComponent<Sandbox::SwitchActiveChild>();
  }
};

TEST_F(SmallToysTest, EachClockTapPutsTheHandsAtTwelveAndPlaysTheTick) {
  SandboxObject* clock = nullptr;
  auto* c = On<ClickClock>("Obj_P003_Clock", &clock);
  GameObject* hour = GameObject::Create("Hour", clock->transform());
  GameObject* minute = GameObject::Create("Minute", clock->transform());
  c->Hour = hour->transform();
  c->Minute = minute->transform();
  Activate(clock);
  host.Step();
  for (int tap = 0; tap < 2; ++tap) {
    // Both hands are turned away from twelve before each tap, so the second round shows that a tap
    // works again and not just once.
    hour->transform()->SetLocalEulerAngles({0, 0, 90});
    minute->transform()->SetLocalEulerAngles({0, 0, 200});
    clock->mainSlot()->onClick().Invoke();
    EXPECT_EQ(hour->transform()->LocalRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(minute->transform()->LocalRotation(), engine::Quaternion::Identity());
    // The hands move within the tap but the sound waits a frame, so at this point only the earlier
    // taps have been heard: 0 in the first round, 1 in the second.
    EXPECT_EQ(sounds.Count(ClickClock::kClockSound), tap) << "a frame later";
    host.Step();
    EXPECT_EQ(sounds.Count(ClickClock::kClockSound), tap + 1);
  }
  // The component sits on the main slot "Main", whose parent is the clock object, and it is the
  // clock's name that must appear after the @.
  EXPECT_EQ(sounds.played.back(), "P003BedRoom_clock@Obj_P003_Clock") << "at the clock's parent";
}

// The clock's running state turns the minute hand once round and the hour hand one hour on over
// its first cycle, and then holds them there.
TEST_F(SmallToysTest, TheClocksRunningStateTurnsTheHandsOnceRoundAndStops) {
  SandboxObject* clock = nullptr;
  auto* c = On<ClickClock>("Obj_P003_Clock", &clock);
  c->Hour = GameObject::Create("Hour", clock->transform())->transform();
  c->Minute = GameObject::Create("Minute", clock->transform())->transform();
  // The animator shares the game object with ClickClock, and it is all the state behaviour is
  // handed to reach the hands.
  auto* animator = c->gameObject()->AddComponent<engine::Animator>();
  ClockHandsBehaviour run;
  struct Case {
    float played;
    float minute, hour;
  };
  // Clockwise is negative z: the minute hand turns -360 and the hour hand -30 over one cycle, so a
  // quarter gives -90 and -7.5. At 3.0 the turn is held at one cycle. The hour hand is what shows
  // this, since it would be at -90 without the hold, while whole turns of the minute hand look
  // alike.
  for (const Case& k : {Case{0.0f, 0, 0}, Case{0.25f, -90, -7.5f}, Case{1.0f, -360, -30}, Case{3.0f, -360, -30}}) {
    SCOPED_TRACE(k.played);
    engine::AnimatorStateInfo info;
    info.normalizedTime = k.played;
    run.OnStateUpdate(animator, info, 0);
    const engine::Quaternion minute = engine::Quaternion::Euler(0, 0, k.minute), hour = engine::Quaternion::Euler(0, 0, k.hour);
    // A quaternion and its negative are the same rotation, and a turn of -360 gives the negative
    // of no turn, so the size of the dot product is compared and its sign ignored.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(c->Minute->LocalRotation(), minute)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(c->Hour->LocalRotation(), hour)), 1.0f, 1e-5f);
  }
}

TEST_F(SmallToysTest, TheTapReporterReportsItsTrackIdAndNothingWithoutOne) {
  for (const std::string id : {"T7", ""}) {
    analytics.clear();
    SandboxObject* obj = nullptr;
    // The id is set while the object is still inactive, so it is in place before the reporter goes
    // live.
    On<ClickToTrackYQ>("Obj_P003_Picture", &obj)->TrackID = id;
    Activate(obj);
    host.Step();
    obj->mainSlot()->onClick().Invoke();
    const std::vector<Lines> expected = id.empty() ? std::vector<Lines>{} : std::vector<Lines>{{"None", "T7"}};
    EXPECT_EQ(Events("interact"), expected);
  }
}

TEST_F(SmallToysTest, TheDragLookShowsTheSecondLookWhileDraggedAndTheFirstAfter) {
  SandboxObject* obj = nullptr;
  auto* c = On<CustomActionDragAndChangeSprite>("Obj_P003_Pillow", &obj);
  c->swtich = Switcher(obj->gameObject(), "Looks");
  Activate(obj);
  host.Step();
  c->StartCustomActionDrag(nullptr, obj, nullptr);
  // Read with no frame between, so the switch must happen inside the drag call itself.
  EXPECT_EQ(c->swtich->currentIndex, 1);
  c->EndCustomActionDrag(nullptr, obj, nullptr);
  EXPECT_EQ(c->swtich->currentIndex, 0);
}

TEST_F(SmallToysTest, ABurningCandleGoesOutInAFishTankAnUnlitOneStaysUnlit) {
  for (bool burning : {true, false}) {
    SCOPED_TRACE(burning ? "burning" : "unlit");
    SandboxObject* candle = nullptr;
    auto* c = On<CustumActionCandle>("Obj_P003_Candle", &candle);
    GameObject* light = GameObject::Create("Light", c->gameObject()->transform());
    // "On" is made first, so index 0 is burning and index 1 is out, which is how currentIndex is
    // set below.
    GameObject::Create("On", light->transform());
    GameObject::Create("Off", light->transform());
    auto* flame = light->AddComponent<Sandbox::SwitchActiveChild>();
    flame->currentIndex = burning ? 0 : 1;
    Activate(candle);
    host.Step();
    // Read after activation and one frame, so the unlit case is compared with the settled state
    // and not with the value set by hand.
    const int before = flame->currentIndex;
    // For the unlit candle this guards against a plain toggle, which would light it in the water.
    c->StartCustomActionAfterPlaceFishtank(nullptr, candle, nullptr);
    EXPECT_EQ(flame->currentIndex, burning ? 1 : before);
    EXPECT_FALSE(c->IsBurning()) << "out, or never lit";
  }
}

TEST_F(SmallToysTest, TheQuiltTucksInEveryDollUnderItAndAnEmptyBedDoesNothing) {
  SandboxObject* bed = nullptr;
  auto* quilt = On<OpenedQuilt>("Obj_P003_Bed", &bed);
  SandboxSlot* a = MakeSlot(bed, "HumanContainer", Tag::Bed, {0, 0}, {1, 1});
  SandboxSlot* b = MakeSlot(bed, "HumanContainer2", Tag::Bed, {1, 0}, {1, 1});
  quilt->humanContainer = a;
  quilt->humanContainer2 = b;
  Activate(bed);
  // Called while both containers are empty: there is no doll to pass it on to, so the journal must
  // stay empty.
  quilt->CloseQuilt();
  EXPECT_TRUE(Journal().empty());
  Hold(a, MakeDoll("Npc_Adult001").obj);
  Hold(b, MakeDoll("Npc_Adult002").obj);
  // Sent by name here and by direct call below; true means the quilt knew the message.
  EXPECT_TRUE(quilt->ReceiveMessage("CloseQuilt", {}));
  // One line for each doll, so both containers are served and not only the first.
  EXPECT_EQ(Journal(), (Lines{"quilt closed", "quilt closed"}));
  quilt->OpenQuilt();
  EXPECT_EQ(Journal().back(), "quilt opened");
}

}  // namespace
}  // namespace bedroom_test
