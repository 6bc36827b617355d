// Dressing dolls and mannequins: which items a wear slot takes and when, the drawing orders and
// looks of each kind, the face painting's stencil inside and outside lists, replacing a worn item
// in a slot of two, what is reported and saved, taking items off, and the restore that waits for
// the deployers.

#include <string>

#include "engine/core/object.h"
#include "foundation/transform_utility.h"
#include "sandbox/behaviours/characters/tests/wear_fixture.h"

namespace characters_test {
namespace {

// Dresses dolls and mannequins through the wear behaviour and checks slots, sprites, colliders,
// sounds, reports and saves afterwards. A test makes a wearer and an item, fetches their behaviour
// through WearOf, and then takes one of three ways: Release for a full wearing by hand,
// DressSilently for the look alone, or DeserializeStart for a restore that waits for deployers.
// Much of the result comes later than the call, so the host is stepped between the release, the
// replacement of an old item and the save. Taking an item off means removing it from the slot
// first and calling End second.
class WearTest : public WearFixture {
 protected:
  // Gives the item a pack state. The component is returned so that a test can open the pack later
  // and ask the same behaviour again.
  static FakeSnack* Snack(SandboxObject* item, Sandbox::PetFoodStatus status) {
    auto* snack = item->gameObject()->AddComponent<FakeSnack>();
    snack->status = status;
    return snack;
  }
  // Puts the item into the slot and dresses it as a restore does.
  static void DressSilently(SandboxSlot* slot, SandboxObject* item) {
    slot->AddObject(item, true);
    // With all three flags off the look is complete on return: callers read orders and parts
    // without stepping the host.
    WearOf(slot, item)->DoWear(false, false, false);
  }
  static Transform* Find(SandboxObject* obj, const char* name) {
    return TransformUtility::GetChildByNameRecursively(obj->transform(), name);
  }
  // Looks at the object's own switch, not its parents', so a part can count as shown inside a
  // hidden main slot. The name must exist, as the result of Find is used unchecked.
  static bool Shown(SandboxObject* obj, const char* name) { return Find(obj, name)->gameObject()->ActiveSelf(); }
  std::vector<Lines> DressUpReports() const {
    std::vector<Lines> out;
    // The first entry of an event is its name, so other events that the fixture collects are left
    // out.
    for (const Lines& event : analytics)
      if (event.front() == "dressup") out.push_back(event);
    return out;
  }
};

TEST_F(WearTest, TheVarietyHeadIsTheTextBeforeTheFirstDigit) {
  struct Case {
    const char* variety;
    const char* head;
  };
  // "Hat4b2" shows that the cut is at the first digit and not just before a trailing number. A
  // name that starts with a digit has an empty head.
  for (const Case& c : {Case{"HeadWear12", "HeadWear"}, Case{"Wings", "Wings"}, Case{"3Hat", ""},
                        Case{"Hat4b2", "Hat"}, Case{"", ""}})
    EXPECT_EQ(SandboxBehaviourWear::VarietyHead(c.variety), c.head) << c.variety;
}

TEST_F(WearTest, AWearSlotTakesItemsNamedByTheVarietyOrItsHeadButNeverAPetSlot) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxSlot* petSlot = MakeSlot(doll, "Pet_Facewear", Tag::Wearable, {0, 0}, {2, 2});
  SandboxObject* stand = MakeObject("Stand", {5, 0});
  SandboxSlot* untagged = MakeSlot(stand, "Suit", Tag::None, {0, 0}, {2, 2});
  struct Case {
    SandboxSlot* slot;
    const char* variety;
    bool accepted;
  };
  // "HeadWear3" fits the HeadWear slot through its head. "Suits" does not fit Suit, so sharing a
  // beginning is not enough. The pet slot refuses even an item of its very own name, and the
  // untagged one fails although its name matches.
  const Case cases[] = {
      {SlotOf(doll, "HeadWear"), "HeadWear3", true}, {SlotOf(doll, "Wings"), "Wings2", true},
      {SlotOf(doll, "Suit"), "Suit", true},          {SlotOf(doll, "Suit"), "Shoes", false},
      {SlotOf(doll, "Suit"), "Suits", false},        {petSlot, "Pet_Facewear", false},
      {untagged, "Suit", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* item = MakeItem("Item" + std::to_string(n++), c.variety);
    EXPECT_EQ(WearOf(c.slot, item) != nullptr, c.accepted) << c.slot->gameObject()->Name() << " " << c.variety;
  }
}

TEST_F(WearTest, FullInactiveSlotsAndPackedMasksRefuseAndFaceWearOnADollNeedsOnlyATouch) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxObject* model = MakeWearer("Mannequin", "Model", {10, 0});
  // The face-wear slots are 2 x 2 boxes on the wearers' origins; the item's box touches the
  // slot's box without holding its centre.
  SandboxObject* onDoll = MakeItem("Glasses", "FaceWear", {1.2f, 0});
  SandboxObject* onModel = MakeItem("Glasses2", "FaceWear", {11.2f, 0});
  EXPECT_TRUE(WearOf(SlotOf(doll, "FaceWear"), onDoll)->Overlap());
  // The same gap of 1.2 units that the doll accepts: on a mannequin the item's centre must lie in
  // the slot, which ends one unit from its origin. At 10.3 the centre is only 0.3 away and it
  // fits.
  EXPECT_FALSE(WearOf(SlotOf(model, "FaceWear"), onModel)->Overlap());
  onModel->transform()->SetPosition({10.3f, 0, 0});
  EXPECT_TRUE(WearOf(SlotOf(model, "FaceWear"), onModel)->Overlap());

