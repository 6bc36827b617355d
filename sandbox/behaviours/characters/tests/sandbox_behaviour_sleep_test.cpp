// Sleeping in a bed or a tent: who sleeps where, the slide and turn and the save once both are done,
// the hooks of the bed and the sleeper, and the restore that wakes only the sleeper's hooks.

#include "sandbox/behaviours/characters/sandbox_behaviour_sleep.h"
#include "sandbox/behaviours/characters/tests/character_behaviour_fixture.h"

namespace characters_test {
namespace {

using Sandbox::SandboxBehaviourSleep;

// Drives the sleep behaviour on a recorded bed with one mattress slot, from pairing through the
// slide and turn to the save, the end and the restore. Tests fetch the behaviour for a slot and
// object through SleepOf, where null means the pair is refused, and then call Enter, Start and End
// or DeserializeStart in its place. Two movements of different length run after Start, so the
// tests step the host to moments between their ends to see what waits for which. Hook calls are
// read from the journal with Take, which also empties it.
class SleepTest : public CharacterTest {
 protected:
  SleepTest() {
    bed = Recorded("Bed", {0, 0}, Json::object(), {3, 1});
    mattress = MakeSlot(bed, "Mattress", Tag::Bed, {0, 0}, {3, 1});
  }
  static SandboxBehaviourSleep* SleepOf(SandboxSlot* slot, SandboxObject* obj) {
    return Of<SandboxBehaviourSleep>(BehaviourType::Sleep, slot, obj);
  }
  SandboxObject* Sleeper(const std::string& name, Vector2 at, Json sleep = Json::object()) {
    return Recorded(name, at, {{"_configs", Giver("sleep", std::move(sleep))}}, {0.5f, 0.5f});
  }

