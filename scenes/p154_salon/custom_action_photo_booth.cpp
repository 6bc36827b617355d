/*
 * Runs a photo booth from the click on a button to the finished photo. Press starts one routine
 * per click, and each routine locks all the buttons before its first wait, which makes Press drop
 * further clicks until they are released. The routines alter four indices, for background, frame,
 * filter and scale, which Serialize stores and Deserialize checks. TakePhotoFunc shoots the stage
 * away from its usual place, writes the picture to a file, and only then removes the stickers and
 * has MakePhoto place a photo object. Update meanwhile times a wiggle of the frame cord, which
 * ChangeFrame must stop before it pulls that cord.
 */
#include "scenes/p154_salon/custom_action_photo_booth.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "painting/engine/texture2d_io.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "CustomActionPhotoBooth";
constexpr int kParticleSortGroup = 999;
constexpr float kPressSeconds = 0.1f;
// One value for the shake and for the wait beside it, so the buttons stay locked for as long as
// the shake lasts.
constexpr float kShakeSeconds = 0.5f;
constexpr float kCordPull = 0.35f;
constexpr float kFrameRise = 3.5f;
constexpr float kFrameMoveSeconds = 0.5f;
// Replaces only x for the shot; the stage and the background keep their own y and z.
constexpr float kCapturePlaceX = 1000.0f;
// Longer than the wiggle, which takes 0.8 seconds twice, 1.6 in all, so one hint is over before
// the next is timed.
constexpr float kHintRestSeconds = 2.0f;

// Analytics codes of the buttons.
constexpr int kBgCode = 11, kFrameCode = 12, kFilterCode = 13, kStickerCode = 14, kPhotoCode = 15, kScaleCode = 16;

}  // namespace

// ---- Set-up --------------------------------------------------------------------------------------

void CustomActionPhotoBooth::Start() {
  CanShake = true;
  // A button's place in the list is its code in Press, so reordering Buttons changes what each one
  // does. Entries from kButtons on get no listener.
  for (int i = 0; i < static_cast<int>(Buttons.size()) && i < kButtons; ++i) {
    SandboxSlot* slot = Buttons[static_cast<size_t>(i)].Get();
    if (slot == nullptr) continue;
    _clickIds.push_back(slot->onClick().AddListener([this, i] { Press(i); }));
  }
}

void CustomActionPhotoBooth::OnDestroy() {
  for (size_t i = 0; i < _clickIds.size() && i < Buttons.size(); ++i)
    if (SandboxSlot* slot = Buttons[i].Get()) slot->onClick().RemoveListener(_clickIds[i]);
  // The wiggle is a tween found by its id, not owned by a field, and would otherwise go on turning
  // the cord after the booth is gone.
  engine::Tweens::Kill(kShakeId);
}

SandboxSlot* CustomActionPhotoBooth::ButtonAt(int index) const {
  // An index outside the list gives null, just as an empty entry does, so callers need one check
  // only.
  return index >= 0 && index < static_cast<int>(Buttons.size()) ? Buttons[static_cast<size_t>(index)].Get() : nullptr;
}

engine::Transform* CustomActionPhotoBooth::Cord() const {
  SandboxSlot* cord = ButtonAt(FrameCord);
  return cord ? cord->transform() : nullptr;
}

bool CustomActionPhotoBooth::Blocked() const {
  // One button locked by the booth blocks them all. Locks entered by other objects are not looked
  // at here.
  for (const engine::Ref<SandboxSlot>& button : Buttons)
    if (button && button->interactiveLockers().Contains(_sandobj.Get())) return true;
  return false;
}

void CustomActionPhotoBooth::Press(int index) {
  SandboxSlot* slot = ButtonAt(index);
  // A locked button ignores clicks, as its slot would.
  if (slot == nullptr || Blocked()) return;
  // The routines get a reference instead of the pointer, since the button may disappear while they
  // wait.
  engine::Ref<SandboxSlot> button(slot);
  switch (index) {
    case PreviousBg: StartCoroutine(ChangeBg(-1, button)); break;
    case NextBg: StartCoroutine(ChangeBg(1, button)); break;
    case FrameCord: StartCoroutine(ChangeFrame(button)); break;
    case Sticker: StartCoroutine(CreateDecoFuc(button)); break;
    case Filter: StartCoroutine(ChangeFilterFuc(button)); break;
    case Camera: StartCoroutine(TakePhotoFunc(button)); break;
    case Larger: StartCoroutine(ChangeScaleFuc(button, 1)); break;
    case Smaller: StartCoroutine(ChangeScaleFuc(button, -1)); break;
    default: break;
  }
}

