#pragma once
// Names what every hair machine needs beside its template, so that it is fetched with it: the
// transparent picture, the head model, the two particles and the snow village's and the salon's
// six cards.

#include <string>
#include <vector>

#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class HairMachineRequiredAssets : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V&) {}
};