  SandboxObject* mask = MakeItem("Mask", "FaciaMask", {0, 0});
  FakeSnack* snack = Snack(mask, Sandbox::PetFoodStatus::Packing);
  SandboxBehaviourWear* maskWear = WearOf(SlotOf(doll, "FaciaMask"), mask);
  EXPECT_FALSE(maskWear->IsEnabled()) << "still in its pack";
  // Only the status changes and the behaviour stays the same, so the pack is looked at on each
  // question and not remembered.
  snack->status = Sandbox::PetFoodStatus::Edible;
  EXPECT_TRUE(maskWear->IsEnabled());

  SandboxSlot* suit = SlotOf(doll, "Suit");
  SandboxObject* dress = MakeItem("Dress", "Suit", {0, 0});
  SandboxBehaviourWear* wear = WearOf(suit, dress);
  EXPECT_TRUE(wear->Overlap());
  // Switched off and on again before the next part, so that the refusals below come from the full
  // slot alone.
  suit->gameObject()->SetActive(false);
  EXPECT_FALSE(wear->IsEnabled()) << "inactive slot";
  suit->gameObject()->SetActive(true);
  // The fixture's wearers have slots for two, one more than is worn, so a new item can enter
  // before the old one is dropped. It takes two held items to fill one.
  Hold(suit, MakeItem("Old1", "Suit", {0, 0}));
  Hold(suit, MakeItem("Old2", "Suit", {0, 0}));
  EXPECT_FALSE(wear->Overlap()) << "full slot";
  EXPECT_FALSE(wear->IsEnabled()) << "full slot";
}

TEST_F(WearTest, EachKindGivesItsSlotItsDrawingOrder) {
  struct Case {
    const char* variety;
    const char* slot;
    const char* wearer;
    bool opened;
    int order;
  };
  // 20 is what the slot shows where the kind brings no order of its own. The special orders hang
  // on the exact variety, as "Wings2" stays at 20, on the wearer, as a painting gives 26 on a doll
  // and 20 on a mannequin, and for the masks on an opened pack.
  const Case cases[] = {
      {"Suit", "Suit", "Adult", false, 20},         {"Wings", "Wings", "Adult", false, 6},
      {"FaceWear", "FaceWear", "Adult", false, 56}, {"FacePainting", "FacePainting", "Adult", false, 26},
      {"FacePainting", "FacePainting", "Model", false, 20},
      {"FaciaMask", "FaciaMask", "Adult", true, 55}, {"EyesMask", "EyesMask", "Adult", true, 56},
      {"FaciaMask", "FaciaMask", "Adult", false, 20}, {"Wings2", "Wings", "Adult", false, 20},
      {"HeadWear", "HeadWear", "Adult", false, 20},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* wearer = MakeWearer("Wearer" + std::to_string(n), c.wearer, {0, 0});
    SandboxObject* item = MakeItem("Item" + std::to_string(n++), c.variety);
    // The unopened masks get no snack component at all, so their 20 is the result for an item
    // without one.
    if (c.opened) Snack(item, Sandbox::PetFoodStatus::Edible);
    SandboxSlot* slot = SlotOf(wearer, c.slot);
    DressSilently(slot, item);
    EXPECT_EQ(slot->order(), c.order) << c.variety << " on " << c.wearer;
  }
}

TEST_F(WearTest, WingsGoOneUnitBackAndTheirSlotEndsAtLocalDepthOneHundredth) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxObject* wings = MakeItem("Wings", "Wings");
  SandboxSlot* slot = SlotOf(doll, "Wings");
  GeneratorOf(wings)->dressUp.pivot = {0.5f, 1.0f, 0};
  slot->AddObject(wings, true);
  // Read after the item has joined the slot, so that the difference below holds what DoWear moved
  // and nothing from AddObject.
  const float zBefore = wings->transform()->Position().z;
  WearOf(slot, wings)->DoWear(false, false, false);
  EXPECT_EQ(slot->order(), 6);
  EXPECT_FLOAT_EQ(slot->transform()->LocalPosition().z, 0.01f);
  EXPECT_NEAR(wings->transform()->Position().z - zBefore, 1.0f + 0.01f, 1e-5f)
      << "one unit back, and the slot's own move to 0.01";
  Transform* parts = Find(wings, "Parts");
  // While worn, the parts hang on the item's main slot and are shifted by the negated pivot: (0.5,
  // 1) becomes (-0.5, -1), which brings the pivot to the slot's origin.
  EXPECT_EQ(parts->Parent(), wings->mainSlot()->transform());
  EXPECT_EQ(parts->LocalPosition(), Vector3(-0.5f, -1.0f, 0));
  EXPECT_EQ(Find(wings, "PivotOffset")->LocalPosition(), Vector3(-0.5f, -1.0f, 0));
}

