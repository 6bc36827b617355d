// Pets and pet display models put on accessories: who takes them, where they sit by pet kind and
// growth stage, the slot orders, the unicorn face-wear picture and its restore, replacing a worn
// accessory, and the silent restore.

#include <string>

#include "engine/render/sprite.h"
#include "sandbox/behaviours/characters/tests/wear_fixture.h"

namespace characters_test {
namespace {

using Sandbox::PetDecoInfo;
using Sandbox::PetGrade;

class PetWearTest : public WearFixture {
 protected:
  PetWearTest() {
    // Child placements sit low, grown ones high; each kind turns the accessory by its own angle.
    Sandbox::WearServices::getPetDecoInfo = [](const std::string& pet, const std::string& deco,
                                               PetGrade grade) -> std::optional<PetDecoInfo> {
      // Dragon has no placement, for the test of a missing one; it returns before the journal
      // line, so such a lookup leaves no trace there.
      if (pet == "Dragon") return std::nullopt;
      PetDecoInfo info;
      info.offset = grade == PetGrade::Child ? Vector2(0.1f, 0.2f) : Vector2(0.3f, 0.6f);
      info.rotate = pet == "Cat" ? 10.0f : 20.0f;
      info.scale = grade == PetGrade::Child ? Vector2(0.5f, 0.5f) : Vector2(0.8f, 0.8f);
      Journal().push_back("deco:" + pet + "/" + deco);
      return info;
    };
  }
  // A pet of the kind and grade at `at` (variety "Pet"; "PetModel" without a grade), with the
  // accessory slots on its main slot's node, two accessories each.
  SandboxObject* MakePet(const std::string& name, const std::string& key, std::optional<PetGrade> grade, Vector2 at) {
    SandboxObject* pet = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                   {{"_path", "Objects/" + name + ".prefab"}, {"_variety", grade ? "Pet" : "PetModel"}});
    NewSlot(pet, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    GameObject::Create("Sounds", pet->transform());
    // Without a grade there is no pet component, so for a display model the kind can only come
    // from the object's name, as the lookup of Dog shows below.
    if (grade) {
      auto* base = pet->gameObject()->AddComponent<FakePet>();
      base->key = key;
      base->grade = *grade;
    }
    for (const char* slot : {"Pet_Necklace", "Pet_Facewear", "Pet_Headwear"})
      NewSlot(pet, slot, {0, 0, 0}, {1, 1}, {{"_slotTag", static_cast<int>(Tag::Wearable)}, {"_maxObjectCount", 2}});
    Activate(pet);
    return pet;
  }
  // An accessory whose main slot draws a sprite.
  SandboxObject* MakeAccessory(const std::string& name, const std::string& variety, Vector2 at = {0, 0}) {
    SandboxObject* item = MakeItem(name, variety, at);
    item->mainSlot()->gameObject()->AddComponent<engine::SpriteRenderer>();
    return item;
  }
  static engine::Texture2D* Shown(SandboxObject* item) {
    engine::Sprite* sprite = item->mainSlot()->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite();
    // Null stands for a renderer that was given no picture, which is the state MakeAccessory
    // leaves it in.
    return sprite ? sprite->texture() : nullptr;
  }
};

TEST_F(PetWearTest, HatchedPetsAndDisplayModelsTakeAccessoriesAndEggsNone) {
  struct Case {
    std::optional<PetGrade> grade;
    bool accepted;
  };
  int n = 0;
  for (const Case& c : {Case{PetGrade::Egg, false}, Case{PetGrade::Child, true}, Case{PetGrade::Adult, true},
                        Case{std::nullopt, true}}) {
    SandboxObject* pet = MakePet("Pet" + std::to_string(n), "Cat", c.grade, {0, 0});
    SandboxObject* necklace = MakeAccessory("Necklace" + std::to_string(n++), "Pet_Necklace");
    EXPECT_EQ(PetWearOf(pet->FindSlot("Pet_Necklace"), necklace) != nullptr, c.accepted) << n;
  }
  // The slot has the right name and tag, so the refusal comes from the wearer, which is a doll.
  SandboxObject* doll = MakeWearer("Mia", "Adult", {0, 0});
  SandboxSlot* dollSlot = MakeSlot(doll, "Pet_Necklace", Tag::Wearable, {0, 0}, {1, 1});
  EXPECT_EQ(PetWearOf(dollSlot, MakeAccessory("Beads", "Pet_Necklace")), nullptr) << "a doll is no pet";
}

// Pet_Headwear2 is matched to the slot Pet_Headwear in spite of its number, but on stricter terms
// than the exact variety: the slot must be tagged Wearable and the pet's main slot active. The
// order is 0, where the plain Pet_Headwear gets 16, because the number is part of the key looked
// up.
TEST_F(PetWearTest, ANumberedAccessoryNeedsAnActivePetAndAWearableSlotAndTakesOrderZero) {
  SandboxObject* pet = MakePet("Kitty", "Cat", PetGrade::Adult, {0, 0});
  SandboxSlot* slot = pet->FindSlot("Pet_Headwear");
  SandboxObject* crown = MakeAccessory("Crown", "Pet_Headwear2");
  ASSERT_NE(PetWearOf(slot, crown), nullptr);
  PetWearOf(slot, crown)->DoWear(false, false);
  EXPECT_EQ(slot->order(), 0) << "the kinds table goes by the whole variety";

  SandboxSlot* untagged = MakeSlot(pet, "Pet_Facewear", Tag::None, {0, 0}, {1, 1});
  EXPECT_EQ(PetWearOf(untagged, MakeAccessory("Mask", "Pet_Facewear2")), nullptr);
  EXPECT_NE(PetWearOf(untagged, MakeAccessory("Mask2", "Pet_Facewear")), nullptr) << "the exact variety skips the tag";
  pet->mainSlot()->gameObject()->SetActive(false);
  EXPECT_EQ(PetWearOf(pet->FindSlot("Pet_Necklace"), MakeAccessory("Bell", "Pet_Necklace3")), nullptr);
}

// Near at (0.8, 0.8) is outside the 1 by 1 slot but inside the body, which reaches from -1 to 1,
// so the body decides and not the slot. Far at x 1.5 is past its edge. Two held accessories fill
// the slot, and then even Near is neither over the pet nor enabled.
TEST_F(PetWearTest, AnAccessoryIsOverThePetWhileThePetBodyHoldsItAndTheSlotHasRoom) {
  SandboxObject* pet = MakePet("Kitty", "Cat", PetGrade::Adult, {0, 0});
  SandboxSlot* slot = pet->FindSlot("Pet_Necklace");
  SandboxObject* near = MakeAccessory("Near", "Pet_Necklace", {0.8f, 0.8f});
  SandboxObject* far = MakeAccessory("Far", "Pet_Necklace", {1.5f, 0});
  EXPECT_TRUE(PetWearOf(slot, near)->Overlap());
  EXPECT_FALSE(PetWearOf(slot, far)->Overlap());
  Hold(slot, MakeAccessory("A", "Pet_Necklace"));
  Hold(slot, MakeAccessory("B", "Pet_Necklace"));
  EXPECT_FALSE(PetWearOf(slot, near)->Overlap());
  EXPECT_FALSE(PetWearOf(slot, near)->IsEnabled());
}

TEST_F(PetWearTest, TheAccessorySitsWhereTheTableOfThePetGradeSays) {
  struct Case {
    std::optional<PetGrade> grade;
    const char* key;
    const char* petName;
    Vector2 offset;
    float angle;
    Vector2 scale;
  };
  int n = 0;
  // The child gets the low offset and half size, the adult the high offset and 0.8. The model has
  // no grade and is placed like an adult, and its angle is 20 because its name Dog, not a key, is
  // what the table is asked for.
  for (const Case& c : {Case{PetGrade::Child, "Cat", "Kit", {0.1f, 0.2f}, 10, {0.5f, 0.5f}},
                        Case{PetGrade::Adult, "Cat", "Tom", {0.3f, 0.6f}, 10, {0.8f, 0.8f}},
                        Case{std::nullopt, "", "Dog", {0.3f, 0.6f}, 20, {0.8f, 0.8f}}}) {
    SandboxObject* pet = MakePet(c.petName, c.key, c.grade, {0, 0});
    SandboxObject* bow = MakeAccessory("Bow" + std::to_string(n++), "Pet_Headwear", {1, 1});
    Take();
    Release(PetWearOf(pet->FindSlot("Pet_Headwear"), bow));
    // The whole journal is compared, so the table is asked exactly once per release.
    EXPECT_EQ(Take(), Lines{std::string("deco:") + (c.grade ? c.key : c.petName) + "/" + bow->Name()});
    host.StepSeconds(0.2f);
    EXPECT_NEAR(bow->localPosition().x, c.offset.x, 1e-4f) << c.petName;
    EXPECT_NEAR(bow->localPosition().y, c.offset.y, 1e-3f) << c.petName;
    EXPECT_NEAR(bow->localEulerAngles(), c.angle, 1e-3f) << c.petName;
    EXPECT_NEAR(bow->localScale().x, c.scale.x, 1e-4f) << c.petName;
    EXPECT_EQ(pet->FindSlot("Pet_Headwear")->order(), 16);
    EXPECT_EQ(LogWith("particle:").back(), "particle:Particles/Prefabs/Common/Pet/PetHeadwear.prefab");
    EXPECT_EQ(LogWith("sound:").back(), "sound:Particle_DressUp");
  }
  // One save for each of the three released accessories.
  EXPECT_EQ(Saves(), 3);
}

TEST_F(PetWearTest, FaceWearOnAUnicornShowsTheUnicornPictureUntilItIsTakenOffOrReplaced) {
  engine::Texture2D* unicornPicture =
      AddPicture("Contents/P006PetRoom/Textures/DressUp/Facewear/Unicorn/Glasses.dyn", "Glasses", 16);
  // Same picture name, other folder: the widths 16 and 8 let the test tell which of the two is
  // shown.
  engine::Texture2D* usual = AddPicture("Contents/P006PetRoom/Textures/DressUp/Facewear/Glasses.dyn", "Glasses", 8);
  AddPicture("Contents/P006PetRoom/Textures/DressUp/Facewear/Unicorn/Shades.dyn", "Shades");
  AddPicture("Contents/P006PetRoom/Textures/DressUp/Facewear/Shades.dyn", "Shades");
  SandboxObject* unicorn = MakePet("Sparkle", "Unicorn", PetGrade::Adult, {0, 0});
  SandboxSlot* slot = unicorn->FindSlot("Pet_Facewear");
  SandboxObject* glasses = MakeAccessory("Glasses", "Pet_Facewear");
  SandboxBehaviourPetWear* wear = PetWearOf(slot, glasses);
  Release(wear);
  // No time is stepped, so the picture has to change during the release and not when the accessory
  // arrives.
  EXPECT_EQ(Shown(glasses), unicornPicture);
  EXPECT_EQ(Shown(glasses)->Width(), 16);
  EXPECT_EQ(slot->order(), 11);
  engine::Sprite* sprite = glasses->mainSlot()->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite();
  EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->rect().width, 16.0f) << "the whole texture";

