/*
 * Runs a pull-out row of expression icons that the player drags onto a doll's face or a horse's
 * head. Start pairs each icon with a marker in a layout row; the markers say where icons belong,
 * and tweens carry the icons there. A click on the toggle goes through DoPanelTween and a press
 * animation to Open or Close, whose coroutines move the icons one by one. A drag goes from pointer
 * down through HitTest, which triggers the reaction, to pointer up, which sends the icon home. The
 * flags canSwitch and canDragFx keep these sequences apart and are given back when the last tween
 * of a sequence completes.
 */
#include "dolls/fx_panel.h"

#include <cmath>

#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/press_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_tween_shortcuts.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "flow/touch_event_trigger.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scene/sandbox_camera.h"
#include "sound/game_sound_manager.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/sandbox_analytics.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Ties an expression key to the voice a doll plays and to the particle prefab shown on a horse.
struct Expression {
  std::string_view key;
  const char* voice;
  const char* emoji;
};

// Searched by key, so the order of rows is free; which icon stands for which expression is settled
// by AnimatorManager::fxListKeys.
constexpr Expression kExpressions[] = {
    {AnimatorManager::Laughing, "VO_Laugh", "Particles/Prefabs/Common/Npc/EmojiHappy.prefab"},
    {AnimatorManager::Angry, "VO_Angry", "Particles/Prefabs/Common/Npc/EmojiAnger.prefab"},
    {AnimatorManager::Crying, "VO_Cry", "Particles/Prefabs/Common/Npc/EmojiSad.prefab"},
    {AnimatorManager::Surprised, "VO_Shock", "Particles/Prefabs/Common/Npc/EmojiSups.prefab"},
    {AnimatorManager::Impish, "VO_Wink", "Particles/Prefabs/Common/Npc/EmojiFunny.prefab"},
    {AnimatorManager::Embarrassed, "VO_Embarrassed", "Particles/Prefabs/Common/Npc/EmojiEmbas.prefab"},
    {AnimatorManager::Default, "VO_Revert", "Particles/Prefabs/Common/Npc/EmojiDefault.prefab"},
};

const Expression* Find(std::string_view key) {
  for (const Expression& e : kExpressions)
    if (e.key == key) return &e;
  return nullptr;
}

// An icon beyond the key list gets an empty key, which HitTest takes to mean that there is no
// reaction to play.
std::string_view KeyOf(int index) {
  if (index < 0 || index >= static_cast<int>(AnimatorManager::fxListKeys.size())) return {};
  return AnimatorManager::fxListKeys[static_cast<size_t>(index)];
}

