#pragma once
// The salon's test bench: a sandbox with recorded sounds, particles and analytics, content
// templates and picture sheets served by path, the salon as the current page and a writable
// folder of its own for each test. Place behaviours put the object into their slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/random.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"
#include "foundation/scene_services.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p154_salon/salon_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/tests/content_root_fixture.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"

namespace salon_test {

using namespace sandbox_test;

class SalonFixture : public shared_test::ContentRootFixture<BehaviourFixture> {
 protected:
  SalonFixture() : ContentRootFixture("salon_") {
    engine::Random::InitState(11);
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    SalonStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      particles.push_back(info.path);
      engine::Transform* parent = info.parent.Get();
      return parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
    });
    Scripts()[BehaviourType::Place].onStart = [](Sandbox::SandboxBehaviour& b) {
      if (b.receiver() && b.giver()) b.receiver()->AddObject(b.giver(), true);
    };
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  ~SalonFixture() override {
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

  // A picture sheet of 8 x 8 pixels of one colour at `path`.
  QVLibraryUnityDynamicTexture::DynamicTexture* Sheet(const std::string& path, engine::Color32 colour = {90, 120, 200, 255}) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<engine::Color32>(64, colour));
    texture->Apply();
    auto* sheet = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    sheet->texture = texture;
    sheet->Add("picture", engine::Rect(0, 0, 8, 8), texture);
    content[path] = sheet;
    return sheet;
  }
  // The analytics lines of that event.
  std::vector<Lines> Events(const std::string& name) const {
    std::vector<Lines> out;
    for (const Lines& line : analytics)
      if (!line.empty() && line[0] == name) out.push_back(line);
    return out;
  }

  actions_test::RecordingSounds sounds;
  std::vector<std::string> particles;
};

}  // namespace salon_test
