#pragma once
// A floor button of an elevator: it follows the download of its page's content (named by its own
// object's name) and asks for the material of a progress display.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "sandbox/i_prefab_required_assets.h"
#include "state/required_assets.h"

class ElevatorButton : public engine::Behaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kProgressMaterial = "Materials/WaveProgress/WaveProgress_Lit.mat";

  std::string progressMaterial;
  std::string progressBackMaterial;

  void Start() override;
  void OnDestroy() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  const DownloadRequiredAssetsSubscription* subscription() const { return _subscription.get(); }

  template <class V>
  void VisitFields(V& v) {
    v("progressMaterial", progressMaterial);
    v("progressBackMaterial", progressBackMaterial);
  }

 private:
  std::unique_ptr<DownloadRequiredAssetsSubscription> _subscription;
};
