/*
 * Finds the doll's outfit row by its index, then plays the row's sound on one of two paths, gated
 * by the doll's own from-list flag or by the audio system.
 */
#include "dolls/audio_manager_extension.h"

#include <string>

#include "config/config_number.h"
#include "config/dress_outfit_template.h"
#include "dolls/deployers_generator.h"
#include "sound/game_sound_manager.h"
#include "state/audio_system.h"
#include "state/mossfold_dhe.h"

void AudioManagerExtension::PlayVO(DeployersGenerator* generator, engine::Transform* at, bool playVOFromList) {
  if (generator == nullptr || generator->InList()) return;
  const DressOutfitTemplate* row =
      DressOutfitTemplateByte::Instance().Tem("Npc" + ConfigNumber::ThreeDigits(generator->NpcIndex()));
  if (row == nullptr) return;
  if (playVOFromList) {
    if (!generator->IsFromList()) return;
    SoundManager::PlaySound(row->RoleAudio, at);
    // Clearing the flag makes the next from-list call return early; a missing row returns sooner
    // and leaves it set.
    generator->SetIsFromList(false);
    return;
  }
  auto* audio = MossfoldDHE::Interface()->GetSystem<AudioSystem>();
  if (audio != nullptr && audio->CanPlayVoice()) SoundManager::PlaySound(row->RoleAudio, at);
}
