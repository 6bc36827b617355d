#pragma once

namespace Sandbox {

// A component that keeps part of its object's state across visits. Serialize writes the state into
// the object's saved record (SandboxObject::objectSerializeInfo) as typed extra entries, keyed by
// the scene object's name, "_", the component's class name and a suffix, or by a fixed key;
// Deserialize reads those entries back and applies the ones it finds.

class IObjectSerializable {
 public:
  virtual ~IObjectSerializable() = default;
  virtual void Serialize() = 0;
  virtual void Deserialize() = 0;
};

}  // namespace Sandbox
