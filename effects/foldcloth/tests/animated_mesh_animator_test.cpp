#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "effects/foldcloth/animated_mesh_animator.h"
#include "effects/foldcloth/tests/fold_assets.h"
#include "effects/foldcloth/fold_cloth.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"

namespace {

using OSTREL::PointCache::AnimatedMeshAnimator;
using OSTREL::PointCache::FoldCloth;
using Status = AnimatedMeshAnimator::EStatus;

// A garment with the three phase meshes (as the content tool writes them) and the two template
// materials served by content path.
class FoldPlayerTest : public ::testing::Test, public foldcloth_test::Host, public foldcloth_test::FoldAssets {};

TEST_F(FoldPlayerTest, OneFoldRunsThroughTheThreePhasesAndEnds) {
  AnimatedMeshAnimator* player = MakePlayer();
  std::vector<Status> seen;
  player->onStatusAfterChange.Add([&] { seen.push_back(player->Status()); });
  player->SetTexture(picture.Get());
  player->Play();
  EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->SharedMesh(), player->AnimatedMesh());
  EXPECT_EQ(ShownPhase(*player), 1);
  EXPECT_EQ(player->Status(), Status::Playing);
  host.Step(32);
  EXPECT_EQ(ShownPhase(*player), 0);  // between flat and side panels in
  host.Step(32);
  EXPECT_FLOAT_EQ(player->CurTime(), 1.0f);
  EXPECT_EQ(ShownPhase(*player), 2);
  host.Step(64);
  EXPECT_EQ(ShownPhase(*player), 3);
  EXPECT_EQ(player->Progress(), 1.0f);
  host.Step();
  EXPECT_EQ(seen, (std::vector<Status>{Status::BeginPlay, Status::Playing, Status::Complete, Status::None}));
  EXPECT_EQ(ShownPhase(*player), 3);  // it stays folded
  // The outline layer is submesh 0, drawn with the outline slot.
  EXPECT_EQ(player->AnimatedMesh()->SubMeshTriangles(0), phases[0]->SubMeshTriangles(0));
  EXPECT_EQ(player->MaterialsCache()[0]->GetFloat("_Outline"), 1);
  EXPECT_EQ(player->MaterialsCache()[1]->RenderQueue(), 3000);
}

TEST_F(FoldPlayerTest, TheShadowBandGrowsOverTheLastFortyPercent) {
  AnimatedMeshAnimator* player = MakePlayer();
  player->duration = 1.25f;  // whole frames at 0.6, 0.8 and 1
  player->shadowBottom = 0.2f;
  player->shadowTop = 1.0f;
  player->SetTexture(picture.Get());
  player->Play();
  engine::Material* outline = player->MaterialsCache()[0].Get();
  struct Case {
    int frames;
    float top;
  };
  int stepped = 0;
  for (const Case& c : {Case{48, 0.0f}, Case{64, 0.6f}, Case{80, 1.0f}}) {
    host.Step(c.frames - stepped);
    stepped = c.frames;
    EXPECT_NEAR(outline->GetFloat("_ShadowTop"), c.top, 1e-4f) << c.frames;
    EXPECT_NEAR(outline->GetFloat("_ShadowBottom"), c.top == 0 ? 0.0f : 0.2f, 1e-4f) << c.frames;
  }
}

TEST_F(FoldPlayerTest, EndlessLoopsStartAgainFromFlat) {
  AnimatedMeshAnimator* player = MakePlayer();
  player->loop = -1;
  player->SetTexture(picture.Get());
  player->Play();
  host.Step(128);
  EXPECT_EQ(ShownPhase(*player), 3);
  host.Step();
  EXPECT_EQ(ShownPhase(*player), 1);
  EXPECT_EQ(player->Status(), Status::Playing);
  host.Step(128);
  EXPECT_EQ(ShownPhase(*player), 3);
}

