/*
 * Pours drinks from machines and bottles into cups by tweening floats and colours on the cup's
 * liquid material. Contact with a source stores it in _sandobj and PickUp starts the tweens; the
 * end of contact runs EndPick, which kills them, saves and clears the source. While a cup is in
 * use its material holds the true level and colours, and the _current fields only carry loaded
 * values into it. The stand is found from the slot poured at, through the machine above it, and
 * its _currentIndex picks both the shown machine and the pouring effect.
 */
#include "scenes/p005_party/drink.h"

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/material_tween_shortcuts.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/invariant.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"

namespace {

constexpr const char* kProgress = "_Progress";
constexpr const char* kColor1 = "_Color1";
constexpr const char* kColor0 = "_Color0";
constexpr const char* kAngle = "_Angle";

// The scene object above a slot, when its name marks a drink machine.
engine::Transform* MachineOf(const Sandbox::SandboxSlot* slot) {
  // The slot must be a direct child of the machine, whose name must begin with the prefix; a null
  // slot gives no machine, so callers may pass none.
  engine::Transform* parent = slot ? slot->transform()->Parent() : nullptr;
  if (parent == nullptr || !parent->gameObject()->Name().starts_with(CustomActionAfterContactDrinkMachine::kMachinePrefix))
    return nullptr;
  return parent;
}

DrinkMachineManager* StandOf(const engine::Transform* machine) {
  // The stand is the direct parent of the machine, so the chain upwards is slot, machine, stand. A
  // null machine gives a null stand.
  engine::Transform* stand = machine ? machine->Parent() : nullptr;
  return stand ? stand->GetComponent<DrinkMachineManager>() : nullptr;
}

// Keeps the drawn surface level: "_Angle" follows the object's tilt.
void LevelSurface(const engine::Transform* t, engine::Material* mat, float& matangle) {
  if (mat == nullptr || t == nullptr) return;
  const float angle = CustomActionAfterContactDrinkMachine::SurfaceAngle(t->LocalEulerAngles().z);
  // `matangle` is the caller's own copy of the last angle written, so the material is touched only
  // when the tilt has changed.
  if (angle == matangle) return;
  matangle = angle;
  mat->SetFloat(kAngle, angle);
}

}  // namespace

// ---- drink source -------------------------------------------------------------------------------

void DrinkData::Start() {
  // A source without a liquid sprite stops here with `mat` null. Its colours can still be poured,
  // and Update then does nothing.
  if (!liquid) return;
  mat = liquid->material();
  if (!mat) return;
  mat->SetFloat(kProgress, MaxProgress);
  mat->SetColor(kColor1, currentcolor);
  mat->SetColor(kColor0, sufacecolor);
  mat->SetFloat("_TopSaturate", TopSaturate);
  // A size of zero or below counts as not set and takes the default.
  mat->SetFloat("_UpSize", UpSize > 0.0f ? UpSize : 0.233f);
  // The cached angle starts from what the material already shows, so the first levelling compares
  // against the drawn value.
  matangle = mat->GetFloat(kAngle);
}

void DrinkData::Update() {
  if (engine::Time::FrameCount() % 5 == 0 && mat) LevelSurface(transform(), mat.Get(), matangle);
}

// ---- drink cup ----------------------------------------------------------------------------------

float CustomActionAfterContactDrinkMachine::SurfaceAngle(float localZDegrees) {
  // fmod keeps the sign and leaves a value between -360 and 360; the two folds below bring it
  // above -180 and up to 180. For example 350 becomes -10 and the result is 10, while 190 becomes
  // -170 and gives 170.
  float signedAngle = std::fmod(localZDegrees, 360.0f);
  if (signedAngle > 180.0f) signedAngle -= 360.0f;
  if (signedAngle <= -180.0f) signedAngle += 360.0f;
  // Zero is returned on its own so that the negation never yields -0.
  return signedAngle == 0.0f ? 0.0f : -signedAngle;
}

