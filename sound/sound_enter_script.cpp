/*
 * Creates the host object with its script and registers that creation as a load hook.
 */
#include "sound/sound_enter_script.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "sound/qv_sound_script.h"

namespace QVLibraryUnitySound {

QVSoundScript* SoundEnterScript::SoundObjectInit() {
  engine::GameObject* host = engine::GameObject::Create(kHostObjectName);
  auto* script = host->AddComponent<QVSoundScript>();
  // Runs before the pointer is handed out, so a caller receives a script that is already
  // initialised.
  script->Initialize();
  return script;
}

void SoundEnterScript::RegisterRunOnLoad() {
  // The hook drops the returned pointer; nothing here keeps hold of the host.
  engine::SceneManager::RegisterRunOnLoad(engine::RunOnLoad::BeforeSceneLoad, [] { SoundObjectInit(); });
}

}  // namespace QVLibraryUnitySound
