#pragma once
// A carriage of the snow park's Ferris wheel: it keeps the adult dolls seated in it and makes them
// pull a random face when the ride starts, or at once when a doll boards a running ride. A doll
// that already shows a face other than the default one keeps it.

#include <functional>
#include <string>
#include <vector>

#include "dolls/deployer.h"
#include "dolls/deployers_generator.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterPlaceCarriage : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  // The faces a rider may pull, drawn uniformly.
  static constexpr const char* kRideFaces[] = {"Laughing", "Surprised", "Impish", "Crying", "Embarrassed"};

  // How the carriage reads and sets a rider's face; by default through the doll's animator
  // deployer. Tests put their own in.
  struct Faces {
    std::function<std::string(DeployersGenerator&)> current;
    std::function<void(DeployersGenerator&, const std::string&)> pull;
  };
  static Faces& faces();
  static void ResetFaces();

  // The riders now in the carriage, each once.
  std::vector<engine::Ref<DeployersGenerator>> DG;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  // The ride starts: the riders pull faces in turn, up to the first one already showing a face.
  void ChangeFace();
  // One rider pulls a random face unless it shows one already.
  static void ChangeFace(DeployersGenerator& doll);

  template <class V>
  void VisitFields(V&) {}

 private:
  static DeployersGenerator* RiderOf(Sandbox::SandboxObject* giver);
  static bool ShowsDefaultFace(DeployersGenerator& doll);
};
