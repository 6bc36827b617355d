#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effects/foldcloth/animated_mesh_animator.h"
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
// materials served by content path; a path in `held` reads as missing until released.
class FoldPlayerTest : public ::testing::Test {
 protected:
  FoldPlayerTest() {
    AnimatedMeshAnimator::ResetShared();
    FoldCloth builder;
    const engine::Vector2 outline{1.08f, 1.15f};
    phases[0] = builder.CreatePhase1(outline);
    phases[1] = builder.CreatePhase2(outline);
    phases[2] = builder.CreatePhase3(outline);
    shader = engine::Shader::Register("FoldCloth/Cloth", nullptr);
    outlineTemplate = engine::AssetStore::Create<engine::Material>(shader);
    outlineTemplate->SetFloat("_Outline", 1);
    textureTemplate = engine::AssetStore::Create<engine::Material>(shader);
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 if (held.count(std::string(path))) return nullptr;
                                 for (int i = 0; i < 3; ++i)
                                   if (path == "Contents/Common/Meshes/FoldClothMesh" + std::to_string(i + 1) + ".mesh")
                                     return phases[i].Get();
                                 if (path == AnimatedMeshAnimator::kOutlineMaterialPath) return outlineTemplate.Get();
                                 if (path == AnimatedMeshAnimator::kTextureMaterialPath) return textureTemplate.Get();
                                 return nullptr;
                               },
                               [](std::string_view) { return true; }});
    picture = engine::AssetStore::Create<engine::Texture2D>(4, 4);
  }
  ~FoldPlayerTest() override {
    Utilities::SetAssetAccess({});
    AnimatedMeshAnimator::ResetShared();
  }

  AnimatedMeshAnimator* MakePlayer(int slots = 2) {
    auto* go = engine::GameObject::Create("fold");
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    std::vector<engine::Material*> materials;
    for (int i = 0; i < slots; ++i) materials.push_back(engine::AssetStore::Create<engine::Material>(shader));
    renderer->SetSharedMaterials(materials);
    auto* player = go->AddComponent<AnimatedMeshAnimator>();
    player->duration = 2;
    player->loop = 1;
    return player;
  }

  // The phase (1 to 3) the animated mesh shows, or 0 between phases.
  int ShownPhase(const AnimatedMeshAnimator& player) const {
    for (int i = 0; i < 3; ++i)
      if (player.AnimatedMesh()->Vertices()[0].x == phases[i]->Vertices()[0].x &&
          player.AnimatedMesh()->Vertices()[8].y == phases[i]->Vertices()[8].y &&
          player.AnimatedMesh()->Vertices()[15].y == phases[i]->Vertices()[15].y)
        return i + 1;
    return 0;
  }

  engine::testing::TestHost host;
  engine::Ref<engine::Mesh> phases[3];
  engine::Shader* shader = nullptr;
  engine::Ref<engine::Material> outlineTemplate, textureTemplate;
  engine::Ref<engine::Texture2D> picture;
  std::set<std::string> held;
};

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
  struct Case {
    int index;
    int slots;
    const char* message;
  };
  for (const Case& c : {Case{3, 2, "no fold state 3"}, Case{-1, 2, "no fold state -1"},
                        Case{2, 1, "two material slots"}}) {
    engine::LogCapture log;
    AnimatedMeshAnimator* player = MakePlayer(c.slots);
    engine::Mesh* before = player->GetComponent<engine::MeshFilter>()->SharedMesh();
    player->StartCoroutine(player->SetFoldState(c.index));
    host.Step(2);
    EXPECT_TRUE(log.Contains(c.message)) << c.index;
    EXPECT_EQ(player->GetComponent<engine::MeshFilter>()->SharedMesh(), before);
  }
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
