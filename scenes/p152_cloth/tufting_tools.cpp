/*
 * Carries out what the tufting tools do when the sandbox calls their hooks: entering a contact
 * starts an effect, starting it deals with a tool or yarn that was let go, and ending it stops the
 * effect. For the gun and the winder a yarn's variety number is the colour; it is checked with
 * IsYarnColour, applied by SwitchYarnNumber and then saved, and SavedColour reads it back on
 * loading. The yarn only keeps a flag that lets dragging sound, while the glue runs a wait
 * followed by a fade on the board's own sprite.
 */
#include "scenes/p152_cloth/tufting_tools.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/launcher/qv_native.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p152_cloth/custom_action_tufting_board.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

// Goes by the variety of the object that owns the slot, so any slot of a board passes, the main
// one as well as the contact slot. A null receiver or a slot without an object is no board.
bool IsBoard(const SandboxSlot* receiver) {
  const SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  return target && target->variety() == CustomActionTuftingBoard::kVariety;
}

bool IsYarn(const SandboxObject* obj) { return obj && obj->variety() == "Yarn"; }

// The saved colour of a gun or winder; false (logged) for none or one that is not a yarn colour.
bool SavedColour(const SandboxObject* own, std::string_view tag, int& colour) {
  // Read as int32_t under the same key and type that both Serialize methods write; a change to one
  // has to be made to the other.
  int32_t saved = 0;
  if (own == nullptr || !Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), "_yarnNumber", saved)) return false;
  if (!IsYarnColour(saved)) {
    engine::Log::Warning(tag, "the saved yarn colour " + std::to_string(saved) + " lies outside 1..8; ignored");
    return false;
  }
  // Written only on success, so on false the caller's value is untouched.
  colour = saved;
  return true;
}

void PlayAt(engine::Transform* at, const std::string& sound) {
  SoundManager::PlaySound(sound, engine::Ref<engine::Transform>(at));
}

}  // namespace

// The one range check for yarns and saved data alike: 1 and 8 pass, 0 and 9 do not.
bool IsYarnColour(int colour) { return colour >= 1 && colour <= CustomActionTuftingBoard::kColours; }

// ---- The gun ----------------------------------------------------------------------------------

void CustomActionTuftingGun::Start() {
  // A reference that was already set is kept; otherwise the object on the same game object is
  // used.
  if (!_sandboxObject) _sandboxObject = gameObject()->GetComponent<SandboxObject>();
  // If a saved colour was loaded before Start, this applies that colour again and not the default.
  SwitchYarnNumber(_yarnNumber);
}

// Does not check the range, so callers test a colour first. The object's variety number is kept
// equal to the gun's own.
void CustomActionTuftingGun::SwitchYarnNumber(int colour) {
  _yarnNumber = colour;
  if (SandboxObject* own = _sandboxObject.Get()) own->SetVarietyNumber(colour);
}

void CustomActionTuftingGun::Update() {
  if (_isDrawing) QVNative::Instance().CallAction_Void(kHapticAction, kHapticParameter);
}

// The two cases are independent: the gun held over a board is the giver, while for a yarn put on
// the gun the gun's slot is the receiver. A yarn of the colour the gun already has changes and
// saves nothing.
void CustomActionTuftingGun::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (IsBoard(receiver)) {
    PlayAt(transform(), kTuftSound);
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) skeleton->SetAnimation(0, "aniPlay", true);
    _isDrawing = true;
  }
  if (IsYarn(giver) && giver->varietyNumber() != _yarnNumber) {
    const int colour = giver->varietyNumber();
    if (!IsYarnColour(colour)) {
      engine::Log::Warning("CustomActionTuftingGun", "a yarn of colour " + std::to_string(colour) + " has no colour to give");
      // The gun keeps its old colour, and nothing is saved.
      return;
    }
    SwitchYarnNumber(colour);
    // Comes after the switch, because Serialize writes the current `_yarnNumber`.
    if (SandboxObject* own = _sandboxObject.Get()) ToyKit::SaveNow(*this, own);
    engine::Log::Message("CustomActionTuftingGun", "canvasTextureNumber:" + std::to_string(colour));
  }
}