// ---- The buttons' routines ----------------------------------------------------------------------

engine::Routine CustomActionPhotoBooth::ChangeBg(int step, engine::Ref<SandboxSlot> slot) {
  ReportCode(kBgCode);
  BGindex += step;
  // Backgrounds count from 1 and wrap both ways: 1 with step -1 gives 0 and becomes kBackgrounds,
  // while one past kBackgrounds becomes 1.
  if (BGindex < 1) BGindex = kBackgrounds;
  if (BGindex > kBackgrounds) BGindex = 1;
  // The call toggles the button's look, so it needs its partner after the wait to bring the first
  // look back.
  ChangeChildState(slot.Get());
  BlockButton(true);
  SalonKit::ShowPicture(BG.Get(), SalonKit::Numbered(kBackground, BGindex));
  PlaySound(contextSwitchSound);
  co_await engine::WaitForSeconds{kPressSeconds};
  ChangeChildState(slot.Get());
  BlockButton(false);
  Save();
}

engine::Routine CustomActionPhotoBooth::ChangeFrame(engine::Ref<SandboxSlot> slot) {
  ReportCode(kFrameCode);
  PlayParticle(kChangeFrameParticle, DecoContainer ? DecoContainer->transform() : transform());
  // The wiggle turns the same cord that is about to be pulled. StopHint also keeps CanShake false,
  // so no new hint starts until the frame is down again.
  StopHint();
  Frameindex += 1;
  if (Frameindex > kFrames) Frameindex = 1;
  BlockButton(true);
  PlaySound(frameUpSound);
  engine::Transform* cord = slot ? slot->transform() : nullptr;
  engine::Transform* frame = Frame ? Frame->transform() : nullptr;
  // The cord goes down by 0.35 while the frame rises by 3.5, both within the half second the
  // routine then waits.
  if (cord) engine::DOLocalMoveY(cord, cord->LocalPosition().y - kCordPull, kFrameMoveSeconds).SetEase(engine::Ease::Linear);
  if (frame) engine::DOLocalMoveY(frame, frame->LocalPosition().y + kFrameRise, kFrameMoveSeconds).SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds{kFrameMoveSeconds};
  // The pictures change only now, with the frame raised. Frameindex went up earlier, so until this
  // call the old frame is still the one in view.
  InitState();
  PlaySound(frameDownSound);
  // Both are fetched again because they may have gone during the wait. The way back uses the same
  // distances, reckoned from where the two then stand, so the raising must be over first.
  cord = slot ? slot->transform() : nullptr;
  frame = Frame ? Frame->transform() : nullptr;
  if (cord) engine::DOLocalMoveY(cord, cord->LocalPosition().y + kCordPull, kFrameMoveSeconds).SetEase(engine::Ease::Linear);
  if (frame) engine::DOLocalMoveY(frame, frame->LocalPosition().y - kFrameRise, kFrameMoveSeconds).SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds{kFrameMoveSeconds};
  CanShake = true;
  BlockButton(false);
  Save();
}

engine::Routine CustomActionPhotoBooth::ChangeFilterFuc(engine::Ref<SandboxSlot> slot) {
  ReportCode(kFilterCode);
  Filterindex += 1;
  // Filters count from 0, unlike backgrounds and frames: after kFilters - 1 comes 0.
  if (Filterindex >= kFilters) Filterindex = 0;
  BlockButton(true);
  ChangeChildState(slot.Get());
  if (SandboxSlot* button = slot.Get())
    SalonKit::ShowPicture(button->gameObject()->GetComponent<engine::SpriteRenderer>(), SalonKit::Numbered(kFilterIcon, Filterindex));
  PlaySound(changeFilterSound);
  co_await engine::WaitForSeconds{kPressSeconds};
  ChangeChildState(slot.Get());
  BlockButton(false);
  Save();
}

