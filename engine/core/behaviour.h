#pragma once
// The base of the game's scene components: an enabled flag, the lifecycle hooks the engine calls
// and the resumable routines that run on it.
//
// Hook order: Awake once when the object is first active in a scene (even while disabled), then
// OnEnable whenever it becomes enabled and active, Start once before its first Update (or
// FixedUpdate), then each frame FixedUpdate (per fixed step), Update and LateUpdate, OnDisable
// when it stops being enabled and active, OnDestroy when it is destroyed after having woken.
//
// The per-frame and application hooks cost nothing for a type that does not override them:
// the engine keeps one list per hook and only types overriding it enter that list. Declare
// overrides public; an override the engine cannot name from outside counts as overridden.

#include <memory>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour : public Component {
 public:
  static constexpr bool kIsBehaviour = true;

  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  // Enabling an awake behaviour on an active object runs OnEnable (and later Start); disabling
  // runs OnDisable. Its routines keep running either way.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

  // Runs the routine at once up to its first wait, then from the engine's frame step until it
  // ends, is stopped, or this behaviour is destroyed or its object deactivated. On an inactive
  // object the routine is not started (logged) and the handle reads as finished.
  RoutineHandle StartCoroutine(Routine routine);
  // The same, with a kind (the routine's name, such as "Apply") that StopCoroutines reaches.
  RoutineHandle StartCoroutine(Routine routine, std::string_view kind);
  // Stops one routine started on this behaviour; others' handles are ignored.
  void StopCoroutine(const RoutineHandle& handle);
  // Stops every routine of `kind` running on this behaviour; the others go on.
  void StopCoroutines(std::string_view kind);
  void StopAllCoroutines();

  // The hooks type T overrides, as HookBit flags.
  template <class T>
  static constexpr uint32_t OverriddenHooks() {
    uint32_t mask = 0;
#define ENGINE_DETECT_HOOK(Method, Hook)                                                      \
  if constexpr (!requires { &T::Method; }) {                                                  \
    mask |= HookBit(BehaviourHook::Hook);                                                     \
  } else if constexpr (!std::is_same_v<decltype(&T::Method), decltype(&Behaviour::Method)>) { \
    mask |= HookBit(BehaviourHook::Hook);                                                     \
  }
    ENGINE_DETECT_HOOK(Update, Update)
    ENGINE_DETECT_HOOK(LateUpdate, LateUpdate)
    ENGINE_DETECT_HOOK(FixedUpdate, FixedUpdate)
    ENGINE_DETECT_HOOK(OnApplicationPause, ApplicationPause)
    ENGINE_DETECT_HOOK(OnApplicationFocus, ApplicationFocus)
    ENGINE_DETECT_HOOK(OnApplicationQuit, ApplicationQuit)
#undef ENGINE_DETECT_HOOK
    return mask;
  }

 protected:
  Behaviour();

 private:
  friend struct detail::World;
  friend class detail::RoutineScheduler;

  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not since: in the hook lists
  bool started_ = false;
  int32_t startSlot_ = -1;
  int32_t hookSlots_[static_cast<size_t>(BehaviourHook::Count)];
  std::vector<std::weak_ptr<detail::RoutineTask>> routines_;
};

}  // namespace engine
