// Contact, hanging and packing: what each accepts and when, the hooks and their order, hanging's
// move, sound and bounce, packing's hidden child, and the restore of each from a save.

#include <cmath>

#include "sandbox/behaviours/objects/sandbox_behaviour_contact.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_hang.h"
#include "sandbox/behaviours/objects/sandbox_behaviour_pack.h"
#include "sandbox/behaviours/objects/tests/make_up_fixture.h"

namespace objects_test {
namespace {

using Sandbox::SandboxBehaviourHang;

// Swaps the fixture's probes for the real classes, then asks the behaviour manager for a behaviour
// by type, slot and giver, where null means the pair is refused. The tests drive that behaviour by
// hand through Overlap, IsEnabled, Enter, Start, End or DeserializeStart, and step the host when
// time has to pass. What happened is read back from transforms, slot contents, recorded hook
// lines, the save count and played sounds. HangTest and PackTest extend this base with a ready
// receiver, and Take empties the recorded lines so that set-up does not count.
class RealKindsTest : public ObjectBehaviourTest {
 protected:
  // The object fixture stands in probes for the kinds of this folder; the real ones serve here.
  RealKindsTest() { Sandbox::SandboxObjectBehaviours::RegisterClasses(); }

  // Tests call this again for the same slot and giver and expect the state left by the earlier
  // call, for example Start through one lookup and End through the next.
  static SandboxBehaviour* Of(BehaviourType type, SandboxSlot* slot, SandboxObject* giver) {
    return SandboxBehaviourManager::GetBehaviour(type, slot, giver);
  }
  // Each played sound is kept as "sound@object", so one line shows both which sound was chosen and
  // which object it came from.
  RecordingGate sounds;
};

// --- contact ---

TEST_F(RealKindsTest, AContactSlotTakesContactGiversOfItsListsOrAnyDragGiverWhenOpenToAll) {
  struct Case {
    const char* what;
    Tag tag;
    bool allowAll;
    bool isGiver;
    bool isContact;
    const char* variety;
    bool accepted;
  };
  // The first row has no drag flag, so an ordinary contact slot asks for the contact flag alone.
  // The fifth row has no Contact tag, no contact flag and a black-listed variety, and still passes
  // because the slot is open to all. The last row shows that being open replaces the ordinary rule
  // instead of widening it: a good contact giver is refused for want of the drag flag.
  const Case cases[] = {
      {"contact giver on a contact slot", Tag::Contact, false, false, true, "Toy", true},
      {"not a contact giver", Tag::Contact, false, true, false, "Toy", false},
      {"not a contact slot", Tag::Floor, false, true, true, "Toy", false},
      {"on the black list", Tag::Contact, false, true, true, "Soap", false},
      {"open to all, drag giver", Tag::None, true, true, false, "Soap", true},
      {"open to all, not a drag giver", Tag::Contact, true, false, true, "Toy", false},
  };
  // Raised only when the giver is made, so owner and giver of one round share a number and names
  // do not repeat between rounds.
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* owner = MakeObject("Owner" + std::to_string(n), {0, 0});
    SandboxSlot* slot = MakeSlot(
        owner, "Touch", c.tag, {0, 0}, {1, 1},
        {{"_configs",
          {{"contact", {{"allowAllDragableObject", c.allowAll}}}, {"list", {{"blackList", {"Soap"}}}}}}});
    // The giver stands at (5, 5), far from the slot at the origin, so the lookup is decided by
    // tags, flags and lists and not by position.
    SandboxObject* giver = MakeObject(
        "Giver" + std::to_string(n++), {5, 5}, {1, 1},
        {{"_variety", c.variety},
         {"_configs", {{"drag", {{"isGiver", c.isGiver}}}, {"contact", {{"isContact", c.isContact}}}}}});
    EXPECT_EQ(Of(BehaviourType::Contact, slot, giver) != nullptr, c.accepted) << c.what;
  }
}

TEST_F(RealKindsTest, AGiverTouchesByItsContactColliderPointOrPosition) {
  SandboxObject* owner = MakeObject("Bath", {0, 0});
  // One unit wide around the origin, so the slot covers -0.5 to 0.5 on both axes.
  SandboxSlot* slot = MakeSlot(owner, "Touch", Tag::Contact, {0, 0}, {1, 1});
  SandboxSlot* open = MakeSlot(owner, "Open", Tag::None, {0, 0}, {1, 1},
                               {{"_configs", {{"contact", {{"allowAllDragableObject", true}}}}}});
  // Every giver gets both children, Point and Reach, but the contact settings passed in name at
  // most one. The result therefore depends on which child is named, not on which exists. The
  // children are made before Configure because the settings refer to them by name.
  auto giverWith = [&](const std::string& name, Vector2 at, Json contact) {
    contact["isContact"] = true;
    SandboxObject* g = NewObject(name, {at.x, at.y, 0});
    NewSlot(g, "Body", {0, 0, 0}, {0.2f, 0.2f}, {{"_isMain", true}});
    GameObject* point = GameObject::Create("Point", g->transform());
    point->transform()->SetLocalPosition({-2, 0, 0});
    GameObject* reach = GameObject::Create("Reach", g->transform());
    reach->transform()->SetLocalPosition({-1.5f, 0, 0});
    reach->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 0.5f});
    Configure(g, g->gameObject(), {{"_configs", {{"drag", {{"isGiver", true}}}, {"contact", contact}}}});
    Activate(g);
    return g;
  };
  // The collider reaches the slot from x 2.25 to 0.75 although the node lies outside.
  SandboxObject* byCollider = giverWith("ByCollider", {2, 0}, {{"contactCollider", "Reach"}});
  EXPECT_TRUE(Of(BehaviourType::Contact, slot, byCollider)->Overlap());
  // The contact point at x 0 is inside.
  SandboxObject* byPoint = giverWith("ByPoint", {2, 0}, {{"contactPoint", "Point"}});
  EXPECT_TRUE(Of(BehaviourType::Contact, slot, byPoint)->Overlap());
  SandboxObject* byNode = giverWith("ByNode", {2, 0}, Json::object());
  // Nothing is named here, so the node at x 2 decides and lies outside, although the unused
  // children are nearer.
  EXPECT_FALSE(Of(BehaviourType::Contact, slot, byNode)->Overlap());
  // A slot open to all looks at the giver's node only.
  EXPECT_FALSE(Of(BehaviourType::Contact, open, byPoint)->Overlap());
  // At x 0.2 the node is within the half width of 0.5, which satisfies both kinds of slot.
  byNode->transform()->SetLocalPosition({0.2f, 0, 0});
  EXPECT_TRUE(Of(BehaviourType::Contact, slot, byNode)->Overlap());
  EXPECT_TRUE(Of(BehaviourType::Contact, open, byNode)->Overlap());
}