TEST_F(WearTest, AFacePaintingUsesTheListStencilInsideAScrollListAndTheMaskStencilOutside) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxObject* shelf = MakeObject("Picker", {0, -3}, {4, 1});
  SandboxSlot* list = MakeSlot(shelf, "List", Tag::ScrollList, {0, 0}, {4, 1});
  // The doll is in the list and the painting is on the doll, so the list has to be found through
  // the wearer.
  Hold(list, doll);
  SandboxSlot* slot = SlotOf(doll, "FacePainting");
  SandboxObject* paint = MakeItem("Paint", "FacePainting");
  DressSilently(slot, paint);
  auto* sprite = Find(paint, "sprite")->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->MaskInteraction(), engine::SpriteMaskInteraction::None);
  EXPECT_EQ(sprite->material()->GetFloat("_StencilComp"), 2.0f);
  EXPECT_EQ(sprite->material()->GetFloat("_StencilRef"), 1.0f);

  list->RemoveObject(doll, world->transform());
  // Leaving the list does not restyle the painting here; a second DoWear on the same worn item
  // does, and it must overwrite what the first one set.
  WearOf(slot, paint)->DoWear(false, false, false);
  EXPECT_EQ(sprite->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(sprite->material()->GetFloat("_StencilComp"), 8.0f);
  EXPECT_EQ(sprite->material()->GetFloat("_StencilRef"), 0.0f);
  EXPECT_FALSE(paint->mainSlot()->eventCollider()->Enabled()) << "a painting on a doll is not picked up by hand";

  // Taken off (the make-up remover's way), the painting draws unmasked and keeps its reference.
  SandboxBehaviourWear* wear = WearOf(slot, paint);
  // Until now the painting was dressed by DoWear alone. The restore and its step run the
  // behaviour's own start, so that End has something to undo.
  wear->DeserializeStart();
  host.Step();
  // A value that neither way of wearing sets, so that finding it again after End proves the
  // reference was left alone.
  sprite->material()->SetFloat("_StencilRef", 3.0f);
  slot->RemoveObject(paint, world->transform());
  wear->End();
  EXPECT_EQ(sprite->MaskInteraction(), engine::SpriteMaskInteraction::None);
  EXPECT_EQ(sprite->material()->GetFloat("_StencilComp"), 8.0f);
  EXPECT_EQ(sprite->material()->GetFloat("_StencilRef"), 3.0f);
  // Wearing moved the parts out; taking the item off hangs them back under PivotOffset.
  EXPECT_EQ(Find(paint, "Parts")->Parent(), Find(paint, "PivotOffset"));
}

