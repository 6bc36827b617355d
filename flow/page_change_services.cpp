/*
 * Adapts the page-change interface to the concrete loader, overlay, view controllers, analytics
 * and sound. Install hands an instance to LoadSceneSystem, which then calls through the interface.
 * The slow steps return an engine::Wait for the caller to await, whether it wraps a fade, a set of
 * dismissals or a scene load.
 */
#include "flow/page_change_services.h"

#include "engine/tween/tweens.h"
#include "flow/button_clickable.h"
#include "flow/controller_manager.h"
#include "flow/loading.h"
#include "flow/operation.h"
#include "flow/overlay_screen_effect.h"
#include "state/sandbox_analytics.h"
#include "sound/game_sound_manager.h"
#include "state/load_scene_system.h"

namespace Framework {

void PageChangeServices::Install() { LoadSceneSystem::SetServices(std::make_shared<PageChangeServices>()); }

// Loading's object survives scene changes, so a routine hosted there is not lost with the scene it
// replaces.
engine::Behaviour* PageChangeServices::RoutineHost() { return Loading::instance(); }

void PageChangeServices::SetInputLocked(bool locked) {
  // The lock object is made on first use and kept, so locking and unlocking act on the same one.
  if (!_lock) _lock = ControlObject::Create();
  _lock->isLocked(locked);
}

void PageChangeServices::ClearClickLockers() { ButtonClickable::lockers.clear(); }

void PageChangeServices::Track(const std::string& eventName, const std::vector<std::string>& values) {
  Sandbox::SandboxAnalytics::Track(eventName, values);
}

engine::Wait PageChangeServices::Fade(bool fromStart, engine::Color start, engine::Color end, float seconds) {
  OverlayScreenEffect* overlay = OverlayScreenEffect::instance();
  // When fromStart is false, `start` is ignored and the fade begins at the panel's present colour.
  return fromStart ? overlay->Fade(start, end, seconds) : overlay->Fade(end, seconds);
}

engine::Wait PageChangeServices::DismissAllViews() {
  // The set shares ownership of the operations, keeping them alive while the wait is in use. With
  // no controllers it is over at once.
  auto all = std::make_shared<OperationsYieldInstruction>();
  for (const std::shared_ptr<IViewController>& controller : ControllerManager::controllers())
    all->Add(controller->Dismiss({}, true));
  return std::shared_ptr<engine::CustomYieldInstruction>(all);
}

engine::Wait PageChangeServices::PresentCurtain() {
  return presentCurtain ? presentCurtain() : engine::Wait(engine::NextFrame{});
}

engine::Wait PageChangeServices::DismissCurtain() {
  return dismissCurtain ? dismissCurtain() : engine::Wait(engine::NextFrame{});
}

// `failed` is written only when the loader refuses, so the caller must set it to false beforehand.
// The refusal still returns a one-frame wait, which can be awaited like any other.
engine::Wait PageChangeServices::LoadScene(const std::string& sceneName, bool* failed) {
  std::shared_ptr<WaitForLoading> wait = Loading::instance()->LoadScene(sceneName);
  if (!wait) {
    *failed = true;
    return engine::NextFrame{};
  }
  return std::shared_ptr<engine::CustomYieldInstruction>(wait);
}

void PageChangeServices::KillAllTweens() { engine::Tweens::KillAll(false); }

void PageChangeServices::PlaySound(const std::string& eventName) { SoundManager::PlaySound(eventName, {}, false); }

}  // namespace Framework
