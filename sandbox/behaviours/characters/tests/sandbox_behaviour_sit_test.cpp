// Sitting on a seat: which objects sit where, dolls and the seats other dolls hold, the glide and
// what runs once seated, the landing sounds, and the silent restore.

#include "sandbox/behaviours/characters/sandbox_behaviour_sit.h"
#include "sandbox/behaviours/characters/tests/character_behaviour_fixture.h"

namespace characters_test {
namespace {

using Sandbox::SandboxBehaviourSit;

// Drives the sit behaviour on a chair and seat built anew for each test, and judges it by the
// journal lines, the number of saves and where objects end up. A test makes an object configured
// as a giver, fetches the behaviour for one slot and object through SitOf, then either asks it
// single questions or runs Enter, Start and End while stepping the host so the glide can move. A
// null from SitOf means the pair is refused outright; Overlap and IsEnabled answer for a pair that
// exists. Take returns the journal and empties it, so a bare Take() drops earlier lines before the
// step under test.
class SitTest : public CharacterTest {
 protected:
  SitTest() {
    chair = Recorded("Chair", {0, 0}, Json::object(), {2, 2});
    // The seat is centred on the origin, so it spans x from -1 to 1 and y from -0.5 to 0.5; the
    // positions in the tests are chosen against these edges.
    seat = MakeSlot(chair, "Seat", Tag::Seat, {0, 0}, {2, 1});
  }
  static SandboxBehaviourSit* SitOf(SandboxSlot* slot, SandboxObject* obj) {
    return Of<SandboxBehaviourSit>(BehaviourType::Sit, slot, obj);
  }
  SandboxObject* Sitter(const std::string& name, Vector2 at, Json more = Json::object()) {
    Json configs = Giver("sit");
    // The merge works on whole top-level entries: a "sit" entry in more replaces the giver's own,
    // so a caller that sets a sit option must repeat isGiver.
    configs.update(more);
    return Recorded(name, at, {{"_configs", configs}}, {0.5f, 0.5f});
  }

