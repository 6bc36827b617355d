#pragma once
// The droppings a pet or animal leaves on the pet toilet; its picture is chosen by the pet kind
// and saved.

#include <string>

#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

class PetShit : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kPictureRoot = "Contents/P006PetRoom/Textures/Shit/";

  const std::string& PoopShit() const { return _poopShit; }
  // Stores the picture name and shows it.
  void SetPoopShit(const std::string& name);
  void UpdateShit();
  // Resets the dropping's saved record: it was eaten or shovelled away.
  void ClearData();
  std::string SaveKey() const;

  void Serialize() override;
  void Deserialize() override;
  void Awake() override;

 private:
  std::string _poopShit;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
};
