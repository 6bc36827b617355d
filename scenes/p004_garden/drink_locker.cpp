/*
 * Runs the booklet of recipe pages and the screen of drink mixes, two parts that share only the
 * locker object. The booklet creates its pages once and slides them in and out, parking the ones
 * not in use far to the side, under a lock that lasts as long as a turn. The screen takes keys
 * from a list shuffled at start, builds a layout for each mix and slides it in while the former
 * one slides out. Timer, screen tap and arrows all go through CheckSwitchScreen, and the index and
 * the timer move on only when SwitchScreen reports the end. Callbacks that finish later hold Refs,
 * since their targets may be destroyed before then.
 */
#include "scenes/p004_garden/drink_locker.h"

#include <utility>

#include "assets/dynamic_texture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object_maskable.h"
#include "scenes/p004_garden/drink_machine.h"

namespace P004 {

namespace {

constexpr const char* kTag = "CustomActionDrinkLocker";

// The picture at `texturePath` + ".dyn" on the renderer, whole, pivot at the centre; false when
// it cannot be had.
bool ShowPicture(engine::Transform* node, const std::string& texturePath) {
  const std::string path = texturePath + ".dyn";
  engine::Log::Message(kTag, "CustomActionDrinkLocker_DynamicTexturePath:" + path);
  auto* renderer = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
  const auto* picture = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
  engine::Texture2D* texture = picture ? picture->texture.Get() : nullptr;
  // On failure the renderer is not touched and keeps the sprite the layout came with.
  if (renderer == nullptr || texture == nullptr) return false;
  renderer->SetSprite(engine::Sprite::Create(
      texture, engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())), {0.5f, 0.5f}));
  return true;
}

}  // namespace

// ---- The pages ------------------------------------------------------------------------------------

void DrinkPageItem::InitPage(int pageIndex) {
  // The number is written to the label, but the label is hidden; the number is otherwise available
  // through pageIndex().
  _pageIndex = pageIndex;
  if (engine::Text* label = text.Get()) {
    label->text = std::to_string(pageIndex);
    label->gameObject()->SetActive(false);
  }
}

void DrinkPageController::Awake() {
  _curPageIndex = 1;
  // Pages are numbered from 1 and keep the number of their place in the list. With an empty second
  // entry out of three, pages 1 and 3 exist and nothing is renumbered.
  for (int number = 1; number <= static_cast<int>(drinkPagePrefabs.size()); ++number) {
    const engine::GameObject* page = drinkPagePrefabs[static_cast<size_t>(number - 1)].Get();
    if (page == nullptr) continue;
    engine::GameObject* made = engine::Object::Instantiate(page, transform());
    made->transform()->SetLocalPosition({pageWidth * static_cast<float>(number - 1), 0, 0});
    DrinkPageItem* item = made->GetComponent<DrinkPageItem>();
    if (item == nullptr) item = made->AddComponent<DrinkPageItem>();
    item->InitPage(number);
    _drinkPages[number] = item;
  }
  // Only page 1 stays where the loop above put it, at x 0. The others wait at kParked until Turn
  // fetches them.
  for (auto& [number, item] : _drinkPages)
    if (number != 1 && item) item->transform()->SetLocalPosition({kParked, 0, 0});
}

// Null when the current number has no page, and also when the page has been destroyed, since the
// map holds Refs.
DrinkPageItem* DrinkPageController::GetDrinkPage() const {
  auto it = _drinkPages.find(_curPageIndex);
  return it == _drinkPages.end() ? nullptr : it->second.Get();
}

// Slides the current page out and the next one in, both linear and over the same time, so their
// edges stay together. A call during a turn, or with no pages counted, does nothing.
void DrinkPageController::Turn(bool forward) {
  if (_pageLock || pageCount <= 0) return;
  _pageLock = true;
  if (DrinkPageItem* current = GetDrinkPage()) {
    engine::Ref<engine::Transform> leaving = current->transform();
    engine::DOLocalMoveX(leaving.Get(), forward ? -pageWidth : pageWidth, kTurnSeconds).SetEase(engine::Ease::Linear).OnComplete([leaving] {
      if (leaving) leaving->SetLocalPosition({kParked, 0, 0});
    });
  }
  // The number wraps at both ends: with a pageCount of 3, forward from 3 gives 1 and back from 1
  // gives 3.
  _curPageIndex = forward ? (_curPageIndex >= pageCount ? 1 : _curPageIndex + 1) : (_curPageIndex <= 1 ? pageCount : _curPageIndex - 1);
  DrinkPageItem* next = GetDrinkPage();
  // With no incoming page there is no tween to clear the lock at its end, so it is cleared here;
  // otherwise the booklet could not be turned again.
  if (next == nullptr) {
    _pageLock = false;
    return;
  }
  // The incoming page starts one width away on the side opposite to the one the current page
  // leaves by.
  next->transform()->SetLocalPosition({forward ? pageWidth : -pageWidth, 0, 0});
  engine::Ref<DrinkPageController> self = this;
  engine::DOLocalMoveX(next->transform(), 0.0f, kTurnSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (self) self->_pageLock = false;
  });
}