  SandboxObject* chair;
  SandboxSlot* seat;
};

TEST_F(SitTest, OnlySitGiversOfferedToASeatArePaired) {
  struct Case {
    bool isGiver;
    Tag tag;
    bool paired;
  };
  int n = 0;
  for (const Case& c : {Case{true, Tag::Seat, true}, Case{false, Tag::Seat, false}, Case{true, Tag::Bed, false},
                        Case{true, Tag::Hand, false}}) {
    SandboxSlot* slot = MakeSlot(chair, "Slot" + std::to_string(n), c.tag, {0, 0}, {1, 1});
    SandboxObject* obj = MakeObject("Obj" + std::to_string(n++), {0, 0}, {1, 1},
                                    {{"_configs", {{"sit", {{"isGiver", c.isGiver}}}}}});
    // n has already been raised for the object's name, so a failure names the case counting from
    // one.
    EXPECT_EQ(SitOf(slot, obj) != nullptr, c.paired) << n;
  }
}

TEST_F(SitTest, TheSittersOwnPositionMustLieOnTheSeat) {
  // Close to the seat's corner: the sitter's box reaches x 1.05 and y 0.65, past both edges, yet
  // its origin is inside and that decides.
  SandboxObject* bear = Sitter("Bear", {0.8f, 0.4f});
  EXPECT_TRUE(SitOf(seat, bear)->Overlap());
  // The main slot reaches over the seat, the object's origin does not.
  SandboxObject* tall = MakeObject("Tall", {0, 0}, {1, 4}, {{"_configs", Giver("sit")}});
  // The box now covers y from 0 to 4 and shares the seat's upper half, but the origin at y 2 lies
  // above the edge at 0.5.
  tall->transform()->SetPosition({0, 2, 0});
  EXPECT_FALSE(SitOf(seat, tall)->Overlap());
}

TEST_F(SitTest, AFullSeatRefusesAndAnUnlimitedOneNeverDoes) {
  SandboxObject* bear = Sitter("Bear", {0, 0});
  EXPECT_TRUE(SitOf(seat, bear)->IsEnabled());
  // One held object fills this seat, which is given no count of its own.
  Hold(seat, MakeObject("Cat", {0, 0}, {0.1f, 0.1f}));
  EXPECT_FALSE(SitOf(seat, bear)->IsEnabled());
  // A count of -1 lifts the limit; a plain comparison of held objects against it would refuse at
  // once.
  SandboxSlot* bench = MakeSlot(chair, "Bench", Tag::Seat, {0, 0}, {2, 1}, {{"_maxObjectCount", -1}});
  for (int i = 0; i < 5; ++i) Hold(bench, MakeObject("Kid" + std::to_string(i), {0, 0}, {0.1f, 0.1f}));
  EXPECT_TRUE(SitOf(bench, bear)->IsEnabled());
}

TEST_F(SitTest, NoDollSitsOnASeatThatADollHolds) {
  // Mum holds a small chair; a doll on the floor's chair is fine.
  SandboxObject* mum = Doll("Mum", {6, 0});
  SandboxSlot* hand = MakeSlot(mum, "HandR", Tag::Hand, {1, 0}, {0.5f, 0.5f});
  SandboxObject* stool = MakeObject("Stool", {7, 0}, {0.5f, 0.5f});
  SandboxSlot* top = MakeSlot(stool, "Top", Tag::Seat, {0, 0}, {0.5f, 0.5f});
  Hold(hand, stool);
  SandboxObject* kid = Doll("Kid", {0, 0}, false, Giver("sit"), {0.4f, 0.4f});
  SandboxObject* bear = Sitter("Bear", {7, 0});
  SandboxObject* sled = Sitter("Sled", {7, 0});
  EXPECT_TRUE(SitOf(seat, kid)->IsEnabled());
  // The stool is no doll itself. What refuses the kid is that the stool lies in a slot of Mum's,
  // so the rule looks past the seat's object to its holder.
  EXPECT_FALSE(SitOf(top, kid)->IsEnabled());
  EXPECT_TRUE(SitOf(top, bear)->IsEnabled());
  // A sled carrying a seated doll counts as a doll.
  EXPECT_TRUE(SitOf(top, sled)->IsEnabled());
  // The same pair is asked before and after Tot is seated, so the answer has to follow what the
  // sled carries at the time of the call.
  Hold(MakeSlot(sled, "Back", Tag::Seat, {0, 0}, {0.2f, 0.2f}), Doll("Tot", {7, 0}, false));
  EXPECT_FALSE(SitOf(top, sled)->IsEnabled());
  // The seat's own object may be a doll: a doll's lap takes a doll.
  SandboxSlot* lap = MakeSlot(mum, "Lap", Tag::Seat, {0, 0}, {1, 1});
  EXPECT_TRUE(SitOf(lap, kid)->IsEnabled());
}

TEST_F(SitTest, HoveringCallsTheSittersEnterHookThenTheSeats) {
  SandboxObject* bear = Sitter("Bear", {0, 3});
  Take();
  SitOf(seat, bear)->Enter(nullptr);
  EXPECT_EQ(Take(), (Lines{"Bear.sitEnter:Chair<Bear", "Chair.sitEnter:Chair<Bear"}));
}

TEST_F(SitTest, TheSitterGlidesAtFifteenUnitsASecondWhileTheHooksAndItsLandingSoundRunAtOnce) {
  // The sit entry replaces the giver's, hence the repeated isGiver. The sitOffset puts the goal at
  // y 0.5 in the seat, not at its centre.
  SandboxObject* bear = Sitter("Bear", {0, 3}, {{"sound", {{"fallSound", 2}}}, {"sit", {{"isGiver", true}, {"sitOffset", {{"x", 0}, {"y", 0.5f}}}}}});
  // With a child called "Sounds" the landing sound plays there; the next test has none, and the
  // sound plays at the object itself.
  GameObject::Create("Sounds", bear->transform());
  SandboxBehaviourSit* sit = SitOf(seat, bear);
  sit->Enter(nullptr);
  Take();
  sit->Start(nullptr, nullptr);
  // No step has run yet, so the hooks and the sound belong to Start and do not wait for the
  // arrival. The number in the sound's name is fallSound plus one: 2 gives 03.
  EXPECT_EQ(Take(), (Lines{"Bear.sitStart:Chair<Bear", "Chair.sitStart:Chair<Bear", "sound Common_FallIn_03@Sounds"}));
  EXPECT_EQ(bear->transform()->Parent(), seat->transform());
  // From y 3 down to 0.5 is 2.5 units, which at 15 a second takes about 0.167 s; the 0.2 s stepped
  // below carries the sitter past the end of the glide.
  EXPECT_NEAR(sit->tween.Duration(), 2.5f / 15.0f, 1e-4f);
  EXPECT_EQ(Saves(), 0);
  host.StepSeconds(0.2f);
  EXPECT_NEAR(bear->localPosition().y, 0.5f, 1e-4f);
  EXPECT_EQ(Saves(), 1);
  Take();
  sit->End();
  EXPECT_EQ(Take(), (Lines{"Bear.sitEnd:Chair<Bear", "Chair.sitEnd:Chair<Bear"}));
}

TEST_F(SitTest, AnObjectPlaysItsCustomOrNumberedLandingSoundAndADollNone) {
  struct Case {
    const char* variety;
    const char* custom;
    const char* sound;
  };
  int n = 0;
  for (const Case& c : {Case{"Toy", "Duck_Squeak", "sound Duck_Squeak@"}, Case{"Toy", "", "sound Common_FallIn_01@"},
                        Case{"Adult", "Duck_Squeak", nullptr}}) {
    SandboxSlot* slot = MakeSlot(chair, "Seat" + std::to_string(n), Tag::Seat, {0, 0}, {2, 1});
    const std::string name = "Obj" + std::to_string(n++);
    SandboxObject* obj = MakeObject(
        name, {0, 1}, {0.5f, 0.5f},
        {{"_variety", c.variety}, {"_configs", {{"sit", {{"isGiver", true}}}, {"sound", {{"customFallSound", c.custom}}}}}});
    Take();
    Started(SitOf(slot, obj));
    Lines heard;
    // Starting may journal other lines too, so only the sounds are kept for the comparison.
    for (const std::string& l : Take())
      if (l.rfind("sound ", 0) == 0) heard.push_back(l);
    EXPECT_EQ(heard, c.sound ? Lines{c.sound + name} : Lines{}) << name;
  }
}

TEST_F(SitTest, ASitEndedBeforeItArrivesIsNotSaved) {
  SandboxObject* bear = Sitter("Bear", {0, 6});
  // Six units at 15 a second take about 0.4 s, so after one step the sitter is still on its way.
  // The full second after End would give a glide left running time to finish and save.
  SandboxBehaviourSit* sit = Started(SitOf(seat, bear));
  host.Step();
  sit->End();
  host.StepSeconds(1.0f);
  EXPECT_EQ(Saves(), 0);
}

TEST_F(SitTest, ARestoredSitterIsAtItsSavedPlaceInItsPoseAndOnlyTheSeatStarts) {
  SandboxObject* kid = Doll("Kid", {0, 4}, false, Giver("sit"), {0.4f, 0.4f});
  // Turned away from its pose on purpose, so that the check on the angle shows the restore putting
  // it back.
  kid->SetLocalEulerAngles(40);
  kid->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{0.25f, 0.5f};
  Take();
  SitOf(seat, kid)->DeserializeStart();
  // A restore calls the sitter's enter hook and the seat's start hook, and neither the seat's
  // enter nor the sitter's start. Code that hangs on the sitter's start hook does not run for a
  // loaded scene.
  EXPECT_EQ(Take(), (Lines{"Kid.sitEnter:Chair<Kid", "Chair.sitStart:Chair<Kid"}));
  EXPECT_EQ(kid->belongSlot(), seat);
  EXPECT_NEAR(kid->localPosition().x, 0.25f, 1e-5f);
  EXPECT_NEAR(kid->localPosition().y, 0.5f, 1e-5f);
  EXPECT_NEAR(Turned(kid->localEulerAngles()), Turned(kid->initialLocalEulerAngles()), 1e-3f);
  // Time enough for a short glide to end, so a restore that started one would show up as a save.
  host.StepSeconds(0.5f);
  EXPECT_EQ(Saves(), 0);
}

}  // namespace
}  // namespace characters_test
