/*
 * Presents one page, gotoPage, with its picture and a button that leads there. Initialize wires
 * the buttons, decides whether entering makes sense and has UpdateSceneIcon place the picture. It
 * reads gotoPage for both, so the page must be set before Initialize runs.
 */
#include "flow/pages/ui_popup_magazine_pop.h"

#include "engine/core/log.h"
#include "flow/pages/common_popup.h"
#include "flow/transtion.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sound/game_sound_manager.h"
#include "state/load_scene_system.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

UIPopupMagazinePop::UIPopupMagazinePop() { loader(CommonPopup::MakeLoader(kPrefabPath, false)); }

void UIPopupMagazinePop::Initialize() {
  engine::GameObject* root = target();
  CommonPopup::BindButton<UIPopupMagazinePop>(this, "CloseBtn", [](UIPopupMagazinePop& popup) {
    SoundManager::PlaySound(popup.closeSound);
    popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false);
  });
  CommonPopup::BindButton<UIPopupMagazinePop>(this, "EnterButton", [](UIPopupMagazinePop& popup) {
    // The page is copied at the click and the scene change waits for the dismissal to complete, so
    // the callback needs nothing from the popup by then. With None the popup just closes.
    CommonPopup::OnComplete(popup.Dismiss(Framework::Transtion::UIPopupScaleOut, false), [page = popup.gotoPage] {
      if (page == PageNumber::None) return;
      auto* pageChange = MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>();
      ENGINE_FAIL_COND_MSG(pageChange == nullptr, "UIPopupMagazinePop", "no LoadSceneSystem");
      pageChange->GotoScene(page, kEntryMode, true);
    });
  });
  if (engine::Transform* enter = root ? TransformUtility::GetChildByNameRecursively(root->transform(), "EnterButton")
                                      : nullptr) {
    SceneModel* scenes = MossfoldDHE::Interface()->GetModel<SceneModel>();
    // Entering the page one is already on is not offered; without a SceneModel the button stays
    // visible.
    enter->gameObject()->SetActive(!scenes || scenes->currentScene() != gotoPage);
  }
  UpdateSceneIcon();
}

void UIPopupMagazinePop::UpdateSceneIcon() {
  engine::GameObject* root = target();
  if (!root) return;
  std::string path = kScenePicturePath;
  path.replace(path.find("{0}"), 3, PageNumberName(gotoPage));
  engine::GameObject* original = Utilities::LoadByRelativePath<engine::GameObject>(path, "");
  // A page without a picture is accepted: the popup simply shows none.
  if (!original) return;
  engine::Transform* scene = TransformUtility::GetChildByNameRecursively(root->transform(), "Scene");
  ENGINE_FAIL_COND_MSG(scene == nullptr, "UIPopupMagazinePop", "no Scene below " + root->Name());
  // Each call adds a picture below "Scene" and removes none; Initialize calls this once.
  engine::GameObject* picture = engine::Object::Instantiate(original, scene);
  // Position and scale are reset so that the picture sits at the origin of "Scene" whatever its
  // prefab has stored.
  picture->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  picture->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}
