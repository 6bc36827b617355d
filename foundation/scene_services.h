#pragma once
// What the scene helpers ask of the game's higher layers: the sound facade, the particle system,
// the input lock with its persistent routine host, and the pointer listener of an object. Those
// layers sit above this library, so each installs its service here at start-up; until then a call
// answers a neutral value (logged where a caller would miss the result).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/i_control_object.h"
#include "foundation/particle_info.h"

class SceneServices {
 public:
  using PlaySoundFn = std::function<void(const std::string& eventName, engine::Transform* parent)>;
  using PlayParticleFn = std::function<engine::GameObject*(const ParticleInfo& info)>;
  using CreateControlObjectFn = std::function<std::shared_ptr<IControlObject>()>;
  using StartControllerCoroutineFn = std::function<engine::RoutineHandle(engine::Routine routine)>;
  using ClickHandler = std::function<void(engine::GameObject* go, engine::PointerEventData& eventData)>;
  // Gets or adds the object's pointer listener, adds the click handler to it and enables or
  // disables the listener.
  using AddClickHandlerFn = std::function<void(engine::GameObject* go, ClickHandler handler, bool enable)>;

  // The game's sound facade (SoundManager.PlaySound, not a loading sound).
  static void SetPlaySound(PlaySoundFn playSound);
  // The particle system's PlayParticle.
  static void SetPlayParticle(PlayParticleFn playParticle);
  // ControlObject.Create: a new handle, already known to the lock registry.
  static void SetCreateControlObject(CreateControlObjectFn createControlObject);
  // ControllerManager.StartControllerCoroutine: runs the routine on the persistent host.
  static void SetStartControllerCoroutine(StartControllerCoroutineFn startControllerCoroutine);
  // The pointer listener of the common panels (EventTriggerListener).
  static void SetAddClickHandler(AddClickHandlerFn addClickHandler);
  // Forgets every service (tests).
  static void Reset();

  // Nothing while no facade is installed.
  static void PlaySound(const std::string& eventName, engine::Transform* parent);
  // None (logged) while no particle system is installed.
  static engine::GameObject* PlayParticle(const ParticleInfo& info);
  // None while no lock registry is installed: the caller then locks nothing.
  static std::shared_ptr<IControlObject> CreateControlObject();
  // The routine is dropped (logged) while no host is installed; the handle then reads as finished.
  static engine::RoutineHandle StartControllerCoroutine(engine::Routine routine);
  // Logged and skipped while no listener is installed.
  static void AddClickHandler(engine::GameObject* go, ClickHandler handler, bool enable);
};
