#pragma once
// The base of the plain objects that give dolls, wearable items and hair machines their behaviour.
// A deployer belongs to the generator that built it, logs under its class name and, when it needs
// the skeleton, waits in InitAfterSpineChangeInit until the object's attachment switcher has one.

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/arch/i_architecture.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
}  // namespace Sandbox

class DeployersGenerator;
class SpineAttachmentSwitchEx;

class Deployer {
 public:
  explicit Deployer(DeployersGenerator* generator) : generator(generator) {}
  virtual ~Deployer() = default;
  Deployer(const Deployer&) = delete;
  Deployer& operator=(const Deployer&) = delete;

  DeployersGenerator* Generator() const { return generator; }
  void SetGenerator(DeployersGenerator* value) { generator = value; }
  engine::Animator* animator() const { return _animator.Get(); }
  void SetAnimator(engine::Animator* value) { _animator = value; }
  // The bound switcher; before binding the switcher on the generator's object, looked up on every
  // call; none without a generator. A destroyed bound switcher counts as unbound.
  SpineAttachmentSwitchEx* spineChange() const;

  virtual engine::arch::IArchitecture* GetArchitecture() const;
  // The runtime class's simple name.
  virtual std::string logTag() const = 0;
  virtual void Log(std::string_view message, const engine::GameObject* context = nullptr) const;
  virtual void LogWarning(std::string_view message, const engine::GameObject* context = nullptr) const;
  virtual void LogError(std::string_view message, const engine::GameObject* context = nullptr) const;
  // Each frame, for the kinds the generator ticks.
  virtual void OnUpdate() {}
  virtual void OnDrawGizmosSelected() {}
  // Binds the switcher and the animator, waits until the switcher has its skeleton, then one more
  // frame. Overrides wait on this routine first.
  virtual engine::Routine InitAfterSpineChangeInit();

 protected:
  // Starts InitAfterSpineChangeInit on the generator; for constructors of deployers that need the
  // skeleton.
  void StartSpineInit();

 public:
  // Stops the start-up routine when it still runs (a deployer the generator replaces).
  void StopSpineInit();
  // The generator's object is being destroyed: release what the deployer loaded.
  virtual void OnGeneratorDestroyed() {}

  // Raised after a deployer saved a doll's object.
  static inline engine::Event<Sandbox::SandboxObject&> saved;
  // Saves the object through the object system (belong data kept, not sent home, time stamped).
  void SaveObject(Sandbox::SandboxObject* obj) const;
  // The same for a caller that is no deployer (the doll manager).
  static void SaveDollObject(Sandbox::SandboxObject* obj);

 protected:

  DeployersGenerator* generator = nullptr;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<SpineAttachmentSwitchEx> _spineChange;

 private:
  friend class DeployersGenerator;
  engine::RoutineHandle initRoutine_;
  // The kind the generator built it as; it ticks the animator and hair-cart kinds.
  int kind_ = -1;
};
