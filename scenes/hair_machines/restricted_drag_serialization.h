#pragma once
// Keeps where a rail-dragged object stands on its rail and whether it stands at a limit, and puts
// both back with its wheels turned to match.

#include <string>

#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class RestrictedDragSerialization : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "RestrictedDragSerialization";

  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;

  void Start() override;
  void Serialize() override;
  void Deserialize() override;
  // The slot's name, the type and the suffix.
  std::string Key(const char* suffix) const;

  template <class V>
  void VisitFields(V&) {}

 private:
  void Find();
};
