#pragma once
// The one registry of behaviour instances: at most one per kind, receiving slot and giving object,
// made only when the kind accepts the pair. Whether it does is asked of one prototype per kind, so
// the many pairs tried and refused during a drag make no instances. Behaviours stay registered
// after they end and are reused; they leave only when the giver or the receiver's object goes.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "sandbox/behaviour_type.h"

namespace Sandbox {

class SandboxBehaviour;
class SandboxSlot;
class SandboxObject;

class SandboxBehaviourManager {
 public:
  using BehaviourList = std::vector<std::shared_ptr<SandboxBehaviour>>;

  // The registered behaviours of each kind, in the order they were made.
  static std::map<BehaviourType, BehaviourList>& behaviourDict();
  // The kind's list, made and entered when missing.
  static BehaviourList& GetBehaviours(BehaviourType type);
  // The registered behaviour of the pair, whatever its status; else a new one when the kind accepts
  // the pair; else none, and nothing is stored.
  static SandboxBehaviour* GetBehaviour(BehaviourType type, SandboxSlot* receiver, SandboxObject* giver);
  // The kind's prototype: made once, never entered or started.
  static SandboxBehaviour* GetFilter(BehaviourType type);
  // Empties `result`, then appends every behaviour of the kind with that receiver (giver); the count.
  static int GetReceiverBehaviours(BehaviourType type, const SandboxSlot* receiver,
                                   std::vector<SandboxBehaviour*>& result);
  static int GetGiverBehaviours(BehaviourType type, const SandboxObject* giver,
                                std::vector<SandboxBehaviour*>& result);
  // Drops, without ending them, every behaviour whose giver is the object or whose receiver belongs
  // to it; the object is being destroyed.
  static void RemoveBehavioursOf(const SandboxObject* object);
  // Makes a destroyed object take its behaviours out of the registry (SandboxHooks::dropBehaviours)
  // and lets the object tell a ground behaviour (SandboxHooks::isGroundBehaviour).
  static void InstallHooks();
  // Drops every behaviour (the prototypes stay); the scene empties the registry when it is left.
  static void Clear();
  // Drops the behaviours and the prototypes (tests, whose kinds change between runs).
  static void ResetForTests();

 private:
  static int Collect(BehaviourType type, const std::function<bool(const SandboxBehaviour&)>& match,
                     std::vector<SandboxBehaviour*>& result);
};

}  // namespace Sandbox