TEST_F(WearTest, ASecondSuitOnADollTakesThePlaceOfTheFirstWhichFallsFoldedBesideTheDoll) {
  Lines voices;
  Sandbox::SandboxObjectBehaviourHooks::playVO = [&voices](SandboxObject& doll, engine::Transform* at) {
    voices.push_back(doll.Name() + "@" + at->gameObject()->Name());
  };
  SandboxObject* doll = MakeWearer("Mia", "Adult", {3, 0});
  SandboxSlot* slot = SlotOf(doll, "Suit");
  SandboxObject* first = MakeItem("SuitA", "Suit", {3, 0});
  // The two indices differ so that the journal tells which suit was put on: 4 appears as "cloth:4"
  // and 7 as "cloth:7".
  GeneratorOf(first)->suitIndex = 4;
  GeneratorOf(first)->fallOffset = {1.5f, -1.0f};
  GeneratorOf(first)->fallScale = {0.5f, 0.5f, 1.0f};
  SandboxObject* second = MakeItem("SuitB", "Suit", {3, 0});
  GeneratorOf(second)->suitIndex = 7;

  Release(WearOf(slot, first));
  host.StepSeconds(0.3f);
  EXPECT_TRUE(voices.empty()) << "the first suit is no replacement";
  EXPECT_FALSE(first->mainSlot()->gameObject()->ActiveSelf()) << "the doll wears it";
  EXPECT_EQ(Take(), (Lines{"suitCollider:on", "cloth:4"}));

  Release(WearOf(slot, second));
  // The voice is heard within the release itself, before the step in which the old suit leaves the
  // slot.
  EXPECT_EQ(voices, Lines{"Mia@Sounds"});
  host.Step();
  // The new suit's collider and cloth come first, and the old suit's collider and fold follow.
  // Swapping the two halves would let the old suit's clean-up act on the doll after the new one is
  // on.
  EXPECT_EQ(Take(), (Lines{"suitCollider:on", "cloth:7", "suitCollider:off", "fold:SuitA"}));
  EXPECT_EQ(first->belongSlot(), nullptr);
  EXPECT_EQ(slot->objects().size(), 1u);
  // Nobody calls End on the first suit: the replacement ends its behaviour as part of dropping it.
  EXPECT_EQ(WearOf(slot, first)->status(), BehaviourStatus::Ended);
  EXPECT_TRUE(first->mainSlot()->gameObject()->ActiveSelf());
  EXPECT_TRUE(Shown(first, "fold"));
  EXPECT_FALSE(Shown(first, "drag"));
  EXPECT_TRUE(first->sortingGroup()->Enabled());
  EXPECT_EQ(first->localScale(), Vector2(0.5f, 0.5f));
  // Doll at 3 plus the side offset of 1.5. The fall itself starts at x 3, so the offset is added
  // to the place and not to the point the ground is sought from.
  EXPECT_FLOAT_EQ(first->transform()->Position().x, 4.5f) << "beside the doll by the suit's side offset";
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_EQ(landings[0].item, "SuitA");
  EXPECT_FLOAT_EQ(landings[0].at.x, 3.0f) << "dropped from straight under the doll";
  const auto* npc = DollMainNpc(doll);
  // Holds the new suit's index, so dropping the old suit afterwards has not reset what the doll
  // wears.
  EXPECT_EQ(npc->diyIndex, 7);
}

TEST_F(WearTest, ReplacedShoesFallBehindTheDollFromAPointRaisedByOneHundredth) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {3, 0});
  SandboxSlot* slot = SlotOf(doll, "Shoes");
  // A thin step just above the plain drop point: only a point raised by 0.01 lands on it.
  SandboxObject* step = MakeObject("Step", {3.5f, -1.995f}, {1, 0.006f});
  MakeSlot(step, "Ground", Tag::Ground, {0, 0}, {1, 0.006f});
  SandboxObject* first = MakeItem("ShoesA", "Shoes", {3, 0});
  // Side and depth both enter the drop point: x 3 + 0.5 = 3.5 and y -2.0, which lies under the
  // step, whose top is at -1.992 and bottom at -1.998. Raised by 0.01 it is -1.99, just above the
  // top.
  GeneratorOf(first)->fallOffset = {0.5f, -2.0f};
  GeneratorOf(first)->shoes.index = 2;
  SandboxObject* second = MakeItem("ShoesB", "Shoes", {3, 0});
  GeneratorOf(second)->shoes.index = 5;
  Release(WearOf(slot, first));
  Release(WearOf(slot, second));
  host.Step();
  // The new index simply follows the old one; no line for bare feet comes between them.
  EXPECT_EQ(Take(), (Lines{"shoes:2", "shoes:5"}));
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_EQ(landings[0].on, "Step");
  // For shoes the side offset is already part of the landing point, where a suit lands straight
  // under the doll and is moved aside afterwards.
  EXPECT_FLOAT_EQ(landings[0].at.x, 3.5f);
  EXPECT_TRUE(first->mainSlot()->gameObject()->ActiveSelf());
  EXPECT_TRUE(first->sortingGroup()->Enabled());
}