engine::Routine CustomActionPhotoBooth::ChangeScaleFuc(engine::Ref<SandboxSlot> slot, int step) {
  ReportCode(kScaleCode);
  PlaySound(changeFilterSound);
  Scaleindex += step;
  BlockButton(true);
  // The scale does not wrap. A step up from 1 gives 2 and the button blinks; a step up from 2
  // gives 3, so the button shakes and the clamp below brings 2 back.
  if (Scaleindex < 0 || Scaleindex > 2) {
    ButtonShake(slot ? slot->transform() : nullptr);
    co_await engine::WaitForSeconds{kShakeSeconds};
  } else {
    ChangeChildState(slot.Get());
    co_await engine::WaitForSeconds{kPressSeconds};
    ChangeChildState(slot.Get());
  }
  // Clamped before the save, because Deserialize would turn down a stored -1 or 3.
  Scaleindex = std::clamp(Scaleindex, 0, 2);
  Save();
  BlockButton(false);
}

engine::Routine CustomActionPhotoBooth::CreateDecoFuc(engine::Ref<SandboxSlot> slot) {
  BlockButton(true);
  ReportCode(kStickerCode);
  SandboxSlot* stickers = DecoContainer.Get();
  // A full or absent sticker slot refuses with a sound and a shake, and the routine ends without
  // saving, as nothing has changed.
  if (stickers == nullptr || stickers->objects().size() >= static_cast<size_t>(kMaxStickers)) {
    PlaySound(wrongSound);
    ButtonShake(slot ? slot->transform() : nullptr);
    co_await engine::WaitForSeconds{kShakeSeconds};
    BlockButton(false);
    co_return;
  }
  ChangeChildState(slot.Get());
  MakeSticker();
  co_await engine::WaitForSeconds{kPressSeconds};
  ChangeChildState(slot.Get());
  BlockButton(false);
  Save();
}

void CustomActionPhotoBooth::MakeSticker() {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  SandboxSlot* stickers = DecoContainer.Get();
  if (system == nullptr || stickers == nullptr) return;
  const engine::Vector3 origin = DecoContainer->transform()->Position();
  engine::Vector2 at(origin.x, origin.y);
  // bounds is an upright box, so for a turned collider its corners lie outside the shape, and
  // ClosestPoint draws such a point back to it. A centre of 2 and an extent of 1 give x from 1 to
  // 3. Without a collider the sticker appears at the slot's own position.
  if (engine::BoxCollider2D* area = DecoCollider.Get()) {
    const engine::Bounds box = area->bounds();
    const float x = engine::Random::Range(box.center.x - box.extents.x, box.center.x + box.extents.x);
    const float y = engine::Random::Range(box.center.y - box.extents.y, box.center.y + box.extents.y);
    at = area->ClosestPoint({x, y});
  }
  // Stickers are numbered from 1 to kStickerKinds, as in GetRequiredAssets; the + 1 is for an
  // integer range that leaves out its upper end.
  const std::string path = SalonKit::Numbered(kSticker, engine::Random::Range(1, kStickerKinds + 1));
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<SandboxObject> sticker = system->CreateObject(path, world ? world->transform() : nullptr);
  if (!sticker) {
    engine::Log::Error(kTag, "the sticker " + path + " cannot be made");
    return;
  }
  sticker->transform()->SetPosition({at.x, at.y, 0.0f});
  // The sticker is placed into the slot whose objects CreateDecoFuc counts against kMaxStickers
  // and TakePhotoFunc later collects.
  if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, stickers, sticker.Get()))
    place->Start();
  system->MarkObjectCreatedType(*sticker, Sandbox::CreatedType::New);
}

