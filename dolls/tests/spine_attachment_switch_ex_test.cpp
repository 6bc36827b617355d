// The attachment switcher puts pictures into skeleton slots: deferred until the renderer is valid,
// one material per texture name, the stencil values of the mask over the doll, the region of a
// trimmed mesh picture, clearing a slot, and re-applying remembered pictures.

#include <gtest/gtest.h>

#include "dolls/cloth_deployer.h"
#include "dolls/tests/switcher_fixture.h"
#include "sandbox/sandbox_object_maskable.h"

namespace dolls_test {
namespace {

// The fixture leaves the renderer without data, so this change comes while there is no skeleton to
// change. It must be held, not dropped. No frame is stepped after Initialize below, so the held
// change has to be applied within that call.
TEST_F(SwitcherTest, AChangeBeforeTheRendererIsValidWaitsForIt) {
  Activate(root);
  host.Step(1);
  ASSERT_FALSE(renderer->valid());
  engine::Texture2D* hat = Picture("cloth012_hat", 40, 20);
  switcher->ChangeTexture("hat", hat, false, 1.0f);
  EXPECT_FALSE(switcher->isInitCompleted());

  renderer->skeletonDataAsset = data;
  renderer->Initialize(true);
  ASSERT_TRUE(switcher->isInitCompleted());
  // The change gives the slot another attachment object and leaves the setup one alone, which is
  // why comparing the two pointers is enough here.
  EXPECT_NE(Shown("hat"), Setup("hat"));
  EXPECT_EQ(MaterialOf(Shown("hat"))->MainTexture(), hat);
  EXPECT_EQ(switcher->SlotTextureName("hat"), "cloth012_hat");
}

TEST_F(SwitcherTest, SlotsShowingPicturesOfOneNameShareOneMaterial) {
  Start();
  DynamicTexture* alpha0 = Packed("alpha0", 4, 4, 4, 4);
  switcher->ChangeTexture("legL", alpha0, false, 1.0f, true);
  switcher->ChangeTexture("legR", alpha0, false, 1.0f, true);
  // SlotMaterial returns null for a slot without an entry, and two nulls would compare equal
  // below, so this has to stop the test first.
  ASSERT_NE(SlotMaterial("legL"), nullptr);
  EXPECT_EQ(SlotMaterial("legL"), SlotMaterial("legR"));
  // The switcher's own table and the renderer's per-slot table must name the same material. An
  // entry in the first alone would not change what is drawn.
  EXPECT_EQ(renderer->CustomSlotMaterials()[Slot("legL")].Get(), SlotMaterial("legL"));
  EXPECT_EQ(switcher->GetChangedAttachmentBySlotName("legL"), nullptr) << "a transparent slot is not changed";
  // A picture of another name is the counter-case: it gets its own material, and being given
  // without the transparent flag it does count as changed.
  switcher->ChangeTexture("hat", Picture("cloth001_hat", 40, 20), false, 1.0f);
  EXPECT_NE(SlotMaterial("hat"), SlotMaterial("legL"));
  EXPECT_NE(switcher->GetChangedAttachmentBySlotName("hat"), nullptr);
}

TEST_F(SwitcherTest, ClearingAChangedSlotShowsItsSetupPictureAndLeavesTheSharedMaterialToTheOthers) {
  Start();
  DynamicTexture* alpha0 = Packed("alpha0", 4, 4, 4, 4);
  switcher->ChangeTexture("legL", alpha0, false, 1.0f, true);
  switcher->ChangeTexture("legR", alpha0, false, 1.0f, true);
  engine::Material* shared = SlotMaterial("legR");
  // The Ref turns false once its material is destroyed, which the raw pointer cannot show. Later
  // checks rely on it before they compare with shared.
  engine::Ref<engine::Material> alive(shared);

  // The cast picks the texture overload. A bare nullptr would fit the DynamicTexture one just as
  // well.
  switcher->ChangeTexture("legL", static_cast<engine::Texture*>(nullptr), false, 1.0f);
  // The frame gives a destroy that waits for the end of the frame time to happen, so the check on
  // alive below is not passed too early.
  host.Step(1);
  EXPECT_EQ(Shown("legL"), Setup("legL")) << "the setup picture is back";
  EXPECT_EQ(SlotMaterial("legL"), nullptr);
  ASSERT_TRUE(alive) << "legR still draws with it";
  EXPECT_EQ(SlotMaterial("legR"), shared);
  EXPECT_EQ(MaterialOf(Shown("legR")), shared);

  // A third transparent slot takes the same material again: it was kept under its name.
  switcher->ChangeTexture("hat", alpha0, false, 1.0f, false);
  EXPECT_EQ(SlotMaterial("hat"), shared);
  switcher->ChangeTexture("legR", static_cast<engine::Texture*>(nullptr), false, 1.0f);
  switcher->ChangeTexture("hat", static_cast<engine::Texture*>(nullptr), false, 1.0f);
  host.Step(1);
  EXPECT_FALSE(alive) << "the last slot that drew with it lets it go";
}

// Clearing has two outcomes. A slot with an earlier change goes back to its setup picture, while
// this untouched one gets a new attachment showing the "none" resource that the fixture writes
// before any test body runs.
TEST_F(SwitcherTest, ClearingANeverChangedSlotShowsTheNonePicture) {
  Start();
  switcher->ChangeTexture("hat", static_cast<engine::Texture*>(nullptr), false, 1.0f);
  ASSERT_NE(Shown("hat"), Setup("hat"));
  ASSERT_NE(MaterialOf(Shown("hat")), nullptr);
  EXPECT_EQ(MaterialOf(Shown("hat"))->MainTexture()->Name(), "none");
}

// This takes the DynamicTexture overload with null. No frame is stepped before the check, so the
// setup attachment must be back when the call returns.
TEST_F(SwitcherTest, ANoneDynamicTextureClearsTheSlotLikeNoPicture) {
  Start();
  switcher->ChangeTexture("legL", Packed("cloth012_legL", 20, 60, 20, 60), false, 1.0f, true);
  switcher->ChangeTexture("legL", static_cast<DynamicTexture*>(nullptr), false, 1.0f, false);
  EXPECT_EQ(Shown("legL"), Setup("legL"));
}

TEST_F(SwitcherTest, TheMaskOverTheDollGivesEveryChangedSlotItsStencil) {
  auto* maskable = root->gameObject()->AddComponent<Sandbox::SandboxObjectMaskable>();
  Start();
  struct Case {
    // The interaction is the input; comp and ref are the expected _StencilComp and _StencilRef,
    // kept as floats because the material is read with GetFloat.
    engine::SpriteMaskInteraction interaction;
    float comp;
    float ref;
  };
  using I = engine::SpriteMaskInteraction;
  // A switch between inside and outside passes through none.
  for (const Case& c : {Case{I::VisibleOutsideMask, 5, 1}, Case{I::None, 8, 0}, Case{I::VisibleInsideMask, 2, 0}}) {
    // The mask is set before the two changes because the expected values are picked up while a
    // picture is changed. The picture names stay the same in each round, so the mask is what
    // differs.
    maskable->SetMask(c.interaction, true, false);
    switcher->ChangeTexture("legL", Packed("cloth001_legL", 20, 60, 20, 60), false, 1.0f, true);
    switcher->ChangeTexture("hat", Packed("cloth001_hat", 40, 20, 40, 20), false, 1.0f, true);
    for (const char* slot : {"legL", "hat"}) {
      EXPECT_EQ(SlotMaterial(slot)->GetFloat("_StencilComp"), c.comp) << slot << " " << static_cast<int>(c.interaction);
      EXPECT_EQ(SlotMaterial(slot)->GetFloat("_StencilRef"), c.ref) << slot << " " << static_cast<int>(c.interaction);
    }
  }
  // The texture form looks for no mask: every changed slot goes back to always / 0.
  switcher->ChangeTexture("legR", Picture("cloth002_legR", 20, 60), false, 1.0f);
  // Only legR was changed by the texture form, yet legL and hat are checked too, since one change
  // rewrites the stencil of the slots changed before it. The last round left them at comp 2 and
  // ref 0, so the step from 2 to 8 is what proves the rewrite.
  for (const char* slot : {"legL", "hat", "legR"}) {
    EXPECT_EQ(SlotMaterial(slot)->GetFloat("_StencilComp"), 8) << slot;
    EXPECT_EQ(SlotMaterial(slot)->GetFloat("_StencilRef"), 0) << slot;
  }
}

TEST_F(SwitcherTest, ATrimmedMeshPictureLandsWhereTheUntrimmedOneWould) {
  Start();
  struct Case {
    const char* slot;
    engine::Vector2 offset;
    int originalWidth;
    int originalHeight;
  };
  // The skirt is a mesh of 256 by 128. A centred picture of 200 by 100 leaves margins of (256 -
  // 200) / 2 = 28 and (128 - 100) / 2 = 14, which are added to the offset (3, 5) to give (31, 19).
  // The hat is a region attachment: its offset stays (3, 5), and its original size is the
  // picture's own, not the origin size in the arguments.
  for (const Case& c : {Case{"skirt", {28 + 3, 14 + 5}, 256, 128}, Case{"hat", {3, 5}, 200, 100}}) {
    // Built anew for each case, because CreateRegion writes the corrected offset back into the
    // arguments. Reused ones would carry the skirt's margins into the hat.
    PartArguments args;
    args.partTexture = Picture("cloth003_skirt", 200, 100);
    args.offset = {3, 5};
    args.originWidth = 256;
    args.originHeight = 128;
    const engine::Attachment* attachment = Setup(c.slot);
    std::shared_ptr<engine::AtlasRegion> region = switcher->CreateRegion(*attachment, args);
    EXPECT_EQ(args.offset, c.offset) << c.slot;
    EXPECT_EQ(region->offsetX, c.offset.x) << c.slot;
    EXPECT_EQ(region->offsetY, c.offset.y) << c.slot;
    EXPECT_EQ(region->width, 200) << c.slot;
    EXPECT_EQ(region->height, 100) << c.slot;
    EXPECT_EQ(region->originalWidth, c.originalWidth) << c.slot;
    EXPECT_EQ(region->originalHeight, c.originalHeight) << c.slot;
    EXPECT_EQ(region->u, 0.0f);
    EXPECT_EQ(region->v, 1.0f) << "the top edge has v 1";
    EXPECT_EQ(region->v2, 0.0f);
  }
}

TEST_F(SwitcherTest, ASwappedSkeletonTakesExactlyTheRememberedPicturesAgain) {
  Start();
  DynamicTexture* leg = Packed("cloth005_legL", 20, 60, 20, 60);
  switcher->ChangeTexture("legL", leg, false, 1.0f, true);
  switcher->ChangeTexture("hat", Packed("cloth005_hat", 40, 20, 40, 20), false, 1.0f, false);
  // The last argument decides what is remembered: legL passed true and is kept, hat passed false
  // and is not. That is why hat shows its setup picture at the end.
  ASSERT_EQ(switcher->slotDynDict.size(), 1u);

  // The swap: new data, a new switcher that takes over the remembered tables.
  auto remembered = switcher->slotDynDict;
  // Both tables are copied out before the switcher that owns them is destroyed.
  auto materials = switcher->slotDict();
  engine::Object::DestroyImmediate(switcher);
  renderer->Initialize(true);
  auto* next = main->AddComponent<SpineAttachmentSwitchEx>();
  // Called by hand because no frame is stepped here that would start the new component.
  next->DoStart();
  next->slotDynDict = remembered;
  next->SetSlotDict(materials);
  // Must come after both tables are handed over, since it re-applies what they hold.
  next->ReloadAllSlotDyn();
  EXPECT_EQ(MaterialOf(Shown("legL"))->MainTexture(), leg->texture.Get());
  EXPECT_EQ(Shown("hat"), Setup("hat"));
}

TEST_F(SwitcherTest, ChangesNeedTheSkeletonAndAnAttachmentForTheSlot) {
  engine::LogCapture log;
  PartArguments args;
  args.slotName = "hat";
  args.partTexture = Picture("x", 4, 4);
  switcher->ChangeTexture(args);
  EXPECT_TRUE(log.Contains("skeleton null"));
  Start();
  // The skeleton has no slot "wing", so this call just has to return without harm. The message
  // checked below names the hat and so comes from the next call.
  args.slotName = "wing";
  switcher->ChangeTexture(args);
  args.slotName = "hat";
  // The hat has a single attachment in the skin, so index 3 finds none.
  args.attachmentIndexInSlot = 3;
  switcher->ChangeTexture(args);
  EXPECT_TRUE(log.Contains("Not attachment found for slot: hat"));
  // It also shows that the change refused before Start was not held for later, unlike the one made
  // by slot name in the first test.
  EXPECT_EQ(Shown("hat"), Setup("hat"));
}

}  // namespace
}  // namespace dolls_test