TEST_F(WearTest, WithASlotOfOneTheFirstItemIsItsOwnOldItemAndDropsOff) {
  // The last argument is the number of items each slot can hold. At one, the item just put on
  // already fills the slot, which is the state that triggers a replacement.
  SandboxObject* model = MakeWearer("Mannequin", "Model", {0, 0}, 1);
  SandboxSlot* slot = SlotOf(model, "Suit");
  SandboxObject* dress = MakeItem("Dress", "Suit");
  Release(WearOf(slot, dress));
  // A doll hides the item's main slot and wears the cloth itself; a mannequin keeps the item
  // visible in its spread form.
  EXPECT_TRUE(Shown(dress, "drag")) << "a mannequin shows the suit spread out";
  EXPECT_FALSE(dress->sortingGroup()->Enabled());
  host.Step();
  EXPECT_EQ(dress->belongSlot(), nullptr);
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_EQ(landings[0].item, "Dress");
}

TEST_F(WearTest, EachKindPlaysItsSoundAndParticleAndNumberedHeadWearNeither) {
  struct Case {
    const char* variety;
    const char* slot;
    bool opened;
    const char* sound;
    const char* particle;
  };
  const Case cases[] = {
      {"Suit", "Suit", false, "Particle_DressUp", "Particles/Prefabs/Common/Dress/NpcSuit.prefab"},
      {"HeadWear", "HeadWear", false, "Particle_DressUp", "Particles/Prefabs/Common/Dress/NpcHeadWear.prefab"},
      {"HeadWear3", "HeadWear", false, nullptr, nullptr},
      {"FacePainting", "FacePainting", false, "Particle_MakeUp", "Particles/Prefabs/p102/P102_FaciaMask.prefab"},
      {"FaciaMask", "FaciaMask", true, "Particle_Glitter", "Particles/Prefabs/p102/P102_FaciaMask.prefab"},
      {"EyesMask", "EyesMask", true, "Particle_Glitter", "Particles/Prefabs/p102/P102_UseEyepatch.prefab"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The log is shared by all the cases, so sounds, particles and saves of the one before must go
    // first.
    log.Clear();
    SandboxObject* doll = MakeWearer("Doll" + std::to_string(n), "Adult", {0, 0});
    SandboxObject* item = MakeItem("Item" + std::to_string(n++), c.variety);
    if (c.opened) Snack(item, Sandbox::PetFoodStatus::Edible);
    Release(WearOf(SlotOf(doll, c.slot), item));
    host.StepSeconds(0.3f);
    EXPECT_EQ(LogWith("sound:"), c.sound ? Lines{std::string("sound:") + c.sound} : Lines{}) << c.variety;
    EXPECT_EQ(LogWith("particle:"), c.particle ? Lines{std::string("particle:") + c.particle} : Lines{}) << c.variety;
    // Saving does not depend on effects: "HeadWear3" has neither sound nor particle and is still
    // saved once.
    EXPECT_EQ(Saves(), 1) << c.variety;
  }
}

TEST_F(WearTest, TheSaveIsTheLastStepOnceTheWearSequenceCompletes) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxObject* roll = MakeItem("Roll_a_1", "Hairroll", {0, 0.5f});
  Release(WearOf(SlotOf(doll, "Hairroll"), roll));
  // Dragging is locked from the release until the sequence ends, and the save happens in the same
  // stretch, so an item cannot be pulled away half dressed.
  EXPECT_FALSE(roll->configs().drag.canDrag) << "no dragging while the item goes on";
  EXPECT_EQ(Saves(), 0);
  host.StepSeconds(0.3f);
  EXPECT_TRUE(roll->configs().drag.canDrag);
  EXPECT_EQ(Saves(), 1);
  const int particle = LogIndex("particle:Particles/Prefabs/p102/P102_Change01.prefab");
  const int sound = LogIndex("sound:Particle_DressUp");
  const int save = LogIndex("BelongSlotInfoTimestamp:");
  // Finding the particle has to be checked for itself; the sound and the save are then proved
  // present by coming after it.
  EXPECT_GE(particle, 0);
  EXPECT_LT(particle, sound);
  EXPECT_LT(sound, save);

  // A doll's completion particle comes before the save too.
  log.Clear();
  Release(WearOf(SlotOf(doll, "Suit"), MakeItem("Suit", "Suit")));
  host.StepSeconds(0.3f);
  const int suitParticle = LogIndex("particle:Particles/Prefabs/Common/Dress/NpcSuit.prefab");
  EXPECT_GE(suitParticle, 0);
  EXPECT_LT(suitParticle, LogIndex("BelongSlotInfoTimestamp:"));
}

