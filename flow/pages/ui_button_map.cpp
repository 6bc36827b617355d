/*
 * Builds a row of page entries from one template and drives its folding by a single ratio, 0
 * folded and 1 unfolded. Awake clones the template for the listed pages other than the current one
 * and wires the clicks. A click on the map flips _isOpen, then SwitchFold tweens _animationRatio
 * and passes each step to Layout. A click on an entry goes to OnItemClick, which picks the page
 * and hands it to PageButtons. _itemList, filled in Awake, sets the order of the places.
 */
#include "flow/pages/ui_button_map.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "flow/adaptable_event.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/interaction_type.h"
#include "flow/pages/page_buttons.h"
#include "flow/pages/platform_hooks.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr const char* kTag = "UIButtonMap";

// The channels whose interstitials are told where the child came from.
bool TellsInterstitialSource() {
  const std::string channel = QVNative::Instance().GetChannelName();
  return channel == "XYX233" || channel == "HUAWEI_GAME";
}

void OnClickOf(engine::GameObject* go, std::function<void()> handler) {
  Framework::GameObjectAdaptableEventShortcuts::GetEvent(go, InteractionType::OnClick)
      ->call.Add([handler = std::move(handler)](const Framework::AdaptableEvent::Args&) { handler(); });
}

void SetX(engine::Transform* item, float x) {
  if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition(engine::Vector2(x, 0.0f));
  } else {
    item->SetLocalPosition(engine::Vector3(x, 0.0f, item->LocalPosition().z));
  }
}

}  // namespace

void UIButtonMap::Awake() {
  if (currentScene == PageNumber::P101) gameObject()->SetActive(false);
  // The callbacks keep a Ref and test it on each call, so a click or tween step that arrives after
  // the map is gone does nothing.
  engine::Ref<UIButtonMap> self = this;
  OnClickOf(gameObject(), [self] {
    if (UIButtonMap* map = self.Get()) map->OnClick();
  });

  engine::Transform* home = _homeTrans.Get();
  ENGINE_FAIL_COND_MSG(home == nullptr, kTag, "no template entry");
  const PageNumber current = PageButtons::CurrentPage();
  for (PageNumber page : _sceneList) {
    if (page == current) continue;
    engine::GameObject* copy = engine::Object::Instantiate(home->gameObject(), home->Parent());
    // Copies go in front of the template: for pages A and B the siblings end up as B, A, template,
    // while _itemList holds A, B, template.
    copy->transform()->SetAsFirstSibling();
    // The name carries the page: OnItemClick parses it back, so renaming an entry later breaks its
    // click.
    copy->SetName(PageNumberName(page));
    std::string path = kIconPath;
    // The pattern has to contain {0}; without it find gives npos and replace throws.
    path.replace(path.find("{0}"), 3, PageNumberName(page));
    if (!PageButtons::ShowDynamicTexture(copy->GetComponent<engine::Image>(), path, false))
      engine::Log::Error(kTag, PageNumberName(page));
    _itemList.push_back(copy->transform());
  }
  _itemList.push_back(home);
  for (const engine::Ref<engine::Transform>& item : _itemList) {
    OnClickOf(item->gameObject(), [self, item] {
      UIButtonMap* map = self.Get();
      if (map && item) map->OnItemClick(item.Get());
    });
  }
  ShowItems(false);
  SetBoardWidth(0.0f);
}

void UIButtonMap::SetBoardWidth(float width) {
  if (engine::Image* board = _boardImage.Get()) {
    engine::RectTransform* rect = board->rectTransform();
    rect->SetSizeDelta(engine::Vector2(width, rect->SizeDelta().y));
  }
}

void UIButtonMap::ShowItems(bool visible) {
  // Copies share the template's parent, so switching that parent shows or hides the whole row at
  // once.
  if (engine::Transform* home = _homeTrans.Get(); home && home->Parent()) home->Parent()->gameObject()->SetActive(visible);
  if (engine::Image* board = _boardImage.Get()) board->gameObject()->SetActive(visible);
}

void UIButtonMap::Layout(float ratio) {
  const float step = kItemWidth + _itemSpacing;
  // With the default spacing a step is 101 + 20 = 121. Four entries at ratio 1 give a board of 90
  // + 484 = 574 and places 121, 242, 363 and 484; at ratio 0.5 the board is 332 and the last entry
  // stands at 242.
  SetBoardWidth(_rightBorder + ratio * step * static_cast<float>(_itemList.size()));
  for (size_t k = 0; k < _itemList.size(); ++k)
    if (engine::Transform* item = _itemList[k].Get()) SetX(item, static_cast<float>(k + 1) * step * ratio);
}

void UIButtonMap::OnClick() {
  _isOpen = !_isOpen;
  PageButtons::TrackClick(gameObject()->Name());
  SwitchIcon(_isOpen);
  SwitchFold(_isOpen);
}

void UIButtonMap::SwitchIcon(bool open) {
  if (engine::Transform* icon = _openTrans.Get()) icon->gameObject()->SetActive(!open);
  if (engine::Transform* icon = _closeTrans.Get()) icon->gameObject()->SetActive(open);
}

void UIButtonMap::SwitchFold(bool open) {
  // Stops a fold still under way, so that two tweens don't write the ratio together. The new one
  // starts from the ratio reached: a click at 0.6 while opening folds from 0.6 to 0.
  if (_tween) _tween.Kill();
  engine::Ref<UIButtonMap> self = this;
  _tween = engine::Tweens::To<float>(
      [self] { return self ? self->_animationRatio : 0.0f; },
      [self](const float& ratio) {
        if (UIButtonMap* map = self.Get()) {
          map->_animationRatio = ratio;
          map->Layout(ratio);
        }
      },
      open ? 1.0f : 0.0f, kFoldDuration);
  if (open) {
    // OutBack overshoots, so the ratio passes 1 for a moment and Layout must accept that.
    _tween.SetEase(_tweenEase);
    ShowItems(true);
    SoundManager::PlaySound(openSoundEvent);
  } else {
    // The row is hidden only once the fold has ended, or the closing motion would not be seen.
    _tween.OnComplete([self] {
      if (UIButtonMap* map = self.Get()) map->ShowItems(false);
    });
    SoundManager::PlaySound(closeSoundEvent);
  }
}

void UIButtonMap::OnItemClick(engine::Transform* item) {
  PageButtons::TrackClick(engine::Ref<engine::GameObject>(item->gameObject()));
  PageNumber page;
  // The template entry is told apart by identity, since its name is not a page. It leads to P101,
  // or to P100 when P101 is the current scene.
  if (item == _homeTrans.Get()) {
    if (TellsInterstitialSource()) PlatformServices::host().SetInterstitialSource(PlatformServices::kInterstitialHome);
    page = currentScene == PageNumber::P101 ? PageNumber::P100 : PageNumber::P101;
  } else {
    if (TellsInterstitialSource()) PlatformServices::host().SetInterstitialSource(PlatformServices::kInterstitialMap);
    std::optional<PageNumber> named = ParsePageNumber(item->gameObject()->Name());
    ENGINE_FAIL_COND_MSG(!named, kTag, "an entry without a page name: " + item->gameObject()->Name());
    page = *named;
  }
  PageButtons::GotoScene(page, kEntryMode);
}