engine::Routine CustomActionPhotoBooth::TakePhotoFunc(engine::Ref<SandboxSlot> slot) {
  PlayParticle(kPhotoParticle, DecoContainer ? DecoContainer->transform() : transform());
  ChangeChildState(slot.Get());
  BlockButton(true);

  // The stage and the background go to where the booth's camera looks, for the one shot.
  engine::Transform* stage = Container ? Container->transform() : nullptr;
  engine::Transform* back = BG ? BG->transform() : nullptr;
  // The places are noted before the move, so both can be put back exactly where they stood.
  const engine::Vector3 stageAt = stage ? stage->LocalPosition() : engine::Vector3::Zero();
  const engine::Vector3 backAt = back ? back->LocalPosition() : engine::Vector3::Zero();
  if (stage) stage->SetLocalPosition({kCapturePlaceX, stageAt.y, stageAt.z});
  if (back) back->SetLocalPosition({kCapturePlaceX, backAt.y, backAt.z});
  if (CameraSnapshot* shot = SnapshotCamera.Get()) {
    // The camera's object is active for this one shot only.
    shot->gameObject()->SetActive(true);
    shot->Snap();
    shot->gameObject()->SetActive(false);
  }
  PlaySound(cameraPhotographySound);
  // With test set the routine ends here, leaving the stage at the capture place and the buttons
  // locked. Otherwise both objects go back before any wait, so the routine never pauses with them
  // away.
  if (test) co_return;
  if (stage) stage->SetLocalPosition(stageAt);
  if (back) back->SetLocalPosition(backAt);

  // The choices of the shot, and the stickers it shows.
  const int frame = Frameindex, filter = Filterindex, scale = Scaleindex, bg = BGindex;
  // This is a copy of the slot's list, because the removal loop further down takes objects out of
  // the slot while it walks through them.
  std::vector<engine::Ref<SandboxObject>> shown;
  if (SandboxSlot* stickers = DecoContainer.Get()) shown = stickers->objects();
  const int deco = shown.empty() ? 0 : 1;

  co_await engine::WaitForSeconds{kPressSeconds};
  ChangeChildState(slot.Get());
  CameraSnapshot* shot = SnapshotCamera.Get();
  engine::Ref<engine::Texture2D> picture = SkeletonPainter::Texture2DIO::RenderTextureToTexture2D(
      shot ? shot->renderTexture() : nullptr, engine::TextureFormat::RGB24);
  // Receives the key of the written file; if it is still empty after the wait, the write failed.
  auto key = std::make_shared<std::string>();
  co_await PhotoFiles::Save(*this, picture.Get(), PhotoFiles::FolderPath(kFolder), key);
  // The texture was made only to be written to the file, so it is released on success and on
  // failure alike.
  if (picture) engine::Object::Destroy(picture.Get());
  BlockButton(false);
  if (key->empty()) {
    // Without its file the photo would stay blank for good: the stickers stay for another try.
    engine::Log::Error(kTag, "the photo was not written; the stickers stay and no photo is made");
    co_return;
  }

  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  for (const engine::Ref<SandboxObject>& sticker : shown) {
    SandboxObject* gone = sticker.Get();
    if (gone == nullptr) continue;
    // A sticker leaves its slot and ends its running behaviour before it is destroyed, so neither
    // is left working with an object that is gone.
    if (SandboxSlot* holder = gone->belongSlot()) holder->RemoveObject(gone, nullptr);
    if (const auto& current = gone->currentBehaviour(); current && current->status() != Sandbox::BehaviourStatus::Ended)
      current->End();
    if (system) ToyKit::ResetToDesign(*system, *gone);
    engine::Object::Destroy(gone->gameObject());
  }
  MakePhoto(*key, frame, filter, scale);
  SalonKit::Track(*this, "specialInteract", kPhotoCode,
                  {SalonKit::PathOf(_sandobj.Get()),
                   fmt::format("BG:{},Frame:{},Filter:{},Scale:{},Deco:{}", bg, frame, filter, scale, deco)});
}

void CustomActionPhotoBooth::MakePhoto(const std::string& key, int frame, int filter, int scale) {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<SandboxObject> photo = system ? system->CreateObject(kPhotoPath, world ? world->transform() : nullptr)
                                            : engine::Ref<SandboxObject>{};
  if (!photo) {
    engine::Log::Error(kTag, std::string("the photo ") + kPhotoPath + " cannot be made");
    return;
  }
  // system needs no check here: photo is set only when system was there to create it.
  system->MarkObjectCreatedType(*photo, Sandbox::CreatedType::New);
  SandboxSlot* output = PhotoContainer.Get();
  photo->transform()->SetPosition(output ? output->transform()->Position() : transform()->Position());
  if (auto* component = photo->GetComponentInChildren<P004::CustomActionPhoto>()) {
    // The choices are set before Init receives the key, so they are already in place when the
    // photo sets itself up.
    component->FrameIndex = frame;
    component->FilterIndex = filter;
    // The clamp keeps the index within 0 to 2, the same range the scale buttons keep.
    component->CurrentScale = Scales[static_cast<size_t>(std::clamp(scale, 0, 2))];
    component->Init(key);
  }
  // Saved only after Init, when the photo holds its choices and has been given its key.
  ToyKit::SaveNow(*this, photo.Get());
  // Without an output slot the photo stays in the world at the booth's own position.
  if (output)
    if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, output, photo.Get()))
      place->Start();
  PlayParticle(kGetPhotoParticle, output ? output->transform() : transform());
  _photos.push_back(photo);
}

