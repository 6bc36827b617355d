/*
 * Ties the badges of one map entry to the download state of the page the entry is named after.
 * Start finds the badges and subscribes; the callbacks then pass through SetProgress, where a
 * negative value means that no badge is needed any more. OnDestroy ends the subscription.
 */
#include "flow/pages/ui_button_map_item.h"

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"

namespace {

void Hide(const engine::Ref<engine::Transform>& badge) {
  if (engine::Transform* t = badge.Get(); t && t->gameObject()->ActiveSelf()) t->gameObject()->SetActive(false);
}

}  // namespace

void UIButtonMapItem::Start() {
  const std::string& name = gameObject()->Name();
  // The template entry stands for no fixed page, so it gets no subscription. Copies must have
  // their page name before Start runs; UIButtonMap::Awake sets it right after cloning.
  if (name == "Home") return;
  if (transform()->ChildCount() > 0) {
    engine::Transform* first = transform()->GetChild(0);
    // Looked up before subscribing, so the callbacks find them. An entry without children keeps
    // both null, which Hide and the callbacks tolerate.
    _needDownloadTrans = TransformUtility::GetChildByName(first, "download");
    _downloadingTrans = TransformUtility::GetChildByName(first, "downloading");
  }
  _downloadSubscription = std::make_unique<DownloadRequiredAssetsSubscription>(name);
  engine::Ref<UIButtonMapItem> self = this;
  _downloadSubscription->Subscribe(
      [self](DownloadRequiredAssetsCommand* command, float) {
        UIButtonMapItem* item = self.Get();
        if (!item) return;
        // A command means a download is under way, so the "download" badge goes; a null one brings
        // the badge up.
        if (command) {
          item->SetProgress(0.0f);
        } else if (engine::Transform* badge = item->_needDownloadTrans.Get()) {
          badge->gameObject()->SetActive(true);
        }
      },
      [self] {
        if (UIButtonMapItem* item = self.Get()) item->SetProgress(-1.0f);
      },
      [self](float p) {
        if (UIButtonMapItem* item = self.Get()) item->SetProgress(p);
      },
      {});
}

void UIButtonMapItem::OnDestroy() {
  if (_downloadSubscription) _downloadSubscription->Unsubscribe();
  _downloadSubscription.reset();
}

void UIButtonMapItem::SetProgress(float progress) {
  // For example, 0.4 hides only "download", while the -1 of the second callback hides both.
  Hide(_needDownloadTrans);
  if (progress < 0.0f) Hide(_downloadingTrans);
}

void UIButtonMapItem::GetRequiredAssets(std::vector<std::string>& assets) { assets.push_back(kProgressMaterial); }

void UIButtonMapItem::InitProgressMat() {
  // The engine's interface images carry no material of their own, so there is none to keep.
  _originalProgressMat.Reset();
  auto* shared = Utilities::LoadByRelativePath<engine::Material>(kProgressMaterial, "");
  if (!shared) return;
  // The flip is set on a copy, because a change to the shared material would reach its other
  // users.
  engine::Material* copy = engine::AssetStore::Create<engine::Material>(*shared);
  copy->SetFloat("_IsFlipped", 0.0f);
  _progressMaterial = copy;
}