engine::SpriteRenderer* Sprite(const Transform* t) {
  return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// An unknown key gives an empty string, never a null pointer turned into a string.
std::string FxPanel::VoiceOf(std::string_view key) {
  const Expression* e = Find(key);
  return e ? e->voice : "";
}

std::string FxPanel::EmojiOf(std::string_view key) {
  const Expression* e = Find(key);
  return e ? e->emoji : "";
}

// ---- set-up ------------------------------------------------------------------------------------

void FxPanel::Awake() {
  // The handler captures this, so the registration is kept in order to be withdrawn in OnDestroy.
  npcListRegistration_ = RegisterEvent<NpcListOpenChangedEvent>(
      [this](const NpcListOpenChangedEvent& e) { OnNpcListOpenChanged(e); });
}

// The lock is normally released when the last icon's tween completes. If the panel is disabled
// before that, clicks elsewhere would stay blocked, so it is released here too.
void FxPanel::OnDisable() { ButtonClickable::Unlock(lock_); }

// The event handler and the tweens can call back into or act for this object, so they are ended
// along with it.
void FxPanel::OnDestroy() {
  npcListRegistration_.UnRegister();
  switchPress_.Kill();
  pointerFollowTween.Kill();
  ButtonClickable::Unlock(lock_);
}

void FxPanel::Start() {
  Transform* row = fxListTrans.Get();
  Transform* icons = fxGOListTrans.Get();
  // Without both lists nothing is set up, not even the toggle's click handler, so the later
  // methods can count on the two transforms.
  if (row == nullptr || icons == nullptr) return;
  canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  posListRect = row->gameObject()->GetComponent<engine::RectTransform>();
  horizontalLayoutGroup = row->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
  // The open position and width must be read before the background is collapsed further down; Open
  // tweens back to these values.
  if (Transform* bg = emojiListBg.Get()) {
    bgStartX = bg->LocalPosition().x;
    if (engine::SpriteRenderer* s = Sprite(bg)) bgSizeWidth = s->Size().x;
  }
  if (closeBtn) closeBtn->SetActive(false);
  if (openBtn) openBtn->SetActive(true);
  if (Transform* toggle = panelSwitch.Get())
    TouchEventTrigger::Get(toggle->gameObject())->onClick.Add(
        [this](engine::GameObject*, std::shared_ptr<TouchEventData>) { OnSwitchClick(); });

  // The layout is run by hand so that the markers already have their places when the icons copy
  // them, and the group is switched off while the loop works.
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetLayoutHorizontal();
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);
  const engine::Rect band = posListRect ? posListRect->rect() : engine::Rect();
  // Markers and icons are paired by child order; a surplus on either side is ignored.
  const int count = std::min(row->ChildCount(), icons->ChildCount());
  for (int i = 0; i < count; ++i) {
    Transform* marker = row->GetChild(i);
    Transform* icon = icons->GetChild(i);
    // The second value is the height above which a dragged icon counts as out of the row: a band
    // of height 100 with y = -50 gives 150.
    rests_.push_back({icon->LocalScale(), band.height + std::fabs(band.y)});
    icon->SetPosition(marker->Position());
    fx entry;
    // Both indices start equal but serve different ends: one identifies the icon and its
    // callbacks, the other the place its marker returns to.
    entry.index = i;
    entry.staticPosIndex = i;
    entry.fxTransform = icon;
    entry.staticPos = marker;
    fxsList.push_back(entry);
    auto* drag = icon->gameObject()->GetOrAddComponent<Sandbox::SandboxDragTrigger>();
    auto* dragOn = icon->gameObject()->GetOrAddComponent<DragTrigger>();
    // The handlers capture the index and not a reference to the entry, because fxsList is still
    // growing and may move its elements.
    drag->onPointerDown.Add([this, i](engine::PointerEventData& e) { OnFxPointerDown(i, e); });
    drag->onPointerUp.Add([this, i](engine::PointerEventData& e) { OnFxPointerUp(i, e); });
    dragOn->onDrag.Add([this, i](engine::PointerEventData& e) { OnFxDrag(i, e); });
  }
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(true);
  // Collapses the background to the same state Close tweens to: x 0 and no width.
  if (Transform* bg = emojiListBg.Get()) {
    Vector3 p = bg->LocalPosition();
    bg->SetLocalPosition({0.0f, p.y, p.z});
    if (engine::SpriteRenderer* s = Sprite(bg)) s->SetSize({0.0f, s->Size().y});
  }
  // Closed icons all wait at the close button's x, expressed in the icon list's space, and keep
  // their own y and z.
  const float closedX = closeBtn ? RowX(closeBtn->transform()->Position()) : 0.0f;
  for (auto it = fxsList.rbegin(); it != fxsList.rend(); ++it) {
    Transform* icon = it->fxTransform.Get();
    Vector3 p = icon->LocalPosition();
    icon->SetLocalPosition({closedX, p.y, p.z});
  }
  icons->gameObject()->SetActive(false);
  // Set last, so clicks on the toggle are refused until the icons are in place.
  canSwitch = true;
}

float FxPanel::RowX(Vector3 world) const { return fxGOListTrans->InverseTransformPoint(world).x; }