  SandboxObject* bed;
  SandboxSlot* mattress;
};

TEST_F(SleepTest, ABedTakesEverySleeperAndATentOnlyADollWithAChildsBody) {
  SandboxSlot* tent = MakeSlot(bed, "Tent", Tag::Tent, {0, 0}, {3, 1});
  SandboxSlot* seat = MakeSlot(bed, "Seat", Tag::Seat, {0, 0}, {3, 1});
  // The flag after the position gives the doll a child's body when false and an adult's when true;
  // it is all that parts Kid from Mum at the tent.
  SandboxObject* kid = Doll("Kid", {0, 0}, false, Giver("sleep"));
  SandboxObject* mum = Doll("Mum", {0, 0}, true, Giver("sleep"));
  // A giver, but a pet: the bed accepts it and the tent refuses it, so the tent asks for more than
  // a sleep config.
  SandboxObject* pup = MakeObject("Pup", {0, 0}, {1, 1}, {{"_variety", "Pet"}, {"_configs", Giver("sleep")}});
  SandboxObject* rock = MakeObject("Rock", {0, 0});
  // A child's doll whose main slot has no generator is not known to be a child.
  SandboxObject* stranger = MakeObject("Stranger", {0, 0}, {1, 1}, {{"_variety", "Adult"}, {"_configs", Giver("sleep")}});
  struct Case {
    SandboxSlot* slot;
    SandboxObject* obj;
    bool paired;
  };
  // The rock has no sleep config and is refused even by the bed. The kid at the seat shows the
  // reverse: a willing sleeper still needs a slot with the right tag.
  for (const Case& c : {Case{mattress, kid, true}, Case{mattress, mum, true}, Case{mattress, pup, true},
                        Case{mattress, rock, false}, Case{tent, kid, true}, Case{tent, mum, false},
                        Case{tent, pup, false}, Case{tent, stranger, false}, Case{seat, kid, false}})
    EXPECT_EQ(SleepOf(c.slot, c.obj) != nullptr, c.paired)
        << c.slot->gameObject()->Name() << " " << c.obj->gameObject()->Name();
}

TEST_F(SleepTest, TheSleepersMainSlotMustLieOnTheBedAndTheBedHaveRoom) {
  // The mattress reaches up to y 0.5. Pup at y 0.3 lies on it although its box sticks out to 0.55;
  // Far at y 3 is clear of it.
  SandboxObject* pup = Sleeper("Pup", {1, 0.3f});
  SandboxObject* far = Sleeper("Far", {1, 3});
  EXPECT_TRUE(SleepOf(mattress, pup)->Overlap());
  EXPECT_FALSE(SleepOf(mattress, far)->Overlap());
  EXPECT_TRUE(SleepOf(mattress, pup)->IsEnabled());
  // The mattress is given no count and is full with one object; the hay below sets -1 and still
  // has room with four.
  Hold(mattress, MakeObject("Cat", {0, 0}, {0.1f, 0.1f}));
  EXPECT_FALSE(SleepOf(mattress, pup)->IsEnabled());
  SandboxSlot* hay = MakeSlot(bed, "Hay", Tag::Bed, {0, 0}, {3, 1}, {{"_maxObjectCount", -1}});
  for (int i = 0; i < 4; ++i) Hold(hay, MakeObject("Lamb" + std::to_string(i), {0, 0}, {0.1f, 0.1f}));
  EXPECT_TRUE(SleepOf(hay, pup)->IsEnabled());
}

TEST_F(SleepTest, TheSleeperSlidesAndTurnsUprightAndIsSavedWhenBothAreDone) {
  // 4.5 units at 15 a second: 0.3 s of slide, 0.2 s of turn.
  SandboxObject* pup = Sleeper("Pup", {0, 4.5f}, {{"sleepOffset", {{"x", 0}, {"y", 0}}}});
  // Starts tilted, because an upright sleeper would give the turn nothing to show.
  pup->SetLocalEulerAngles(70);
  SandboxBehaviourSleep* sleep = SleepOf(mattress, pup);
  sleep->Enter(nullptr);
  EXPECT_TRUE(Take().empty()) << "nobody hears of the hover";
  sleep->Start(nullptr, nullptr);
  // The bed's hook comes first and the sleeper's second, the reverse of sitting, where the sitter
  // is called before the seat. Both run inside Start, before any movement.
  EXPECT_EQ(Take(), (Lines{"Bed.sleepStart:Bed<Pup", "Pup.sleepStart:Bed<Pup"}));
  EXPECT_EQ(pup->belongSlot(), mattress);
  // Between the two ends: at 0.22 s the turn of 0.2 s is over and the slide of 0.3 s is not, so
  // the missing save shows that the end of the turn alone does not trigger it.
  host.StepSeconds(0.22f);
  EXPECT_NEAR(Turned(pup->localEulerAngles()), 0.0f, 1e-2f);
  EXPECT_GT(pup->localPosition().y, 0.01f);
  EXPECT_EQ(Saves(), 0);
  host.StepSeconds(0.15f);
  EXPECT_NEAR(pup->localPosition().y, 0.0f, 1e-4f);
  // By now 0.37 s have passed and both movements are over. Exactly one save means they share it
  // and do not each write their own.
  EXPECT_EQ(Saves(), 1);
  sleep->End();
  EXPECT_EQ(Take(), (Lines{"Bed.sleepEnd:Bed<Pup", "Pup.sleepEnd:Bed<Pup"}));
}

TEST_F(SleepTest, ASleeperTakenAwayBeforeItLiesDownIsNotSaved) {
  SandboxObject* pup = Sleeper("Pup", {0, 6});
  // The slide of six units lasts about 0.4 s, so End arrives in the middle of it; the second
  // stepped afterwards is long enough for a surviving slide to reach its save.
  SandboxBehaviourSleep* sleep = Started(SleepOf(mattress, pup));
  host.Step();
  sleep->End();
  host.StepSeconds(1.0f);
  EXPECT_EQ(Saves(), 0);
}

TEST_F(SleepTest, ARestoredSleeperLiesAtItsOffsetUprightAndMaskedWithOnlyItsOwnHooksStarted) {
  // The mask setting belongs to the slot's place config and is set before the restore, which hands
  // it to the sleeper: 1 becomes VisibleInsideMask below.
  Configure(mattress, bed->gameObject(), Json{{"_configs", {{"place", {{"maskInteraction", 1}}}}}});
  SandboxObject* kid = Doll("Kid", {4, 4}, false, Giver("sleep", {{"sleepOffset", {{"x", 0.5f}, {"y", 0.25f}}}}));
  kid->SetLocalEulerAngles(90);
  Take();
  SleepOf(mattress, kid)->DeserializeStart();
  // Kept as saved scenes have it: the bed's hooks are not called on restore.
  EXPECT_EQ(Take(), Lines{"Kid.sleepStart:Bed<Kid"});
  EXPECT_EQ(kid->transform()->Parent(), mattress->transform());
  // The place comes from the sleeper's sleepOffset. No saved position is set here, unlike the
  // restored sitter, which goes to its saved LocalPosition.
  EXPECT_NEAR(kid->localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(kid->localPosition().y, 0.25f, 1e-5f);
  EXPECT_NEAR(Turned(kid->localEulerAngles()), 0.0f, 1e-3f);
  EXPECT_EQ(Sandbox::SandboxObjectMaskable::GetMaskable(kid)->maskInteraction(),
            engine::SpriteMaskInteraction::VisibleInsideMask);
  // Lets any slide or turn run out, so the count of zero covers later frames as well as the
  // restore itself.
  host.StepSeconds(0.5f);
  EXPECT_EQ(Saves(), 0);
}

}  // namespace
}  // namespace characters_test
