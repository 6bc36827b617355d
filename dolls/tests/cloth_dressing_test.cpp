// A doll dressed by its cloth deployer: content suits standing, sitting and as a mermaid, the
// queued list form, painted suits and the pictures they own, shoes, the return from the list, the
// hair styles and their gradient channel, and a doll without its outfit row.

#include <gtest/gtest.h>

#include "dolls/tests/dressing_fixture.h"
#include "engine/render/mesh.h"
#include "engine/skeleton/skeleton_parts_renderer.h"

namespace dolls_test {
namespace {

// Checks what a doll wears by giving its cloth deployer a suit, shoe, hair or head number and
// reading back the pictures in its slots. Content is registered with Add before the call that
// loads it, so a slot whose picture was left out shows the fallback, often the transparent one
// named here. MakeDoll starts a doll from the outfit rows in force at that moment, so rows and log
// captures meant for start-up come first. The cloth queue and the painted suit source are shared
// between dolls, so tests that use them clear or reset them.
const std::string kAlpha0 = ClothManager::kAlpha0Path;

class ClothDressingTest : public DressingTest {};

TEST_F(ClothDressingTest, ASuitShowsItsStandingPicturesAndTheSittingOnesOnlyWhereTheContentHasThem) {
  struct Case {
    bool hasSitting;
    std::string sitting;
  };
  // With cloth012_sit_legL in the content, sitting swaps the leg picture; without it the standing
  // cloth012_legL stays on and the slot does not go transparent.
  const Case cases[] = {{true, "Spines/Npc/images/dress/legL/cloth012_sit_legL.dyn"},
                        {false, "Spines/Npc/images/dress/legL/cloth012_legL.dyn"}};
  for (const Case& c : cases) {
    // The first case registered the sitting picture. Left in place, it would be found again in the
    // second case, which is about its absence.
    assets.clear();
    Add(kAlpha0);
    Add("Spines/Npc/images/dress/legL/cloth012_legL.dyn");
    Add("Spines/Npc/images/dress/body/cloth012_body.dyn");
    if (c.hasSitting) Add("Spines/Npc/images/dress/legL/cloth012_sit_legL.dyn");
    Doll d = MakeDoll();
    d.cloth()->ChangeCloth(12, false);
    EXPECT_EQ(d.cloth()->SuitIndex(), 12);
    EXPECT_EQ(Shown(d, "legL"), "Spines/Npc/images/dress/legL/cloth012_legL.dyn");
    EXPECT_EQ(Shown(d, "body"), "Spines/Npc/images/dress/body/cloth012_body.dyn");
    EXPECT_EQ(Shown(d, "skirt"), kAlpha0) << "a missing dress picture leaves the slot transparent";
    for (std::string_view ts : ClothManager::tsSlots) EXPECT_EQ(Shown(d, std::string(ts)), kAlpha0) << ts;
    d.cloth()->SitStandChange(true);
    EXPECT_EQ(Shown(d, "legL"), c.sitting);
    d.cloth()->SitStandChange(false);
    EXPECT_EQ(Shown(d, "legL"), "Spines/Npc/images/dress/legL/cloth012_legL.dyn");
    EXPECT_EQ(saves, 0) << "putting on a suit does not save";
    GameObject::DestroyImmediate(d.obj->gameObject());
  }
}

TEST_F(ClothDressingTest, ASittingDollPutsOnTheSittingPicture) {
  Add("Spines/Npc/images/dress/legL/cloth012_legL.dyn");
  Add("Spines/Npc/images/dress/legL/cloth012_sit_legL.dyn");
  Doll d = MakeDoll();
  // Set before the suit goes on, because ChangeCloth takes the pose from the animator when it
  // chooses between cloth012_legL and cloth012_sit_legL.
  d.animator->SetBool("isSitting", true);
  d.cloth()->ChangeCloth(12, false);
  EXPECT_EQ(Shown(d, "legL"), "Spines/Npc/images/dress/legL/cloth012_sit_legL.dyn");
}

TEST_F(ClothDressingTest, HiddenSlotRowsActOnTheirKindOfDollOnly) {
  // Both slots get all four forms, so a transparent cloak below comes from the hidden row and not
  // from a missing picture. The form follows the number: fish_sit_ gives cloth012_fish_sit_legL.
  for (const char* slot : {"legL", "cloak"})
    for (const char* form : {"", "sit_", "fish_", "fish_sit_"})
      Add(ClothDeployer::DressPath(slot, 12, form));
  SetHiddenRows({{"legL_012", true}, {"cloak_012", true}});
  struct Case {
    bool mermaid;
    std::string standing, sitting, cloak;
  };
  // The two rows carry the same value, yet the cloak is cleared on the mermaid alone, while legL
  // is shown on both dolls.
  const Case cases[] = {
      {true, "Spines/Npc/images/dress/legL/cloth012_fish_legL.dyn",
       "Spines/Npc/images/dress/legL/cloth012_fish_sit_legL.dyn", kAlpha0},
      {false, "Spines/Npc/images/dress/legL/cloth012_legL.dyn", "Spines/Npc/images/dress/legL/cloth012_sit_legL.dyn",
       "Spines/Npc/images/dress/cloak/cloth012_cloak.dyn"},
  };
  for (const Case& c : cases) {
    Doll d = MakeDoll();
    // Has to come before ChangeCloth, which picks the fish_ pictures and applies the hidden rows
    // by this flag.
    d.cloth()->SetIsMermaid(c.mermaid);
    d.cloth()->ChangeCloth(12, false);
    EXPECT_EQ(Shown(d, "legL"), c.standing) << c.mermaid;
    EXPECT_EQ(Shown(d, "cloak"), c.cloak) << c.mermaid;
    d.cloth()->SitStandChange(true);
    EXPECT_EQ(Shown(d, "legL"), c.sitting) << c.mermaid;
    GameObject::DestroyImmediate(d.obj->gameObject());
  }
}

TEST_F(ClothDressingTest, TheListFormQueuesEverySlotThenSavesOnce) {
  Doll d = MakeDoll();
  // This is the manager's own queue, emptied so that the size below counts just this call's
  // entries. No frame is stepped after the call, since a frame would take an entry off.
  std::deque<ClothInfo>& queue = *ClothManager::instance()->ClothInfoCache();
  queue.clear();
  d.cloth()->ChangeClothInList(1);
  // The 46 dress slots give 46 entries, and the 20 slots from index 26 to 45 add a sitting
  // picture: 46 + 20 = 66. The last one is the sitting skirtTH, the slot at index 45.
  ASSERT_EQ(queue.size(), 66u);
  EXPECT_EQ(queue.front().rsPath, "Spines/Npc/images/dress/TSarmL/cloth001_TSarmL.dyn");
  EXPECT_EQ(queue.back().rsPath, "Spines/Npc/images/dress/skirtTH/cloth001_sit_skirtTH.dyn");
  EXPECT_FALSE(queue.back().isStandTex);
  EXPECT_EQ(d.cloth()->SuitIndex(), 1);
  EXPECT_EQ(saves, 1);
}

TEST_F(ClothDressingTest, TheListFormAboveSuitTwoPutsOnSuitZeroWithTheLinePictures) {
  Add("Contents/linePic/skirt/002_TSskirt.dyn");
  Doll d = MakeDoll();
  std::deque<ClothInfo>& queue = *ClothManager::instance()->ClothInfoCache();
  queue.clear();
  // Suit 5 is above 2, so the queue is filled for suit 000 and the TS slots take line pictures
  // without a frame passing. TSarmL has no line picture and ends with no texture, not the
  // transparent one.
  d.cloth()->ChangeClothInList(5);
  EXPECT_EQ(d.cloth()->SuitIndex(), 0);
  ASSERT_EQ(queue.size(), 66u);
  EXPECT_EQ(queue.front().rsPath, "Spines/Npc/images/dress/TSarmL/cloth000_TSarmL.dyn");
  EXPECT_EQ(Shown(d, "TSskirt"), "Contents/linePic/skirt/002_TSskirt.dyn");
  EXPECT_EQ(Shown(d, "TSarmL"), "none");
}

// Installs a source with one painted suit, kept under the text key 3; other numbers have no
// record.
class PaintedSuitTest : public ClothDressingTest {
 protected:
  PaintedSuitTest() {
    DoodlingDataInfo three;
    three.skirtPath = "/save/3_skirt.png";
    three.bodyPath = "/save/3_body.png";
    three.armLeftPath = "/save/3_armL.png";
    three.armRightPath = "/save/3_armR.png";
    three.skirtOffset = {10, 20};
    source.records["3"] = three;
    PaintedSuitSource::instance = &source;
  }
  // The static pointer leads to a member of this fixture, so it is cleared before that member goes
  // and the next test begins without a source.
  ~PaintedSuitTest() override { PaintedSuitSource::instance = nullptr; }
  FakePaintedSuits source;
};

TEST_F(PaintedSuitTest, APaintedSuitShowsItsPicturesAndSittingChangesOnlyTheSkirt) {
  Add("Spines/Npc/images/dress/legL/cloth012_legL.dyn");
  Doll d = MakeDoll();
  d.cloth()->ChangeCloth(12, false);
  d.cloth()->ChangeCloth(3, true);
  EXPECT_TRUE(d.cloth()->DiySuit());
  EXPECT_EQ(d.cloth()->SuitIndex(), 3);
  EXPECT_EQ(Shown(d, "legL"), kAlpha0) << "every dress slot is cleared";
  EXPECT_EQ(d.switcher->SlotTextureName("TSskirt"), "/save/3_skirt.png");
  EXPECT_EQ(d.switcher->SlotTextureName("TSbody"), "/save/3_body.png");
  EXPECT_EQ(d.switcher->SlotTextureName("TSarmL"), "/save/3_armL.png") << "the half-size copy keeps the name";
  ASSERT_NE(d.cloth()->DiySitTexture(), nullptr);
  // Foreign pictures serve as markers in two slots: sitting down must replace the one on TSskirt
  // with the painted skirt and leave the one on legR alone.
  d.switcher->ChangeTexture("TSskirt", Add("other.dyn"), false, 1.0f, true);
  d.switcher->ChangeTexture("legR", Add("legR.dyn"), false, 1.0f, true);
  d.cloth()->SitStandChange(true);
  EXPECT_EQ(d.switcher->SlotTextureName("TSskirt"), "/save/3_skirt.png");
  EXPECT_EQ(Shown(d, "legR"), "legR.dyn") << "nothing else changes";
}

TEST_F(PaintedSuitTest, ReplacedPaintedPicturesAreDestroyed) {
  Doll d = MakeDoll();
  d.cloth()->ChangeCloth(3, true);
  // A Ref turns false once its object is destroyed, so it can be tested after the change, where a
  // plain pointer could not.
  engine::Ref<engine::Texture2D> first = d.cloth()->DiySitTexture();
  ASSERT_TRUE(first);
  d.cloth()->ChangeCloth(3, true);
  EXPECT_FALSE(first) << "the first skirt went with the change";
  EXPECT_TRUE(d.cloth()->DiySitTexture() != nullptr);
  engine::Ref<engine::Texture2D> second = d.cloth()->DiySitTexture();
  GameObject::DestroyImmediate(d.obj->gameObject());
  EXPECT_FALSE(second) << "and the last with the doll";
}

TEST_F(PaintedSuitTest, AMissingRecordChangesNothingAndIsLogged) {
  Add("Spines/Npc/images/dress/legL/cloth012_legL.dyn");
  Doll d = MakeDoll();
  d.cloth()->ChangeCloth(12, false);
  engine::LogCapture log;
  // The source knows 3 but not 4. The record has to be found before a slot or the suit number
  // changes, or the doll would be left half undressed.
  d.cloth()->ChangeCloth(4, true);
  EXPECT_EQ(d.cloth()->SuitIndex(), 12);
  EXPECT_EQ(Shown(d, "legL"), "Spines/Npc/images/dress/legL/cloth012_legL.dyn");
  EXPECT_TRUE(log.Contains("no painted suit 4"));
}

TEST_F(ClothDressingTest, ShoesPutTheirPicturesOnEveryShoeSlot) {
  // One picture of six is registered. The other five slots must still be written, or shoes worn
  // before would stay on them.
  Add("Spines/Npc/images/shoes/shoeL/cloth012_shoeL.dyn");
  Doll d = MakeDoll();
  d.cloth()->ChangeShoes(12);
  EXPECT_EQ(d.cloth()->ShoesIndex(), 12);
  EXPECT_EQ(Shown(d, "shoeL"), "Spines/Npc/images/shoes/shoeL/cloth012_shoeL.dyn");
  for (const char* slot : {"shoeR", "shoeLH", "shoeRH", "shoeLC", "shoeRC"}) EXPECT_EQ(Shown(d, slot), kAlpha0) << slot;
}

TEST_F(ClothDressingTest, HeldItemsPushedBackComeForwardWhenTheDollLeavesTheList) {
  Doll d = MakeDoll();
  engine::Transform* hand = d.obj->FindSlot("HandL")->transform();
  GameObject* far = GameObject::Create("Far", hand);
  // Hiding in the list moves held items back by 200, so -150 is where an item from 50 ends up, and
  // it returns there: -150 + 200 = 50. The item at -50 is not far enough back to count as pushed.
  far->transform()->SetLocalPosition({0, 0, -150});
  GameObject* near = GameObject::Create("Near", d.obj->FindSlot("HandR")->transform());
  near->transform()->SetLocalPosition({0, 0, -50});
  d.cloth()->SetActiveInList();
  EXPECT_FLOAT_EQ(far->transform()->LocalPosition().z, 50.0f);
  EXPECT_FLOAT_EQ(near->transform()->LocalPosition().z, -50.0f);
}

TEST_F(ClothDressingTest, HairStylesLoadTheirFileNumbersAndRecordTheirSlots) {
  for (auto slot : ClothManager::faSlots) Add(ClothDeployer::PartPath("hair/", slot, 7));
  Add("Spines/Npc/images/hair/cloth096_001_fasDQ.dyn");
  Add("Spines/Npc/images/hair/faD/cloth096_faD.dyn");
  Add("Spines/Npc/images/hair/sp/fasH/cloth085_002_fasH.dyn");
  Doll d = MakeDoll();
  struct Case {
    int hair;
    std::string faD;
    std::string fasDQ;
    int file;
    size_t recorded;
  };
  // Run in this order on one doll, so a style also has to clear the one before. -7 loads the files
  // of 7 and records under 7, though HairIndex keeps the sign. The fasDQ picture of 96 is shown
  // but not counted, hence 1. -1 and 97 still get an empty entry, without which at() would throw.
  const Case cases[] = {{7, "Spines/Npc/images/hair/faD/cloth007_faD.dyn", kAlpha0, 7, 11},
                        {-7, "Spines/Npc/images/hair/faD/cloth007_faD.dyn", kAlpha0, 7, 11},
                        {-1, kAlpha0, kAlpha0, -1, 0},
                        {96, "Spines/Npc/images/hair/faD/cloth096_faD.dyn", "Spines/Npc/images/hair/cloth096_001_fasDQ.dyn", 96, 1},
                        {97, kAlpha0, kAlpha0, 97, 0}};
  for (const Case& c : cases) {
    d.cloth()->ChangeHair(c.hair, false);
    EXPECT_EQ(d.cloth()->HairIndex(), c.hair);
    EXPECT_EQ(Shown(d, "faD"), c.faD) << c.hair;
    EXPECT_EQ(Shown(d, "fasDQ"), c.fasDQ) << c.hair;
    EXPECT_EQ(d.cloth()->HairIndexSlotsDict().at(c.file).size(), c.recorded) << c.hair;
  }
  d.cloth()->ChangeHair(7, false);
  // Special hair has its own number: 85 and 2 make cloth085_002, HairIndex stays at 7 and
  // HairSpIndex becomes 2. The ordinary change after it sets that back to 0 and clears fasH.
  d.cloth()->ChangeSpHair(85, 2, false);
  EXPECT_EQ(Shown(d, "fasH"), "Spines/Npc/images/hair/sp/fasH/cloth085_002_fasH.dyn");
  EXPECT_EQ(Shown(d, "fasD"), kAlpha0);
  EXPECT_EQ(d.cloth()->HairIndex(), 7);
  EXPECT_EQ(d.cloth()->HairSpIndex(), 2);
  d.cloth()->ChangeHair(7, true);
  EXPECT_EQ(d.cloth()->HairSpIndex(), 0);
  EXPECT_EQ(Shown(d, "fasH"), kAlpha0);
  EXPECT_EQ(saves, 1) << "only the change asked to save";
}

TEST_F(ClothDressingTest, AHairStyleOfFewerThanTwoPicturesClearsTheGradientChannel) {
  Add("Spines/Npc/images/hair/faD/cloth005_faD.dyn");
  Doll d = MakeDoll();
  ASSERT_EQ(d.cloth()->HairPartsRenderers().size(), 1u);
  engine::SkeletonPartsRenderer* hair = d.cloth()->HairPartsRenderers()[0].Get();
  d.cloth()->ChangeHair(5, false);
  // The first pass creates the mesh. Coordinates are then planted in channel 7, the eighth when
  // counted from 1, and the second pass has to remove them.
  hair->RenderParts(*d.renderer, 0, 4);
  ASSERT_NE(hair->mesh(), nullptr);
  hair->mesh()->SetUVs(7, std::vector<engine::Vector2>(hair->mesh()->VertexCount(), engine::Vector2(1, 1)));
  hair->RenderParts(*d.renderer, 0, 4);
  EXPECT_TRUE(hair->mesh()->GetUVs(7).empty());
  EXPECT_TRUE(d.cloth()->Uv8Updated());
}

TEST_F(ClothDressingTest, TheHeadPartsTakeTheirPicturesOrAlpha0AndMissingEffectsLeaveTheirSlots) {
  Add("Spines/Npc/images/cloth002_face.dyn");
  Add("Spines/Npc/images/cloth003_beard.dyn");
  Add("Spines/Npc/images/bling.dyn");
  Add("Spines/Npc/images/fishtail/weiY/st000_weiY.dyn");
  Doll d = MakeDoll();
  d.cloth()->ChangeHead(true);
  EXPECT_EQ(Shown(d, "face"), "Spines/Npc/images/cloth002_face.dyn");
  d.cloth()->ChangeHead(false);
  EXPECT_EQ(Shown(d, "face"), kAlpha0);
  d.cloth()->ChangeBeard(3);
  EXPECT_EQ(Shown(d, "beard"), "Spines/Npc/images/cloth003_beard.dyn");
  EXPECT_EQ(d.cloth()->BeardIndex(), 3);
  d.cloth()->ChangeNecklace(4);
  EXPECT_EQ(Shown(d, "necklace"), kAlpha0);
  d.switcher->ChangeTexture("deer", Add("before.dyn"), false, 1.0f, true);
  d.cloth()->ChangeEffects();
  EXPECT_EQ(Shown(d, "deer"), "before.dyn") << "no antler picture leaves the slot";
  EXPECT_EQ(Shown(d, "bling2"), "Spines/Npc/images/bling.dyn");
  d.cloth()->MermaidCheck();
  EXPECT_EQ(Shown(d, "weiY"), "Spines/Npc/images/fishtail/weiY/st000_weiY.dyn");
  EXPECT_EQ(Shown(d, "weiZ"), kAlpha0);
}

TEST_F(ClothDressingTest, ASuitHolderWithoutASuitGeneratorChangesNothingAndIsLogged) {
  Doll d = MakeDoll();
  GameObject* holder = GameObject::Create("SuitHolder", d.obj->transform());
  GameObject* child = GameObject::Create("NotASuit", holder->transform());
  child->transform()->SetLocalPosition({1, 2, 0});
  // The holder has a child but no suit generator. The child's position of (1, 2, 0) shows that
  // SuitInit gives up before it lays anything out.
  d.generator->GetComponent<NpcTFMgr>()->suit = holder->transform();
  engine::LogCapture log;
  d.cloth()->SuitInit(4);
  EXPECT_TRUE(log.Contains("no suit generator under the suit holder"));
  EXPECT_EQ(child->transform()->LocalPosition(), Vector3(1, 2, 0));
}

TEST_F(ClothDressingTest, ADollWithoutItsBodyRowKeepsItsSkinAndIsLogged) {
  DressOutfitTemplate row = OutfitRow("Npc001");
  row.BodyColor = "skin404";
  SetOutfitRows({row});
  engine::LogCapture log;
  Doll d = MakeDoll();
  EXPECT_TRUE(log.Contains("no BodyConfig row skin404"));
  EXPECT_EQ(d.face()->skinColor(), Sandbox::IAnimatorDeployer::kUnsetSkinColor);
}

TEST_F(ClothDressingTest, ADollWithoutItsOutfitRowIsDressedFromAnEmptyRowAndLogged) {
  engine::LogCapture log;
  // Dressing must run to its end even without a row, because a doll leaves the dressing list once
  // IsClothInitCompleted is set.
  Doll d = MakeDoll("Npc009", 9);
  EXPECT_TRUE(d.cloth()->IsClothInitCompleted());
  EXPECT_EQ(d.cloth()->NpcConfig(), nullptr);
  EXPECT_EQ(Shown(d, "face"), kAlpha0) << "face 0 has no picture";
  EXPECT_TRUE(log.Contains("no outfit row Npc009"));
}

}  // namespace
}  // namespace dolls_test