// The marker's local position only means a place in the row while the marker is a child of the
// row. An icon dragged out has its marker elsewhere, so BackToSlot must come before this call.
Vector3 FxPanel::SlotInRow(const fx& icon) const {
  const Vector3 local = icon.staticPos->LocalPosition();
  const float scale = fxGOListTrans->LocalScale().x / fxListTrans->LocalScale().x;
  return local * scale;
}

// Tries the canvas plane first and falls back to the main camera if there is no canvas rectangle
// or the conversion fails. The pointer offset is added in world units, to x and y only.
Vector3 FxPanel::PointerWorld(Vector2 screen) const {
  Vector3 world(screen.x, screen.y, 0.0f);
  auto* rect = canvas ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (rect == nullptr || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                             rect, screen, engine::Camera::main(), world)) {
    if (engine::Camera* camera = engine::Camera::main()) world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  }
  return {world.x + pointerOffset.x, world.y + pointerOffset.y, world.z};
}

// ---- the toggle --------------------------------------------------------------------------------

void FxPanel::OnSwitchClick() {
  // Two gates: the lock shared through ButtonClickable and the panel's own flag, which stays down
  // while an opening, a closing or a drag is under way.
  if (!ButtonClickable::canClick() || !canSwitch) return;
  DoPanelTween(0.6f, 0.5f, 0.04f, 0.02f, 0.5f, 0.3f);
}

engine::Sequence FxPanel::PlayQAni(Transform* t, std::function<void()> action) {
  return PressAnimation::Play(t, Vector3::One(), std::move(action));
}

// Starts the press animation and leaves the real work to its callback. canSwitch goes down here
// and comes back only when the final icon tween of FlyIn or FlyOut completes, so the two can't
// overlap.
void FxPanel::DoPanelTween(float panelInTime, float panelOutTime, float fxTweenInterval, float fxOutTweenInterval,
                           float fxInTime, float fxOutTime) {
  canSwitch = false;
  if (isPanelIn) {
    // Dragging is stopped before the press animation, so no icon can be picked up between the
    // click and the start of Close.
    canDragFx = false;
    if (closeBtn)
      switchPress_ = PlayQAni(closeBtn->transform(), [this, panelOutTime, fxOutTweenInterval, fxOutTime] {
        Close(panelOutTime, fxOutTweenInterval, fxOutTime);
      });
  } else {
    Sandbox::SandboxAnalytics::Track("clickButton",
                                     {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), gameObject()->Name()});
    if (openBtn)
      switchPress_ = PlayQAni(openBtn->transform(), [this, panelOutTime, panelInTime, fxTweenInterval, fxInTime] {
        Open(panelOutTime, panelInTime, fxTweenInterval, fxInTime);
      });
  }
  SoundManager::PlaySound("UI_ExpressionList");
  // Flipped at once, although the panel opens or closes only after the press animation; the
  // lowered canSwitch keeps another click from acting on the new value early.
  isPanelIn = !isPanelIn;
}

void FxPanel::Open(float panelOutTime, float panelInTime, float fxTweenInterval, float fxInTime) {
  // The icons must be active before FlyIn moves them, as the list is hidden whenever the panel is
  // closed.
  fxGOListTrans->gameObject()->SetActive(true);
  if (closeBtn) closeBtn->SetActive(true);
  if (openBtn) openBtn->SetActive(false);
  SendCommand(FacialListOpenChangedCommand(true));
  if (Transform* bg = emojiListBg.Get()) {
    engine::DOLocalMoveX(bg, bgStartX, panelOutTime);
    if (engine::SpriteRenderer* s = Sprite(bg)) engine::DOSize(s, {bgSizeWidth, s->Size().y}, panelOutTime);
  }
  StartCoroutine(FlyIn(panelInTime, fxTweenInterval, fxInTime));
}

