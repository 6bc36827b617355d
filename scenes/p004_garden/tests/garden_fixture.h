#pragma once
// The garden's test bench: a sandbox with recorded sounds and particles, content templates served
// by path, the snow village as the current page and a writable folder of its own for each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/scene_services.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p004_garden/garden_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/tests/content_root_fixture.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"

namespace garden_test {

using namespace sandbox_test;

class GardenFixture : public shared_test::ContentRootFixture<BehaviourFixture> {
 protected:
  GardenFixture() : ContentRootFixture("garden_") {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    GardenStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      particles.push_back(info.path);
      engine::Transform* parent = info.parent.Get();
      return parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
    });
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  ~GardenFixture() override {
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

  actions_test::RecordingSounds sounds;
  std::vector<std::string> particles;
};

}  // namespace garden_test
