// The life cycle of a behaviour and what every kind shares: current and last behaviour of the
// giver, the end callback, the notices to holders, masking, analytics and the log lines.

#include <stdexcept>

#include "engine/render/sprite_renderer.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "state/scene_model.h"

namespace sandbox_test {
namespace {

using M = engine::SpriteMaskInteraction;

// A table with a floor slot on top and a cup lying free at x 5, held by nothing at the start of a
// test.
class BehaviourTest : public BehaviourFixture {
 protected:
  BehaviourTest() {
    table = MakeObject("Table", {0, 0}, {4, 1});
    top = MakeSlot(table, "Top", Tag::Floor, {0, 0.5f}, {4, 0.2f});
    cup = MakeObject("Cup", {5, 0});
  }
  // Returns null if the kind refuses the pair; without a script it accepts. The same slot and
  // giver give the same instance each time, and nothing is started yet.
  SandboxBehaviour* Place(SandboxSlot* slot, SandboxObject* giver) {
    return SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, slot, giver);
  }

  SandboxObject* table;
  SandboxSlot* top;
  SandboxObject* cup;
};

TEST_F(BehaviourTest, StatusTransitionsRunTheReactionsAndRepeatTheLastEndCallback) {
  SandboxBehaviour* b = Place(top, cup);
  ASSERT_NE(b, nullptr);
  int ended = 0;
  enum Op { Enter, Start, End };
  // One call together with all that must hold after it.
  struct Step {
    Op op;
    // The last status is the one before the latest change. A Start that first ends a running
    // interaction therefore leaves Ended here, not Started.
    BehaviourStatus status, last;
    Lines journal;
    int callbacks;  // end callbacks heard so far
    bool warned;
  };
  using S = BehaviourStatus;
  // All steps run on one behaviour, so each row builds on those before it and cannot be moved. A
  // repeated Enter reacts again but leaves the last status at Ended. The final End finds nothing
  // to end: it only warns, with no reaction and no callback.
  const std::vector<Step> steps = {
      {Enter, S::Entered, S::Ended, {"Place.enter"}, 0, false},
      {Enter, S::Entered, S::Ended, {"Place.enter"}, 0, false},
      {Start, S::Started, S::Entered, {"Place.start"}, 0, false},
      // A second Start ends the first (and hears its callback) before starting again.
      {Start, S::Started, S::Ended, {"Place.end", "Place.start"}, 1, false},
      {Enter, S::Entered, S::Ended, {"Place.end", "Place.enter"}, 2, false},
      // The callback is never cleared: an End after a bare Enter calls it again.
      {End, S::Ended, S::Entered, {"Place.end"}, 3, false},
      {End, S::Ended, S::Entered, {}, 3, true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    // Cleared on each round, so a warning counts only for the step that caused it; Take does the
    // same for the journal.
    log.Clear();
    if (s.op == Enter) b->Enter();
    // Only Start passes a callback. Later Enter and End calls work with the one given last, which
    // is why the count can rise on them.
    if (s.op == Start) b->Start(nullptr, [&] { ++ended; });
    if (s.op == End) b->End();
    EXPECT_EQ(b->status(), s.status) << "step " << i;
    EXPECT_EQ(b->lastStatus(), s.last) << "step " << i;
    EXPECT_EQ(Take(), s.journal) << "step " << i;
    EXPECT_EQ(ended, s.callbacks) << "step " << i;
    EXPECT_EQ(log.Contains("Behaviour status is ended,don't end twice"), s.warned) << "step " << i;
  }
}

TEST_F(BehaviourTest, TransitionsAreLoggedWithTheFullClassName) {
  SandboxBehaviour* b = Place(top, cup);
  b->Enter();
  b->Start();
  b->End();
  EXPECT_TRUE(log.Contains("Sandbox.SandboxBehaviourPlace:Enter"));
  EXPECT_TRUE(log.Contains("Sandbox.SandboxBehaviourPlace:Start"));
  EXPECT_TRUE(log.Contains("Sandbox.SandboxBehaviourPlace:End"));
  // The tag is the class name without its namespace, unlike the logged messages.
  EXPECT_EQ(b->logTag(), "SandboxBehaviourPlace");
}

TEST_F(BehaviourTest, TheGiverKeepsItsCurrentAndLastBehaviourAndWarnsWhenTheLastIsStillOn) {
  // Two further slots give the cup three behaviours, which can all be started without ending one
  // another.
  SandboxSlot* shelf = MakeSlot(table, "Shelf", Tag::None, {0, -0.5f}, {4, 0.2f});
  SandboxSlot* drawer = MakeSlot(table, "Drawer", Tag::None, {1, -0.5f}, {1, 0.2f});
  SandboxBehaviour* a = Place(top, cup);
  SandboxBehaviour* b = Place(shelf, cup);
  SandboxBehaviour* c = Place(drawer, cup);
  a->Start();
  EXPECT_EQ(cup->currentBehaviour().get(), a);
  EXPECT_EQ(cup->lastBehaviour(), nullptr);
  // The cup had no last behaviour until now, so there is nothing to warn about, even though a is
  // still running.
  b->Start();
  EXPECT_EQ(cup->currentBehaviour().get(), b);
  EXPECT_EQ(cup->lastBehaviour().get(), a);
  EXPECT_FALSE(log.Contains("Giver lastBehaviour is not end"));
  // The check looks at the last behaviour before it is replaced. That is a, never ended, so the
  // warning appears; only then does b move into its place.
  c->Start();
  EXPECT_TRUE(log.Contains("Giver lastBehaviour is not end")) << "a is still started";
  EXPECT_EQ(cup->currentBehaviour().get(), c);
  EXPECT_EQ(cup->lastBehaviour().get(), b);
  c->End();
  EXPECT_EQ(cup->currentBehaviour().get(), c) << "ending keeps the current behaviour";
}

TEST_F(BehaviourTest, EveryHolderUpTheChainHearsStartsAndEndsButNotTheReceiversOwnObject) {
  // Room holds the table, the table holds a tray, and the cup goes onto the tray.
  SandboxObject* room = MakeObject("Room", {0, -5}, {10, 1});
  SandboxSlot* floor = MakeSlot(room, "Floor", Tag::Floor, {0, 0}, {10, 1});
  // All three objects in the chain get a probe, the tray included, so its absence from the journal
  // shows that the receiver's own object is left out.
  room->gameObject()->AddComponent<HolderProbe>();
  table->gameObject()->AddComponent<HolderProbe>();
  SandboxObject* tray = MakeObject("Tray", {0, 1}, {2, 0.2f});
  SandboxSlot* trayTop = MakeSlot(tray, "TrayTop", Tag::None, {0, 0.1f}, {2, 0.1f});
  tray->gameObject()->AddComponent<HolderProbe>();
  // The chain is built before the cup's behaviour starts, because the notices follow who holds
  // whom.
  Hold(floor, table);
  Hold(top, tray);

  SandboxBehaviour* b = Place(trayTop, cup);
  b->Enter();
  b->Start();
  // The kind's own reaction comes first, then the holders from the nearest outwards: the table,
  // which holds the tray, before the room, which holds the table.
  EXPECT_EQ(Take(), (Lines{"Place.enter", "Place.start", "Table.start:Tray<Cup", "Room.start:Tray<Cup"}));
  b->End();
  EXPECT_EQ(Take(), (Lines{"Place.end", "Table.end:Tray<Cup", "Room.end:Tray<Cup"}));
  // Ending after a bare Enter still runs the kind's end reaction, but the holders are told only
  // about interactions that had started.
  b->Enter();
  b->End();
  EXPECT_EQ(Take(), (Lines{"Place.enter", "Place.end"})) << "an interaction that never started is not noticed";

  // On an object lying free in the scene nobody is told.
  SandboxBehaviour* onRoom = Place(floor, cup);
  // The room has a probe too, but here it is the receiver's own object and nothing holds it, so
  // only the kind's own line is written.
  onRoom->Start();
  EXPECT_EQ(Take(), Lines{"Place.start"});
}

TEST_F(BehaviourTest, AStartSendsInteractWithThreeOrFourValuesAndNoneForContact) {
  // The page entered here is the second value of each event below.
  GameArchitecture::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P101);
  struct Case {
    BehaviourType kind;
    // When set, the cup is placed on its own main slot. Receiver and giver are then the same
    // object, and the event leaves out the fourth value, the receiver's path.
    bool ownSlot;
    // Left empty when the kind must send no event.
    Lines event;
  };
  for (const Case& c : std::vector<Case>{
           {BehaviourType::Place, false, {"interact", "P101", "2", "Objects/Cup.prefab", "Objects/Table.prefab"}},
           {BehaviourType::Drag, true, {"interact", "P101", "2", "Objects/Cup.prefab"}},
           {BehaviourType::Contact, false, {}}}) {
    // Each round starts with an empty record, so the count of one belongs to this start alone.
    analytics.clear();
    SandboxSlot* receiver = c.ownSlot ? cup->mainSlot() : top;
    SandboxBehaviour* b = SandboxBehaviourManager::GetBehaviour(c.kind, receiver, cup);
    ASSERT_NE(b, nullptr);
    b->Start();
    if (c.event.empty()) {
      EXPECT_TRUE(analytics.empty()) << Sandbox::BehaviourTypeName(c.kind);
    } else {
      ASSERT_EQ(analytics.size(), 1u) << Sandbox::BehaviourTypeName(c.kind);
      EXPECT_EQ(analytics[0], c.event);
    }
    // Ended before the next kind begins, so the cup carries no running interaction over.
    b->End();
  }
}

TEST_F(BehaviourTest, AStartedGiverTakesTheSlotsOrTheOwnersMaskAndLosesItAtTheEnd) {
  cup->gameObject()->AddComponent<engine::SpriteRenderer>();
  // The pool's own configuration asks for a mask on placing; the value 1 shows up below as
  // VisibleInsideMask.
  SandboxSlot* pool = MakeSlot(table, "Pool", Tag::Pool, {2, 0}, {1, 1},
                               {{"_configs", {{"place", {{"maskInteraction", 1}}}}}});
  auto* cupSprite = cup->gameObject()->GetComponent<engine::SpriteRenderer>();

  SandboxBehaviour* inPool = Place(pool, cup);
  inPool->Enter();
  EXPECT_EQ(cupSprite->MaskInteraction(), M::None) << "entering does not mask";
  // Only the start applies the slot's mask, and the end puts the sprite back to None.
  inPool->Start();
  EXPECT_EQ(cupSprite->MaskInteraction(), M::VisibleInsideMask);
  inPool->End();
  EXPECT_EQ(cupSprite->MaskInteraction(), M::None);

  // The owner of the receiver is itself masked: the giver follows it.
  Sandbox::SandboxObjectMaskable::GetMaskable(table)->SetMask(M::VisibleOutsideMask, false, false);
  // The top slot has no mask configuration of its own, so the mask just set on the table is the
  // one the cup takes over.
  SandboxBehaviour* onTop = Place(top, cup);
  onTop->Start();
  EXPECT_EQ(cupSprite->MaskInteraction(), M::VisibleOutsideMask);
}

TEST_F(BehaviourTest, ARestoreMarksStartedMasksAndNoticesWithoutReactingOrLogging) {
  table->gameObject()->AddComponent<HolderProbe>();
  SandboxObject* tray = MakeObject("Tray", {0, 1}, {2, 0.2f});
  SandboxSlot* trayTop = MakeSlot(tray, "TrayTop", Tag::None, {0, 0.1f}, {2, 0.1f});
  // The tray is held by the table, so the restore has a holder to notify.
  Hold(top, tray);
  SandboxBehaviour* b = Place(trayTop, cup);
  // Drops whatever the setup logged, so the check for ":Start" below sees only the restore.
  log.Clear();
  // Restoring sets the status, the cup's current behaviour and the holders' notice, but skips the
  // kind's start reaction, the log line and the analytics event.
  b->DeserializeStart();
  EXPECT_EQ(b->status(), BehaviourStatus::Started);
  EXPECT_EQ(cup->currentBehaviour().get(), b);
  EXPECT_EQ(Take(), Lines{"Table.start:Tray<Cup"}) << "no OnStart";
  // The kind does not implement the interface for restoring its own data. That is reported, yet
  // the behaviour still ends up started.
  EXPECT_TRUE(log.Contains("IBehaviourSerializable")) << "the test kind cannot restore itself";
  EXPECT_FALSE(log.Contains(":Start"));
  EXPECT_TRUE(analytics.empty());
}

TEST_F(BehaviourTest, KindsAreFoundByTheirSavedNames) {
  using T = BehaviourType;
  struct Case {
    const char* text;
    T type;
  };
  // A kind is found by its full class name, by the class name alone or by the bare kind name.
  // Empty text gives Base.
  for (const Case& c : std::vector<Case>{{"Sandbox.SandboxBehaviourPlace", T::Place},
                                         {"SandboxBehaviourPlace", T::Place},
                                         {"Place", T::Place},
                                         {"", T::Base},
                                         {"Contact", T::Contact},
                                         {"Manager", T::Manager},
                                         {"Types", T::Types},
                                         {"Sandbox.SandboxBehaviourHang", T::Hang}})
    EXPECT_EQ(Sandbox::SandboxBehaviourTypes::GetBehaviourType(c.text), c.type) << c.text;
  // Base is reached only through empty text: its name is refused, as are None, Count, the class
  // name with no kind after it, and unknown words.
  for (const char* bad : {"Base", "None", "Count", "Sandbox.SandboxBehaviour", "Jump"}) {
    // Caught by hand because the message is checked as well as the exception type. It begins with
    // the text exactly as it was passed in, prefix included.
    try {
      Sandbox::SandboxBehaviourTypes::GetBehaviourType(bad);
      ADD_FAILURE() << bad << " was found";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string(bad) + "没有找到可转换的SandboxBehaviour类型，请在BehaviourType枚举中添加");
    }
  }
  // Sleep is a known kind without a class, which raises a runtime_error, not the invalid_argument
  // of an unknown name.
  EXPECT_THROW(Sandbox::SandboxBehaviourTypes::GetClassType(T::Sleep), std::runtime_error) << "no class registered";
  EXPECT_EQ(Sandbox::SandboxBehaviourTypes::Drag.size(), 13u);
  // Vectors compare element by element, so the order of the kinds is fixed here along with the
  // selection.
  EXPECT_EQ(Sandbox::SandboxBehaviourTypes::Cast, (std::vector<T>{T::Place, T::Swimming, T::Ground}));
}

}  // namespace
}  // namespace sandbox_test
