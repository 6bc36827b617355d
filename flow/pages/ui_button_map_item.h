#pragma once
// One entry of the scene map: it follows the download of its page (by the page's name) and hides
// its "download" badge once the download runs or the content is there.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "state/required_assets.h"

class UIButtonMapItem : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kProgressMaterial = "Materials/WaveProgress/WaveProgress.mat";

  void Start() override;
  void OnDestroy() override;

  // Hides the "download" badge; below 0 also the "downloading" one. Nothing here shows the
  // "downloading" badge.
  void SetProgress(float progress);
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  // Makes the entry's own copy of the wave progress material, not flipped. Nothing calls it; a
  // template may bind it.
  void InitProgressMat();

  engine::Material* progressMaterial() const { return _progressMaterial.Get(); }

 private:
  std::unique_ptr<DownloadRequiredAssetsSubscription> _downloadSubscription;
  engine::Ref<engine::Transform> _needDownloadTrans;
  engine::Ref<engine::Transform> _downloadingTrans;
  engine::Ref<engine::Material> _originalProgressMat;
  engine::Ref<engine::Material> _progressMaterial;
};