// Sends the icons out from the last to the first. With five icons, an interval of 0.04 s and moves
// of 0.5 s, icon 0 starts after 0.2 s and lands after 0.7 s.
engine::Routine FxPanel::FlyIn(float panelInTime, float fxTweenInterval, float fxInTime) {
  for (int i = static_cast<int>(fxsList.size()) - 1; i >= 0; --i) {
    co_await engine::WaitForSeconds{fxTweenInterval};
    fx& icon = fxsList[static_cast<size_t>(i)];
    Transform* t = icon.fxTransform.Get();
    if (t == nullptr) continue;
    engine::Tween move = engine::DOLocalMoveX(t, SlotInRow(icon).x, fxInTime);
    if (AnimationCurveAsset* c = curve.Get()) {
      // The curve asset is held by a Ref and tested at every evaluation; if it goes away during
      // the tween, the easing falls back to linear.
      engine::Ref<AnimationCurveAsset> ref = c;
      move.SetEase([ref](float x) { return ref ? ref->curve.Evaluate(x) : x; });
    }
    // One full turn, whose duration grows with the index: for a panelInTime of 0.6 s, icon 0 takes
    // 0.6 * 1/4 = 0.15 s and icon 4 takes 0.6 * 5/8 = 0.375 s. FastBeyond360 is needed because the
    // shortest way to -360 degrees would be no turn at all.
    engine::DOLocalRotate(t, {0, 0, -360}, panelInTime * static_cast<float>(i + 1) / static_cast<float>(i + 4),
                          engine::RotateMode::FastBeyond360);
    // Icon 0 starts last, so its landing marks the end of the opening. Clicks are locked for that
    // final move, and dragging and switching are allowed once it completes.
    if (i == 0) {
      lock_ = ButtonClickable::Lock();
      move.OnComplete([this] {
        canDragFx = true;
        canSwitch = true;
        ButtonClickable::Unlock(lock_);
      });
    }
  }
}

void FxPanel::Close(float panelOutTime, float fxOutTweenInterval, float fxOutTime) {
  if (closeBtn) closeBtn->SetActive(false);
  if (openBtn) openBtn->SetActive(true);
  SendCommand(FacialListOpenChangedCommand(false));
  if (Transform* bg = emojiListBg.Get()) {
    engine::DOLocalMoveX(bg, 0.0f, panelOutTime);
    if (engine::SpriteRenderer* s = Sprite(bg)) engine::DOSize(s, {0.0f, s->Size().y}, panelOutTime);
  }
  StartCoroutine(FlyOut(fxOutTweenInterval, fxOutTime));
}

// Mirrors FlyIn without curve or turn: the icons gather at the close button's x, which is worked
// out anew for each closing.
engine::Routine FxPanel::FlyOut(float fxOutTweenInterval, float fxOutTime) {
  const float closedX = closeBtn ? RowX(closeBtn->transform()->Position()) : 0.0f;
  for (int i = static_cast<int>(fxsList.size()) - 1; i >= 0; --i) {
    co_await engine::WaitForSeconds{fxOutTweenInterval};
    Transform* t = fxsList[static_cast<size_t>(i)].fxTransform.Get();
    if (t == nullptr) continue;
    engine::Tween move = engine::DOLocalMoveX(t, closedX, fxOutTime);
    if (i == 0) {
      lock_ = ButtonClickable::Lock();
      move.OnComplete([this] {
        // The list is hidden only when the last icon has arrived, otherwise the icons would vanish
        // in flight. canDragFx stays down until the next opening.
        fxGOListTrans->gameObject()->SetActive(false);
        canSwitch = true;
        ButtonClickable::Unlock(lock_);
      });
    }
  }
}

// ---- dragging an icon --------------------------------------------------------------------------