// ---- The locker -----------------------------------------------------------------------------------

void CustomActionDrinkLocker::Start() {
  _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  if (!_sandboxObject) return;
  engine::Ref<CustomActionDrinkLocker> self = this;
  _leftPageSlot = _sandboxObject->FindSlot("LeftBtn");
  _rightPageSlot = _sandboxObject->FindSlot("RightBtn");
  if (_leftPageSlot) _leftPageSlot->onClick().AddListener([self] { if (self) self->ClickPageButton(false); });
  if (_rightPageSlot) _rightPageSlot->onClick().AddListener([self] { if (self) self->ClickPageButton(true); });

  std::vector<std::string> keys;
  // The black list is applied before the shuffle, so its mixes never get an index and the
  // switching code need not know about them.
  for (const DrinkMixInfo& mix : DrinkMixManager::drinkMixInfoDict()) {
    bool black = false;
    for (const std::string& b : BlackList) black = black || b == mix.drinkMixKey;
    if (!black) keys.push_back(mix.drinkMixKey);
  }
  _randomDrinkMixKeyList = Utilities::GetRandomListFromList(keys, static_cast<int>(keys.size()));

  _screenSlot = _sandboxObject->FindSlot("DrinkScreen");
  if (_screenSlot) _screenSlot->onClick().AddListener([self] { if (self) self->CheckSwitchScreen(true); });
  // Shows the first mix at once instead of after a full interval.
  CheckSwitchScreen(true);
  for (auto [name, right] : {std::pair{"ScreenLeftBtn", false}, std::pair{"ScreenRightBtn", true}})
    if (Sandbox::SandboxSlot* arrow = _sandboxObject->FindSlot(name))
      arrow->onClick().AddListener([self, right] { if (self) self->ClickScreenArrow(right); });
}

void CustomActionDrinkLocker::Update() {
  _time += engine::Time::DeltaTime();
  // The timer is reset when a slide ends, not when it starts. Until then this calls every frame
  // and SwitchScreen ignores it; with 30 s and a 2 s slide, mixes start about 32 s apart.
  if (_time > screenScrollInterval) CheckSwitchScreen(true);
}

void CustomActionDrinkLocker::ClickScreenArrow(bool right) {
  Sandbox::SandboxSlot* arrow = _sandboxObject ? _sandboxObject->FindSlot(right ? "ScreenRightBtn" : "ScreenLeftBtn") : nullptr;
  engine::Ref<CustomActionDrinkLocker> self = this;
  auto then = [self, right] {
    if (self) self->CheckSwitchScreen(right);
  };
  // A missing arrow or a result of zero or less is taken as no button animation to wait for, and
  // the switch happens directly.
  if (arrow == nullptr || Function::PlayQAction(arrow->transform(), engine::Vector3::One(), nullptr, 1.2f, 0.4f, true, then) <= 0.0f)
    then();
}

void CustomActionDrinkLocker::ClickPageButton(bool right) {
  DrinkPageController* pages = pageController.Get();
  // Two guards cover two stretches of time: _canClick the button's own animation, pageLock the
  // turn that follows it.
  if (!_canClick || pages == nullptr || pages->pageLock()) return;
  _canClick = false;
  Sandbox::SandboxSlot* button = right ? _rightPageSlot.Get() : _leftPageSlot.Get();
  engine::Ref<CustomActionDrinkLocker> self = this;
  auto then = [self, right] {
    if (!self) return;
    // Released before the turn starts; from there the controller's lock keeps further clicks out.
    self->_canClick = true;
    if (DrinkPageController* p = self->pageController.Get()) {
      if (right)
        p->NextPage();
      else
        p->LastPage();
    }
  };
  if (button == nullptr || Function::PlayQAction(button->transform(), engine::Vector3::One(), nullptr, 1.2f, 0.4f, true, then) <= 0.0f)
    then();
}

