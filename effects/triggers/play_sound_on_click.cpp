/*
 * Start hooks OnClick to the slot on the same node and keeps the listener's index for OnDestroy;
 * -1 means none.
 */
#include "effects/triggers/play_sound_on_click.h"

#include "sound/game_sound_manager.h"

void PlaySoundOnClick::Start() {
  _slot = gameObject()->GetComponent<Sandbox::SandboxSlot>();
  if (_slot) _listener = _slot->onClick().AddListener([this] { OnClick(); });
}

void PlaySoundOnClick::OnDestroy() {
  if (_slot && _listener >= 0) _slot->onClick().RemoveListener(_listener);
}

void PlaySoundOnClick::OnClick() {
  if (soundEventNamePlayOnClick.empty()) return;
  engine::Transform* parent = soundsTF.Get();
  // Looked up at each click, so a moved prop uses its current parent.
  if (!parent) {
    engine::Transform* owner = transform()->Parent();
    engine::Transform* sounds = owner ? owner->Find("Sounds") : nullptr;
    parent = sounds ? sounds : owner;
  }
  SoundManager::PlaySound(soundEventNamePlayOnClick, parent);
}