std::string CustomActionAfterContactDrinkMachine::ColorText(const engine::Color& c) {
  return Invariant::FormatSingle(c.r) + "," + Invariant::FormatSingle(c.g) + "," + Invariant::FormatSingle(c.b) + "," +
         Invariant::FormatSingle(c.a);
}

std::optional<engine::Color> CustomActionAfterContactDrinkMachine::ParseColorText(const std::string& text) {
  float values[4];
  size_t from = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', from);
    // The first three numbers must be followed by a comma and the fourth must not. So "1,0,0"
    // fails at the third number and "1,0,0,1,5" at the fourth.
    if ((i < 3) == (comma == std::string::npos)) return std::nullopt;
    const std::string_view part = std::string_view(text).substr(from, i < 3 ? comma - from : std::string::npos);
    std::optional<float> v = Invariant::TryParseSingle(part);
    if (!v) return std::nullopt;
    values[i] = *v;
    // After the fourth number `comma` is npos and this wraps to 0, but the loop ends there and
    // `from` is not read again.
    from = comma + 1;
  }
  return engine::Color(values[0], values[1], values[2], values[3]);
}

void CustomActionAfterContactDrinkMachine::InitMat() {
  engine::SpriteRenderer* renderer = sp.Get();
  if (renderer == nullptr) renderer = GetComponentInChildren<engine::SpriteRenderer>();
  engine::Material* own = renderer ? renderer->material() : nullptr;
  if (own == nullptr) return;
  _mat = own;
  _matangle = own->GetFloat(kAngle);
  // The loaded or default drink is written over whatever the material shows. Pouring does not
  // update the _current fields, so calling this on a cup in use puts back the last loaded drink. A
  // cup with nothing loaded starts at level 0 with transparent colours.
  own->SetColor(kColor1, _currentC1);
  own->SetColor(kColor0, _currentC0);
  own->SetFloat(kProgress, _currentP);
}

engine::Material* CustomActionAfterContactDrinkMachine::Mat() {
  // While no material has been found, each call tries again, so callers must still test for null.
  if (!_mat) InitMat();
  return _mat.Get();
}

float CustomActionAfterContactDrinkMachine::liquidprogress() const {
  // Before the material is ready the loaded level answers for it, so a restored cup does not read
  // as empty.
  return _mat ? _mat->GetFloat(kProgress) : _currentP;
}

std::string CustomActionAfterContactDrinkMachine::TweenId(const char* input) const {
  // The instance id keeps the tweens of cups apart: killing "_Progress" with one cup's id leaves
  // the other cups filling.
  return input + std::to_string(gameObject()->GetInstanceID());
}

engine::Transform* CustomActionAfterContactDrinkMachine::SoundPlace() {
  return soundsTF ? soundsTF.Get() : ToyKit::SoundsOf(transform());
}

void CustomActionAfterContactDrinkMachine::ChangeMatData(const std::string& name, float value, const std::string& tweenId,
                                                         float seconds) {
  engine::Material* mat = Mat();
  if (mat == nullptr) return;
  engine::Tween tween = engine::DOFloat(mat, name, value, seconds).SetId(tweenId);
  // The target decides between filling and draining, and onNotEmpty fires as the tween starts, not
  // when the level is reached. A target of exactly 0.05 counts as a drain.
  if (value > kEmptyLevel) {
    onNotEmpty.Invoke();
    return;
  }
  // Emptied when the drain completes, or when it is stopped with the level already that low.
  auto completed = std::make_shared<bool>(false);
  engine::Ref<engine::Material> matRef(mat);
  engine::Ref<CustomActionAfterContactDrinkMachine> self(this);
  // Both callbacks share `completed`, so a tween that is killed after it completes raises onEmpty
  // once, not twice. The Refs are tested because the cup or its material may be gone by then.
  tween.OnComplete([self, completed] {
    *completed = true;
    if (self) self->onEmpty.Invoke();
  });
  tween.OnKill([self, completed, matRef, name] {
    if (*completed || !self || !matRef) return;
    // A drain stopped at 0.04 empties the cup; one stopped at 0.3 does not.
    if (matRef->GetFloat(name) <= kEmptyLevel) self->onEmpty.Invoke();
  });
}

