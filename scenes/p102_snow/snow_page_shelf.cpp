/*
 * Builds a row of pages from templates, slides between them on button clicks, and shrinks objects
 * placed in certain slots. A click passes through the button handler, which waits for the button's
 * bounce and then asks the controller to turn. The controller moves its current index and runs two
 * tweens, one for the page leaving and one for the page arriving. Two flags keep clicks from
 * overlapping: the handler's own covers the bounce, and the controller's page lock covers the
 * slide. Pages must be built in Awake before a turn can show anything.
 */
#include "scenes/p102_snow/snow_page_shelf.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"

namespace {

constexpr const char* kTag = "SnowPageShelf";

}  // namespace

// ---- A page ---------------------------------------------------------------------------------

void SnowPageItem::InitPage(int pageIndex) {
  if (engine::TextMesh* label = text.Get()) {
    label->SetText(std::to_string(pageIndex));
    label->gameObject()->SetActive(false);
  }
  _pageIndex = pageIndex;
}

// ---- The row of pages -------------------------------------------------------------------------

void SnowPageController::Awake() {
  _curPageIndex = 1;
  for (size_t i = 0; i < snowPagePrefabs.size(); ++i) {
    // Numbers follow the template's place in the list, so a template that fails to load leaves a
    // gap in the map and later pages keep their numbers.
    const int number = static_cast<int>(i) + 1;
    engine::GameObject* original = Utilities::LoadByRelativePathIfExists<engine::GameObject>(snowPagePrefabs[i]);
    if (original == nullptr) {
      engine::Log::Error(engine::Tagged(kTag, "no page template " + snowPagePrefabs[i]));
      continue;
    }
    engine::GameObject* go = engine::Object::Instantiate(original, transform());
    go->transform()->SetLocalPosition({pageWidth * static_cast<float>(i), 0.0f, 0.0f});
    SnowPageItem* page = go->GetComponent<SnowPageItem>();
    // A component added here has no label set, so InitPage then only stores the number.
    if (page == nullptr) page = go->AddComponent<SnowPageItem>();
    page->InitPage(number);
    _snowPages[number] = page;
    // Only page 1 stays in view, at x = 0; the rest wait at the parking position until a turn
    // places them.
    if (number != 1) go->transform()->SetLocalPosition({kParkingX, 0.0f, 0.0f});
  }
}

void SnowPageController::OnDestroy() {
  _outgoing.Kill();
  _incoming.Kill();
}

// A number that was never built gives null, which callers must handle.
SnowPageItem* SnowPageController::Page(int pageIndex) const {
  auto it = _snowPages.find(pageIndex);
  return it == _snowPages.end() ? nullptr : it->second.Get();
}

SnowPageItem* SnowPageController::GetDrinkPage() const { return Page(_curPageIndex); }

void SnowPageController::LastPage() { Turn(-1); }
void SnowPageController::NextPage() { Turn(+1); }

void SnowPageController::Turn(int dir) {
  if (_pageLock) return;
  _pageLock = true;
  // The sign carries the direction: with a pageWidth of 10, forward moves the old page to -10 and
  // starts the new one at +10, and back mirrors this.
  const float width = pageWidth * static_cast<float>(dir);
  engine::Ref<SnowPageController> self(this);
  // The leaving page must be fetched before the index changes below, since GetDrinkPage reads that
  // index.
  if (SnowPageItem* shown = GetDrinkPage()) {
    engine::Ref<SnowPageItem> out(shown);
    _outgoing = engine::DOLocalMoveX(shown->transform(), -width, kSlideSeconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self, out] {
                      // A shelf of one page slides the same page in again: that one stays.
                      if (out && !(self && self->GetDrinkPage() == out.Get()))
                        out->transform()->SetLocalPosition({kParkingX, 0.0f, 0.0f});
                    });
  }
  // Adding pageCount keeps the remainder from going negative. With 3 pages, back from page 1 gives
  // -1, then 2, so page 3; forward from page 3 gives 0, so page 1.
  if (pageCount > 0) _curPageIndex = ((_curPageIndex - 1 + dir) % pageCount + pageCount) % pageCount + 1;
  SnowPageItem* next = GetDrinkPage();
  // With no page to slide in, no tween would release the lock, so it is released here; the index
  // has still moved on.
  if (next == nullptr) {
    _pageLock = false;
    return;
  }
  next->transform()->SetLocalPosition({width, 0.0f, 0.0f});
  _incoming = engine::DOLocalMoveX(next->transform(), 0.0f, kSlideSeconds)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self] {
                    if (self) self->_pageLock = false;
                  });
}