  // Replaced: the old glasses get their usual picture back and fall from the pet.
  SandboxObject* shades = MakeAccessory("Shades", "Pet_Facewear");
  // The slot has room for two, yet the release of the shades still drives the glasses out. On the
  // way they must lose the table's scale of 0.8 and angle of 20 along with the unicorn picture,
  // which is why scale 1 and angle 0 are checked.
  Release(PetWearOf(slot, shades));
  EXPECT_EQ(Shown(glasses), usual);
  EXPECT_EQ(glasses->belongSlot(), nullptr);
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_EQ(landings[0].item, "Glasses");
  EXPECT_EQ(glasses->transform()->LocalScale(), Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(glasses->localEulerAngles(), 0.0f);

  // A cat's face wear keeps its picture.
  SandboxObject* cat = MakePet("Kitty", "Cat", PetGrade::Adult, {6, 0});
  // Glasses2 has no picture registered and its renderer starts empty; it stays empty, as nothing
  // is put in for a cat.
  SandboxObject* other = MakeAccessory("Glasses2", "Pet_Facewear");
  Release(PetWearOf(cat->FindSlot("Pet_Facewear"), other));
  EXPECT_EQ(Shown(other), nullptr);
}

TEST_F(PetWearTest, TakenOffTheAccessoryGetsItsSortingGroupsBack) {
  SandboxObject* pet = MakePet("Kitty", "Cat", PetGrade::Adult, {0, 0});
  SandboxSlot* slot = pet->FindSlot("Pet_Necklace");
  SandboxObject* bell = MakeAccessory("Bell", "Pet_Necklace");
  SandboxBehaviourPetWear* wear = PetWearOf(slot, bell);
  Release(wear);
  // Both groups are switched off by hand while the bell is worn, so the checks prove that End
  // itself turns them on again. The bell is taken out of the slot first, in the order a drag uses.
  bell->sortingGroup()->SetEnabled(false);
  slot->sortingGroup()->SetEnabled(false);
  slot->RemoveObject(bell, world->transform());
  wear->End();
  EXPECT_TRUE(bell->sortingGroup()->Enabled());
  EXPECT_TRUE(slot->sortingGroup()->Enabled());
}

TEST_F(PetWearTest, ARestorePlacesTheAccessoryWithoutSoundParticleOrSave) {
  SandboxObject* pet = MakePet("Kitty", "Cat", PetGrade::Child, {0, 0});
  SandboxSlot* slot = pet->FindSlot("Pet_Necklace");
  SandboxObject* bell = MakeAccessory("Bell", "Pet_Necklace", {3, 3});
  // The bell starts at (3, 3), so its later x of 0.1 comes from the child placement. It belongs to
  // the slot at once, while the position is read only after 0.2 seconds.
  PetWearOf(slot, bell)->DeserializeStart();
  EXPECT_EQ(bell->belongSlot(), slot);
  host.StepSeconds(0.2f);
  EXPECT_NEAR(bell->localPosition().x, 0.1f, 1e-4f);
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(LogWith("sound:").empty());
  EXPECT_TRUE(LogWith("particle:").empty());
}

TEST_F(PetWearTest, AMissingPlacementPutsTheAccessoryAtTheSlotWithALogLine) {
  SandboxObject* pet = MakePet("Smoky", "Dragon", PetGrade::Adult, {0, 0});
  SandboxObject* bell = MakeAccessory("Bell", "Pet_Necklace", {3, 3});
  // The lookup returns nothing for Dragon, and the wear still goes on: the bell, released from (3,
  // 3), ends at the slot's own origin, and one log line names the accessory and the pet kind.
  Release(PetWearOf(pet->FindSlot("Pet_Necklace"), bell));
  host.StepSeconds(0.2f);
  EXPECT_EQ(bell->localPosition(), Vector2(0, 0));
  EXPECT_EQ(LogWith("No placement of Bell on Dragon").size(), 1u);
}

}  // namespace
}  // namespace characters_test
