#pragma once
// The fold player's content as the content tool writes it, served by content path: the three
// phase meshes and the two template materials; a path in `held` reads as missing until released.

#include <set>
#include <string>
#include <string_view>

#include "effects/foldcloth/animated_mesh_animator.h"
#include "effects/foldcloth/fold_cloth.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"

namespace foldcloth_test {

using OSTREL::PointCache::AnimatedMeshAnimator;

// The test host, for fixtures whose host must come before the fold assets.
struct Host {
  engine::testing::TestHost host;
};

class FoldAssets {
 public:
  FoldAssets() {
    AnimatedMeshAnimator::ResetShared();
    OSTREL::PointCache::FoldCloth builder;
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
  ~FoldAssets() {
    Utilities::SetAssetAccess({});
    AnimatedMeshAnimator::ResetShared();
  }

  // A fold player on a new object "fold" (under `parent`), with `slots` material slots.
  AnimatedMeshAnimator* MakePlayer(int slots = 2, engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create("fold", parent);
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

  engine::Ref<engine::Mesh> phases[3];
  engine::Shader* shader = nullptr;
  engine::Ref<engine::Material> outlineTemplate, textureTemplate;
  engine::Ref<engine::Texture2D> picture;
  std::set<std::string> held;
};

}  // namespace foldcloth_test