// ---- The hint -------------------------------------------------------------------------------------

void CustomActionPhotoBooth::Update() {
  // Time counts only while hints are allowed, so neither a running hint nor a frame change adds to
  // it.
  if (!CanShake) return;
  ShakeTime += engine::Time::DeltaTime();
  if (ShakeTime < ShakeDuration) return;
  // The count restarts at zero and stands still during the hint's rest, so hints come every
  // ShakeDuration plus 2 seconds: a duration of 5 gives one about every 7.
  ShakeTime = 0.0f;
  _hint = StartCoroutine(ChangePhotoFramenShake());
}

engine::Routine CustomActionPhotoBooth::ChangePhotoFramenShake() {
  CanShake = false;
  if (engine::Transform* cord = Cord()) {
    engine::Sequence wiggle;
    // The middle swing covers 10 degrees against 5 for the outer two, so it gets 0.4 seconds
    // against 0.2 and the speed stays even.
    wiggle.Append(engine::DOLocalRotate(cord, {0, 0, -5}, 0.2f))
        .Append(engine::DOLocalRotate(cord, {0, 0, 5}, 0.4f))
        .Append(engine::DOLocalRotate(cord, {0, 0, 0}, 0.2f));
    wiggle.SetLoops(2).SetId(kShakeId);
  }
  co_await engine::WaitForSeconds{kHintRestSeconds};
  CanShake = true;
}

void CustomActionPhotoBooth::StopHint() {
  CanShake = false;
  ShakeTime = 0.0f;
  // A hint routine still in its rest would set CanShake back to true in the middle of the frame
  // change.
  StopCoroutine(_hint);
  engine::Tweens::Kill(kShakeId);
  // The killed wiggle may leave the cord at a slant, so it is set upright before it is pulled.
  if (engine::Transform* cord = Cord()) cord->SetLocalEulerAngles(engine::Vector3::Zero());
}

// ---- Helpers --------------------------------------------------------------------------------------

void CustomActionPhotoBooth::BlockButton(bool on) {
  // The lock is entered under the booth's own object, the same one Blocked looks for; the two must
  // stay in step.
  for (const engine::Ref<SandboxSlot>& button : Buttons) {
    if (!button) continue;
    if (on)
      button->interactiveLockers().Add(_sandobj.Get());
    else
      button->interactiveLockers().Remove(_sandobj.Get());
  }
}

void CustomActionPhotoBooth::ChangeChildState(SandboxSlot* slot) {
  // Buttons without a SwitchActiveChild component simply show no pressed look.
  if (slot == nullptr) return;
  if (auto* looks = slot->gameObject()->GetComponent<Sandbox::SwitchActiveChild>()) looks->Switch();
}

void CustomActionPhotoBooth::ButtonShake(engine::Transform* button) {
  // The shake goes along x only, by up to 0.1.
  if (button) engine::DOShakePosition(button, kShakeSeconds, engine::Vector3(0.1f, 0.0f, 0.0f), 10, 90.0f, false, true);
}

void CustomActionPhotoBooth::ReportCode(int code) {
  SalonKit::Track(*this, "specialInteract", code, {SalonKit::PathOf(_sandobj.Get())});
}

void CustomActionPhotoBooth::Save() { ToyKit::SaveNow(*this, _sandobj.Get()); }

void CustomActionPhotoBooth::PlaySound(const std::string& eventName) {
  if (!eventName.empty()) SoundManager::PlaySound(eventName, engine::Ref<engine::Transform>(transform()));
}

