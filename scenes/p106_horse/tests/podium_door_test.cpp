// The podium's light and celebrations, and the tree door with its key and duct: unlocking once,
// clicks while the door moves ignored, the saved state restored, and the duct's sparkle kept off
// for good once the key has been taken out.

#include "engine/core/prefs.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/p106_horse/custom_action_after_place_p106_podium.h"
#include "scenes/p106_horse/surprise_tree_door.h"
#include "scenes/p106_horse/tests/stable_fixture.h"
#include "scenes/shared/tests/dancing_doll.h"
#include "state/sandbox_extensions.h"

namespace stable_test {
namespace {

using toy_kit_test::DancingBody;
using toy_kit_test::DollGenerator;

// A podium with two places, where dolls, a horse or a trophy can stand.
class PodiumTest : public StableFixture {
 protected:
  PodiumTest() {
    SandboxObject* stand = Thing("Obj_P106_Podium", "Furniture");
    first = MakeSlot(stand, "Container1", Tag::None, {-1, 0}, {1, 1});
    second = MakeSlot(stand, "Container2", Tag::None, {1, 0}, {1, 1});
    // Only the first place gets a "Particle" child. The burst test relies on this difference, so
    // do not give the second place one.
    GameObject::Create("Particle", first->transform());
    light = GameObject::Create("Light", stand->transform())->AddComponent<engine::SkeletonAnimation>();
    // The light starts switched off, so that an active light can only come from an occupant.
    light->gameObject()->SetActive(false);
    podium = stand->gameObject()->AddComponent<CustomActionAfterPlaceP106Podium>();
    podium->skeletonAnimation = light;
    podium->celebrateSoundEventName = "P106Horse_Celebrate";
    // Containers and particle paths go together by position: Container1 with particlePath1,
    // Container2 with particlePath2.
    podium->containers = {first, second};
    podium->particlePath1 = "Particles/Prefabs/p106/P106_Podium1.prefab";
    podium->particlePath2 = "Particles/Prefabs/p106/P106_Podium2.prefab";
  }
  // The inited flag stands for a doll that has finished building. A false one lets a test place
  // the doll first and make it ready later.
  SandboxObject* Doll(const std::string& name, bool inited) {
    SandboxObject* doll = Thing(name, "Adult");
    auto* generator = doll->mainSlot()->gameObject()->AddComponent<DollGenerator>();
    generator->inited = inited;
    return doll;
  }
  static DancingBody& Body(SandboxObject* doll) { return doll->mainSlot()->GetComponent<DollGenerator>()->body; }
  // The object is in the slot before the hook runs. Leave goes the other way round: the hook runs
  // while the occupant is still in the slot, and then it is moved out to the world.
  void Arrive(SandboxSlot* slot, SandboxObject* who) {
    Hold(slot, who);
    podium->StartCustomActionAfterPlace(slot, who, nullptr);
  }
  void Leave(SandboxSlot* slot, SandboxObject* who) {
    podium->EndCustomActionAfterPlace(slot, who, nullptr);
    slot->RemoveObject(who, world->transform());
  }

