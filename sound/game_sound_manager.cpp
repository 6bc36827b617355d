/*
 * Forwards sound requests by event name to the current SoundGate. Both PlaySound overloads pack
 * their arguments into a SoundInfo and hand it to PassGate, which returns the gate's answer, or
 * logs an error and returns none when no gate exists.
 */
#include "sound/game_sound_manager.h"

#include "engine/core/log.h"
#include "foundation/scene_services.h"
#include "sound/sound_gate.h"
#include "sound/sound_info.h"

namespace {

std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PassGate(SoundInfo info) {
  SoundGate* gate = SoundGate::Current();
  if (!gate) {
    engine::Log::Error(engine::Tagged("SoundManager", "no audio system to play " + info.eventName));
    return std::nullopt;
  }
  return gate->PlaySound(info);
}

}  // namespace

void SoundManager::PlaySound(const std::string& eventName, const engine::Ref<engine::Transform>& parent,
                             bool isLoadingSound) {
  if (eventName.empty()) return;
  // Without a record the request is not tied to an earlier execution, and the new record is
  // discarded.
  PassGate(SoundInfo(eventName, parent, isLoadingSound, std::nullopt));
}

std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> SoundManager::PlaySound(
    const std::string& eventName, const std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData>& data,
    const engine::Ref<engine::Transform>& parent, bool isLoadingSound) {
  if (eventName.empty()) return std::nullopt;
  return PassGate(SoundInfo(eventName, parent, isLoadingSound, data));
}

void SoundManager::ServeSceneHelpers() {
  // The Transform pointer selects the overload without a record, so these sounds are sent as
  // ordinary, non-loading ones.
  SceneServices::SetPlaySound(
      [](const std::string& eventName, engine::Transform* parent) { PlaySound(eventName, parent); });
}
