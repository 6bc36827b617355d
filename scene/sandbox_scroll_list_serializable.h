#pragma once
// On a list slot: rebuilds the list's order from the holder's record when the holder is restored.
// The list itself writes nothing: every listed object keeps its place in its own record
// (ListPriority).

#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {

class SandboxScrollListAdaptor;

class SandboxScrollListSerializable : public SandboxMonoBehaviour, public IObjectSerializable {
 public:
  SandboxScrollListAdaptor* adaptor();

  void Serialize() override {}
  // Lists the holder's slot objects that belong to this slot, by ascending ListPriority (equal
  // priorities keep the holder's order); ids without a record leave the holder's record.
  void Deserialize() override;

 private:
  engine::Ref<SandboxScrollListAdaptor> _adaptor;
};

}  // namespace Sandbox