void CustomActionTuftingGun::EndCustomActionContact(SandboxSlot* receiver, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (!IsBoard(receiver)) return;
  PlayAt(transform(), kStopSound);
  // Ends the looping "aniPlay" that entering the board put on track 0.
  if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) skeleton->ClearTracks();
  _isDrawing = false;
}

void CustomActionTuftingGun::StartCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  // Over the board the board has already let it fall.
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) ToyKit::DropWhereItIs(giver, behaviour);
}

void CustomActionTuftingGun::Serialize() {
  if (SandboxObject* own = _sandboxObject.Get())
    Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), kYarnKey, static_cast<int32_t>(_yarnNumber));
}

void CustomActionTuftingGun::Deserialize() {
  if (!_sandboxObject) _sandboxObject = gameObject()->GetComponent<SandboxObject>();
  int colour = 0;
  if (SavedColour(_sandboxObject.Get(), "CustomActionTuftingGun", colour)) SwitchYarnNumber(colour);
}

// ---- The winder -------------------------------------------------------------------------------

std::string CustomActionTuftingWinder::SkinOf(int colour) {
  // Room for any int: "Winder", at most 11 characters of number and the final zero. Colour 3 gives
  // "Winder03".
  char name[32];
  std::snprintf(name, sizeof name, "Winder%02d", colour);
  return name;
}

void CustomActionTuftingWinder::Start() {
  if (!_sandboxObject) _sandboxObject = gameObject()->GetComponent<SandboxObject>();
  Init();
}

void CustomActionTuftingWinder::Init() {
  SwitchYarnNumber(_yarnNumber);
  _isInited = true;
}

void CustomActionTuftingWinder::SwitchYarnNumber(int colour) {
  _yarnNumber = colour;
  if (SandboxObject* own = _sandboxObject.Get()) own->SetVarietyNumber(colour);
  engine::SkeletonAnimation* skeleton = _skeleton.Get();
  if (skeleton == nullptr) return;
  // The running animation and its loop flag are copied before Initialize(true) rebuilds the
  // skeleton with the new skin, and are then set again. Without this the winder would change
  // colour but lose what it was playing. With no current track, nothing is set afterwards.
  const engine::TrackEntry* current = skeleton->GetCurrent(0);
  const std::string playing = current ? current->animationName() : std::string();
  const bool loop = current && current->loop();
  // Has to be set before Initialize, which is what takes up the skin.
  skeleton->initialSkinName = SkinOf(colour);
  skeleton->Initialize(true);
  if (!playing.empty()) skeleton->SetAnimation(0, playing, loop);
}

void CustomActionTuftingWinder::EnterCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (!IsYarn(giver)) return;
  const int colour = giver->varietyNumber();
  if (colour != _yarnNumber) {
    if (IsYarnColour(colour)) {
      ToyKit::PlayAtSounds(transform(), kSparkleSound);
      SwitchYarnNumber(colour);
      if (SandboxObject* own = _sandboxObject.Get()) ToyKit::SaveNow(*this, own);
    } else {
      engine::Log::Warning("CustomActionTuftingWinder", "a yarn of colour " + std::to_string(colour) + " has no skin");
    }
  }
  // Reached for every yarn, also one of the same colour or of a colour without a skin.
  ToyKit::TrackInteract(*this, giver, _sandboxObject ? _sandboxObject->path() : std::string());
}

void CustomActionTuftingWinder::StartCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  // A yarn that hovered the winder before it was let go falls at the winder.
  if (behaviour == nullptr || giver == nullptr || behaviour->lastStatus() == Sandbox::BehaviourStatus::Ended) return;
  // The contact is ended before the yarn is cast, so the yarn is no longer held by it when it
  // begins to fall. The cast starts at the winder's x and y, wherever the yarn was let go.
  behaviour->End();
  const engine::Vector3 at = transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {at.x, at.y});
}

