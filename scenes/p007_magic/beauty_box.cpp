/*
 * Runs a locked box, the key that opens it and a pen that writes or erases on a paper's book area.
 * The open state is not stored in a field: it is read from whether the child named by kOpen is
 * active, and both the box and the key change it through the box's SwitchActiveChild. A tap closes
 * an open box but only shakes a closed one, so opening is left to the key. The key and pen act
 * when contact begins and check the varieties of both sides or the receiver's name first, since
 * the contact hooks can be called for other pairs.
 */
#include "scenes/p007_magic/beauty_box.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/transform_utility.h"
#include "scenes/p007_magic/tap_listener.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

// ---- The box --------------------------------------------------------------------------------------

void BeautyBoxActionAfterClickSlot::Awake() {
  if (!switchActiveChild) {
    switchActiveChild = GetComponent<Sandbox::SwitchActiveChild>();
    if (!switchActiveChild) switchActiveChild = gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
  }
  openTF = TransformUtility::GetChildByNameRecursively(transform(), kOpen);
}

void BeautyBoxActionAfterClickSlot::Start() { P007Taps::Listen(slot.Get(), this, &BeautyBoxActionAfterClickSlot::OnClick); }

// Stops the running sequence, so it does not go on turning the box after this component is gone.
void BeautyBoxActionAfterClickSlot::OnDestroy() { _shake.Kill(); }

// A box without an open child counts as closed, so tapping it shakes it.
bool BeautyBoxActionAfterClickSlot::IsOpen() const { return openTF && openTF->gameObject()->ActiveSelf(); }

void BeautyBoxActionAfterClickSlot::OnClick() {
  if (IsOpen()) {
    // The open child is showing at this point, so Switch takes the box out of its open state. The
    // save comes after it, so that the new state is what gets stored.
    if (switchActiveChild) switchActiveChild->Switch();
    ToyKit::SaveNow(*this, GetComponentInParent<Sandbox::SandboxObject>());
    return;
  }
  if (!doingTween) Shake();
}

// With shakeAngle at 10, the box turns to 10, swings between 10 and -10 for kShakeLoops passes,
// then returns to 0. It turns the whole sandbox object if there is one above, and otherwise just
// this transform.
void BeautyBoxActionAfterClickSlot::Shake() {
  Sandbox::SandboxObject* box = GetComponentInParent<Sandbox::SandboxObject>();
  engine::Transform* turned = box ? box->transform() : transform();
  doingTween = true;
  // The callback may run after the component is destroyed, so it holds a Ref that it can test
  // instead of a bare this.
  engine::Ref<BeautyBoxActionAfterClickSlot> self(this);
  _shake = engine::Tweens::Sequence();
  _shake.Append(engine::DOLocalRotate(turned, {0, 0, shakeAngle}, kTurnSeconds));
  _shake.Append(engine::DOLocalRotate(turned, {0, 0, -shakeAngle}, kTurnSeconds).SetLoops(kShakeLoops, engine::LoopType::Yoyo));
  // A tap during the last turn may start the next shake.
  _shake.AppendCallback([self] {
    if (self) self->doingTween = false;
  });
  _shake.Append(engine::DOLocalRotate(turned, {0, 0, 0}, kTurnSeconds));
  // The id carries the turned object's instance id, which keeps the shakes of two boxes apart.
  _shake.SetId("BeautyBoxActionAfterClickSlot_" + std::to_string(turned->gameObject()->GetInstanceID()));
}

// ---- The key --------------------------------------------------------------------------------------

namespace {

// Accepts null on either side and answers false, so both hooks can go on to use the box and the
// giver without further checks.
bool KeyOnBox(const Sandbox::SandboxSlot* receiver, const Sandbox::SandboxObject* giver) {
  const Sandbox::SandboxObject* box = receiver ? receiver->sandboxObject() : nullptr;
  return box != nullptr && giver != nullptr && box->variety() == CustumActionAfterDragBeautyBoxKey::kBoxVariety &&
         giver->variety() == CustumActionAfterDragBeautyBoxKey::kKeyVariety;
}

}  // namespace

// Opens the box as soon as the key touches it. The interaction is tracked for an open box too,
// where nothing else happens.
void CustumActionAfterDragBeautyBoxKey::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  if (!KeyOnBox(receiver, giver)) return;
  Sandbox::SandboxObject* box = receiver->sandboxObject();
  Sandbox::SandboxSlot* main = box->mainSlot();
  engine::Transform* open = main ? TransformUtility::GetChildByNameRecursively(main->transform(), BeautyBoxActionAfterClickSlot::kOpen) : nullptr;
  // Without the check for a closed box, touching an open one with the key would switch it shut
  // again.
  if (open != nullptr && !open->gameObject()->ActiveSelf()) {
    // The argument true includes inactive children, so the lock is found even if its branch is
    // hidden.
    auto* lock = box->GetComponentInChildren<BeautyBoxActionAfterClickSlot>(true);
    if (lock != nullptr && lock->switchActiveChild) lock->switchActiveChild->Switch();
    ToyKit::SaveNow(*this, box);
  }
  ToyKit::TrackInteract(*this, giver, box->path());
}

// Opening was already handled in EnterCustomActionContact, so here the key is just let go.
void CustumActionAfterDragBeautyBoxKey::StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour* behaviour) {
  // The box never keeps its key.
  if (KeyOnBox(receiver, giver)) ToyKit::DropWhereItIs(giver, behaviour);
}

// ---- The special pen ------------------------------------------------------------------------------

namespace {

// The variety alone is not enough, because a paper can have other slots; the slot's object must
// also carry the book area's name.
bool OnBookArea(const Sandbox::SandboxSlot* receiver) {
  const Sandbox::SandboxObject* paper = receiver ? receiver->sandboxObject() : nullptr;
  return paper != nullptr && paper->variety() == CustumActionAfterDragSpecMagicPen::kPaperVariety &&
         receiver->gameObject()->Name() == CustumActionAfterDragSpecMagicPen::kBookArea;
}

}  // namespace

// An assigned soundsTF takes precedence; otherwise the place to play from is looked up from this
// object.
void CustumActionAfterDragSpecMagicPen::Play(const char* eventName) {
  engine::Transform* at = soundsTF ? soundsTF.Get() : ToyKit::SoundsOf(transform());
  SoundManager::PlaySound(eventName, engine::Ref<engine::Transform>(at));
}

void CustumActionAfterDragSpecMagicPen::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour*) {
  if (!OnBookArea(receiver) || giver == nullptr) return;
  Sandbox::SandboxObject* paper = receiver->sandboxObject();
  ToyKit::TrackInteract(*this, giver, paper->path());
  // A giver of the pen variety writes, and one of a different variety erases. The same flag picks
  // both the animation and the sound.
  const bool writes = giver->variety() == kPenVariety;
  Sandbox::SandboxSlot* main = paper->mainSlot();
  engine::Transform* spine = main ? TransformUtility::GetChildByName(main->transform(), kSpinePart) : nullptr;
  // A paper without the spine part or its animator skips the animation and still gets its sound.
  if (auto* animator = spine ? spine->GetComponent<engine::Animator>() : nullptr) animator->SetBool("isIn", writes);
  Play(writes ? "P007Magic_write" : "P007Magic_erase");
}

// The area alone decides here, so the stop event is sent without looking at the giver.
void CustumActionAfterDragSpecMagicPen::EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                               Sandbox::SandboxBehaviour*) {
  if (OnBookArea(receiver)) Play("P007Magic_write_Stop");
}