// ---- The big containers --------------------------------------------------------------------------

void SnowPageCustomAction::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                       Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  // A substring match, so a slot named "Big_container_2" counts too.
  if (receiver->gameObject()->Name().find(kBigContainer) == std::string::npos) return;
  // One tween serves all placements; killing it snaps the previous object to half size through its
  // OnKill handler.
  scaleTween.Kill();
  engine::Ref<Sandbox::SandboxObject> obj(giver);
  auto half = [obj] {
    if (obj) obj->SetLocalScale({0.5f, 0.5f});
  };
  scaleTween = Sandbox::SandboxObjectTween::DoLocalScale(giver, {0.5f, 0.5f}, kShrinkSeconds).OnComplete(half).OnKill(half);
}

void SnowPageCustomAction::OnDestroy() { scaleTween.Kill(); }

// ---- The buttons --------------------------------------------------------------------------------

void SnowShelfCustomAction::Start() {
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  Sandbox::SandboxObject* obj = _sandboxObject.Get();
  if (obj == nullptr) return;
  _leftPageSlot = obj->FindSlot("LeftBtn");
  _rightPageSlot = obj->FindSlot("RightBtn");
  if (Sandbox::SandboxSlot* left = _leftPageSlot.Get())
    _leftListener = left->onClick().AddListener([this] { OnButton(true); });
  if (Sandbox::SandboxSlot* right = _rightPageSlot.Get())
    _rightListener = right->onClick().AddListener([this] { OnButton(false); });
}

// The listeners capture a bare this, so they must be removed before the object goes.
void SnowShelfCustomAction::OnDestroy() {
  if (Sandbox::SandboxSlot* left = _leftPageSlot.Get()) left->onClick().RemoveListener(_leftListener);
  if (Sandbox::SandboxSlot* right = _rightPageSlot.Get()) right->onClick().RemoveListener(_rightListener);
}

void SnowShelfCustomAction::OnButton(bool left) {
  SnowPageController* controller = pageController.Get();
  if (!_canClick || controller == nullptr || controller->pageLock()) return;
  if (controller->snowPagePrefabs.empty() || controller->pageCount <= 0) {
    // A shelf without pages has nothing to turn.
    if (!_loggedNoPages) engine::Log::Warning(engine::Tagged(kTag, "the shelf has no pages to turn"));
    _loggedNoPages = true;
    return;
  }
  Sandbox::SandboxSlot* button = left ? _leftPageSlot.Get() : _rightPageSlot.Get();
  if (button == nullptr) return;
  // Blocks further clicks during the bounce, when the controller's lock is not yet taken.
  _canClick = false;
  engine::Ref<SnowShelfCustomAction> self(this);
  auto turn = [self, left] {
    if (!self) return;
    // Reopened before the controller is checked, so a missing controller cannot leave the buttons
    // blocked.
    self->_canClick = true;
    SnowPageController* c = self->pageController.Get();
    if (c == nullptr) return;
    if (left)
      c->LastPage();
    else
      c->NextPage();
  };
  // Without the bounce's curve there is no bounce to wait for: the page turns at once.
  if (Function::PlayQAction(button->transform(), engine::Vector3(1.0f, 1.0f, 1.0f), nullptr, kBouncePower,
                            kBounceSeconds, true, turn) <= 0.0f)
    turn();
}
