/*
 * Keeps one flag per type: SetToIsDestroying raises it, GetSingletonStatus reads it, and
 * InitLoader, hooked to the scene load by RegisterRunOnLoad, clears them all.
 */
#include "foundation/initializer.h"

#include "engine/core/application.h"
#include "engine/core/scene_manager.h"

std::unordered_map<std::type_index, bool>& Initializer::singletonStatus() {
  static std::unordered_map<std::type_index, bool> status;
  return status;
}

bool Initializer::GetSingletonStatus(std::type_index type) {
  // try_emplace leaves an existing entry alone, so asking never lowers a raised flag.
  auto [it, inserted] = singletonStatus().try_emplace(type, false);
  if (inserted) return false;
  // Outside play mode (tools) the flag never blocks creation.
  return it->second && engine::Application::IsPlaying();
}

void Initializer::SetToIsDestroying(std::type_index type) { singletonStatus()[type] = true; }

void Initializer::InitLoader() { singletonStatus().clear(); }

void Initializer::RegisterRunOnLoad() {
  engine::SceneManager::RegisterRunOnLoad(engine::RunOnLoad::AfterSceneLoad, [] { InitLoader(); });
}
