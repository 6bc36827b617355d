/*
 * Runs the picker's open and close cycle, its tab switching and the filling of its two lists. An
 * open or close event starts a tween sequence that moves the carriage and spins the wheels; its
 * completion callback stops the animation, shows the close button, releases the click lock and,
 * after an opening, sets the static opened flag. That flag decides whether later events and blank
 * taps are acted on. Tap, scroll and tween callbacks hold a Ref to the picker and test it, while
 * the event handlers capture this and rely on OnDestroy to unregister them.
 */
#include "scene/sandbox_scroll_list_npc.h"

#include <algorithm>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/number_rules.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "state/sandbox_analytics.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "sound/game_sound_manager.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

constexpr float kReferenceAspect = 1.7777778f;
constexpr float kReferenceWidth = 19.2f;
constexpr engine::Vector3 kOpenFrom{24.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kOpenAt{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kClosedAt{0.0f, -20.0f, 0.0f};
constexpr float kOpenSeconds = 2.0f;
constexpr float kCloseSeconds = 1.0f;
// Two full turns, so a wheel ends a drive looking as it did at the start.
constexpr float kWheelTurn = 720.0f;
constexpr float kBounceScale = 0.8f;
constexpr float kBounceSeconds = 0.1f;
// A shown container stands slightly in front; a hidden one far to the side, still active.
constexpr engine::Vector3 kShownAt{0.0f, 0.0f, -0.1f};
constexpr engine::Vector3 kHiddenAt{9999.0f, 0.0f, 0.0f};

// A function-local static is constructed on first use, so it does not depend on the initialisation
// order of other files.
engine::Ref<SandboxScrollListNpc>& Instance() {
  static engine::Ref<SandboxScrollListNpc> instance;
  return instance;
}

bool CanClick() { return !SandboxScrollListNpcHooks::canClick || SandboxScrollListNpcHooks::canClick(); }
// Null when no hook is set. Resetting a null lock does nothing, so callers need no special case.
std::shared_ptr<const void> LockClicks() {
  return SandboxScrollListNpcHooks::lockClicks ? SandboxScrollListNpcHooks::lockClicks() : nullptr;
}
void AddTap(engine::GameObject* target, std::function<void()> onTap) {
  if (target != nullptr && SandboxScrollListNpcHooks::addTap) SandboxScrollListNpcHooks::addTap(target, std::move(onTap));
}

// Searches direct children only and returns the first match; a null parent gives null.
engine::Transform* FindChild(engine::Transform* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  for (int i = 0; i < parent->ChildCount(); ++i)
    if (parent->GetChild(i)->gameObject()->Name() == name) return parent->GetChild(i);
  return nullptr;
}

void SetActive(engine::Transform* t, bool active) {
  if (t != nullptr) t->gameObject()->SetActive(active);
}

bool Holds(const std::vector<std::string>& list, std::string_view entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

SandboxObjectSystem* ObjectSystem(const SandboxMonoBehaviour& self) {
  return self.GetArchitecture()->GetSystem<SandboxObjectSystem>();
}

}  // namespace

SandboxScrollListNpc* SandboxScrollListNpc::instance() { return Instance().Get(); }

// Scales linearly with the aspect: at 2.0 the width is 2.0 / 1.7777778 × 19.2, about 21.6, and at
// 4:3 it is about 14.4.
float SandboxScrollListNpc::CarriageWidth(float aspect) { return aspect / kReferenceAspect * kReferenceWidth; }

void SandboxScrollListNpc::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kFadeInParticlePath);
}

// ---- Creation --------------------------------------------------------------------------------

void SandboxScrollListNpc::Awake() {
  Instance() = this;
  // The hook looks the picker up when called instead of capturing this one, so it follows
  // whichever picker woke last and yields null once the instance is reset.
  ScrollListHooks::npcPicker = [] {
    SandboxScrollListNpc* picker = instance();
    return picker ? picker->gameObject()->GetComponent<SandboxObject>() : nullptr;
  };
  _openRegistration =
      RegisterEvent<NpcListOpenChangedEvent>([this](const NpcListOpenChangedEvent& e) { OnNpcListOpenChanged(e); });
  _blankRegistration = RegisterEvent<ClickBlankEvent>([this](const ClickBlankEvent& e) { OnClickBlank(e); });
}

