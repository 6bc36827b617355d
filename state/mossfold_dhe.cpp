#include "state/mossfold_dhe.h"

#include "engine/core/log.h"
#include "state/audio_system.h"
#include "state/load_scene_system.h"
#include "state/particles_system.h"
#include "state/root_data_model.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"

void MossfoldDHE::Init() {
  // The object system only subscribes to the save event here; it fetches the model on first use.
  RegisterSystem(std::make_unique<SandboxObjectSystem>());
  RegisterSystem(std::make_unique<AudioSystem>(), false);
  RegisterSystem(std::make_unique<ParticlesSystem>(), false);
  RegisterSystem(std::make_unique<LoadSceneSystem>(), false);
  RegisterModel(std::make_unique<RootDataModel>());
  RegisterModel(std::make_unique<SceneModel>());

  timer = GetSystem<TimerSystem>();
  // The launcher's root is always touched first; without its timer the game root never gets ready.
  ENGINE_FAIL_COND_MSG(
      timer == nullptr,
      engine::Tagged("MossfoldDHE", "no TimerSystem: the launcher's root must be used first"));
  timer->AddFrameTask([t = timer] { t->StartCoroutine(InitConfigs()); });
}

engine::Routine MossfoldDHE::InitConfigs() {
  co_await engine::NextFrame{};
  isDHEReady = true;
}
