#pragma once
// The magic room's test bench for its toys: a sandbox with recorded sounds and effects, content
// served by path, the snow village as the current page and a writable folder of its own per test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/scene_services.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p007_magic/magic_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/tests/content_root_fixture.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"

namespace magic_toys_test {

using namespace sandbox_test;

class MagicToysFixture : public shared_test::ContentRootFixture<BehaviourFixture> {
 protected:
  MagicToysFixture() : ContentRootFixture("magic_toys_") {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    MagicStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      particles.push_back(info.path);
      sortGroups.push_back(info.sortGroup);
      engine::Transform* parent = info.parent.Get();
      GameObject* made = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      if (onParticle) onParticle(made);
      return made;
    });
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  }
  ~MagicToysFixture() override {
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

  // A tap on the slot, as its click receiver raises it.
  static void Tap(SandboxSlot* slot) { slot->onClick().Invoke(); }
  // Puts `rider` into `seat` and tells the toy, as a finished place does.
  static void PlaceOn(Sandbox::ICustomActionAfterPlace& toy, SandboxSlot* seat, SandboxObject* rider) {
    Hold(seat, rider);
    toy.StartCustomActionAfterPlace(seat, rider, nullptr);
  }
  // Tells the toy while `seat` still lists the leaving rider, then lets it go, as a place's end does.
  void LeaveFrom(Sandbox::ICustomActionAfterPlace& toy, SandboxSlot* seat, SandboxObject* rider) {
    toy.EndCustomActionAfterPlace(seat, rider, nullptr);
    seat->RemoveObject(rider, world->transform());
  }
  // The local height of a transform.
  static float LocalY(const engine::Transform* t) { return t->LocalPosition().y; }

  actions_test::RecordingSounds sounds;
  std::vector<std::string> particles;
  std::vector<int> sortGroups;
  // Fills each effect made (its particle systems, for a toy that drives them).
  std::function<void(GameObject*)> onParticle;
};

}  // namespace magic_toys_test