void SandboxScrollListNpc::OnDestroy() {
  _openRegistration.UnRegister();
  _blankRegistration.UnRegister();
  _drive.Kill();
  _bounce.Kill();
  // Normally the tweens' completion callbacks drop these locks. A picker destroyed in the middle
  // of a drive or bounce drops them here, so that clicks do not stay blocked.
  _driveLock.reset();
  _closeLock.reset();
  // The flag is static and outlives the picker: left true, it would make the next picker ignore
  // its first open event.
  s_isNpcListOpened = false;
  // A newer picker may already have taken over in its Awake; its instance and hook must then stay.
  if (Instance().Get() != this) return;
  Instance().Reset();
  ScrollListHooks::npcPicker = nullptr;
}

void SandboxScrollListNpc::Start() {
  // Both sizes are cast before the division, since 1920 / 1080 in integers would give 1 instead of
  // about 1.78.
  FitToScreen(static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()));

  engine::Ref<SandboxScrollListNpc> self(this);
  if (engine::Transform* buttons = buttonNode.Get()) {
    for (int i = 0; i < buttons->ChildCount(); ++i) {
      engine::Transform* tab = buttons->GetChild(i);
      const std::string name = tab->gameObject()->Name();
      // The tap area is the sprite of the unselected look. SwitchButton deactivates it on the
      // selected tab.
      if (engine::Transform* touchArea = FindChild(tab, "CloseSprite")) {
        AddTap(touchArea->gameObject(), [self, name] {
          if (self) self->OnTabTapped(name);
        });
      }
    }
  }
  if (engine::GameObject* close = closeButton()) {
    AddTap(close, [self] {
      if (self) self->OnCloseTapped();
    });
  }

  SwitchButton("Npc", false);
  // Loaded before SwitchContainer, because the coroutine started there reads FadeInPar after its
  // delay.
  FadeInPar = Utilities::LoadByRelativePathIfExists<engine::GameObject>(kFadeInParticlePath);
  SwitchContainer("NpcContainer");
  if (BG) BG->SetActive(false);

  if (NPCScrollView) scrollRect1 = NPCScrollView->gameObject()->GetComponent<engine::ScrollRect>();
  if (PetScrollView) scrollRect2 = PetScrollView->gameObject()->GetComponent<engine::ScrollRect>();
  if (scrollRect1) {
    scrollRect1->onValueChanged.Add([self](engine::Vector2) {
      if (self) self->ChangeArrowState(self->scrollRect1.Get(), self->NPCScrollView.Get());
    });
  }
  if (scrollRect2) {
    scrollRect2->onValueChanged.Add([self](engine::Vector2) {
      if (self) self->ChangeArrowState(self->scrollRect2.Get(), self->PetScrollView.Get());
    });
  }
  // Sets the arrows once by hand; the listeners above wait for a scroll value to change.
  ChangeArrowState(scrollRect1.Get(), NPCScrollView.Get());
}