void CustomActionTuftingWinder::Serialize() {
  if (SandboxObject* own = _sandboxObject.Get())
    Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), kYarnKey, static_cast<int32_t>(_yarnNumber));
}

void CustomActionTuftingWinder::Deserialize() {
  if (!_sandboxObject) _sandboxObject = gameObject()->GetComponent<SandboxObject>();
  int colour = 0;
  // Only the number is set here; Init below applies it to the object and the skin. With nothing
  // usable saved, Init applies the number the winder already has.
  if (SavedColour(_sandboxObject.Get(), "CustomActionTuftingWinder", colour)) _yarnNumber = colour;
  Init();
}

// ---- A ball of yarn ---------------------------------------------------------------------------

void CustomActionAfterDragYarn::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (IsBoard(receiver)) _isContacting = true;
}

void CustomActionAfterDragYarn::EndCustomActionContact(SandboxSlot* receiver, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (IsBoard(receiver)) _isContacting = false;
}

void CustomActionAfterDragYarn::Drag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  // Plays once per Drag call, with no limit on the rate here.
  if (_isContacting) PlayAt(transform(), paintSoundEvent);
}

void CustomActionAfterDragYarn::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

// ---- The glue ---------------------------------------------------------------------------------

void CustomActionAfterContactGlue::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // Narrower than the yarn and the gun, which react to any slot of the board. Testing the receiver
  // first also keeps a null one from being dereferenced.
  if (!IsBoard(receiver) || receiver->gameObject()->Name() != "ContactSlot") return;
  SandboxObject* board = receiver->sandboxObject();
  SandboxSlot* main = board->mainSlot();
  engine::Transform* spot = main ? TransformUtility::GetChildByName(main->transform(), "glue") : nullptr;
  engine::SpriteRenderer* glue = spot ? spot->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  // A board without a "glue" child, or one without a sprite there, gives no sound and no report.
  if (glue == nullptr) return;
  // Starts from the current colour and changes alpha alone, so the tint survives repeated glueing.
  engine::Color opaque = glue->color();
  opaque.a = 1.0f;
  glue->SetColor(opaque);
  PlayAt(soundsTf ? soundsTf.Get() : transform(), soundsEventName);
  // Both are stopped, since new glue may come during the wait or during the fade. A wait left
  // running would start a fade too early, and a fade left running would pull the alpha down again.
  glueFadeSeq.Kill();
  fadeTween.Kill();
  // The callbacks run later, when the bottle or the spot may be gone, so they hold references that
  // can be tested instead of plain pointers.
  engine::Ref<engine::SpriteRenderer> target = glue;
  engine::Ref<CustomActionAfterContactGlue> self = this;
  glueFadeSeq = engine::Tweens::Sequence();
  glueFadeSeq.AppendInterval(kWaitSeconds).AppendCallback([self, target] {
    CustomActionAfterContactGlue* bottle = self.Get();
    if (bottle == nullptr || !target) return;
    // Kept in the bottle, because the fade is a tween of its own and killing the sequence would
    // not stop it.
    bottle->fadeTween = engine::DOFade([target] { return target ? target->color() : engine::Color(); },
                                       [target](const engine::Color& c) {
                                         if (engine::SpriteRenderer* r = target.Get()) r->SetColor(c);
                                       },
                                       0.0f, bottle->duration, engine::TweenTarget::Of(target.Get()));
  });
  ToyKit::TrackInteract(*this, giver, board->path());
}

void CustomActionAfterContactGlue::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

void CustomActionAfterContactGlue::OnDestroy() {
  // Neither the wait nor the fade goes on after the bottle is destroyed.
  glueFadeSeq.Kill();
  fadeTween.Kill();
}