void CustomActionAfterContactDrinkMachine::ChangeMatColor(const std::string& name, const engine::Color& color,
                                                          const std::string& tweenId, float seconds) {
  if (engine::Material* mat = Mat()) engine::DOColor(mat, name, color, seconds).SetId(tweenId);
}

void CustomActionAfterContactDrinkMachine::PickUp(DrinkData& data) {
  engine::Material* mat = Mat();
  if (mat == nullptr) return;
  // The level is read before any tween starts, because both the colour choice and the fill sound
  // below depend on what the cup held on arrival.
  const float before = liquidprogress();
  _drinkDataColor1 = data.currentcolor;
  _drinkDataColor0 = data.sufacecolor;
  if (before <= 0.0f) {
    // An empty cup takes the new drink as it is.
    mat->SetColor(kColor0, _drinkDataColor0);
    // Setting both colours at once keeps the colours of an earlier drink from showing while the
    // new one rises. A cup that still holds some skips this and blends through the colour tweens
    // below.
    mat->SetColor(kColor1, _drinkDataColor1);
  }
  _topSaturate = data.TopSaturate;
  mat->SetFloat("_TopSaturate", _topSaturate);
  // The fill takes `addtime` from any starting level, so a half-full cup rises at half the speed
  // of an empty one.
  ChangeMatData(kProgress, _maxprogress, TweenId(kProgress), addtime);
  ChangeMatColor(kColor1, _drinkDataColor1, TweenId(kColor1), ColorMixtime);
  ChangeMatColor(kColor0, _drinkDataColor0, TweenId(kColor0), ColorMixtime);
  // A cup that is already full makes no fill sound and waits for no stop.
  if (before != _maxprogress && !startSoundEventName.empty()) {
    SoundManager::PlaySound(startSoundEventName, engine::Ref<engine::Transform>(SoundPlace()));
    // The id test keeps one subscription at most, even when PickUp runs again before the sound has
    // stopped.
    if (_soundStopId < 0) _soundStopId = _onSoundStop.Add([this](bool force) { StopSound(force); });
  }
}

void CustomActionAfterContactDrinkMachine::StopSound(bool forceStop) {
  // FrameStep calls this with false through _onSoundStop, and it does nothing until the level
  // equals the maximum exactly. EndPick passes true to end the sound at any level.
  if (liquidprogress() != _maxprogress && !forceStop) return;
  SoundManager::PlaySound(stopSoundEventName, engine::Ref<engine::Transform>(SoundPlace()));
  // Unsubscribing ends the polling, so a cup that stays full does not replay the stop sound; the
  // -1 below lets the next PickUp subscribe again.
  if (_soundStopId >= 0) _onSoundStop.Remove(_soundStopId);
  _soundStopId = -1;
}

void CustomActionAfterContactDrinkMachine::FrameStep(int64_t frame) {
  if (frame % 5 != 0) return;
  // The field is used instead of Mat(), so this never prepares the material; LevelSurface skips a
  // null one.
  LevelSurface(transform(), _mat.Get(), _matangle);
  _onSoundStop.Invoke(false);
}

// Preparing the material here makes the cup show its own level and colours before the first pour.
void CustomActionAfterContactDrinkMachine::Start() { Mat(); }

void CustomActionAfterContactDrinkMachine::Update() { FrameStep(engine::Time::FrameCount()); }