void CustomActionDrinkLocker::CheckSwitchScreen(bool isDown) {
  const int count = static_cast<int>(_randomDrinkMixKeyList.size());
  if (count == 0) {
    // No key left after the black list: nothing to show, and no index to step.
    if (!_emptyLogged) engine::Log::Error(kTag, "no drink mix is left to show");
    _emptyLogged = true;
    _time = 0.0f;
    return;
  }
  engine::Ref<CustomActionDrinkLocker> self = this;
  // The index steps in the end callback, so a request ignored during a slide skips no mix. The
  // count is captured by value, as the list is filled only in Start.
  SwitchScreen(_randomDrinkMixKeyList[static_cast<size_t>(_randomIndex % count)], [self, isDown, count] {
    if (!self) return;
    self->_time = 0.0f;
    int index = self->_randomIndex + (isDown ? 1 : -1);
    // With 5 keys, a step back from 0 gives -1 and becomes 4, and a step forward from 4 gives 5
    // and becomes 0.
    if (index < 0) index = count - 1;
    self->_randomIndex = index % count;
    engine::Log::Message(kTag, "CustomActionDrinkLocker_RandomIndex:" + std::to_string(self->_randomIndex));
  }, isDown);
}

void CustomActionDrinkLocker::SwitchScreen(const std::string& drinkMixKey, std::function<void()> onEnd, bool isDown) {
  if (_isRunning) return;
  const DrinkMixInfo* mix = DrinkMixManager::Find(drinkMixKey);
  const size_t parts = mix ? mix->parts.size() : 0;
  if (parts != 2 && parts != 3) {
    // Only sums of two or three ingredients have a layout: the mix is passed over.
    engine::Log::Error(kTag, "the mix " + drinkMixKey + " has no screen layout");
    _time = 0.0f;
    // Ending at once lets the caller step its index; without that the same mix would come up again
    // each time. The picture on the screen stays.
    if (onEnd) onEnd();
    return;
  }
  engine::Transform* screen = _screenSlot ? TransformUtility::GetChildByName(_screenSlot->transform(), "Screen") : nullptr;
  const auto* layout = Utilities::LoadByRelativePath<engine::GameObject>(parts == 3 ? kThreeParts : kTwoParts, "");
  if (screen == nullptr || layout == nullptr) {
    engine::Log::Error(kTag, "no screen or no layout for the mix " + drinkMixKey);
    return;
  }
  engine::GameObject* made = engine::Object::Instantiate(layout, screen);
  // Sprites are drawn only inside the mask, which hides the new sum while it waits beside the
  // screen.
  made->AddComponent<Sandbox::SandboxObjectMaskable>()->SetMask(engine::SpriteMaskInteraction::VisibleInsideMask, true, true);
  const float shift = isDown ? -1.0f : 1.0f;
  const engine::Vector3 at = made->transform()->LocalPosition();
  // The start is one unit against the direction of travel. For isDown the shift is -1, so the sum
  // starts at y + 1 and the slide brings it back to the layout's own y.
  made->transform()->SetLocalPosition({at.x, at.y - shift, at.z});
  _isRunning = true;
  engine::Ref<CustomActionDrinkLocker> self = this;
  engine::Ref<engine::GameObject> incoming = made;
  engine::DOBlendableLocalMoveBy(made->transform(), {0, shift, 0}, kSlideSeconds).OnComplete([self, incoming, drinkMixKey, onEnd = std::move(onEnd)] {
    if (!self) return;
    self->_isRunning = false;
    self->_lastDrinkMixGo = incoming;
    self->_shownKey = drinkMixKey;
    if (onEnd) onEnd();
  });
  // _lastDrinkMixGo still names the former sum here, because the new one takes its place only when
  // its slide ends. Both move by the same shift in the same time, and the old one is destroyed on
  // arrival.
  if (engine::GameObject* shown = _lastDrinkMixGo.Get()) {
    engine::Ref<engine::GameObject> leaving = shown;
    engine::DOBlendableLocalMoveBy(shown->transform(), {0, shift, 0}, kSlideSeconds).OnComplete([leaving] {
      if (leaving) engine::Object::Destroy(leaving.Get());
    });
  }
  // The pictures are filled in within the same call that starts the slide. Missing pictures are
  // logged, and the slide goes on without them.
  const std::vector<engine::Transform*> slots = TransformUtility::GetChildrenByNameRecursively(made->transform(), "Part");
  for (size_t i = 0; i < parts && i < slots.size(); ++i)
    if (!ShowPicture(slots[i], mix->parts[i].texturePath)) engine::Log::Error(kTag, mix->drinkMixKey);
  if (!ShowPicture(TransformUtility::GetChildByNameRecursively(made->transform(), "Product"), mix->product.texturePath))
    engine::Log::Error(kTag, mix->drinkMixKey);
}

}  // namespace P004