// The button is the first child of closeTrans, looked up anew on each call. The result is null
// when the reference is unset or has no children, so callers test it.
engine::GameObject* SandboxScrollListNpc::closeButton() const {
  engine::Transform* t = closeTrans.Get();
  return t != nullptr && t->ChildCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

ISandboxSkeletonAnimation* SandboxScrollListNpc::carriageAnimation() const {
  return Carriage ? Carriage->GetComponent<ISandboxSkeletonAnimation>() : nullptr;
}

// ---- Layout ----------------------------------------------------------------------------------

void SandboxScrollListNpc::FitToScreen(float aspect) {
  // The widths below derive from the carriage width, all but MiddlePoint's with a template offset
  // taken off. With an aspect of 2.0 and a ScrollViewoffset of 1.6, both scroll views become 21.6
  // - 1.6 = 20 wide, and the mask's x-scale is the same 20 plus Maskoffset, so the mask keeps in
  // step with the views.
  const float a = CarriageWidth(aspect);
  if (MiddlePoint) MiddlePoint->SetSizeDelta({a, 3.0f});
  if (bg2) bg2->SetSize({a - bg1offset, 2.491f});
  if (bg5) bg5->SetSize({a - bg2offset, 0.47f});
  if (NPCScrollView) NPCScrollView->SetSizeDelta({a - ScrollViewoffset, 3.0f});
  if (PetScrollView) PetScrollView->SetSizeDelta({a - ScrollViewoffset, 3.0f});
  if (CommonMask) {
    const engine::Vector3 scale = CommonMask->LocalScale();
    CommonMask->SetLocalScale({Maskoffset + a - ScrollViewoffset, scale.y, 1.0f});
  }
}

// ---- Tabs, containers and arrows ---------------------------------------------------------------

void SandboxScrollListNpc::OnTabTapped(const std::string& name) {
  if (!CanClick()) return;
  SwitchButton(name, true);
  // Tabs and containers are paired by object name: tab "Npc" shows "NpcContainer". A tab renamed
  // without its container would park every container out of sight.
  SwitchContainer(name + "Container");
  if (name.starts_with("Npc"))
    ChangeArrowState(scrollRect1.Get(), NPCScrollView.Get());
  else
    ChangeArrowState(scrollRect2.Get(), PetScrollView.Get());
}

// When no tab has this name, all tabs take the unselected look and the current list name becomes
// empty.
void SandboxScrollListNpc::SwitchButton(const std::string& name, bool playSound) {
  bool found = false;
  if (engine::Transform* buttons = buttonNode.Get()) {
    for (int i = 0; i < buttons->ChildCount(); ++i) {
      engine::Transform* tab = buttons->GetChild(i);
      const bool selected = tab->gameObject()->Name() == name;
      found = found || selected;
      engine::Transform* open = FindChild(tab, "OpenSprite");
      engine::Transform* closed = FindChild(tab, "CloseSprite");
      // A tab already showing the right look neither changes nor sounds.
      const bool showsSelected = open != nullptr && open->gameObject()->ActiveSelf();
      const bool showsUnselected = closed != nullptr && closed->gameObject()->ActiveSelf();
      if (showsSelected == selected && showsUnselected == !selected) continue;
      SetActive(open, selected);
      SetActive(closed, !selected);
      if (playSound) SoundManager::PlaySound("UI_ListChange");
    }
  }
  _currentListName = found ? name : std::string();
}

// An unknown name parks all containers and starts no particles.
void SandboxScrollListNpc::SwitchContainer(const std::string& name) {
  engine::Transform* containers = containerNode.Get();
  if (containers == nullptr) return;
  engine::Ref<engine::Transform> shown;
  for (int i = 0; i < containers->ChildCount(); ++i) {
    engine::Transform* child = containers->GetChild(i);
    const bool isShown = child->gameObject()->Name() == name;
    child->SetLocalPosition(isShown ? kShownAt : kHiddenAt);
    if (isShown) shown = child;
  }
  if (shown) StartCoroutine(ShowParticles(shown));
}

// The Ref is passed by value so that it lives in the coroutine across the wait. It is tested
// afterwards because the container may have been destroyed meanwhile. A container with one child
// or none gets no particles.
engine::Routine SandboxScrollListNpc::ShowParticles(engine::Ref<engine::Transform> container) {
  co_await engine::WaitForSeconds{ParticalDispeardelay};
  if (!container || container->ChildCount() <= 1 || FadeInPar == nullptr) co_return;
  for (int i = 0; i < container->ChildCount(); ++i) {
    engine::Transform* child = container->GetChild(i);
    if (!child->gameObject()->ActiveInHierarchy() || child->gameObject()->GetComponent<SandboxObject>() == nullptr)
      continue;
    // Parented to the child and not to the container, so the container's child count does not grow
    // while the loop runs.
    engine::GameObject* sparkle = engine::Object::Instantiate(FadeInPar, child, false);
    if (sparkle == nullptr) continue;
    sparkle->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    sparkle->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* particles = sparkle->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
}

// An inactive view leaves the arrows as they are. Content narrower than the view, or no content at
// all, hides both arrows, since there is nothing to scroll.
void SandboxScrollListNpc::ChangeArrowState(engine::ScrollRect* scroll, engine::RectTransform* view) {
  if (scroll == nullptr || view == nullptr || !view->gameObject()->ActiveInHierarchy()) return;
  engine::RectTransform* content = scroll->content.Get();
  const bool narrower = content == nullptr || content->rect().width < view->rect().width;
  bool left = false;
  bool right = false;
  if (!narrower) {
    // Rounding to two decimals makes a position almost at an end count as the end: 0.004 becomes 0
    // and hides the left arrow, 0.996 becomes 1 and hides the right one, and 0.5 shows both.
    // Overshoot below 0 or above 1 is covered by the comparisons.
    const double x = NumberRules::RoundToEven(scroll->HorizontalNormalizedPosition(), 2);
    left = !(x <= 0.0);
    right = !(x >= 1.0);
  }
  if (LeftArrow) LeftArrow->SetActive(left);
  if (RightArrow) RightArrow->SetActive(right);
}

// ---- Opening and closing ---------------------------------------------------------------------

void SandboxScrollListNpc::OnNpcListOpenChanged(const NpcListOpenChangedEvent& e) {
  // The flag turns true only when the opening drive ends, so a close event that arrives during
  // that drive is dropped here, as is an open event for a list already open.
  if (e.isOpen == s_isNpcListOpened) return;
  if (engine::GameObject* close = closeButton()) close->SetActive(false);
  if (BG) BG->SetActive(e.isOpen);
  engine::Transform* carriage = viewNode.Get();
  if (e.isOpen) {
    SandboxAnalytics::Track("clickButton", {SandboxAnalytics::CurrentPage(GetArchitecture()), "NPCListBtn"});
    if (ISandboxSkeletonAnimation* anim = carriageAnimation()) anim->SetAnimation(0, "aniIn", true);
    if (carriage != nullptr) {
      carriage->gameObject()->SetActive(true);
      // A closing drive leaves the carriage at y -20. Without this reset the next opening would
      // rise from below instead of driving in from the side.
      carriage->SetLocalPosition(kOpenFrom);
    }
    ScrollCarriagePerform(kOpenAt, kOpenSeconds, [] { s_isNpcListOpened = true; });
    return;
  }
  // Cleared before the drive starts, so a blank tap during the closing sends no second close
  // command. The carriage object stays active at its closed position.
  s_isNpcListOpened = false;
  ScrollCarriagePerform(kClosedAt, kCloseSeconds, nullptr);
}

void SandboxScrollListNpc::ScrollCarriagePerform(engine::Vector3 target, float seconds, std::function<void()> done) {
  engine::Transform* carriage = viewNode.Get();
  _drive.Kill();
  // The new lock is taken before the assignment releases the old one, so clicks stay blocked
  // without a gap when one drive replaces another.
  _driveLock = LockClicks();
  engine::Sequence drive = engine::Tweens::Sequence();
  if (carriage != nullptr) drive.Join(engine::DOLocalMove(carriage, target, seconds));
  for (engine::Transform* wheel : {Wheel1.Get(), Wheel2.Get()}) {
    if (wheel == nullptr) continue;
    // The target is relative to the current angle: z 30 turns to 750. FastBeyond360 lets the tween
    // play the whole 720 degrees instead of the shortest way. Opening takes 2 seconds, one turn
    // per second; closing takes 1 second, two turns per second.
    const engine::Vector3 angles = wheel->LocalEulerAngles();
    drive.Join(engine::DOLocalRotate(wheel, {angles.x, angles.y, angles.z + kWheelTurn}, seconds,
                                     engine::RotateMode::FastBeyond360));
  }
  drive.SetId(kDriveId);
  engine::Ref<SandboxScrollListNpc> self(this);
  // Runs for both directions, so the close button is active again after a closing as well. The
  // lock goes before `done`, which is empty for a closing and therefore tested.
  drive.OnComplete([self, done = std::move(done)] {
    if (!self) return;
    if (ISandboxSkeletonAnimation* anim = self->carriageAnimation()) anim->SetEmptyAnimations();
    if (engine::GameObject* close = self->closeButton()) close->SetActive(true);
    self->_driveLock.reset();
    if (done) done();
  });
  _drive = drive;
}

void SandboxScrollListNpc::OnCloseTapped() {
  if (!CanClick()) return;
  engine::Transform* holder = closeTrans.Get();
  engine::GameObject* close = closeButton();
  if (holder == nullptr || close == nullptr) return;
  // Covers the 0.2 seconds of the bounce, during which the list still counts as open and a second
  // tap could otherwise send the command again.
  _closeLock = LockClicks();
  engine::Ref<SandboxScrollListNpc> self(this);
  PlayQAni(close->transform(), [self] {
    if (!self) return;
    // This lock ends before the command is sent; the closing drive takes a lock of its own.
    self->_closeLock.reset();
    self->SendCommand(NpcListOpenChangedCommand(false));
  });
  SoundManager::PlaySound("UI_Button");
  SoundManager::PlaySound("UI_ListClose");
}

void SandboxScrollListNpc::OnClickBlank(const ClickBlankEvent&) {
  // Taps during an opening or closing drive are ignored, because the flag is false in both. Unlike
  // the close button, a blank tap sends the command at once, without a bounce.
  if (!s_isNpcListOpened) return;
  SendCommand(NpcListOpenChangedCommand(false));
  SoundManager::PlaySound("UI_Button");
  SoundManager::PlaySound("UI_ListClose");
}

void SandboxScrollListNpc::PlayQAni(engine::Transform* button, std::function<void()> then) {
  engine::Collider2D* collider = button->gameObject()->GetComponentInChildren<engine::Collider2D>(true);
  engine::Ref<engine::Collider2D> colliderRef(collider);
  if (collider != nullptr) collider->SetEnabled(false);
  const engine::Vector3 scale = button->LocalScale();
  _bounce.Kill();
  // The two steps are appended, so they run one after the other: a scale of 1 goes to 0.8 in 0.1
  // seconds and back to 1 in another 0.1.
  engine::Sequence bounce = engine::Tweens::Sequence();
  bounce.Append(engine::DOScale(button, scale * kBounceScale, kBounceSeconds).SetEase(engine::Ease::Linear));
  bounce.Append(engine::DOScale(button, scale, kBounceSeconds).SetEase(engine::Ease::Linear));
  bounce.OnComplete([colliderRef, then = std::move(then)] {
    // `then` runs first and may lead to the button's destruction, so the collider is held through
    // a Ref and tested before it is enabled again.
    if (then) then();
    if (colliderRef) colliderRef->SetEnabled(true);
  });
  _bounce = bounce;
}

// ---- Filling the lists -------------------------------------------------------------------------

void SandboxScrollListNpc::InitHumanAndPetList() {
  // The slots come from the SandboxObject on the picker's own object. Without it, or without the
  // object system, the lists stay unfilled.
  auto* obj = gameObject()->GetComponent<SandboxObject>();
  SandboxObjectSystem* system = ObjectSystem(*this);
  if (obj == nullptr || system == nullptr) return;
  const std::string page = PageNumberName(system->CurrentScene());
  for (const engine::Ref<SandboxSlot>& ref : obj->slots()) {
    SandboxSlot* slot = ref.Get();
    if (slot == nullptr || slot->slotTag() != SandboxSlot::SlotTag::ScrollList) continue;
    const std::vector<std::string>& whiteList = slot->configs().list.whiteList;
    // "Adult" is tested before "Pet", so a slot whose white list holds both is filled with dolls
    // only. A list slot with neither entry is skipped.
    std::vector<SandboxObjectSystem::RecordPtr> records;
    if (Holds(whiteList, "Adult"))
      records = system->LoadHumanSerializeDatas();
    else if (Holds(whiteList, "Pet"))
      records = system->LoadPetSerializeDatas();
    else
      continue;

    std::vector<std::pair<double, std::string>> kept;
    for (const SandboxObjectSystem::RecordPtr& record : records) {
      if (!record || !record->ObjectId) continue;
      const std::string& id = *record->ObjectId;
      // An object can sit inside another one, so its whereabouts are read from its root's record.
      // Whatever belongs to the current page through its root is left out, even when it is not
      // placed there directly.
      SandboxObjectSystem::RecordPtr root = system->GetRootObjectSerializeData(id, nullptr);
      const std::string place = root && root->CurrentPlace ? *root->CurrentPlace : std::string();
      if (place == page || system->IsInNpcHand(id)) continue;
      // The priority of the object's own downloaded record wins; the one from the loaded list
      // serves only when there is no such record.
      SandboxObjectSystem::RecordPtr own = system->DownloadData(id, false);
      kept.emplace_back(own ? own->ListPriority : record->ListPriority, id);
    }
    // Equal priorities keep the records' order, so that every visit shows the same list.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto* list = slot->gameObject()->GetComponentInChildren<SandboxScrollListAdaptor>(true);
    if (list == nullptr) continue;
    // Positions count up from 0 without gaps, whatever the priorities are: a with 7, b with 2 and
    // c with 7 are inserted as b at 0, a at 1 and c at 2.
    int position = 0;
    for (const auto& [priority, id] : kept) list->InsertObjectID(position++, id, true);
  }
}

}  // namespace Sandbox