void CustomActionAfterContactDrinkMachine::EnterCustomActionContact(Sandbox::SandboxSlot* receiver,
                                                                    Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour*) {
  auto* own = GetComponent<Sandbox::SandboxObject>();
  // A covered cup leaves before _sandobj is set, so this contact starts no pour and no effect.
  if (own != nullptr && own->variety() == "LiquidCupCovered") return;
  if (engine::Transform* machine = MachineOf(receiver)) {
    _sandobj = machine;
    if (DrinkMachineManager* stand = StandOf(machine)) stand->PlayDrinkMachinePar(true);
    ToyKit::TrackInteract(*this, giver, machine->gameObject()->Name());
  }
  if (giver != nullptr) {
    for (const std::string& bottle : BottlesVariety) {
      // Bottles are checked after the machine, so a listed bottle replaces the machine as the
      // source.
      if (bottle != giver->variety()) continue;
      _sandobj = giver->transform();
      Sandbox::SandboxObject* cup = receiver ? receiver->sandboxObject() : nullptr;
      ToyKit::TrackInteract(*this, giver, cup ? cup->path() : std::string());
    }
  }
  // A source without DrinkData pours nothing but stays in _sandobj, so the end of the contact
  // still runs EndPick and stops the machine's effect.
  if (engine::Transform* source = _sandobj.Get())
    if (auto* data = source->GetComponent<DrinkData>()) PickUp(*data);
}

void CustomActionAfterContactDrinkMachine::StartCustomActionContact(Sandbox::SandboxSlot* receiver,
                                                                    Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

void CustomActionAfterContactDrinkMachine::EndCustomActionContact(Sandbox::SandboxSlot* receiver,
                                                                  Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  // Without a source there was no pour to end, so nothing is saved and no stop sound plays.
  if (_sandobj) EndPick(receiver);
}

void CustomActionAfterContactDrinkMachine::EndPick(Sandbox::SandboxSlot* receiver) {
  // The three tweens are killed before the save, so that the level and colours stand still at the
  // values to be kept.
  engine::Tweens::Kill(TweenId(kProgress));
  engine::Tweens::Kill(TweenId(kColor1));
  engine::Tweens::Kill(TweenId(kColor0));
  ToyKit::SaveNow(*this, GetComponent<Sandbox::SandboxObject>());
  _sandobj = nullptr;
  StopSound(true);
  // The machine is looked up again from the receiver, since _sandobj is already cleared and may
  // have been a bottle.
  if (engine::Transform* machine = MachineOf(receiver))
    if (DrinkMachineManager* stand = StandOf(machine)) stand->PlayDrinkMachinePar(false);
}

std::string CustomActionAfterContactDrinkMachine::Key(const char* suffix) const {
  return ToyKit::MainSlotKey(GetComponent<Sandbox::SandboxObject>(), kTypeName, suffix);
}

void CustomActionAfterContactDrinkMachine::Serialize() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  engine::Material* mat = Mat();
  if (obj == nullptr || mat == nullptr) return;
  auto& record = obj->objectSerializeInfo();
  // The values come from the live material; the _current fields may still hold the drink from the
  // last load.
  Sandbox::Extensions::UpdateExtraData(record, Key("Current_Progress"), mat->GetFloat(kProgress));
  Sandbox::Extensions::UpdateExtraData(record, Key("Current_Color1"), ColorText(mat->GetColor(kColor1)));
  Sandbox::Extensions::UpdateExtraData(record, Key("Current_Color0"), ColorText(mat->GetColor(kColor0)));
}

void CustomActionAfterContactDrinkMachine::Deserialize() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  if (obj == nullptr) return;
  const auto& record = obj->objectSerializeInfo();
  Sandbox::Extensions::GetExtraData(record, Key("Current_Progress"), _currentP);
  for (auto [suffix, colour] : {std::pair{"Current_Color1", &_currentC1}, std::pair{"Current_Color0", &_currentC0}}) {
    std::string text;
    // Each colour is read on its own: a missing or unreadable one keeps its value and the other is
    // still loaded.
    if (!Sandbox::Extensions::GetExtraData(record, Key(suffix), text)) continue;
    if (std::optional<engine::Color> c = ParseColorText(text))
      *colour = *c;
    else
      engine::Log::Warning("Drink", "the saved colour \"" + text + "\" is not four numbers; the colour stays");
  }
  // Restored into a cup already drawn: the saved drink shows at once.
  if (_mat) InitMat();
}