TEST_F(RealKindsTest, AFullContactSlotRefusesAndCapacityZeroIsAlwaysFull) {
  SandboxObject* owner = MakeObject("Bath", {0, 0});
  SandboxSlot* one = MakeSlot(owner, "One", Tag::Contact, {0, 0}, {1, 1});
  // Zero is taken literally as room for nothing, so this slot is full while still empty.
  SandboxSlot* none = MakeSlot(owner, "None", Tag::Contact, {0, 0}, {1, 1}, {{"_maxObjectCount", 0}});
  SandboxObject* giver = Toy("Duck", {0, 0}, {{"contact", {{"isContact", true}}}});
  EXPECT_TRUE(Of(BehaviourType::Contact, one, giver)->IsEnabled());
  EXPECT_FALSE(Of(BehaviourType::Contact, none, giver)->IsEnabled());
  // The slot "One" sets no capacity, and a single held object fills it. The next check shows that
  // IsEnabled looks at the slot's present contents, as the same pair was enabled just before.
  Hold(one, MakeObject("Soap", {0, 0}));
  EXPECT_FALSE(Of(BehaviourType::Contact, one, giver)->IsEnabled());
}

TEST_F(RealKindsTest, ContactHooksRunReceiverFirstForEnterStartAndEnd) {
  SandboxObject* owner = MakeObject("Bath", {0, 0});
  SandboxSlot* slot = MakeSlot(owner, "Touch", Tag::Contact, {0, 0}, {1, 1});
  // Placed 0.2 off the slot's centre so that a contact that snapped its giver to the slot would
  // show in the position check below.
  SandboxObject* giver = Toy("Duck", {0.2f, 0}, {{"contact", {{"isContact", true}}}});
  // The giver is recorded before the owner, so the receiver-first lines expected below cannot come
  // from the order of recording.
  Record(giver);
  Record(owner);
  SandboxBehaviour* contact = Of(BehaviourType::Contact, slot, giver);
  Take();
  contact->Enter(nullptr);
  contact->Start(nullptr, nullptr);
  // Starting a contact neither moves the giver nor puts it into the slot; it stays a free object.
  EXPECT_EQ(giver->transform()->Position(), Vector3(0.2f, 0, 0));
  EXPECT_EQ(giver->belongSlot(), nullptr);
  contact->End();
  // Each line reads "object.hook:receiver<giver", with the object whose hook ran in front.
  EXPECT_EQ(Take(), (Lines{"Bath.contactEnter:Bath<Duck", "Duck.contactEnter:Bath<Duck",
                           "Bath.contactStart:Bath<Duck", "Duck.contactStart:Bath<Duck",
                           "Bath.contactEnd:Bath<Duck", "Duck.contactEnd:Bath<Duck"}));
  // A contact sends no interaction report and is never restored from a save.
  EXPECT_TRUE(analytics.empty());
  // The call is accepted but does no more than log a message: no hook runs on either side.
  contact->DeserializeStart();
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(log.Contains("Behaviour not implement IBehaviourSerializable"));
}

