#pragma once
// Keeps a hair machine's chosen style and card in the machine's saved record and puts them back on
// the next visit; it also names the machine's seat to its deployer. The values are positions in the
// machine's own list of styles and card numbers; the salon's machines keep theirs under "_P154",
// every other machine under "_P102".

#include <string>

#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class DeployersGenerator;
class HairMachineCore;

class HairMachineSerialization : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "HairMachineSerialization";

  // Settings of the template.
  engine::Ref<Sandbox::SandboxSlot> humanContainer;
  engine::Ref<DeployersGenerator> generator;

  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;

  void Start() override;
  void Serialize() override;
  void Deserialize() override;

  // The two keys of the machine: its slot's name, the type and "_Hair_" or "_IconBg_" with "P154"
  // for the salon's machines, "P102" for every other.
  std::string HairKey() const;
  std::string IconBgKey() const;

  template <class V>
  void VisitFields(V& v) {
    v("humanContainer", humanContainer);
    v("generator", generator);
  }

 private:
  void Find();
  bool IsSalon() const;
  // The generator's deployer of the machine's kind, or none yet.
  HairMachineCore* Deployer() const;
  engine::Routine RestoreWhenBuilt(int hair, int card);
};