// ---- drink stand --------------------------------------------------------------------------------

void DrinkMachineManager::Start() {
  Switch(_currentIndex);
  if (Sandbox::SandboxSlot* slot = m_slot.Get()) slot->onClick().AddListener([this] { OnTap(); });
}

void DrinkMachineManager::OnTap() {
  ToyKit::PlayAtSounds(transform(), kSwitchSound);
  // The switch comes before the save below, so that the record can take the new index.
  Switch();
  if (engine::GameObject* effect = Function::PlayParticleOnSandObject(kSwitchEffect, transform(), 999, 0.0f, true)) {
    engine::Transform* t = effect->transform();
    t->SetLocalPosition(t->LocalPosition() + engine::Vector3{0.0f, 0.5f, 0.0f});
  }
  if (Sandbox::SandboxSlot* slot = m_slot.Get()) ToyKit::SaveNow(*this, slot->sandboxObject());
}

void DrinkMachineManager::Switch() {
  // This counts the children of the stand, not the list entries. A stand with one child or none
  // keeps its machine, though OnTap still plays its sound and effect.
  if (transform()->ChildCount() <= 1) return;
  if (DrinkMechines.empty()) {
    engine::Log::Warning("Drink", "the drink stand " + gameObject()->Name() + " lists no machines to switch between");
    return;
  }
  // The index wraps round: with three machines, 2 is followed by 0. The empty list has to be
  // turned away above, or this would divide by zero.
  _currentIndex = (_currentIndex + 1) % static_cast<int>(DrinkMechines.size());
  Switch(_currentIndex);
}

void DrinkMachineManager::Switch(int index) {
  for (int i = 0; i < static_cast<int>(DrinkMechines.size()); ++i) {
    engine::GameObject* machine = DrinkMechines[i].Get();
    // Empty entries are skipped and SetActive is called only on a real change. An index outside
    // the list matches no machine and hides them all.
    if (machine != nullptr && machine->ActiveSelf() != (i == index)) machine->SetActive(i == index);
  }
}

void DrinkMachineManager::PlayDrinkMachinePar(bool play) {
  // Effects are matched to machines by position, so both lists must keep the same order. A shorter
  // effect list leaves the later machines without an effect.
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(DrinkMechinesPar.size())) return;
  engine::ParticleSystem* effect = DrinkMechinesPar[_currentIndex].Get();
  if (effect == nullptr) return;
  if (play)
    effect->Play();
  else
    effect->Stop();
}

std::string DrinkMachineManager::Key() const {
  // The slot's name is part of the key, so renaming the slot makes an index saved earlier
  // unreachable.
  return ToyKit::SaveKey(m_slot ? m_slot->Name() : gameObject()->Name(), kTypeName);
}

void DrinkMachineManager::Serialize() {
  Sandbox::SandboxSlot* slot = m_slot.Get();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  if (obj) Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), Key(), static_cast<int32_t>(_currentIndex));
}

void DrinkMachineManager::Deserialize() {
  Sandbox::SandboxSlot* slot = m_slot.Get();
  Sandbox::SandboxObject* obj = slot ? slot->sandboxObject() : nullptr;
  int32_t index = 0;
  if (obj == nullptr || !Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), Key(), index)) return;
  // Nothing needs redrawing here: the shown machine already matches, or Start will show it.
  if (index == _currentIndex) return;
  // A saved index no machine has would hide them all, and a negative one for good.
  if (index < 0 || index >= static_cast<int32_t>(DrinkMechines.size())) {
    engine::Log::Warning("Drink", "the drink stand's saved machine " + std::to_string(index) +
                                      " is not one of its machines; the shown one stays");
    return;
  }
  _currentIndex = index;
  Switch(_currentIndex);
}