// --- hang ---

class HangTest : public RealKindsTest {
 protected:
  // The hook is centred on the rack, so it covers y 4.5 to 5.5 in the world. The sound switch
  // belongs to the rack, the receiving object, while the black list belongs to the slot. Only the
  // rack's hooks are recorded.
  HangTest() {
    rack = MakeObject("Rack", {0, 5}, {4, 1}, {{"_configs", {{"hang", {{"playSound", true}}}}}});
    hook = MakeSlot(rack, "Hook", Tag::Hook, {0, 0}, {1, 1},
                    {{"_configs", {{"list", {{"blackList", {"Cup"}}}}}}});
    Record(rack);
  }
  // A towel whose hang point lies (0, 0.5) above its origin.
  SandboxObject* Towel(const std::string& name, Vector2 at, float angle = 0, Json sound = Json::object(),
                       const std::string& variety = "Towel") {
    SandboxObject* t = NewObject(name, {at.x, at.y, 0}, nullptr, {{"_variety", variety}});
    NewSlot(t, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // The hang point must exist before Configure, since the hang settings find it by name.
    GameObject::Create("HangPoint", t->transform())->transform()->SetLocalPosition({0, 0.5f, 0});
    Configure(t, t->gameObject(),
              {{"_configs",
                {{"drag", {{"isGiver", true}}},
                 {"hang", {{"hangPoint", "HangPoint"}, {"hangAngle", angle}}},
                 {"sound", sound}}}});
    Activate(t);
    return t;
  }
  // A refused pair gives null, and the cast of null is null again, so tests can compare the result
  // with nullptr directly.
  SandboxBehaviourHang* HangOf(SandboxObject* t) const {
    return dynamic_cast<SandboxBehaviourHang*>(Of(BehaviourType::Hang, hook, t));
  }

  SandboxObject* rack;
  SandboxSlot* hook;
};

TEST_F(HangTest, AHookTakesGiversWithAHangPointOverItUntilFull) {
  EXPECT_EQ(HangOf(Toy("Ball", {0, 5})), nullptr);  // no hang point
  // The mug has a hang point in the right place, so its black-listed variety is the one thing that
  // refuses it.
  EXPECT_EQ(HangOf(Towel("Mug", {0, 4.5f}, 0, Json::object(), "Cup")), nullptr);
  SandboxSlot* shelf = MakeSlot(rack, "Shelf", Tag::Floor, {0, 0}, {1, 1});
  EXPECT_EQ(Of(BehaviourType::Hang, shelf, Towel("Other", {0, 4.5f})), nullptr);
  SandboxObject* towel = Towel("Towel", {0, 4.5f});
  EXPECT_TRUE(HangOf(towel)->Overlap());  // the hang point at y 5 is on the hook, the node is not
  EXPECT_TRUE(HangOf(towel)->IsEnabled());
  // With its origin at 5.5 the hang point is at y 6, above the hook's upper edge of 5.5.
  SandboxObject* far = Towel("Far", {0, 5.5f});
  EXPECT_FALSE(HangOf(far)->Overlap());
  // No time is stepped after this, yet the next check finds the hook full: the place is taken when
  // the move begins, not when it ends.
  HangOf(towel)->Start(nullptr, nullptr);
  EXPECT_FALSE(HangOf(far)->IsEnabled());
  // The capacity drops to zero before the towel leaves, so the emptied hook can refuse only
  // because of the zero.
  engine::OverwriteFromJson(Json{{"_maxObjectCount", 0}}, *hook);
  HangOf(towel)->End();
  EXPECT_FALSE(HangOf(far)->IsEnabled());
}

TEST_F(HangTest, AHungObjectMovesToItsHangPointTurnsThenIsSavedSoundsBouncesAndCallsTheHook) {
  SandboxObject* towel = Towel("Towel", {3, 4.5f}, 90, {{"fallSound", 2}});
  Take();
  HangOf(towel)->Start(nullptr, nullptr);
  // Slot and parent change at once on Start; the rest of the test concerns what waits for the move
  // to end.
  EXPECT_EQ(towel->belongSlot(), hook);
  EXPECT_EQ(towel->transform()->Parent(), hook->transform());
  // Still under way after 0.1 s, so neither the save nor the hook may have happened yet.
  host.StepSeconds(0.1f);
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(Take(), Lines{});
  // Distance about 3.04 at 15 a second: done within 0.25 s.
  host.StepSeconds(0.2f);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(sounds.played, Lines{"Common_FallIn_03@Towel"});
  EXPECT_EQ(Take(), Lines{"Rack.afterHang:Rack<Towel"});
  // Leaves time for whatever still moves the towel after the hook has run, so the pose below is
  // the resting one.
  host.StepSeconds(0.3f);
  // The hang point (0, 0.5) turned by 90 degrees lies at (-0.5, 0): the towel hangs at (0.5, 0).
  EXPECT_NEAR(towel->localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(towel->localPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(towel->localEulerAngles(), 90.0f, 1e-3f);
  // The hang point, not the origin, must meet the hook: (0.5, 0) plus the turned offset (-0.5, 0)
  // gives the hook's centre. An offset taken before the turn would miss it.
  const Vector3 point = towel->configs().hang.hangPoint->Position();
  EXPECT_NEAR(point.x, hook->transform()->Position().x, 1e-4f);
  EXPECT_NEAR(point.y, hook->transform()->Position().y, 1e-4f);
}

TEST_F(HangTest, AHookThatAsksNoSoundHangsSilentlyWithTheCustomSoundFirstOtherwise) {
  // The towel does have a fall sound, so silence here comes from the rack's setting.
  engine::OverwriteFromJson(Json{{"_configs", {{"hang", {{"playSound", false}}}}}}, *rack);
  HangOf(Towel("Towel", {0, 4.5f}, 0, {{"fallSound", 2}}))->Start(nullptr, nullptr);
  host.StepSeconds(0.5f);
  EXPECT_EQ(sounds.played, Lines{});
  engine::OverwriteFromJson(Json{{"_configs", {{"hang", {{"playSound", true}}}}}}, *rack);
  // A new hook is needed because the towel still fills the first. At x 1.5 it stands clear of that
  // one, which ends at 0.5.
  SandboxSlot* second = MakeSlot(rack, "Hook2", Tag::Hook, {1.5f, 0}, {1, 1});
  // Both sounds are set, and the single line expected below shows that the custom name wins and
  // the numbered one is not played as well.
  Of(BehaviourType::Hang, second,
     Towel("Robe", {1.5f, 4.5f}, 0, {{"customFallSound", "Robe_Hang"}, {"fallSound", 2}}))
      ->Start(nullptr, nullptr);
  host.StepSeconds(0.5f);
  EXPECT_EQ(sounds.played, Lines{"Robe_Hang@Robe"});
}

TEST_F(HangTest, TakingTheObjectAwayMidMoveStopsItBeforeTheSaveSoundAndHook) {
  SandboxObject* towel = Towel("Towel", {3, 4.5f});
  SandboxBehaviourHang* hang = HangOf(towel);
  hang->Start(nullptr, nullptr);
  // After 0.05 s the towel is still far from the end of a move of about 3 units at 15 a second.
  host.StepSeconds(0.05f);
  Take();
  hang->End();
  // Waits well past the time the move would have taken, so a leftover step would show up as a
  // save, a sound or a hook.
  host.StepSeconds(0.5f);
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(sounds.played, Lines{});
  // The end hook runs although afterHang did not, so rack code cannot count on the two coming in
  // pairs.
  EXPECT_EQ(Take(), Lines{"Rack.afterHangEnd:Rack<Towel"});
  EXPECT_TRUE(hook->objects().empty());
}

TEST_F(HangTest, ARestoredObjectHangsAtOnceSilentlyAndWithoutTheHook) {
  SandboxObject* towel = Towel("Towel", {3, 4.5f}, 90, {{"fallSound", 2}});
  Take();
  // The pose is checked without stepping the host, so it must be set inside this call, and it
  // equals the one a played move ends in.
  HangOf(towel)->DeserializeStart();
  EXPECT_EQ(towel->belongSlot(), hook);
  EXPECT_NEAR(towel->localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(towel->localPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(towel->localEulerAngles(), 90.0f, 1e-3f);
  // Time passes to show that no move or bounce was left running. Rack and towel both allow a sound
  // here, so the silence comes from the restore itself.
  host.StepSeconds(0.5f);
  EXPECT_NEAR(towel->localPosition().y, 0.0f, 1e-4f);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(Saves(), 0);
  EXPECT_EQ(sounds.played, Lines{});
}

// --- pack ---

class PackTest : public RealKindsTest {
 protected:
  // The two stand apart, at (2, 1) and (5, 3), so the place where the gift later comes out tells
  // which position was used.
  PackTest() {
    wrapping = MakeObject("Wrapping", {2, 1});
    gift = MakeObject("Gift", {5, 3});
  }
  SandboxObject* wrapping;
  SandboxObject* gift;
};

TEST_F(PackTest, OnlyAMainSlotPacks) {
  SandboxSlot* side = MakeSlot(wrapping, "Side", Tag::None, {0, 0}, {1, 1});
  EXPECT_EQ(Of(BehaviourType::Pack, side, gift), nullptr);
  EXPECT_TRUE(log.Contains("Receiver not is main slot"));
  SandboxBehaviour* pack = Of(BehaviourType::Pack, wrapping->mainSlot(), gift);
  // Stops the test on null, since the next lines use the pointer.
  ASSERT_NE(pack, nullptr);
  // Holds although the gift stands 3 to the right and 2 above: packing does not ask for the two to
  // meet.
  EXPECT_TRUE(pack->Overlap());
  EXPECT_TRUE(pack->IsEnabled());
}

TEST_F(PackTest, APackedObjectIsAHiddenChildAtTheOriginAndComesOutThere) {
  SandboxBehaviour* pack = Of(BehaviourType::Pack, wrapping->mainSlot(), gift);
  pack->Enter(nullptr);
  // Packing is complete on return; nothing below steps the host.
  pack->Start(nullptr, nullptr);
  EXPECT_EQ(gift->transform()->Parent(), wrapping->transform());
  EXPECT_EQ(gift->localPosition(), Vector2(0, 0));
  EXPECT_FALSE(gift->gameObject()->ActiveSelf());
  EXPECT_EQ(gift->belongSlot(), wrapping->mainSlot());
  EXPECT_EQ(Saves(), 1);
  pack->End();
  // Ending must switch the object on again, or it would leave the wrapping still hidden.
  EXPECT_TRUE(gift->gameObject()->ActiveSelf());
  EXPECT_EQ(gift->belongSlot(), nullptr);
  EXPECT_TRUE(wrapping->mainSlot()->objects().empty());
  // The gift appears at the wrapping's (2, 1), where it was kept, and not at its earlier (5, 3).
  EXPECT_NEAR(gift->transform()->Position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(gift->transform()->Position().y, 1.0f, 1e-5f);
}

TEST_F(PackTest, ARestoredPackedObjectIsHiddenInsideAndNotSavedAgain) {
  // Called without Enter or Start before it, and it reaches the same hidden state as a packing by
  // hand, but with no save where Start makes one.
  Of(BehaviourType::Pack, wrapping->mainSlot(), gift)->DeserializeStart();
  EXPECT_EQ(gift->transform()->Parent(), wrapping->transform());
  EXPECT_EQ(gift->localPosition(), Vector2(0, 0));
  EXPECT_FALSE(gift->gameObject()->ActiveSelf());
  EXPECT_EQ(wrapping->mainSlot()->objects().size(), 1u);
  EXPECT_EQ(Saves(), 0);
}

}  // namespace
}  // namespace objects_test
