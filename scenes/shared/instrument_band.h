#pragma once
// What the two layered bands share: the tracks all start together once the page has loaded, a
// track is muted or unmuted by its "_Mute"/"_UnMute" event once they run, an instrument stops (its
// "Stop" look, saved) when stage music starts, and a look restored as playing unmutes its track.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace engine::arch {
class IController;
}

namespace Sandbox {
class ClickSlotToSwitchActiveChild;
class SandboxSlot;
class SwitchActiveChild;
}  // namespace Sandbox

class InstrumentBand {
 public:
  // The look child shown while an instrument is stopped.
  static constexpr const char* kStopLook = "Stop";

  using Track = std::pair<std::string, engine::Ref<engine::Transform>>;

  // Waits until the page has finished loading, logs `startLine` at `level`, starts every track
  // whose transform is set and marks the band ready.
  static engine::Routine StartTracks(bool* isInit, std::string startLine, engine::LogLevel level,
                                     std::vector<Track> tracks);
  // Once the band is ready, plays `eventName` at `at`; nothing without a transform.
  static engine::Routine PlayWhenReady(const bool* isInit, engine::Ref<engine::Transform> at, std::string eventName);

  // Whether the switcher's current look is a playing one (not "Stop").
  static bool ShowsPlaying(Sandbox::ClickSlotToSwitchActiveChild* click);
  // Stage music: a playing instrument steps to its stopped look and its object is saved; true
  // when it was playing. `looks` is taken from `click` when not set.
  static bool StopForStageMusic(engine::arch::IController& controller, engine::Ref<Sandbox::SwitchActiveChild>& looks,
                                Sandbox::ClickSlotToSwitchActiveChild* click, Sandbox::SandboxSlot* mainSlot);

  // What both bands' instruments do, for an instrument A with `manager`, `category`, `isOpen`,
  // `m_slot`, `switchActiveChild` and `clickSlotToSwitchActiveChild`:
  // opening announces it (the stage and the music box stop) and unmutes once the tracks run;
  template <class A>
  static void ChangeState(A& action, bool open);
  // stage music stops a playing instrument, saves it and mutes its track;
  template <class A>
  static void StopInstruments(A& action);
  // a look restored as playing opens the track (no announcement).
  template <class A>
  static void RestoreOpen(A& action);

  // The scene's manager of type T: the known one, else the first in the scene, else one added to
  // the scene object `objectName` (made when missing).
  template <class T>
  static T* FindManager(engine::Ref<T>& known, const char* objectName);
};

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "sandbox/sandbox_object.h"
#include "state/game_commands.h"

template <class A>
void InstrumentBand::ChangeState(A& action, bool open) {
  if (open) action.template SendCommand<PlayInstrumentsCommand>();
  if (auto* m = action.manager.Get()) m->StartCoroutine(m->ChangeMusicalInstrumentState(action.category, open));
}

template <class A>
void InstrumentBand::StopInstruments(A& action) {
  if (!action.m_slot) {
    auto* obj = action.template GetComponent<Sandbox::SandboxObject>();
    action.m_slot = obj ? obj->mainSlot() : nullptr;
  }
  if (!StopForStageMusic(action, action.switchActiveChild, action.clickSlotToSwitchActiveChild.Get(), action.m_slot.Get()))
    return;
  action.isOpen = false;
  if (auto* m = action.manager.Get()) m->StartCoroutine(m->ChangeMusicalInstrumentState(action.category, false));
}

template <class A>
void InstrumentBand::RestoreOpen(A& action) {
  if (!ShowsPlaying(action.clickSlotToSwitchActiveChild.Get())) return;
  action.isOpen = true;
  if (auto* m = action.manager.Get()) m->StartCoroutine(m->ChangeMusicalInstrumentState(action.category, true));
}

template <class T>
T* InstrumentBand::FindManager(engine::Ref<T>& known, const char* objectName) {
  if (T* m = known.Get()) return m;
  T* found = engine::Object::FindObjectOfType<T>();
  if (found == nullptr) {
    engine::GameObject* holder = engine::GameObject::Find(objectName);
    if (holder == nullptr) holder = engine::GameObject::Create(objectName);
    found = holder->AddComponent<T>();
  }
  known = found;
  return found;
}
