#pragma once
// How behaviours reach scene components. The custom-action hooks are implemented by components on
// sandbox objects; the behaviour calling one collects the implementations on the object concerned
// and calls each with (receiving slot, giving object, behaviour).

namespace engine {
class PointerEventData;
}

namespace Sandbox {

class SandboxSlot;
class SandboxObject;
class SandboxBehaviour;

#define SANDBOX_HOOK(Method) virtual void Method(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) = 0

class ICustomActionDrag {
 public:
  virtual ~ICustomActionDrag() = default;
  SANDBOX_HOOK(StartCustomActionDrag);
  SANDBOX_HOOK(EndCustomActionDrag);
};

class ICustomActionWhenDrag {
 public:
  virtual ~ICustomActionWhenDrag() = default;
  SANDBOX_HOOK(Drag);
};

class ICustomActionHold {
 public:
  virtual ~ICustomActionHold() = default;
  SANDBOX_HOOK(EnterCustomActionHold);
  SANDBOX_HOOK(StartCustomActionHold);
  SANDBOX_HOOK(EndCustomActionHold);
};

class ICustomActionBeforePlace {
 public:
  virtual ~ICustomActionBeforePlace() = default;
  SANDBOX_HOOK(StartCustomActionBeforePlace);
};

class ICustomActionAfterPlace {
 public:
  virtual ~ICustomActionAfterPlace() = default;
  SANDBOX_HOOK(StartCustomActionAfterPlace);
  SANDBOX_HOOK(EndCustomActionAfterPlace);
};

class ICustomActionSit {
 public:
  virtual ~ICustomActionSit() = default;
  SANDBOX_HOOK(EnterCustomActionSit);
  SANDBOX_HOOK(StartCustomActionSit);
  SANDBOX_HOOK(EndCustomActionSit);
};

class ICustomActionSleep {
 public:
  virtual ~ICustomActionSleep() = default;
  SANDBOX_HOOK(StartCustomActionSleep);
  SANDBOX_HOOK(EndCustomActionSleep);
};

class ICustomActionShit {
 public:
  virtual ~ICustomActionShit() = default;
  SANDBOX_HOOK(StartCustomActionShit);
  SANDBOX_HOOK(EndCustomActionShit);
};

class ICustomActionAfterGround {
 public:
  virtual ~ICustomActionAfterGround() = default;
  SANDBOX_HOOK(StartCustomActionAfterGround);
  SANDBOX_HOOK(EndCustomActionAfterGround);
};

class ICustomActionContact {
 public:
  virtual ~ICustomActionContact() = default;
  SANDBOX_HOOK(EnterCustomActionContact);
  SANDBOX_HOOK(StartCustomActionContact);
  SANDBOX_HOOK(EndCustomActionContact);
};

class ICustomActionFeed {
 public:
  virtual ~ICustomActionFeed() = default;
  SANDBOX_HOOK(EnterCustomActionFeed);
  SANDBOX_HOOK(StartCustomActionFeed);
  SANDBOX_HOOK(EndCustomActionFeed);
};

class ICustomActionAfterSwimming {
 public:
  virtual ~ICustomActionAfterSwimming() = default;
  SANDBOX_HOOK(StartCustomActionAfterSwimming);
  SANDBOX_HOOK(EndCustomActionAfterSwimming);
};

class ICustomActionAfterPlaceFishtank {
 public:
  virtual ~ICustomActionAfterPlaceFishtank() = default;
  SANDBOX_HOOK(StartCustomActionAfterPlaceFishtank);
  SANDBOX_HOOK(EndCustomActionAfterPlaceFishtank);
};

class ICustomActionAfterHang {
 public:
  virtual ~ICustomActionAfterHang() = default;
  SANDBOX_HOOK(StartCustomActionAfterHang);
  SANDBOX_HOOK(EndCustomActionAfterHang);
};

// Told when something starts or ends an interaction with an object held, at any depth, by the
// object this component is on.
class IChildrenBehaviourStatusChanged {
 public:
  virtual ~IChildrenBehaviourStatusChanged() = default;
  SANDBOX_HOOK(Start);
  SANDBOX_HOOK(End);
};

#undef SANDBOX_HOOK

// The drag behaviour's per-step entry, called by the drag input on every drag step.
class ISandboxBehaviourDrag {
 public:
  virtual ~ISandboxBehaviourDrag() = default;
  virtual void Drag(engine::PointerEventData& data) = 0;
};

// A kind whose started state is saved with the scene, in the giver's record.
class IBehaviourSerializable {
 public:
  virtual ~IBehaviourSerializable() = default;
  virtual void Serialize() = 0;
  virtual void Deserialize() = 0;
};

}  // namespace Sandbox