TEST_F(FoldPlayerTest, PlayWhilePlayingIsIgnoredAndStopLeavesItFlat) {
  AnimatedMeshAnimator* player = MakePlayer();
  player->SetTexture(picture.Get());
  player->Play();
  host.Step(64);
  player->Play();
  EXPECT_FLOAT_EQ(player->CurTime(), 1.0f);
  player->Stop();
  EXPECT_EQ(player->Status(), Status::None);
  EXPECT_EQ(player->CurTime(), 0);
  EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->SharedMesh(), phases[0].Get());
  host.Step(10);
  EXPECT_EQ(player->CurTime(), 0);
  player->Play();
  EXPECT_EQ(player->Status(), Status::Playing);
}

TEST_F(FoldPlayerTest, PauseKeepsTheTimeAndResumeGoesOn) {
  AnimatedMeshAnimator* player = MakePlayer();
  player->SetTexture(picture.Get());
  player->Play();
  host.Step(16);
  player->Pause();
  const float at = player->CurTime();
  host.Step(20);
  EXPECT_EQ(player->CurTime(), at + engine::testing::TestHost::kDefaultFrameTime);  // the step it was drawn in
  player->Resume();
  host.Step(10);
  EXPECT_GT(player->CurTime(), at + 5 * engine::testing::TestHost::kDefaultFrameTime);
}

// Kept as written: with duration 0 no key is placed, so the fold never starts drawing and stays
// in BeginPlay until Stop.
TEST_F(FoldPlayerTest, ADurationOfZeroStaysInBeginPlay) {
  AnimatedMeshAnimator* player = MakePlayer();
  player->duration = 0;
  player->SetTexture(picture.Get());
  player->Play();
  host.Step(5);
  EXPECT_EQ(player->Status(), Status::BeginPlay);
  player->Stop();
  EXPECT_EQ(player->Status(), Status::None);
}

// Kept as written: disabling in mid-fold and enabling again goes on from the same time, with the
// folds counted anew.
TEST_F(FoldPlayerTest, ReEnablingGoesOnFromItsTime) {
  AnimatedMeshAnimator* player = MakePlayer();
  player->SetTexture(picture.Get());
  player->Play();
  host.Step(32);
  player->gameObject()->SetActive(false);
  host.Step(10);
  const float at = player->CurTime();
  player->gameObject()->SetActive(true);
  EXPECT_EQ(player->CurTime(), at);
  host.Step(200);
  EXPECT_EQ(player->Status(), Status::None);
}

TEST_F(FoldPlayerTest, SetFoldStateWaitsUntilThePhaseIsLoaded) {
  held = {"Contents/Common/Meshes/FoldClothMesh3.mesh"};
  AnimatedMeshAnimator* player = MakePlayer();
  player->StartCoroutine(player->SetFoldState(2));
  host.Step(5);
  EXPECT_NE(player->GetComponent<engine::MeshFilter>()->SharedMesh(), phases[2].Get());
  held.clear();
  // Another player's Initialize loads the missing phase for all.
  MakePlayer();
  host.Step(2);
  EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->SharedMesh(), phases[2].Get());
}

TEST_F(FoldPlayerTest, SetFoldStateRefusesWhatItCannotShow) {
  auto withoutFilter = [this] {
    auto* go = engine::GameObject::Create("fold");
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
        {engine::AssetStore::Create<engine::Material>(shader), engine::AssetStore::Create<engine::Material>(shader)});
    return go->AddComponent<AnimatedMeshAnimator>();
  };
  auto withoutRenderer = [this] {
    AnimatedMeshAnimator* player = MakePlayer();
    engine::Object::DestroyImmediate(player->GetComponent<engine::MeshRenderer>());
    return player;
  };
  struct Case {
    int index;
    std::function<AnimatedMeshAnimator*()> make;
    const char* message;
  };
  const Case cases[] = {{3, [this] { return MakePlayer(); }, "no fold state 3"},
                        {-1, [this] { return MakePlayer(); }, "no fold state -1"},
                        {2, [this] { return MakePlayer(1); }, "two material slots"},
                        {2, withoutFilter, "needs a mesh filter and a mesh renderer"},
                        {2, withoutRenderer, "needs a mesh filter and a mesh renderer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    engine::LogCapture log;
    AnimatedMeshAnimator* player = c.make();
    auto shown = [player] {
      auto* filter = player->GetComponent<engine::MeshFilter>();
      return filter ? filter->SharedMesh() : nullptr;
    };
    engine::Mesh* before = shown();
    player->StartCoroutine(player->SetFoldState(c.index));
    host.Step(2);
    EXPECT_TRUE(log.Contains(c.message)) << c.index;
    EXPECT_EQ(shown(), before);
  }
}

