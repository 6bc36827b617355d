#pragma once
// The sandbox behaviour fixture (test kinds, a scene surface) with a recording sound gate, recorded particle requests and the triggers'
// names registered: a sound is "<event>@<object it is attached to>".

#include <string>
#include <vector>

#include "effects/triggers/triggers_start_up.h"
#include "engine/core/log.h"
#include "foundation/scene_services.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "sound/sound_gate.h"
#include "state/audio_system.h"

namespace triggers_test {

using Strings = std::vector<std::string>;

class RecordingGate : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    const engine::Transform* parent = info.parent.Get();
    played.push_back(info.eventName + "@" + (parent ? parent->gameObject()->Name() : ""));
    return std::nullopt;
  }
  Strings played;
};

class TriggersTest : public sandbox_test::BehaviourFixture {
 protected:
  TriggersTest() {
    TriggersStartUp::Run();
    SoundGate::Install([this] { return &gate; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) {
      particles.push_back(info);
      return GameObject::Create("Effect", info.parent.Get());
    });
    audio = MossfoldDHE::Interface()->GetSystem<AudioSystem>();
  }
  ~TriggersTest() override {
    SoundGate::Install(nullptr);
    SceneServices::Reset();
  }
  // Sounds played since the last call.
  Strings Played() {
    Strings played = std::move(gate.played);
    gate.played.clear();
    return played;
  }

  RecordingGate gate;
  std::vector<ParticleInfo> particles;
  AudioSystem* audio = nullptr;
};

}  // namespace triggers_test