void FxPanel::OnFxPointerDown(int index, engine::PointerEventData& e) {
  // The first accepted press lowers canDragFx, so a second finger can't pick up another icon
  // before the first one is home again.
  if (!canDragFx || index < 0 || index >= static_cast<int>(fxsList.size())) return;
  fx& icon = fxsList[static_cast<size_t>(index)];
  Transform* t = icon.fxTransform.Get();
  if (t == nullptr) return;
  canDragFx = false;
  canSwitch = false;
  // Marks this press as accepted. The drag and release handlers ignore an icon without it, which
  // covers presses refused above.
  icon.canBeOnDrag = true;
  engine::DOScale(t, rests_[static_cast<size_t>(index)].scale * 1.2f, 0.1f);
  Sandbox::SandboxAnalytics::Track(
      "interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2", t->gameObject()->Name()});
  // The icon glides to the pointer instead of jumping; OnFxDrag redirects this tween for as long
  // as it plays.
  pointerFollowTween = engine::DOMove(t, PointerWorld(e.position), 0.1f);
  // Draws the held icon above its neighbours; the release sets the order back to 2.
  if (engine::SpriteRenderer* s = Sprite(t)) s->SetSortingOrder(6);
  SoundManager::PlaySound("UI_ClickIcon");
}

void FxPanel::OnFxDrag(int index, engine::PointerEventData& e) {
  if (index < 0 || index >= static_cast<int>(fxsList.size())) return;
  fx& icon = fxsList[static_cast<size_t>(index)];
  Transform* t = icon.fxTransform.Get();
  if (!icon.canBeOnDrag || t == nullptr) return;
  const Vector3 target = PointerWorld(e.position);
  // While the first glide is running it is restarted towards the new point, since setting the
  // position directly would compete with the tween. After that the icon follows the pointer
  // without delay.
  if (pointerFollowTween.IsPlaying()) {
    pointerFollowTween.Kill();
    pointerFollowTween = engine::DOMove(t, target, 0.1f);
  } else {
    t->SetPosition(target);
  }
  // Out of its slot: sideways over another slot, or above or below the band.
  const float width = posListRect ? posListRect->rect().width : 0.0f;
  const int count = static_cast<int>(fxsList.size());
  const Vector3 local = t->LocalPosition();
  // Finds the slot under the icon, with x measured from the middle of the row. For a width of 700
  // and seven icons, x = 120 gives 470 / 100, cut to slot 4. Truncation goes towards zero, so x =
  // -400 still gives slot 0. Without a width the icon counts as in its own slot.
  const int k = width > 0.0f ? static_cast<int>(std::trunc((local.x + width / 2.0f) / (width / static_cast<float>(count))))
                             : icon.staticPosIndex;
  if (local.y > rests_[static_cast<size_t>(index)].limitY || local.y < 0.0f || k != icon.staticPosIndex) {
    icon.oppositePos = fx::RelativePos::OutsidePanel;
    // Taking the marker out of the row lets the layout close the gap, and the other icons then
    // slide to their markers' new places. The world position is kept.
    if (Transform* out = outFxTrans.Get()) icon.staticPos->SetParent(out, true);
    for (const fx& other : fxsList)
      if (other.index != icon.index && other.fxTransform)
        engine::DOLocalMove(other.fxTransform.Get(), SlotInRow(other), 0.3f);
  }
  HitTest(icon, e.position);
  if (Sandbox::SandboxCamera* camera = Sandbox::SandboxCamera::instance()) camera->Focus(t->gameObject());
}