// A player whose mesh holder shows a mesh from its template before it sets up (the folded phase,
// as the snow village's suit lies in the toy box) still gets its work buffers: its first fold
// blends every vertex between two phases and splits the outline layer from the garment.
TEST_F(FoldPlayerTest, AMeshSetInTheTemplateBeforeTheSetUpStillGetsItsWorkBuffers) {
  auto* go = engine::GameObject::Create("fold");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(phases[2].Get());
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
      {engine::AssetStore::Create<engine::Material>(shader), engine::AssetStore::Create<engine::Material>(shader)});
  auto* player = go->AddComponent<AnimatedMeshAnimator>();
  player->duration = 2;
  player->loop = 1;
  player->SetTexture(picture.Get());
  player->Play();
  ASSERT_EQ(go->GetComponent<engine::MeshFilter>()->SharedMesh(), player->AnimatedMesh());
  host.Step(32);  // a quarter of the fold: halfway from flat to the side panels in
  const std::vector<engine::Vector3>& shown = player->AnimatedMesh()->Vertices();
  const std::vector<engine::Vector3>& flat = phases[0]->Vertices();
  const std::vector<engine::Vector3>& sides = phases[1]->Vertices();
  ASSERT_EQ(shown.size(), flat.size());
  int off = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    off += std::abs(shown[i].x - (flat[i].x + sides[i].x) / 2) > 1e-3f ||
           std::abs(shown[i].y - (flat[i].y + sides[i].y) / 2) > 1e-3f;
  EXPECT_EQ(off, 0) << "vertices not halfway between the phases";
  const std::vector<int> all = phases[0]->Triangles();
  const auto half = static_cast<std::ptrdiff_t>(all.size() / 2);
  EXPECT_EQ(player->AnimatedMesh()->SubMeshTriangles(0), std::vector<int>(all.begin(), all.begin() + half));
  EXPECT_EQ(player->AnimatedMesh()->SubMeshTriangles(1), std::vector<int>(all.begin() + half, all.end()));
}

// The painted suit's deployer gives the player the skirt, then the outline slot the body picture:
// slot 0 shows the body, slot 1 the skirt.
TEST_F(FoldPlayerTest, APaintedSuitShowsTheBodyOnSlotZeroAndTheSkirtOnSlotOne) {
  AnimatedMeshAnimator* player = MakePlayer();
  host.Step();
  engine::Texture2D* skirt = engine::AssetStore::Create<engine::Texture2D>(4, 4);
  engine::Texture2D* body = engine::AssetStore::Create<engine::Texture2D>(4, 4);
  Sandbox::IAnimatedMeshAnimator& fold = *player;
  fold.SetTexture(skirt);
  std::vector<engine::Material*> materials = player->GetComponent<engine::MeshRenderer>()->Materials();
  materials[0]->SetMainTexture(body);
  materials[1]->SetMainTexture(skirt);
  player->StartCoroutine(fold.SetFoldState(2));
  host.Step();
  EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->SharedMesh(), phases[2].Get());
  EXPECT_EQ(player->MaterialsCache()[0]->MainTexture(), body);
  EXPECT_EQ(player->MaterialsCache()[1]->MainTexture(), skirt);
  EXPECT_EQ(player->Texture(), skirt);
}

}  // namespace
