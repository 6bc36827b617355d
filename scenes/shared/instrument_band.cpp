/*
 * Starts layered tracks together and keeps mute events from overtaking them. StartTracks and
 * PlayWhenReady are coroutines joined by one flag: the first sets it after starting the tracks,
 * the second polls it each frame. Both keep only a pointer to the flag, so its owner must outlive
 * them. The remaining functions judge from an instrument's look children whether it is playing,
 * and stop it when stage music begins.
 */
#include "scenes/shared/instrument_band.h"

#include "engine/core/transform.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace {

bool PageLoaded() {
  auto* scene = MossfoldDHE::Interface()->GetModel<SceneModel>();
  // A missing scene model counts as not loaded, and so does a progress of 0.99, since only exactly
  // 1 passes.
  return scene != nullptr && scene->progress.Value() == 1.0f;
}

engine::Transform* StopLookOf(Sandbox::ClickSlotToSwitchActiveChild* click) {
  if (click == nullptr) return nullptr;
  engine::Transform* t = click->transform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (t->GetChild(i)->gameObject()->Name() == InstrumentBand::kStopLook) return t->GetChild(i);
  return nullptr;
}

}  // namespace

// The line and the tracks are taken by value because the coroutine goes on after the caller's
// temporaries are gone.
engine::Routine InstrumentBand::StartTracks(bool* isInit, std::string startLine, engine::LogLevel level,
                                            std::vector<Track> tracks) {
  while (!PageLoaded()) co_await engine::NextFrame{};
  engine::Log::Write(level, startLine);
  // Tracks without a transform are skipped, yet the flag is still set afterwards, so waiting
  // instruments are released even when nothing was started.
  for (const Track& track : tracks)
    if (track.second) SoundManager::PlaySound(track.first, track.second);
  *isInit = true;
}

engine::Routine InstrumentBand::PlayWhenReady(const bool* isInit, engine::Ref<engine::Transform> at, std::string eventName) {
  while (!*isInit) co_await engine::NextFrame{};
  // Checked after the wait, as the transform may have disappeared in the meantime.
  if (at) SoundManager::PlaySound(eventName, at);
}

bool InstrumentBand::ShowsPlaying(Sandbox::ClickSlotToSwitchActiveChild* click) {
  // By the switcher's index: the looks may not be shown yet in the frame the instrument starts.
  Sandbox::SwitchActiveChild* looks = click ? click->switchActiveChild.Get() : nullptr;
  if (looks == nullptr) return false;
  engine::Transform* t = looks->transform();
  const int index = looks->currentIndex;
  // An index outside the children, such as -1 or 3 with three children, counts as not playing.
  return index >= 0 && index < t->ChildCount() && t->GetChild(index)->gameObject()->Name() != kStopLook;
}

bool InstrumentBand::StopForStageMusic(engine::arch::IController& controller,
                                       engine::Ref<Sandbox::SwitchActiveChild>& looks,
                                       Sandbox::ClickSlotToSwitchActiveChild* click, Sandbox::SandboxSlot* mainSlot) {
  if (!looks && click != nullptr) looks = click->switchActiveChild;
  engine::Transform* stop = StopLookOf(click);
  // An active "Stop" look means the instrument is already stopped; switching it again would move
  // it off that look.
  if (stop != nullptr && stop->gameObject()->ActiveSelf()) return false;
  if (Sandbox::SwitchActiveChild* switcher = looks.Get()) switcher->Switch();
  // Saving follows the switch so that the stopped look is what gets saved.
  ToyKit::SaveNow(controller, mainSlot ? mainSlot->sandboxObject() : nullptr);
  return true;
}