TEST_F(WearTest, AHairRollShowsTheHairPictureAfterItsNumberAndTheFirstAfterTheLast) {
  // Three pictures exist, so roll 3 is the last number with a picture of its own and the step past
  // it can be tested.
  for (const char* picture : {"cloth038_01_faDQB", "cloth038_02_faDQB", "cloth038_03_faDQB"})
    AddPicture(std::string("Spines/Npc/images/hair/") + picture + ".dyn", picture);
  struct Case {
    const char* name;
    const char* picture;
  };
  int n = 0;
  // Roll 1 shows picture 02 and roll 2 picture 03. Past the end it goes to the first and does not
  // count round: 7 gives 01, where a remainder by three would give 02. The doubled underscore
  // shows that the number is read from the end of the name.
  for (const Case& c : {Case{"Roll_a_1", "cloth038_02_faDQB"}, Case{"Roll_a_2", "cloth038_03_faDQB"},
                        Case{"Roll__a_3", "cloth038_01_faDQB"}, Case{"Roll_a_7", "cloth038_01_faDQB"}}) {
    SandboxObject* doll = MakeWearer("Doll" + std::to_string(n++), "Adult", {0, 0});
    SandboxSlot* slot = SlotOf(doll, "Hairroll");
    SandboxObject* roll = MakeItem(c.name, "Hairroll");
    SandboxBehaviourWear* wear = WearOf(slot, roll);
    Release(wear);
    auto* shown = Find(doll, "Sprite1")->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(shown->sprite(), nullptr) << c.name;
    EXPECT_EQ(shown->sprite()->Name(), c.picture) << c.name;
    EXPECT_TRUE(Shown(doll, "Sprite"));
    // The picture stands in for the doll's hair: its own part and the roll's "Common" are hidden
    // while it shows, and both sides are put back once the roll is off.
    EXPECT_FALSE(Shown(doll, "hairH"));
    EXPECT_FALSE(Shown(roll, "Common"));

    slot->RemoveObject(roll, world->transform());
    wear->End();
    EXPECT_FALSE(Shown(doll, "Sprite")) << "taken off";
    EXPECT_TRUE(Shown(doll, "hairQ"));
    EXPECT_TRUE(Shown(roll, "Common"));
  }
}

TEST_F(WearTest, ARollReplacedOnceTheSlotHasFourChildrenAndTheWaitEndsWhenTheNewRollLeaves) {
  // A doll wearing one roll that has just been given a second: the slot holds its "Sprite" and the
  // two rolls, three children.
  struct TwoRolls {
    SandboxSlot* slot;
    SandboxObject* old;
    SandboxObject* next;
  };
  int dolls = 0;
  auto giveTwoRolls = [&] {
    const std::string n = std::to_string(dolls++);
    // The number was raised one line earlier, so the dolls stand at x 8, 16 and 24, too far apart
    // for one to catch another's rolls.
    SandboxSlot* slot = SlotOf(MakeWearer("Doll" + n, "Adult", {8.0f * dolls, 0}), "Hairroll");
    TwoRolls rolls{slot, MakeItem("Roll_a" + n + "_1", "Hairroll"), MakeItem("Roll_b" + n + "_2", "Hairroll")};
    Release(WearOf(slot, rolls.old));
    Release(WearOf(slot, rolls.next));
    // Enough for the wait to begin, but the slot has three children and the old roll must stay.
    host.Step();
    return rolls;
  };

  TwoRolls rolls = giveTwoRolls();
  host.StepSeconds(0.2f);
  EXPECT_EQ(rolls.old->belongSlot(), rolls.slot) << "three children: the wait goes on";
  // Any child counts towards the four; this plain object ends the wait.
  GameObject::Create("Glow", rolls.slot->transform());
  host.Step();
  EXPECT_EQ(rolls.old->belongSlot(), nullptr);
  EXPECT_TRUE(Shown(rolls.old, "Common"));
  EXPECT_EQ(landings.size(), 1u);

  // The new roll leaves while the wait goes on: nothing is replaced any more.
  rolls = giveTwoRolls();
  rolls.slot->RemoveObject(rolls.next, world->transform());
  WearOf(rolls.slot, rolls.next)->End();
  // Without the new roll the slot holds the Sprite and the old roll. Two more make four, so the
  // count is reached and only the ended wait can explain that the old roll stays.
  GameObject::Create("Glow", rolls.slot->transform());
  GameObject::Create("Glow2", rolls.slot->transform());
  host.StepSeconds(0.2f);
  EXPECT_EQ(rolls.old->belongSlot(), rolls.slot);

  // The slot is switched off while the wait goes on: the routine stops with it.
  rolls = giveTwoRolls();
  // Switching the slot off stops the routine for good: it does not resume when the slot is on
  // again, even though the fourth child then arrives.
  rolls.slot->gameObject()->SetActive(false);
  host.Step();
  rolls.slot->gameObject()->SetActive(true);
  GameObject::Create("Glow", rolls.slot->transform());
  host.StepSeconds(0.2f);
  EXPECT_EQ(rolls.old->belongSlot(), rolls.slot);
  // Still the single landing from the first doll; neither of the later two dropped anything.
  EXPECT_EQ(landings.size(), 1u);
}

