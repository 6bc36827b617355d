#pragma once
// Keeps where the hair cart stands and puts it back there, only when all three of its numbers
// were saved.

#include <string>

#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class DeployersGenerator;

class HairCartSerialization : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "HairCartSerialization";

  // Setting of the template; the generator on the component's own object when empty.
  engine::Ref<DeployersGenerator> generator;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;

  void Start() override;
  void Serialize() override;
  void Deserialize() override;
  std::string Key(const char* suffix) const;

  template <class V>
  void VisitFields(V& v) {
    v("generator", generator);
  }

 private:
  void Find();
  engine::Transform* Cart() const;
};
