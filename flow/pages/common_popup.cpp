/*
 * Popups are loaded, wired by button name and closed through dismiss operations, and these helpers
 * cover those steps. BindButton replaces a click's handlers, while DismissWithHint hangs its
 * follow-up on the dismiss through OnComplete, which chains callbacks instead of overwriting them.
 */
#include "flow/pages/common_popup.h"

#include "config/strings_template.h"
#include "engine/core/log.h"
#include "flow/adaptable_event.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/interaction_type.h"
#include "flow/pages/ui_view_text_hint.h"
#include "flow/transtion.h"
#include "foundation/transform_utility.h"
#include "sound/game_sound_manager.h"

std::shared_ptr<Framework::ResourcesLoader> CommonPopup::MakeLoader(std::string path, bool packaged) {
  // The getter captures nothing and looks the layer up at the moment it runs, so a layer created
  // after the loader can still be found and no pointer to an old one is kept.
  static const Framework::ResourcesLoader::ParentGetter popupLayer = []() -> engine::GameObject* {
    engine::Transform* layer = TransformUtility::Find(kPopupLayer);
    return layer ? layer->gameObject() : nullptr;
  };
  auto loader = std::make_shared<Framework::ResourcesLoader>(std::move(path), popupLayer);
  loader->isResourcesAsset = packaged;
  return loader;
}

void CommonPopup::BindButton(engine::GameObject* root, std::string_view button, std::function<void()> handler) {
  engine::Transform* found = root ? TransformUtility::GetChildByNameRecursively(root->transform(), button) : nullptr;
  ENGINE_FAIL_COND_MSG(found == nullptr, "CommonPopup",
                       "no button " + std::string(button) + " below " + (root ? root->Name() : std::string("none")));
  std::shared_ptr<Framework::AdaptableEvent> click =
      Framework::GameObjectAdaptableEventShortcuts::GetEvent(found, InteractionType::OnClick);
  // Earlier handlers go first; without this, binding the same button twice would run both handlers
  // on one click.
  click->call.Clear();
  click->call.Add([handler = std::move(handler)](const Framework::AdaptableEvent::Args&) { handler(); });
}

void CommonPopup::OnComplete(const std::shared_ptr<Framework::Operation>& operation, std::function<void()> action) {
  if (!operation) return;
  // The callback already on the operation moves into the new one and runs first, so adding A and
  // then B runs A, then B.
  operation->onComplete = [previous = std::move(operation->onComplete), action = std::move(action)] {
    if (previous) previous();
    action();
  };
}

void CommonPopup::DismissUnlessDismissing(IViewController& view,
                                          IViewController::Transition disappear) {
  std::shared_ptr<Framework::Operation> current = view.operation();
  if (current && current->operationType() == Framework::OperationType::Dismiss) return;
  view.Dismiss(std::move(disappear), false);
}

void CommonPopup::DismissWithHint(IViewController& view, const std::string& sound, const std::string& hintKey) {
  std::shared_ptr<Framework::Operation> dismiss = view.Dismiss(Framework::Transtion::UIPopupScaleOut, false);
  SoundManager::PlaySound(sound);
  // If Dismiss returns no operation, OnComplete drops this action and no hint appears.
  OnComplete(dismiss, [hintKey] {
    std::shared_ptr<UIViewTextHint> hint = UIViewTextHint::Create();
    hint->userInfo(StringsTemplateByte::TemOrDefault(hintKey).text);
    hint->Present(UIViewTextHint::FadeIn);
  });
}