TEST_F(WearTest, HeadWearWithoutADressUpDeployerIsSkippedWithALogLine) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxSlot* slot = SlotOf(doll, "HeadWear");
  SandboxObject* hat = MakeItem("Hat", "HeadWear");
  GeneratorOf(hat)->hasDressUp = false;
  SandboxBehaviourWear* wear = WearOf(slot, hat);
  Release(wear);
  EXPECT_EQ(LogWith("[SandboxBehaviourWear] Hat's DressUpDeployer is null.").size(), 1u);
  // The skip happens before a sequence is built, so there is no later step that would unlock
  // dragging or save. That is why dragging must not have been locked.
  EXPECT_FALSE(wear->tween().IsActive());
  EXPECT_TRUE(hat->configs().drag.canDrag) << "the item can still be taken away";
  host.StepSeconds(0.5f);
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(LogWith("sound:").empty());

  slot->RemoveObject(hat, world->transform());
  wear->End();
  // End meets the same missing deployer and also leaves with a log line. The parts stay under the
  // main slot, where the painting's went back to PivotOffset.
  EXPECT_EQ(LogWith("Hat has no DressUpDeployer").size(), 1u);
  EXPECT_EQ(Find(hat, "Parts")->Parent(), hat->mainSlot()->transform());
}

TEST_F(WearTest, ReplacedHeadWearDrawsByItsNumberAndTheWearerHeightAndTakenOffItsGroupsComeBack) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 1.2345f});
  SandboxSlot* slot = SlotOf(doll, "HeadWear");
  SandboxObject* first = MakeItem("HeadWear3", "HeadWear");
  GeneratorOf(first)->dressUp.pivot = {0.25f, 0.5f, 0};
  // Set although a doll ignores it while the hat is worn: the parts below sit at the plain negated
  // pivot. It counts again when the hat is dropped.
  GeneratorOf(first)->extra = {0.1f, 0.1f, 0};
  SandboxObject* second = MakeItem("HeadWear1", "HeadWear1");
  Release(WearOf(slot, first));
  EXPECT_FALSE(first->sortingGroup()->Enabled());
  EXPECT_FALSE(slot->sortingGroup()->Enabled());
  EXPECT_EQ(Find(first, "Parts")->LocalPosition(), Vector3(-0.25f, -0.5f, 0));
  Release(WearOf(slot, second));
  host.Step();
  auto* parts = Find(first, "Parts")->gameObject()->GetComponent<engine::SortingGroup>();
  EXPECT_TRUE(parts->Enabled());
  // The 3 comes from the object's name, "HeadWear3", as its variety is plain "HeadWear". The
  // wearer's height of 1.2345 gives the 1234.5, so dolls lower on the screen draw their dropped
  // hats further in front.
  EXPECT_EQ(parts->SortingOrder(), 3 - 1234) << "3 - 1234.5, cut toward zero";
  EXPECT_TRUE(first->sortingGroup()->Enabled());
  host.StepSeconds(0.3f);
  // The dropped hat's main slot moves to pivot plus extra: 0.25 + 0.1 and 0.5 + 0.1.
  EXPECT_EQ(first->mainSlot()->transform()->LocalPosition(), Vector3(0.35f, 0.6f, 0));

  slot->RemoveObject(second, world->transform());
  WearOf(slot, second)->End();
  EXPECT_TRUE(second->sortingGroup()->Enabled());
  // The slot's group stayed off through the replacement and comes back when the last hat is taken
  // off.
  EXPECT_TRUE(slot->sortingGroup()->Enabled());
}

TEST_F(WearTest, HeadWearOnAMannequinAddsTheExtraOffset) {
  SandboxObject* model = MakeWearer("Mannequin", "Model", {0, 0});
  SandboxObject* hat = MakeItem("Hat", "HeadWear");
  GeneratorOf(hat)->dressUp.pivot = {0.25f, 0.5f, 0};
  GeneratorOf(hat)->extra = {0.5f, 0.5f, 0};
  DressSilently(SlotOf(model, "HeadWear"), hat);
  // Pivot and extra are added and then negated: -(0.25 + 0.5) = -0.75 and -(0.5 + 0.5) = -1. On a
  // doll the extra would be left out.
  EXPECT_EQ(Find(hat, "Parts")->LocalPosition(), Vector3(-0.75f, -1.0f, 0));
}

