// The magic potions and the skin revert wand on dolls and pets.

#include "engine/core/transform.h"
#include "foundation/transform_utility.h"
#include "scenes/p007_magic/tests/magic_fixture.h"

namespace magic_test {
namespace {

using State = CustumActionAfterDragMagicPotions::ParticalState;

class PotionTest : public MagicFixture {
 protected:
  // The object's name selects what the potion does. All three sounds are set on every bottle, so a
  // test also shows that the right one is chosen.
  CustumActionAfterDragMagicPotions* Potion(const std::string& name) {
    SandboxObject* obj = MakeTool(name, "MagicPotions");
    auto* potion = obj->gameObject()->AddComponent<CustumActionAfterDragMagicPotions>();
    potion->magictransformSoundEventName = "P007Magic_magictransform";
    potion->disfigureSoundEventName = "P007Magic_disfigure";
    potion->flySoundEventName = "P007Magic_fly";
    GameObject* cap = GameObject::Create("Cap", obj->transform());
    potion->bottleCapGO = cap;
    return potion;
  }
  static bool Shown(const Doll& doll, const char* sprite) {
    // Both ugly looks are children of this node and are switched on and off, not created. The doll
    // must have the node and the named sprite, as nothing here checks for null.
    engine::Transform* ugly = TransformUtility::GetChildByNameRecursively(doll.obj->transform(), "MagicPotionParticle2");
    return TransformUtility::GetChildByName(ugly, sprite)->gameObject()->ActiveSelf();
  }
  static int Effects(const Doll& doll) {
    engine::Transform* parent = TransformUtility::GetChildByNameRecursively(doll.obj->transform(), "MagicPotionParticle");
    int live = 0;
    // The node also holds a child named Sounds, which is no effect and is left out of the count.
    for (engine::Transform* child : TransformUtility::GetChildren(parent)) live += child->Name() != "Sounds";
    return live;
  }
};

TEST_F(PotionTest, EachPotionDoesWhatItsNameSays) {
  // A null sound means silence and a null form means no change of shape. An effect of None means
  // that nothing may be spawned either.
  struct Case {
    const char* name;
    const char* sound;
    bool sprite1, sprite2;
    State effect;
    const char* form;
  };
  const Case cases[] = {
      {"MagicPotions_P007_001", "P007Magic_fly", true, false, State::BeUgly001, nullptr},
      {"MagicPotions_P007_002", "P007Magic_disfigure", false, true, State::BeUgly002, nullptr},
      {"MagicPotions_P007_003", nullptr, false, false, State::None, "adult:saved"},
      {"MagicPotions_P007_004", "P007Magic_magictransform", false, false, State::BeBeautiful001, nullptr},
      {"MagicPotions_P007_005", "P007Magic_magictransform", false, false, State::BeBeautiful002, nullptr},
      {"MagicPotions_P007_006", nullptr, false, false, State::None, "human:saved"},
      {"MagicPotions_P007_007", nullptr, false, false, State::None, "child:saved"},
      {"MagicPotions_P007_008", nullptr, false, false, State::None, "mermaid:saved"},
      {"MagicPotions_P007_009", nullptr, false, false, State::None, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh doll for each potion, so no look or effect carries over between the cases.
    Doll doll = MakeDoll();
    // The two beautifying potions are tried on a doll already made ugly in both ways; on a plain
    // doll, hidden sprites would prove nothing.
    if (c.effect == State::BeBeautiful001 || c.effect == State::BeBeautiful002) {
      // Whichever ugly look was shown goes.
      for (const char* ugly : {"MagicPotions_P007_001", "MagicPotions_P007_002"}) {
        CustumActionAfterDragMagicPotions* first = Potion(ugly);
        first->EnterCustomActionContact(doll.head, ObjOf(first), nullptr);
      }
      // The second ugly potion adds its look and leaves the first one showing.
      ASSERT_TRUE(Shown(doll, "Sprite1") && Shown(doll, "Sprite2"));
    }
    CustumActionAfterDragMagicPotions* potion = Potion(c.name);
    // Drops what the preparing potions played and spawned, so the counts below belong to the
    // potion under test alone.
    sounds.played.clear();
    spawned.clear();
    potion->EnterCustomActionContact(doll.head, ObjOf(potion), nullptr);
    // Gives removed effects a step to go before they are counted.
    host.Step();
    EXPECT_EQ(sounds.played, c.sound ? Lines{c.sound} : Lines{}) << c.name;
    EXPECT_EQ(Shown(doll, "Sprite1"), c.sprite1) << c.name;
    EXPECT_EQ(Shown(doll, "Sprite2"), c.sprite2) << c.name;
    EXPECT_EQ(doll.nodes->forms, c.form ? Lines{c.form} : Lines{}) << c.name;
    if (c.effect == State::None) {
      EXPECT_TRUE(spawned.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(spawned.size(), 1u) << c.name;
    EXPECT_EQ(spawned[0].path, CustumActionAfterDragMagicPotions::EffectPath(c.effect));
    EXPECT_EQ(spawned[0].parent->Name(), "MagicPotionParticle");
    EXPECT_EQ(spawned[0].sortGroup, 999);
    EXPECT_EQ(spawned[0].destroyTime, 180.0f);
    EXPECT_NEAR(spawned[0].instance->transform()->Position().y, 1.2f, 1e-5f) << "at the face";
    // A beautifying potion is the third on its doll, yet one effect remains: each new one replaces
    // those before it.
    EXPECT_EQ(Effects(doll), 1) << c.name << ": the earlier effects are removed";
  }
}

// Reports are limited by remembering the dolls met during a drag, while the potion's action is not
// limited: two touches give one report and two changes of form.
TEST_F(PotionTest, ADollIsReportedOncePerDragButEveryTouchActs) {
  Doll doll = MakeDoll();
  CustumActionAfterDragMagicPotions* potion = Potion("MagicPotions_P007_003");
  SandboxObject* bottle = ObjOf(potion);
  potion->StartCustomActionDrag(nullptr, bottle, nullptr);
  EXPECT_FALSE(potion->bottleCapGO->ActiveSelf()) << "the cap is off while dragged";
  potion->EnterCustomActionContact(doll.head, bottle, nullptr);
  potion->EnterCustomActionContact(doll.head, bottle, nullptr);
  EXPECT_EQ(Interacts(), (std::vector<Lines>{{"P102", "2", bottle->path(), doll.obj->path()}}));
  EXPECT_EQ(doll.nodes->forms, (Lines{"adult:saved", "adult:saved"}));
  potion->EndCustomActionDrag(nullptr, bottle, nullptr);
  EXPECT_TRUE(potion->bottleCapGO->ActiveSelf());
  // No new drag start is called here, so ending the drag is enough to let the same doll be
  // reported again.
  potion->EnterCustomActionContact(doll.head, bottle, nullptr);
  EXPECT_EQ(Interacts().size(), 2u) << "a new drag reports again";
}

TEST_F(PotionTest, APetOnlySparkles) {
  SandboxObject* pet = MakeTool("Cat", "Pet", {-2, 0});
  // The effect goes under the pet's ItemsOnBody/effects node, so both must exist before the touch.
  GameObject* items = GameObject::Create("ItemsOnBody", pet->mainSlot()->transform());
  GameObject* effects = GameObject::Create("effects", items->transform());
  // This potion gives a doll the mermaid form. A pet gets the common sparkle instead, with no
  // sound, though the touch is still reported.
  CustumActionAfterDragMagicPotions* potion = Potion("MagicPotions_P007_008");
  potion->EnterCustomActionContact(pet->mainSlot(), ObjOf(potion), nullptr);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].path, "Particles/Prefabs/P007Magic/P007_MagicBuling.prefab");
  EXPECT_EQ(spawned[0].parent.Get(), effects->transform());
  EXPECT_EQ(Interacts(), (std::vector<Lines>{{"P102", "2", ObjOf(potion)->path(), pet->path()}}));
  EXPECT_TRUE(sounds.played.empty());
}

class WandTest : public MagicFixture {
 protected:
  CustomActionAfterContactMagicRevertSkin* Wand() {
    SandboxObject* obj = MakeTool("MagicWand", "MagicWand");
    GameObject::Create("Sounds", obj->transform());
    auto* wand = obj->gameObject()->AddComponent<CustomActionAfterContactMagicRevertSkin>();
    // Short, so that each 0.2 s wait in the test outlasts a full turn of the wand.
    wand->wandTweenDur = 0.1f;
    host.Step();
    return wand;
  }
};

TEST_F(WandTest, TheWandGivesBackTheOutfitsSkinRoundedToThreeDecimals) {
  Doll doll = MakeDoll();
  // Any colour other than the outfit's own will do; the wand acts only when the two differ.
  doll.body().skin = Color(0.2f, 0.3f, 0.9f, 1);
  CustomActionAfterContactMagicRevertSkin* wand = Wand();
  SandboxObject* obj = ObjOf(wand);
  wand->EnterCustomActionContact(doll.head, obj, nullptr);
  ASSERT_EQ(doll.body().changes.size(), 1u);
  // 224/255 is 0.87843 and becomes 0.878; 189/255 is 0.74118 and becomes 0.741. The spoon's white
  // dose gives the same skin unrounded.
  ExpectColor(doll.body().changes[0].color, Color(1, 0.878f, 0.741f, 1));
  EXPECT_EQ(doll.body().changes[0].saturation, 1.5f);
  EXPECT_TRUE(doll.body().changes[0].saved);
  EXPECT_EQ(Plays("P007Magic_change"), 1);
  EXPECT_EQ(Spawns("Particles/Prefabs/P007Magic/P007_ChangeSkinColor.prefab"), 1);
  EXPECT_EQ(Interacts(), (std::vector<Lines>{{"P102", "2", obj->path(), doll.obj->path()}}));
  // The wand tilts to 25 degrees while it touches the doll and turns back to 0 once the contact
  // ends.
  Run(0.2f);
  EXPECT_NEAR(obj->transform()->LocalEulerAngles().z, 25.0f, 1e-3f);
  wand->EndCustomActionContact(doll.head, obj, nullptr);
  Run(0.2f);
  EXPECT_NEAR(obj->transform()->LocalEulerAngles().z, 0.0f, 1e-3f);

  // The doll now has the outfit's skin, so this touch adds no change, no sound and no report.
  wand->EnterCustomActionContact(doll.head, obj, nullptr);
  EXPECT_EQ(doll.body().changes.size(), 1u) << "already at the outfit's colour";
  EXPECT_EQ(Plays("P007Magic_change"), 1);
  EXPECT_EQ(Interacts().size(), 1u);
}

}  // namespace
}  // namespace magic_test