namespace dolls_test {
namespace {

// A dressed doll of the small skeleton: its generator's cloth deployer finds the switcher ready.
class DressingQueueTest : public SwitcherTest {
 protected:
  // The outfit row is set before the doll is made, and the renderer is initialised and the
  // switcher added before Activate, so the deployer can find both when it starts. The test asserts
  // that four frames are enough for the cloth to finish.
  DressingQueueTest() {
    SetOutfitRows({Row("Npc002", "child", 0, 0)});
    doll = MakeObject("Npc002", "Adult", "", false, 2);
    auto* r = doll.generator->gameObject()->AddComponent<engine::SkeletonRenderer>();
    r->skeletonDataAsset = data;
    r->Initialize(true);
    dollSwitcher = doll.generator->gameObject()->AddComponent<SpineAttachmentSwitchEx>();
    Activate(doll.obj);
    host.Step(4);
  }
  Built doll;
  // Sits on the doll's generator. The inherited switcher belongs to "Npc001", which this fixture
  // never activates.
  SpineAttachmentSwitchEx* dollSwitcher = nullptr;
};

TEST_F(DressingQueueTest, OnlyTheSittingTextureOfTheLastDressSlotShowsTheQueuedSuit) {
  ClothDeployer* cloth = doll.generator->clothDeployer();
  ASSERT_NE(cloth, nullptr);
  ASSERT_TRUE(cloth->IsClothInitCompleted());
  ASSERT_NE(cloth->SpineLayer(), nullptr);
  // Hidden by hand so that its return marks the end of a batch; left visible, the check after the
  // first entry would have nothing to show.
  cloth->SpineLayer()->gameObject()->SetActive(false);
  std::deque<ClothInfo>& queue = *ClothManager::instance()->ClothInfoCache();
  const std::string path = "Spines/Npc/images/dress/skirtTH/cloth001_skirtTH.dyn";
  queue.emplace_back(path, cloth, 45, true);
  host.Step(2);
  EXPECT_FALSE(cloth->SpineLayer()->gameObject()->ActiveSelf()) << "the standing texture ends no batch";
  EXPECT_EQ(dollSwitcher->SlotTextureName("legL"), "");
  // The same path and deployer as before with the last flag turned from standing to sitting, so
  // the flag alone makes the difference.
  queue.emplace_back(path, cloth, 45, false);
  host.Step(1);
  EXPECT_TRUE(cloth->SpineLayer()->gameObject()->ActiveSelf());
  EXPECT_EQ(dollSwitcher->SlotTextureName("legL"), "none") << "every dress slot took its queued texture";
  EXPECT_EQ(dollSwitcher->SlotTextureName("skirt"), "none");
}

}  // namespace
}  // namespace dolls_test