// Plays the reaction while the icon is still held. isAtFace works as a latch: it is set by the
// first reaction, blocks further ones as the drag goes on, and tells OnFxPointerUp which way to
// send the icon home.
void FxPanel::HitTest(fx& icon, Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : Vector3(screen.x, screen.y, 0.0f);
  const Vector2 point(world.x + pointerOffset.x, world.y + pointerOffset.y);
  std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapPointAll(point);
  if (hits.empty()) return;
  const std::string_view key = KeyOf(icon.index);
  const std::string iconName = icon.fxTransform->gameObject()->Name();
  bool covered = false;
  for (engine::Collider2D* hit : hits) {
    Transform* ht = hit->transform();
    const std::string& name = ht->gameObject()->Name();
    if (name == "SpriteMask") {
      // Noted before the latch is tested, so a face that has already reacted still counts as
      // covered and the latch is not cleared below.
      covered = true;
      if (isAtFace || key.empty()) continue;
      // The collider lies deep inside the doll, so the search climbs to AllItems, takes its parent
      // as the doll's root and goes down again to Main, where the generator and the slot are.
      Transform* allItems = Function::GetTFInParentsRecursivly(ht, "AllItems");
      Transform* root = allItems ? allItems->Parent() : nullptr;
      Transform* main = root ? TransformUtility::GetChildByNameRecursively(root, "Main") : nullptr;
      auto* generator = main ? main->gameObject()->GetComponent<DeployersGenerator>() : nullptr;
      auto* slot = generator ? generator->GetComponent<Sandbox::SandboxSlot>() : nullptr;
      Sandbox::SandboxObject* doll = slot ? slot->sandboxObject() : nullptr;
      if (doll == nullptr) continue;
      Transform* sounds = TransformUtility::GetChildByNameRecursively(generator->transform()->Parent(), "Sounds");
      AnimatorDeployer* face = generator->animatorDeployer();
      // A sleeping or eating doll shows no expression and speaks no voice, but the steps after
      // this block still run, so the icon counts as used on it.
      if (face != nullptr && !face->isSleeping() && !face->isEating()) {
        face->DoFacialExpression(std::string(key), false, true, true, false, false, true);
        if (key == AnimatorManager::Embarrassed) {
          // The second sound follows 0.4 s later, so the parent is held by a Ref and not by a raw
          // pointer that might be stale by then.
          engine::Ref<Transform> at = sounds;
          SoundManager::PlaySound(VoiceOf(key), at);
          Function::DelayCall(0.4f, [at] { SoundManager::PlaySound("Common_BadFood", at); });
        } else {
          SoundManager::PlaySound(VoiceOf(key), sounds);
        }
      }
      Sandbox::SandboxAnalytics::Track(
          "interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2", iconName, doll->path()});
      SoundManager::PlaySound("Common_Take", sounds);
      isAtFace = true;
    } else if (name == "Head") {
      Transform* parent = ht->Parent();
      auto* horse = parent ? parent->gameObject()->GetComponent<Sandbox::SandboxObject>() : nullptr;
      // Other objects may have a child called Head as well; only one directly below a sandbox
      // object of the subvariety Horse counts.
      if (horse == nullptr || horse->subvariety() != "Horse") continue;
      covered = true;
      if (isAtFace || key.empty()) continue;
      // The particle is started on the horse's object and then moved to the head collider's
      // position, if one was created at all.
      if (engine::GameObject* emoji = Function::PlayParticleOnSandObject(EmojiOf(key), parent, 999, 0.0f, true))
        emoji->transform()->SetPosition(ht->Position());
      SoundManager::PlaySound("P106Horse_Neigh", parent->Find("Sounds"));
      isAtFace = true;
    }
  }
  // The point lies on colliders, but none is a face or a horse's head, so the icon has left its
  // target and may trigger a reaction again.
  if (!covered) isAtFace = false;
}

// Puts the marker back at its old sibling index, so the row regains its order. The other icons
// make room one frame later, through RefreshFx.
void FxPanel::BackToSlot(fx& icon) {
  if (Transform* marker = icon.staticPos.Get()) {
    marker->SetParent(fxListTrans.Get(), true);
    marker->SetSiblingIndex(icon.staticPosIndex);
  }
  StartCoroutine(RefreshFx(icon.index));
}

