#pragma once
// The painted suit object: keeps its painted-suit index in its saved record and rebuilds the
// painted look from it when the scene is restored.

#include <string>

#include "engine/core/routine.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionOfSuitDiy : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "CustomActionOfSuitDiy";

  // "<object name>_CustomActionOfSuitDiy".
  std::string SaveKey() const;
  // Writes the suit deployer's painted-suit index.
  void Serialize() override;
  // With a saved index, rebuilds the suit once its deployer exists; without one nothing happens.
  void Deserialize() override;
  // Waits frame by frame for the main slot's suit deployer, then gives the generator the index and
  // builds the suit (not on a doll).
  engine::Routine InitDiySuit(int index);

  template <class V>
  void VisitFields(V&) {}
};
