// The cloth manager's slot tables, its one-entry-a-frame texture queue with cancelled entries and
// the transparent stand-in, the dressing list, the cached hair coordinates and the dye paths.

#include <gtest/gtest.h>

#include <algorithm>

#include "dolls/cloth_deployer.h"
#include "dolls/hair_set_asset.h"
#include "dolls/tests/doll_fixture.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace dolls_test {
namespace {

// Drives the cloth manager by putting entries into its queue or list by hand and stepping frames,
// each of which handles at most one live entry. The object is a Toy, for which the generator
// builds no deployers, so the cloth deployer owned here is the one under test. The manager is
// shared between tests and holds plain pointers to deployers; the destructor therefore calls
// Forget while the deployer still exists.
class ClothManagerTest : public DollTest {
 protected:
  ClothManagerTest() {
    manager = ClothManager::instance();
    doll = MakeObject("Npc001", "Toy");
    cloth = std::make_unique<ClothDeployer>(doll.generator);
    host.Step(1);
  }
  ~ClothManagerTest() override {
    if (cloth) ClothManager::Forget(cloth.get());
  }

  std::deque<ClothInfo>& Queue() { return *manager->ClothInfoCache(); }

  ClothManager* manager = nullptr;
  Built doll;
  std::unique_ptr<ClothDeployer> cloth;
};

TEST_F(ClothManagerTest, TheSlotTablesKeepTheirOrderAndRanges) {
  ASSERT_EQ(ClothManager::dressSlots.size(), 46u);
  EXPECT_EQ(ClothManager::dressSlots[ClothManager::kFirstSitSlotIndex], "armSSLX");
  EXPECT_EQ(ClothManager::dressSlots[45], "skirtTH");
  const auto& required = ClothManager::requiredDressSlots();
  // 46 dress slots less 4 leaves 42, and the painted slots are among those taken out.
  EXPECT_EQ(required.size(), 42u);
  for (std::string_view painted : ClothManager::tsSlots)
    EXPECT_EQ(std::find(required.begin(), required.end(), painted), required.end()) << painted;
  const std::vector<int>& styles = ClothManager::faIndexSlots();
  EXPECT_EQ(styles.size(), 60u);
  // The styles fill 1 to 64 but for 38, 46, 47 and 61: 64 - 4 = 60. The numbers tested are the
  // edges of those gaps.
  for (int in : {1, 37, 39, 45, 48, 60, 62, 64}) EXPECT_NE(std::find(styles.begin(), styles.end(), in), styles.end()) << in;
  for (int out : {0, 38, 46, 47, 61, 65}) EXPECT_EQ(std::find(styles.begin(), styles.end(), out), styles.end()) << out;
}

TEST_F(ClothManagerTest, CancelledEntriesAreDroppedAndTheNextLiveOneIsHandledInTheSameFrame) {
  std::vector<int> handled;
  auto note = [&handled](int index) { return [&handled, index](ClothManager::DynamicTexture*) { handled.push_back(index); }; };
  // Three cancelled entries, then two live ones. The first frame drops 0 to 2 without calling them
  // back, handles 3 and stops, so 4 waits for the next frame.
  for (int i = 0; i < 3; ++i) {
    Queue().emplace_back("Spines/Npc/images/dress/legL/cloth001_legL.dyn", cloth.get(), i, true, note(i));
    Queue().back().isRemove = true;
  }
  Queue().emplace_back("Spines/Npc/images/dress/legL/cloth001_legL.dyn", cloth.get(), 3, true, note(3));
  Queue().emplace_back("Spines/Npc/images/dress/legL/cloth001_legL.dyn", cloth.get(), 4, true, note(4));
  host.Step(1);
  EXPECT_EQ(handled, std::vector<int>{3});
  EXPECT_EQ(Queue().size(), 1u) << "one live entry a frame";
  host.Step(1);
  EXPECT_EQ(handled, (std::vector<int>{3, 4}));
}

TEST_F(ClothManagerTest, RemovingADollMarksOnlyItsEntries) {
  ClothDeployer other(doll.generator);
  Queue().emplace_back("a.dyn", cloth.get(), 0, true);
  Queue().emplace_back("b.dyn", &other, 0, true);
  manager->RemoveNpcClothLoadingQueue(cloth.get());
  EXPECT_TRUE(Queue()[0].isRemove);
  EXPECT_FALSE(Queue()[1].isRemove);
  // The queue still points at this local deployer, which ends with the test body, before the
  // fixture's own clean-up.
  ClothManager::Forget(&other);
}

TEST_F(ClothManagerTest, ASitRangeTextureGoesToTheDressSlotOnlyWhenItIsOfTheDollsPose) {
  // Without its content every texture is the transparent stand-in, which the test host lacks too:
  // the entries store what they load, none, over a marker.
  auto* marker = engine::AssetStore::Create<ClothManager::DynamicTexture>();
  // Index 30 is in the sitting range, which begins at 26, so it has place 4 in the pose arrays: 30
  // - 26 = 4. Its standing texture reaches the dress slot too, its sitting one stays in the array
  // because the doll stands, and index 11, below the range, reaches the dress slot even when
  // marked as sitting.
  struct Case {
    int index;
    bool stand;
    bool dressTouched;
  };
  // The doll stands (no animator says it sits).
  for (const Case& c : {Case{30, true, true}, Case{30, false, false}, Case{11, false, true}}) {
    // The markers are put back on each pass, as the pass before may have overwritten them.
    cloth->DressTextures()[static_cast<size_t>(c.index)] = marker;
    cloth->StandDynTextures()[4] = marker;
    cloth->SitDynTextures()[4] = marker;
    Queue().emplace_back("missing.dyn", cloth.get(), c.index, c.stand);
    host.Step(1);
    EXPECT_EQ(cloth->DressTextures()[static_cast<size_t>(c.index)].Get() != marker, c.dressTouched)
        << c.index << (c.stand ? " standing" : " sitting");
    if (c.index == 30) {
      EXPECT_NE((c.stand ? cloth->StandDynTextures() : cloth->SitDynTextures())[4].Get(), marker);
      EXPECT_EQ((c.stand ? cloth->SitDynTextures() : cloth->StandDynTextures())[4].Get(), marker);
    }
  }
}

TEST_F(ClothManagerTest, TheDressingListDropsDollsOnceTheyAreDressedAndReportsEmptyAFrameLater) {
  // Frame one finds the doll undressed and keeps it. Frame two drops it but still reports dolls,
  // since the report goes by the list as it was before the drop; frame three reports none.
  manager->InitingCDs = {cloth.get()};
  host.Step(1);
  EXPECT_FALSE(manager->NoCDisIniting());
  cloth->SetIsClothInitCompleted(true);
  host.Step(1);
  EXPECT_TRUE(manager->InitingCDs.empty());
  EXPECT_FALSE(manager->NoCDisIniting()) << "emptied this frame";
  host.Step(1);
  EXPECT_TRUE(manager->NoCDisIniting());
}

TEST_F(ClothManagerTest, HairCoordinatesSpanTheStylesBoxAndAreComputedOncePerKey) {
  auto asset = std::make_unique<HairSetAsset>();
  HairSet set;
  set.hairStyleIndex = 7;
  set.xMin = -1;
  set.xMax = 1;
  set.yMin = 0;
  set.yMax = 4;
  asset->hairSets.push_back(set);
  HairSetAsset* hairSets = asset.get();
  HairSetAsset::SetInstance(std::move(asset));
  engine::Mesh mesh;
  // The box is 2 wide and 4 high from (-1, 0), so the middle vertex becomes ((0 + 1) / 2, 2 / 4) =
  // (0.5, 0.5).
  mesh.SetVertices({{-1, 0, 0}, {0, 2, 0}, {1, 4, 0}});
  std::optional<std::vector<Vector2>> uv = manager->GetUV("7_3_1", mesh);
  ASSERT_TRUE(uv);
  EXPECT_EQ(*uv, (std::vector<Vector2>{{0, 0}, {0.5f, 0.5f}, {1, 1}}));
  // With the sets gone and the mesh changed, a fresh computation would fail or differ, so getting
  // the same array proves that it was kept.
  hairSets->hairSets.clear();
  mesh.SetVertices({{1, 4, 0}, {1, 4, 0}, {1, 4, 0}});
  EXPECT_EQ(manager->GetUV("7_3_1", mesh), uv) << "the cached array";
  EXPECT_FALSE(manager->GetUV("8_3_1", mesh)) << "a style without a set";
  // The failed lookup for style 8 left no entry behind.
  EXPECT_EQ(manager->HairUVDict().size(), 1u);
  HairSetAsset::SetInstance(nullptr);
}

TEST_F(ClothManagerTest, TheTintReachesEveryMaterialOfTheRendererAndAMissingDyeChangesNothing) {
  GameObject* mouth = GameObject::Create("mouthX");
  auto* renderer = mouth->AddComponent<engine::MeshRenderer>();
  auto* shader = engine::Shader::Register("Test/Lips", nullptr);
  renderer->SetSharedMaterials({engine::AssetStore::Create<engine::Material>(shader),
                                engine::AssetStore::Create<engine::Material>(shader)});
  ClothManager::ChangeMultiColor(mouth->transform(), 3);
  EXPECT_FALSE(renderer->HasPropertyBlock()) << "no dye material in the content";
  // The tint goes into a property block for each material index, so the materials themselves,
  // which other renderers may share, keep their colour.
  ClothManager::ChangeColor(mouth->transform(), engine::Color(1, 0, 0, 1));
  for (int i = 0; i < 2; ++i) {
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block, i);
    EXPECT_EQ(block.GetColor("_ResultColor"), engine::Color(1, 0, 0, 1)) << i;
    EXPECT_EQ(block.GetFloat("_HSVRangeMax"), 1.0f) << i;
  }
  EXPECT_EQ(renderer->sharedMaterial()->GetColor("_ResultColor"), engine::Color(0, 0, 0, 0)) << "the material is shared";
}

TEST(ClothManagerNames, HairDyeMaterialsAreNumberedInThreeDigits) {
  EXPECT_EQ(ClothManager::HairDyeMaterialPath(7), "Materials/HairColor/Obj_P003_Hairdye007.mat");
  EXPECT_EQ(ClothManager::HairDyeMaterialPath(12), "Materials/HairColor/Obj_P003_Hairdye012.mat");
}

}  // namespace
}  // namespace dolls_test