  SandboxSlot* first = nullptr;
  SandboxSlot* second = nullptr;
  engine::SkeletonAnimation* light = nullptr;
  CustomActionAfterPlaceP106Podium* podium = nullptr;
};

// The number of occupants goes 1, 2, 1, 0. The light has to stay on through the middle departure
// and go out at 0.
TEST_F(PodiumTest, TheLightRunsFromTheFirstOccupantUntilTheLastLeaves) {
  SandboxObject* anna = Doll("Anna", true);
  SandboxObject* bea = Doll("Bea", true);
  Arrive(first, anna);
  EXPECT_TRUE(light->gameObject()->ActiveSelf());
  Arrive(second, bea);
  Leave(first, anna);
  EXPECT_TRUE(light->gameObject()->ActiveSelf());
  EXPECT_EQ(podium->objCount(), 1);
  Leave(second, bea);
  EXPECT_FALSE(light->gameObject()->ActiveSelf());
  host.Step();
  EXPECT_EQ(Body(anna).moves, (std::vector<std::string>{"dance", "idle"}));
  // Two celebrations over two arrivals and two departures.
  EXPECT_EQ(sounds.Count("P106Horse_Celebrate"), 2);
}

TEST_F(PodiumTest, ADollNotReadyDancesOnceItsDeployersAre) {
  SandboxObject* doll = Doll("Anna", false);
  Arrive(second, doll);
  // Three frames pass with the doll not ready and nothing may be asked of its body. Once the flag
  // is set, two more frames must bring exactly one dance, so the waiting has to stop after it.
  host.Step(3);
  EXPECT_TRUE(Body(doll).moves.empty());
  doll->mainSlot()->GetComponent<DollGenerator>()->inited = true;
  host.Step(2);
  EXPECT_EQ(Body(doll).moves, (std::vector<std::string>{"dance"}));
}

TEST_F(PodiumTest, APlaceWithoutAParticleChildBurstsOnTheOccupant) {
  SandboxObject* horse = Horse();
  SandboxObject* cup = Thing("Cup", "Trophy");
  // The second place is filled first, so spawned[0] belongs to it. It has no "Particle" child, so
  // the burst hangs on the horse itself; the trophy's burst goes to the child of the first place.
  Arrive(second, horse);
  Arrive(first, cup);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawned[0].path, "Particles/Prefabs/p106/P106_Podium2.prefab");
  EXPECT_EQ(spawned[0].parent.Get(), horse->transform());
  EXPECT_EQ(spawned[1].path, "Particles/Prefabs/p106/P106_Podium1.prefab");
  EXPECT_EQ(spawned[1].parent->gameObject()->Name(), "Particle");
  EXPECT_EQ(StateOf(horse)->PetCurrentState(), AState::Dance);
}

class TreeDoorTest : public StableFixture {
 protected:
  // The tree with its door shapes, room, animator (its states named as the door's, with no
  // transitions: a door "still moving" is one whose state is none of those the click waits for)
  // and door component; its record holds the entries given.
  CustomActionAfterClickTreeDoor* Tree(std::optional<std::pair<bool, bool>> saved = std::nullopt) {
    // The tree is built but not yet active. The component's references and the saved entries are
    // all filled in before Activate, so they are there when it starts.
    tree = NewObject("Obj_P106_Tree", {0, 0, 0}, world->transform(),
                     {{"_variety", "SurpriseTree"}, {"_path", "Contents/P106Horse/Prefabs/Object/Obj_P106_Tree.prefab"}});
    SandboxSlot* main = NewSlot(tree, "TreeMain", {0, 0, 0}, {2, 3}, {{"_isMain", true}, {"_slotTag", static_cast<int>(Tag::Contact)}});
    GameObject* door = GameObject::Create("Door", tree->transform());
    auto* doorCol = door->AddComponent<engine::PolygonCollider2D>();
    auto* openCol = GameObject::Create("Open", tree->transform())->AddComponent<engine::PolygonCollider2D>();
    // The open and the closed outline differ in their points, and the open one also has an offset,
    // so a test can tell from the door's collider which of the two was copied to it.
    openCol->SetPoints({{0, 0}, {1, 0}, {1, 2}});
    openCol->SetOffset({0.5f, 0});
    auto* closeCol = GameObject::Create("Close", tree->transform())->AddComponent<engine::PolygonCollider2D>();
    closeCol->SetPoints({{0, 0}, {0.2f, 0}, {0.2f, 2}});
    SandboxSlot* room = NewSlot(tree, "Room", {0, 0.5f, 0}, {1, 1});
    // The room starts switched off, so it counts as on only if the door itself enables it.
    room->gameObject()->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    auto* animator = door->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(Controller({{"Empty", 1}, {"aniLoclOpen", 1}, {"aniOpen", 1}, {"aniIdle", 1}}));
    auto* component = tree->gameObject()->AddComponent<CustomActionAfterClickTreeDoor>();
    component->openCol = openCol;
    component->closeCol = closeCol;
    component->doorCol = doorCol;
    component->containerCol2d = room->gameObject()->GetComponent<engine::BoxCollider2D>();
    component->slot = main;
    component->obj = tree;
    component->animator = animator;
    component->openSound = "P106Horse_DoorOpen";
    component->closeSound = "P106Horse_DoorClose";
    // The pair is isOpen first, then isLocked. Without a pair nothing is written, and the tree
    // starts as one that has no saved door.
    if (saved) {
      Sandbox::Extensions::UpdateExtraData(tree->objectSerializeInfo(), "TreeMain_CustomActionAfterClickTreeDoor_isOpen", saved->first);
      Sandbox::Extensions::UpdateExtraData(tree->objectSerializeInfo(), "TreeMain_CustomActionAfterClickTreeDoor_isLocked", saved->second);
    }
    Activate(tree);
    host.Step(2);
    // Called by hand once the component has been through its first two steps, so the restored
    // state is applied on top of the starting one.
    if (saved) component->Deserialize();
    return component;
  }
  // An empty result means the entry has not been written, which is not the same as a saved false.
  // The suffix is added to the same key prefix that Tree uses.
  std::optional<bool> Saved(const char* suffix) const {
    bool value = false;
    if (!Sandbox::Extensions::GetExtraData(tree->objectSerializeInfo(),
                                           std::string("TreeMain_CustomActionAfterClickTreeDoor") + suffix, value))
      return std::nullopt;
    return value;
  }
  // Asks layer 0 for the known state names in turn. An empty string means that none of them is
  // current.
  std::string Playing(const CustomActionAfterClickTreeDoor* door) const {
    for (const char* name : {"Empty", "aniLoclOpen", "aniOpen", "aniIdle"})
      if (door->animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
    return "";
  }
  bool RoomOn(const CustomActionAfterClickTreeDoor* door) const { return door->containerCol2d->Enabled(); }

  SandboxObject* tree = nullptr;
};

// The first touch unlocks, opens, switches the room on and gives the door the open outline; both
// flags are saved at once. The second touch finds the tree unlocked, so the event and the opening
// sound must each stay at one.
TEST_F(TreeDoorTest, TheKeyUnlocksOnceAndOnAnUnlockedTreeDoesNothing) {
  CustomActionAfterClickTreeDoor* door = Tree();
  SandboxObject* key = Thing("Obj_P106_Key", "Key", "P106");
  auto* keyAction = key->gameObject()->AddComponent<CustomActionAfterContactKey>();
  keyAction->EnterCustomActionContact(tree->mainSlot(), key, nullptr);
  EXPECT_FALSE(door->isLocked);
  EXPECT_TRUE(door->isOpened);
  EXPECT_TRUE(RoomOn(door));
  EXPECT_EQ(door->doorCol->points(), door->openCol->points());
  EXPECT_EQ(door->doorCol->offset(), Vector2(0.5f, 0));
  EXPECT_EQ(Saved("_isOpen"), std::optional<bool>(true));
  EXPECT_EQ(Saved("_isLocked"), std::optional<bool>(false));
  EXPECT_EQ(Events("interact").size(), 1u);
  keyAction->EnterCustomActionContact(tree->mainSlot(), key, nullptr);
  EXPECT_EQ(Events("interact").size(), 1u) << "an unlocked tree tracks nothing";
  EXPECT_EQ(sounds.Count("P106Horse_DoorOpen"), 1);
}

TEST_F(TreeDoorTest, AClickWhileTheDoorMovesIsIgnoredAndTheDoorStaysOpen) {
  CustomActionAfterClickTreeDoor* door = Tree();
  SandboxObject* key = Thing("Obj_P106_Key", "Key", "P106");
  door->Unlock(key);
  // Still "Empty": the opening has not settled.
  door->slot->onClick().Invoke();
  EXPECT_TRUE(door->isOpened);
  EXPECT_EQ(Saved("_isOpen"), std::optional<bool>(true));
  // The animator has no transitions, so the settled state is put in by hand. The step makes it the
  // current state, and from then on a click closes the door.
  door->animator->Play("aniLoclOpen", 0);
  host.Step();
  door->slot->onClick().Invoke();
  EXPECT_FALSE(door->isOpened);
  EXPECT_FALSE(RoomOn(door));
  EXPECT_EQ(Saved("_isOpen"), std::optional<bool>(false));
  EXPECT_EQ(sounds.Count("P106Horse_DoorClose"), 1);
}

// The click changes neither flag and writes no entry, so isOpen has no saved value at all.
TEST_F(TreeDoorTest, ALockedDoorOnlyRattles) {
  CustomActionAfterClickTreeDoor* door = Tree();
  door->slot->onClick().Invoke();
  EXPECT_TRUE(door->isLocked);
  EXPECT_FALSE(door->isOpened);
  EXPECT_FALSE(Saved("_isOpen").has_value());
}

TEST_F(TreeDoorTest, ARestoredUnlockedClosedDoorShowsItsIdleDoorWithTheRoomOff) {
  // Neither open nor locked, as after a door was unlocked and then shut. The idle picture, the
  // closed outline and the switched-off room must all come from the record, as nothing is clicked
  // here.
  CustomActionAfterClickTreeDoor* door = Tree(std::make_pair(false, false));
  host.Step();
  EXPECT_FALSE(door->isLocked);
  EXPECT_FALSE(door->isOpened);
  EXPECT_EQ(Playing(door), "aniIdle");
  EXPECT_FALSE(RoomOn(door));
  EXPECT_EQ(door->doorCol->points(), door->closeCol->points());
}

TEST_F(TreeDoorTest, OnceTheKeyLeftTheDuctItNeverSparklesAgainEvenAfterAReset) {
  // Prefs are kept outside the sandbox's own data and may still hold the mark from an earlier run,
  // which would keep the sparkle off from the start.
  engine::Prefs::DeleteKey(CustomActionAfterPlaceVentilationDuct::kFirstTookKey);
  SandboxObject* ductObject = Thing("Obj_P106_Duct", "Furniture");
  GameObject* sparkle = GameObject::Create("Sparkle", ductObject->transform());
  auto* duct = ductObject->gameObject()->AddComponent<CustomActionAfterPlaceVentilationDuct>();
  duct->par = sparkle;
  SandboxObject* key = Thing("Obj_P106_Key", "Key", "P106");
  duct->StartCustomActionAfterPlace(ductObject->mainSlot(), key, nullptr);
  EXPECT_TRUE(sparkle->ActiveSelf());
  duct->EndCustomActionAfterPlace(ductObject->mainSlot(), key, nullptr);
  EXPECT_FALSE(sparkle->ActiveSelf());
  // The reset clears the sandbox's data but must leave the mark in Prefs at 1. That mark is why
  // placing the key a second time shows no sparkle.
  System()->ResetAllData();
  duct->StartCustomActionAfterPlace(ductObject->mainSlot(), key, nullptr);
  EXPECT_FALSE(sparkle->ActiveSelf());
  EXPECT_EQ(engine::Prefs::GetInt(CustomActionAfterPlaceVentilationDuct::kFirstTookKey), 1);
  SandboxObject* other = Thing("Brush", "HorseTool", "Brush");
  // Switched on by hand, so that the check can tell a hook that ignores the brush from one that
  // turns the sparkle off for any object.
  sparkle->SetActive(true);
  duct->EndCustomActionAfterPlace(ductObject->mainSlot(), other, nullptr);
  EXPECT_TRUE(sparkle->ActiveSelf()) << "only the key counts";
}

}  // namespace
}  // namespace stable_test
