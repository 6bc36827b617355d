#pragma once
// One interaction between a receiving slot and a giving object: entered while the giver hovers over
// the receiver, started when it happens, ended when it stops. The base owns the life cycle and the
// side effects every kind shares (the giver's current and last behaviour, masking of the giver, the
// notice to the objects holding the receiver, the "interact" analytics event, the end callback, the
// log lines) and the restore of a started interaction; the kinds override the tests and reactions.
//
// Kinds derive from it, take (receiver, giver) in their constructor (the registry also makes a
// prototype with two empty arguments), override type() and Filter(), and register their class
// with SandboxBehaviourTypes. Instances are made and found only through SandboxBehaviourManager.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/arch/i_architecture.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "sandbox/behaviour_args.h"
#include "sandbox/behaviour_type.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace engine {
class GameObject;
}

namespace Sandbox {

class SandboxBehaviour : public std::enable_shared_from_this<SandboxBehaviour> {
 public:
  SandboxBehaviour(SandboxSlot* receiver, SandboxObject* giver);
  virtual ~SandboxBehaviour() = default;
  SandboxBehaviour(const SandboxBehaviour&) = delete;
  SandboxBehaviour& operator=(const SandboxBehaviour&) = delete;

  // The game's shared container, through the game root.
  virtual engine::arch::IArchitecture* GetArchitecture() const;
  // The class name without namespace ("SandboxBehaviourPlace"), from the kind.
  virtual std::string logTag() const;
  // "Sandbox." and the class name, as the log lines and the saved records name the class.
  std::string fullClassName() const;
  virtual void Log(std::string_view msg, const engine::GameObject* context = nullptr) const;
  virtual void LogWarning(std::string_view msg, const engine::GameObject* context = nullptr) const;
  virtual void LogError(std::string_view msg, const engine::GameObject* context = nullptr) const;

  virtual BehaviourType type() const { return BehaviourType::Base; }
  // May this receiver and giver ever interact in this way; the base refuses every pair.
  virtual bool Filter() { return false; }
  // Is the giver over the receiver now.
  virtual bool Overlap() { return false; }
  // May the interaction happen now.
  virtual bool IsEnabled() { return true; }

  SandboxSlot* receiver() const { return _receiver.Get(); }
  void SetReceiver(SandboxSlot* receiver) { _receiver = receiver; }
  SandboxObject* giver() const { return _giver.Get(); }
  void SetGiver(SandboxObject* giver) { _giver = giver; }
  BehaviourStatus status() const { return _status; }
  // Runs the status change: a new Started makes this the giver's current behaviour.
  void SetStatus(BehaviourStatus value);
  BehaviourStatus lastStatus() const { return _lastStatus; }
  engine::Vector2 targetWorldPosition() const { return _targetWorldPosition; }
  void SetTargetWorldPosition(engine::Vector2 position) { _targetWorldPosition = position; }
  bool isDeserializing() const { return _isDeserializing; }
  void SetIsDeserializing(bool value) { _isDeserializing = value; }

  // The giver hovers over the receiver; a started behaviour is ended first.
  void Enter(const BehaviourArgs* args = nullptr);
  // The interaction happens; a started behaviour is ended first (calling its end callback). The end
  // callback is kept until the next Start and called at every End, also one after a bare Enter.
  void Start(const BehaviourArgs* args = nullptr, std::function<void()> onEnd = nullptr);
  // The interaction stops; ending an ended behaviour only warns.
  void End();
  // Puts a saved interaction back into the started state without replaying it.
  void DeserializeStart();

  // The end callback given to the last Start.
  std::function<void()> onBehaviourEnded;

 protected:
  virtual void OnEnter(const BehaviourArgs* args) { (void)args; }
  virtual void OnStart(const BehaviourArgs* args) { (void)args; }
  virtual void OnEnd() {}

 private:
  void MaskGiver();
  void NoticeHolders(bool start);
  void TrackInteract();

  engine::Ref<SandboxSlot> _receiver;
  engine::Ref<SandboxObject> _giver;
  BehaviourStatus _status = BehaviourStatus::Ended;
  BehaviourStatus _lastStatus = BehaviourStatus::Ended;
  engine::Vector2 _targetWorldPosition{-engine::Mathf::Infinity, -engine::Mathf::Infinity};
  bool _isDeserializing = false;
};

}  // namespace Sandbox
