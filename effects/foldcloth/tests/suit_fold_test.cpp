// A suit lying folded, end to end: the suit deployer of the dressing code dresses the real fold
// player, which then shows the folded phase with the suit's pictures on its two materials.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dolls/suit_deployer.h"
#include "dolls/tests/dressing_fixture.h"
#include "effects/foldcloth/animated_mesh_animator.h"
#include "effects/foldcloth/fold_cloth.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"

namespace {

using OSTREL::PointCache::AnimatedMeshAnimator;
using OSTREL::PointCache::FoldCloth;

// Adds the fold meshes and template materials to the dressing fixture's assets, so that the suit
// deployer and the fold player run together on content made by the real builder. MakeSuit then
// assembles a suit that uses them.
class SuitFoldTest : public dolls_test::DressingTest {
 protected:
  SuitFoldTest() {
    // Reset here and again in the destructor, so that what the animator shares between players
    // does not pass from one test to the next.
    AnimatedMeshAnimator::ResetShared();
    FoldCloth builder;
    const engine::Vector2 outline{1.08f, 1.15f};
    phases[0] = builder.CreatePhase1(outline);
    phases[1] = builder.CreatePhase2(outline);
    phases[2] = builder.CreatePhase3(outline);
    // Asset names count from 1 and the array from 0: phases[2], the folded phase, is
    // FoldClothMesh3.
    for (int i = 0; i < 3; ++i) assets["Contents/Common/Meshes/FoldClothMesh" + std::to_string(i + 1) + ".mesh"] = phases[i];
    shader = engine::Shader::Register("FoldCloth/Cloth", nullptr);
    auto* outlineTemplate = engine::AssetStore::Create<engine::Material>(shader);
    // Both templates use the same shader; this flag is set on the outline template alone.
    outlineTemplate->SetFloat("_Outline", 1);
    assets[AnimatedMeshAnimator::kOutlineMaterialPath] = outlineTemplate;
    assets[AnimatedMeshAnimator::kTextureMaterialPath] = engine::AssetStore::Create<engine::Material>(shader);
  }
  ~SuitFoldTest() override {
    // The source is a local of the test body and is gone by now, so the static pointer to it must
    // not reach the next test.
    PaintedSuitSource::instance = nullptr;
    AnimatedMeshAnimator::ResetShared();
  }

  // A suit item as its template has it: the hung pictures under "drag", the fold player under "fold".
  SuitDeployer* MakeSuit(const std::string& name, bool painted) {
    Sandbox::SandboxObject* obj = NewObject(name, {0, 0, 0}, nullptr, {{"_variety", "Suit"}});
    Sandbox::SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    engine::GameObject* drag = engine::GameObject::Create("drag", main->transform());
    for (const char* part : {"Sprite", "SpriteS", "ArmL", "ArmR"})
      engine::GameObject::Create(part, drag->transform())->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* fold = engine::GameObject::Create("fold", main->transform());
    fold->AddComponent<engine::MeshFilter>();
    // Two slots, matching the meshes' two submeshes: index 0 draws the outline layer and index 1
    // the garment.
    fold->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
        {engine::AssetStore::Create<engine::Material>(shader), engine::AssetStore::Create<engine::Material>(shader)});
    auto* player = fold->AddComponent<AnimatedMeshAnimator>();
    player->duration = 1;
    player->loop = 1;
    main->gameObject()->AddComponent<engine::PolygonCollider2D>();
    auto* generator = main->gameObject()->AddComponent<DeployersGenerator>();
    // Children, player and this flag are all in place before Activate, so the suit starts up
    // complete.
    generator->diyDress_ = painted;
    Activate(obj);
    host.Step(3);
    // The cast gives null when the generator made another kind of deployer or none, which is why
    // the tests assert on the result before using it.
    return dynamic_cast<SuitDeployer*>(generator->suitDeployer());
  }

  // Kept so that tests can compare mesh pointers: a match means the player shows the shared phase
  // mesh itself, not a mesh with equal vertices.
  engine::Ref<engine::Mesh> phases[3];
  engine::Shader* shader = nullptr;
};

