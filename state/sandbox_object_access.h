#pragma once
// What the saved-object model needs of a sandbox object, which lives in a higher folder: its own
// record, the sandbox object component of a scene object, and what saving and restoring an object
// reads and changes on it. The sandbox folder installs the access at start-up; until then no live
// object answers and the operations that need one do nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "state/sandbox_records.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Sandbox {

class SandboxObject;

struct SandboxObjectAccess {
  // The object's own record (never null for a live object).
  std::function<SandboxObjectDataPtr(SandboxObject& object)> record;
  // The SandboxObject component of a scene object, or none.
  std::function<engine::Ref<SandboxObject>(engine::GameObject& gameObject)> component;

  // The object's self-saving components write their entries into its record, or read them back.
  std::function<void(SandboxObject& object)> serialize;
  std::function<void(SandboxObject& object)> deserialize;
  // The object that owns the slot the object lies in, or none; the name of that slot's scene object.
  std::function<SandboxObject*(SandboxObject& object)> holder;
  std::function<std::string(SandboxObject& object)> holderSlotName;
  // Whether the object is saveable at all (its template's flag).
  std::function<bool(SandboxObject& object)> serializable;
  // The full class name of the object's current behaviour ("Sandbox.SandboxBehaviourPlace"), or none.
  std::function<std::optional<std::string>(SandboxObject& object)> currentBehaviourName;
  // The local position as the object reads it (x and y).
  std::function<engine::Vector2(SandboxObject& object)> localPosition;
  // Moves the object to a local position and takes the drawing order from its local y as the
  // object does at its creation.
  std::function<void(SandboxObject& object, engine::Vector2 position, bool sortByY)> placeAt;
  std::function<void(SandboxObject& object)> markReset;
  // Destroys the object's scene object.
  std::function<void(SandboxObject& object)> destroy;
  // Copies a record into the object's own one (SandboxObject::UpdateSerializeInfo).
  std::function<void(SandboxObject& object, SandboxObjectDataT& record)> updateSerializeInfo;
  // Puts the object back into the holder's slot of that name with the behaviour of that saved
  // class name, started from its saved state. False when the holder has no such slot; throws when
  // the behaviour cannot be read or started.
  std::function<bool(SandboxObject& holder, SandboxObject& object, const std::string& slotName,
                     const std::string& behaviourType)>
      restoreInSlot;
  // The scene-wide surface objects lie on when free, or none.
  std::function<engine::Transform*()> world;
  // Milliseconds from 1970-01-01 UTC to the application's start-up.
  std::function<double()> startUpMilliseconds;

  static void Set(SandboxObjectAccess access);
  static const SandboxObjectAccess& Get();
};

}  // namespace Sandbox