// Sends the icon home in one of two ways. After a reaction it shrinks away and reappears at the
// row; otherwise it travels back in view. In both cases dragging and switching return only when
// the icon has landed.
void FxPanel::OnFxPointerUp(int index, engine::PointerEventData&) {
  if (index < 0 || index >= static_cast<int>(fxsList.size())) return;
  fx& icon = fxsList[static_cast<size_t>(index)];
  Transform* t = icon.fxTransform.Get();
  if (!icon.canBeOnDrag || t == nullptr) return;
  const Vector3 rest = rests_[static_cast<size_t>(index)].scale;
  auto ready = [this] {
    canDragFx = true;
    canSwitch = true;
  };
  if (isAtFace) {
    // Read before the shrinking starts, as the scale is zero by the time the callback needs it.
    // Dividing by 1.2 undoes the enlargement made on pointer down: 1 became 1.2 and is 1 again.
    const Vector3 released = t->LocalScale();
    engine::DOScale(t, Vector3::Zero(), 0.3f).OnComplete([this, index, released, ready] {
      fx& back = fxsList[static_cast<size_t>(index)];
      Transform* it = back.fxTransform.Get();
      if (it == nullptr) return;
      BackToSlot(back);
      // The icon appears one unit below its marker and rises into the slot within 0.2 s.
      it->SetPosition(back.staticPos->Position() - Vector3(0.0f, 1.0f, 0.0f));
      it->SetLocalScale(released / 1.2f);
      engine::DOLocalMove(it, SlotInRow(back), 0.2f).OnComplete(ready);
      isAtFace = false;
    });
  } else {
    // Must precede SlotInRow, because the marker may still hang under outFxTrans, where its local
    // position says nothing about the row.
    BackToSlot(icon);
    engine::DOLocalMove(t, SlotInRow(icon), 0.4f).OnComplete(ready);
    engine::DOScale(t, rest, 0.1f);
  }
  if (engine::SpriteRenderer* s = Sprite(t)) s->SetSortingOrder(2);
  icon.canBeOnDrag = false;
  if (Sandbox::SandboxCamera* camera = Sandbox::SandboxCamera::instance()) camera->LoseFocus();
}

engine::Routine FxPanel::RefreshFx(int index) {
  // Waits a frame so that the layout group can place the returned marker before the positions are
  // read. The icon itself is left out, as its own tween is already bringing it home.
  co_await engine::NextFrame{};
  for (const fx& other : fxsList)
    if (other.index != index && other.fxTransform) engine::DOLocalMove(other.fxTransform.Get(), SlotInRow(other), 0.3f);
}

engine::Routine FxPanel::DoFade(int index, float time, std::function<void()> completeCallBack) {
  if (index < 0 || index >= static_cast<int>(fxsList.size())) co_return;
  engine::Ref<Transform> icon = fxsList[static_cast<size_t>(index)].fxTransform;
  // The icon is held by a Ref and tested every frame, so the fade ends quietly, without the
  // callback, if the icon is destroyed.
  while (icon) {
    engine::SpriteRenderer* s = Sprite(icon.Get());
    if (s == nullptr) co_return;
    engine::Color c = s->color();
    if (c.a == 0.0f) {
      if (completeCallBack) completeCallBack();
      co_return;
    }
    // Removes a share of the remaining alpha each frame: with a time of 0.5 s and frames of 0.1 s,
    // alpha goes 1, 0.8, 0.64. Such a fade only creeps towards zero, so values below 0.01 are set
    // to 0, and the next pass then finishes with the callback.
    c.a = c.a < 0.01f ? 0.0f : c.a - c.a * std::clamp(engine::Time::DeltaTime() / time, 0.0f, 1.0f);
    s->SetColor(c);
    co_await engine::NextFrame{};
  }
}

// ---- the doll and pet list ---------------------------------------------------------------------

void FxPanel::OnNpcListOpenChanged(const NpcListOpenChangedEvent& e) {
  const Vector3 offset = e.isOpen ? Vector3(0, -1000, 0) : Vector3(0, 1000, 0);
  // A repeated event with the same state is ignored; otherwise every repeat would push the panel
  // another 1000 units. Opening the list moves the panel down by 1000 and closing it moves it up
  // by the same amount.
  if (offset == movedis) return;
  movedis = offset;
  transform()->SetLocalPosition(transform()->LocalPosition() + offset);
}
