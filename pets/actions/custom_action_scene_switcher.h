#pragma once
// The bubble of a door: shows the target page's picture, passes taps on the bubble to the door
// slot "ClickSlot", and offers a wave look for the time the target page is still downloading.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "sandbox/i_prefab_required_assets.h"
#include "state/page_number.h"
#include "state/required_assets.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Sandbox {

class CustomActionSceneSwitcher : public engine::Behaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kProgressMaterial = "Materials/WaveProgress/WaveProgress_Lit.mat";
  static constexpr const char* kIconPathFormat = "Contents/Common/Textures/UI/Btn/NextBubble_{0}.dyn";

  void Start() override;
  void OnDestroy() override;

  // Shows the page's picture on the bubble; a missing picture keeps the template's.
  void SetIcon(PageNumber page);
  // Keeps the picture's own material and makes the bubble's copy of the wave material.
  void InitProgressMat();
  // The wave look at `progress`; below 0 the picture's own material again. Raises "DownloadStart"
  // while the progress is above 0.
  void SetProgress(float progress);
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  bool isDownloading() const { return _isDownloading; }
  engine::Material* progressMaterial() const { return _progressMaterial.Get(); }
  DownloadRequiredAssetsSubscription* downloadSubscription() const { return _downloadSubscription.get(); }

 private:
  engine::SpriteRenderer* Picture() const;
  engine::Animator* BubbleAnimator() const;

  std::unique_ptr<DownloadRequiredAssetsSubscription> _downloadSubscription;
  engine::Ref<engine::Material> _originalProgressMat;
  engine::Ref<engine::Material> _progressMaterial;
  bool _isDownloading = false;
};

}  // namespace Sandbox