void CustomActionPhotoBooth::PlayParticle(const char* path, engine::Transform* at) {
  // The effect is made on the booth and then moved to the position of at; with a null at it stays
  // where it was made.
  engine::GameObject* shown = Function::PlayParticleOnSandObject(path, transform(), kParticleSortGroup, 0.0f, true);
  if (shown && at) shown->transform()->SetPosition(at->Position());
}

// ---- Saving ----------------------------------------------------------------------------------------

std::string CustomActionPhotoBooth::SaveKey(const char* suffix) const {
  // Serialize and Deserialize both build their keys here. A changed suffix, or another name for
  // the object, makes a different key, and values stored under the old one are no longer found.
  return ToyKit::SaveKey(_sandobj ? _sandobj->Name() : gameObject()->Name(), kTypeName, suffix);
}

void CustomActionPhotoBooth::Serialize() {
  SandboxObject* own = _sandobj.Get();
  if (own == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey("bgindex"), static_cast<int32_t>(BGindex));
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey("frameindex"), static_cast<int32_t>(Frameindex));
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey("filterindex"), static_cast<int32_t>(Filterindex));
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), SaveKey("scaleindex"), static_cast<int32_t>(Scaleindex));
}

void CustomActionPhotoBooth::Deserialize() {
  SandboxObject* own = _sandobj.Get();
  if (own == nullptr) return;
  // Ties each stored suffix to its field and the range it may have. Backgrounds and frames start
  // at 1, filters and scales at 0.
  struct Entry {
    const char* suffix;
    int* field;
    int low, high;
  };
  for (const Entry& e : {Entry{"bgindex", &BGindex, 1, kBackgrounds}, Entry{"frameindex", &Frameindex, 1, kFrames},
                         Entry{"filterindex", &Filterindex, 0, kFilters - 1}, Entry{"scaleindex", &Scaleindex, 0, 2}}) {
    int32_t value = 0;
    // A missing entry leaves its field as it is, so a save may hold just some of the four.
    if (!Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), SaveKey(e.suffix), value)) continue;
    if (value < e.low || value > e.high) {
      // A value out of its range would name no picture: the template's choice stays.
      engine::Log::Warning(kTag, SaveKey(e.suffix) + " " + std::to_string(value) + " is out of range; ignored");
      continue;
    }
    *e.field = value;
  }
  // Runs even when nothing was stored or accepted, so the pictures match the indices in every
  // case.
  InitState();
}

// Brings background, cord, frame and filter button in line with the indices. The scale has no
// picture here and shows only in the photo.
void CustomActionPhotoBooth::InitState() {
  SalonKit::ShowPicture(BG.Get(), SalonKit::Numbered(kBackground, BGindex));
  // The cord's picture sits on its first child, while the cord's own transform is what gets pulled
  // and wiggled.
  if (engine::Transform* cord = Cord(); cord && cord->ChildCount() > 0)
    SalonKit::ShowPicture(cord->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>(),
                          SalonKit::Numbered(kFrameCord, Frameindex));
  SalonKit::ShowPicture(Frame.Get(), SalonKit::Numbered(kFrame, Frameindex));
  if (SandboxSlot* filter = ButtonAt(Filter))
    SalonKit::ShowPicture(filter->gameObject()->GetComponent<engine::SpriteRenderer>(), SalonKit::Numbered(kFilterIcon, Filterindex));
}

void CustomActionPhotoBooth::GetRequiredAssets(std::vector<std::string>& assets) {
  // Each frame number needs two pictures, one for the cord and one for the frame itself.
  for (int n = 1; n <= kFrames; ++n) {
    assets.push_back(SalonKit::Numbered(kFrameCord, n));
    assets.push_back(SalonKit::Numbered(kFrame, n));
  }
  for (int n = 1; n <= kBackgrounds; ++n) assets.push_back(SalonKit::Numbered(kBackground, n));
  for (int n = 1; n < kFilters; ++n) assets.push_back(SalonKit::Numbered(kFilterIcon, n));
  for (int n = 1; n <= kStickerKinds; ++n) assets.push_back(SalonKit::Numbered(kSticker, n));
  for (const char* path : {kChangeFrameParticle, kPhotoParticle, kGetPhotoParticle, kPhotoPath}) assets.emplace_back(path);
}