TEST_F(SuitFoldTest, APaintedSuitLiesFoldedWithItsBodyOnTheOutlineAndItsSkirtOnTheGarment) {
  dolls_test::FakePaintedSuits source;
  DoodlingDataInfo five;
  five.skirtPath = "/save/5_skirt.png";
  five.bodyPath = "/save/5_body.png";
  // The record's key is the bare number, while the item is called Suit005; the pictures found
  // below show that the two are matched without the leading zeros.
  source.records["5"] = five;
  // Installed before MakeSuit, because the suit is dressed during the steps taken there.
  PaintedSuitSource::instance = &source;

  SuitDeployer* suit = MakeSuit("Suit005", true);
  ASSERT_NE(suit, nullptr);
  auto* player = suit->FoldTF()->GetComponent<AnimatedMeshAnimator>();
  ASSERT_TRUE(player->gameObject()->ActiveInHierarchy()) << "lying loose, the suit shows folded";
  EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->SharedMesh(), phases[2].Get()) << "the folded phase";
  ASSERT_EQ(player->MaterialsCache().size(), 2u);
  ASSERT_NE(player->MaterialsCache()[0]->MainTexture(), nullptr);
  ASSERT_NE(player->MaterialsCache()[1]->MainTexture(), nullptr);
  // Submesh 0 is the outline layer, so the body picture belongs to material 0 and the skirt
  // picture to material 1.
  EXPECT_EQ(player->MaterialsCache()[0]->MainTexture()->Name(), "/save/5_body.png") << "the outline slot";
  EXPECT_EQ(player->MaterialsCache()[1]->MainTexture()->Name(), "/save/5_skirt.png") << "the garment";
  ASSERT_NE(player->Texture(), nullptr);
  // The player's own texture is the garment's picture, not the one in the outline slot.
  EXPECT_EQ(player->Texture()->Name(), "/save/5_skirt.png");

  // Dragged away and let go on nothing, it folds itself up from flat, keeping both pictures.
  host.Step(80);
  // The player must be idle before the listener is added, so that the recorded statuses come from
  // ChangeState alone.
  ASSERT_EQ(player->Status(), AnimatedMeshAnimator::EStatus::None);
  std::vector<AnimatedMeshAnimator::EStatus> seen;
  // Statuses are recorded as they change, since Playing and Complete may both have passed by the
  // time the steps below are over.
  player->onStatusAfterChange.Add([&] { seen.push_back(player->Status()); });
  suit->ChangeState();
  host.Step(80);
  // Searching the list, rather than comparing it whole, leaves room for other statuses and repeats
  // around these two.
  EXPECT_NE(std::find(seen.begin(), seen.end(), AnimatedMeshAnimator::EStatus::Playing), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), AnimatedMeshAnimator::EStatus::Complete), seen.end());
  EXPECT_EQ(player->MaterialsCache()[0]->MainTexture()->Name(), "/save/5_body.png");
  EXPECT_EQ(player->MaterialsCache()[1]->MainTexture()->Name(), "/save/5_skirt.png");
}

TEST_F(SuitFoldTest, AContentSuitLiesFoldedInItsOwnPicture) {
  // The picture is registered under the item's own name before the suit is made, so it can be
  // found when the suit is dressed.
  Add(std::string(ClothManager::dressUpRoot) + "Suit/Suit002.dyn", 8, 8);
  SuitDeployer* suit = MakeSuit("Suit002", false);
  ASSERT_NE(suit, nullptr);
  auto* player = suit->FoldTF()->GetComponent<AnimatedMeshAnimator>();
  EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->SharedMesh(), phases[2].Get());
  ASSERT_NE(player->Texture(), nullptr);
  EXPECT_EQ(player->Texture()->Name(), std::string(ClothManager::dressUpRoot) + "Suit/Suit002.dyn");
  // With a single picture, both the outline and the garment material carry it, unlike the painted
  // suit with its two.
  for (const engine::Ref<engine::Material>& m : player->MaterialsCache()) {
    ASSERT_NE(m->MainTexture(), nullptr);
    EXPECT_EQ(m->MainTexture()->Name(), std::string(ClothManager::dressUpRoot) + "Suit/Suit002.dyn");
  }
}

}  // namespace
