/*
 * Finds the game's gate through an installed callback and lets a sound request through to the
 * library only when the scene flag or the request's loading flag permits it.
 */
#include "sound/sound_gate.h"

#include "sound/environment_sounds.h"
#include "sound/sound_manager.h"

namespace {

SoundGate::Resolver& InstalledResolver() {
  static SoundGate::Resolver resolver;
  return resolver;
}

}  // namespace

void SoundGate::Install(Resolver resolver) { InstalledResolver() = std::move(resolver); }

SoundGate* SoundGate::Current() {
  const Resolver& resolver = InstalledResolver();
  // Calling an empty std::function throws, so the resolver is tested first.
  return resolver ? resolver() : nullptr;
}

std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> SoundGate::PlaySound(const SoundInfo& info) {
  if (!info.isLoadingSound && !SceneLoadedCanPlaySound) return std::nullopt;
  return QVLibraryUnitySound::SoundManager::ExecuteEvent(info.eventName, info.parent,
                                                         info.data ? &*info.data : nullptr);
}

void SoundGate::StartLoadingCurtain() {
  // Loading sounds still pass after this, because PlaySound checks their flag first.
  SceneLoadedCanPlaySound = false;
  environmentSounds.Reset();
  environmentSounds2.Reset();
}