TEST_F(WearTest, DressUpIsReportedWithTheTemplatesAndAPaintedSuitWithItsStyle) {
  // The key is the suit's index as text, so index 5 asks for "5". Other keys give no style.
  Sandbox::WearServices::doodlingStyle = [](const std::string& key) -> std::optional<std::string> {
    return key == "5" ? std::optional<std::string>("Flower") : std::nullopt;
  };
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxObject* painted = MakeItem("Dress", "Suit");
  GeneratorOf(painted)->diy = true;
  GeneratorOf(painted)->suit.index = 5;
  SandboxObject* paint = MakeItem("Stars", "FacePainting");
  SandboxObject* roll = MakeItem("Roll_a_1", "Hairroll");
  SandboxObject* shoes = MakeItem("Boots", "Shoes");
  Release(WearOf(SlotOf(doll, "Suit"), painted));
  Release(WearOf(SlotOf(doll, "FacePainting"), paint));
  Release(WearOf(SlotOf(doll, "Hairroll"), roll));
  Release(WearOf(SlotOf(doll, "Shoes"), shoes));
  // The host is not stepped, so the reports are sent on release and do not wait for the sequence.
  // A painted suit is named "DressDiy" plus its style in place of its own template, and the
  // painting alone carries "2".
  EXPECT_EQ(DressUpReports(), (std::vector<Lines>{{"dressup", "Mia", "1", "DressDiyFlower"},
                                                  {"dressup", "Mia", "2", "Stars"},
                                                  {"dressup", "Mia", "1", "Roll_a_1"},
                                                  {"dressup", "Mia", "1", "Boots"}}));
}

TEST_F(WearTest, ARestoreWaitsForTheItemAndTheDollDeployersAndDressesSilently) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  // Two gates are closed, the doll's animator here and the item's deployers below. They are opened
  // one at a time to show that each of them holds the restore back.
  GeneratorOf(doll)->animator.ready = false;
  SandboxSlot* slot = SlotOf(doll, "HeadWear");
  SandboxObject* hat = MakeItem("Hat", "HeadWear", {4, 4});
  GeneratorOf(hat)->inited = false;
  GeneratorOf(hat)->dressUp.pivot = {0.25f, 0.5f, 0};
  WearOf(slot, hat)->DeserializeStart();
  host.StepSeconds(0.1f);
  EXPECT_EQ(hat->belongSlot(), nullptr) << "the item's deployers are not built";
  GeneratorOf(hat)->inited = true;
  host.StepSeconds(0.1f);
  EXPECT_EQ(hat->belongSlot(), nullptr) << "the doll's animator is not ready";
  GeneratorOf(doll)->animator.ready = true;
  // One step after the second gate opens is enough, since the wait looks again each frame.
  host.Step();
  EXPECT_EQ(hat->belongSlot(), slot);
  // It started at (4, 4), so being at the slot's origin after a single step rules out a glide.
  EXPECT_EQ(hat->localPosition(), Vector2(0, 0)) << "put on at once";
  EXPECT_EQ(Find(hat, "Parts")->LocalPosition(), Vector3(-0.25f, -0.5f, 0));
  host.StepSeconds(0.3f);
  EXPECT_TRUE(hat->configs().drag.canDrag);
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(DressUpReports().empty());
  EXPECT_TRUE(LogWith("sound:").empty());
  EXPECT_TRUE(LogWith("particle:").empty());
}

TEST_F(WearTest, ARestoredItemWhoseSlotWasDestroyedStaysWhereItIs) {
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  // Holds the restore in its wait, so that the slot can disappear before the item is put on.
  GeneratorOf(doll)->animator.ready = false;
  SandboxSlot* slot = SlotOf(doll, "Suit");
  SandboxObject* dress = MakeItem("Dress", "Suit", {4, 4});
  WearOf(slot, dress)->DeserializeStart();
  host.Step();
  engine::Object::Destroy(slot->gameObject());
  // Destruction takes effect with the frame, so it is given a step before the gate opens.
  host.Step();
  // With the animator ready the wait would go on to dress the item; it has to notice first that
  // its slot is gone and leave the item where it lies.
  GeneratorOf(doll)->animator.ready = true;
  host.StepSeconds(0.2f);
  EXPECT_EQ(dress->belongSlot(), nullptr);
  EXPECT_EQ(dress->transform()->Position().x, 4.0f);
  EXPECT_EQ(dress->transform()->Position().y, 4.0f);
}

}  // namespace
}  // namespace characters_test
