/*
 * Drives a hair machine: the arrows step through the styles and redraw the preview, and the button
 * or a downward pull starts a run. A run is a chain of callbacks and coroutines: start animation,
 * lowering, work or a pause, end animation, raising. With a doll on the seat, she is locked for
 * the run and may get the chosen hair; otherwise the machine only goes through the motions.
 * isExecuting is set when a run starts, cleared after the final raise, and holds the arrows still
 * in between. The doll can disappear at any wait, so later steps reach her again through the doll
 * reference.
 */
#include "scenes/hair_machines/hair_machine_core.h"

#include <cstdio>

#include "assets/dynamic_texture.h"
#include "dolls/animator_deployer.h"
#include "dolls/audio_manager_extension.h"
#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_tf_mgr.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "effects/animator/animator_extend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "flow/drag_trigger.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/characters/sandbox_behaviour_wear.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/hair_machines/hair_machine_serialization.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"

namespace {

using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

// Pads with zeros to the width, so 7 at width 3 gives "007" and 118 stays "118"; sprite and sheet
// names are built from this.
std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof(text), "%0*d", width, value);
  return text;
}

engine::Transform* Under(const engine::Transform* parent, std::string_view name) {
  return parent ? TransformUtility::GetChildByNameRecursively(parent, name) : nullptr;
}

template <class T>
T* On(engine::Transform* node) {
  return node ? node->gameObject()->GetComponent<T>() : nullptr;
}

// The fully transparent picture a preview slot shows without its hair, made once.
engine::Sprite* Alpha0Sprite() {
  // Shared by all machines. A failed load leaves it empty, so the next call tries again.
  static engine::Ref<engine::Sprite> sprite;
  if (sprite) return sprite.Get();
  auto* texture = Utilities::LoadByRelativePathIfExists<engine::Texture2D>(HairMachineCore::kAlpha0Picture);
  if (texture == nullptr) return nullptr;
  sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
                                  engine::Vector2(0.5f, 0.5f), 100.0f);
  return sprite.Get();
}

// Gives null when the sheet is missing or has no entry of that name.
engine::Sprite* SpriteOf(DynamicTexture* sheet, const std::string& name) {
  QVLibraryUnityDynamicTexture::SpriteInfo* info = sheet ? sheet->GetSpriteInfo(name) : nullptr;
  return info ? info->CreateSprite(sheet->texture.Get(), false) : nullptr;
}


}  // namespace

// Lists the style numbers 1 to 118 without the twenty left out, which makes 98. Position and
// number drift apart after the first gap: position 36 holds 37, but position 37 holds 39. Code
// that stores a position must therefore go through the list to get the number.
const std::vector<int>& HairMachineCore::faIndexSlots() {
  static const std::vector<int> list = [] {
    std::vector<int> out;
    for (int n = 1; n <= 118; ++n) {
      const bool left = n == 38 || n == 46 || n == 47 || n == 61 || n == 73 || n == 76 || n == 78 || (n >= 80 && n <= 90) ||
                        n == 96 || n == 98;
      if (!left) out.push_back(n);
    }
    return out;
  }();
  return list;
}

// All eight are among the numbers faIndexSlots leaves out, so no style is in both lists.
const std::vector<int>& HairMachineCore::spFaIndexSlots() {
  static const std::vector<int> list = {83, 84, 85, 86, 87, 88, 89, 90};
  return list;
}

HairMachineCore::HairMachineCore(DeployersGenerator* generator) : Deployer(generator) {}

// The move's completion callback captures this, so the tween must not outlive the object.
HairMachineCore::~HairMachineCore() { move.Kill(); }

void HairMachineCore::OnGeneratorDestroyed() {
  move.Kill();
  // The click handlers capture this too. BtnInit kept each slot with its listener id for this
  // removal; a slot that has already gone is skipped.
  for (const Listener& l : listeners)
    if (l.slot) l.slot->onClick().RemoveListener(l.id);
  listeners.clear();
}

// An index outside the list falls back to the first style. The list itself must not be empty,
// since front() needs an element.
int HairMachineCore::hairIndex() const {
  const std::vector<int>& list = Styles();
  if (hairSlotsArrayIndex < 0 || hairSlotsArrayIndex >= static_cast<int>(list.size())) return list.front();
  return list[static_cast<size_t>(hairSlotsArrayIndex)];
}

// ---- set-up ---------------------------------------------------------------------------------------

void HairMachineCore::Init() {
  isExecuting = false;
  // Has to run first: IconInit uses the face renderer and the animator lookup uses partsTF, both
  // found here.
  TransformInit();
  IconInit();
  _animator = partsTF ? partsTF->gameObject()->GetComponentInChildren<engine::Animator>() : nullptr;
  generator->StartCoroutine(DoBtnInit());
}

void HairMachineCore::TransformInit() {
  engine::Transform* own = generator->transform();
  engine::Transform* parent = own->Parent();
  partsTF = TransformUtility::GetChildByName(own, "Parts");
  hairTF = Under(partsTF.Get(), "Hair");
  faceTF = Under(hairTF.Get(), "Face");
  dragColTF = TransformUtility::GetChildByName(own, "DragCol");
  particleTF = Under(parent, "particleTF");
  // The card is searched for only under the generator's first child, so the order of children in
  // the template matters.
  if (own->ChildCount() > 0) _spineChange = own->GetChild(0)->gameObject()->GetComponentInChildren<SpineAttachmentSwitchEx>(true);
  if (auto* saver = generator->GetComponent<HairMachineSerialization>()) humanContainer = saver->humanContainer;
  leftBtnSlot = On<Sandbox::SandboxSlot>(Under(partsTF.Get(), "Left"));
  rightBtnSlot = On<Sandbox::SandboxSlot>(Under(partsTF.Get(), "Right"));
  executeBtnSlot = On<Sandbox::SandboxSlot>(Under(partsTF.Get(), "Execute"));
  faceQSR = On<engine::SpriteRenderer>(faceTF.Get());
  sandboxObject = parent ? parent->gameObject()->GetComponent<Sandbox::SandboxObject>() : nullptr;
  // Local heights, because LowerOver moves the machine in local y. Without a marker the field
  // keeps the value it had.
  if (engine::Transform* start = Under(parent, "StartPos")) startPosY = start->LocalPosition().y;
  if (engine::Transform* end = Under(parent, "EndPos")) endPosY = end->LocalPosition().y;
}

void HairMachineCore::IconInit() {
  // The last valid position, not the count: 98 styles give 97.
  hairSlotsArrayIndexMax = static_cast<int>(Styles().size()) - 1;
  hairSlotsArrayIndex = StartPosition();
  // The style is read when the load runs a frame later, so an index changed in the meantime is the
  // one shown.
  generator->StartCoroutine(WaitFrameThenLoadIcon());
  if (faceQSR)
    if (engine::Sprite* face = SpriteOf(Utilities::LoadByRelativePathIfExists<DynamicTexture>(kFaceSheet), kFaceSprite))
      faceQSR->SetSprite(face);
}

engine::Routine HairMachineCore::WaitFrameThenLoadIcon() {
  co_await engine::NextFrame{};
  LoadHairIcon();
}

engine::Routine HairMachineCore::DoBtnInit() {
  co_await engine::WaitUntil{[this] {
    // Waits until each button slot that was found has its main object. A button the template lacks
    // is not waited for, so it cannot hold up the others.
    for (const engine::Ref<Sandbox::SandboxSlot>& slot : {leftBtnSlot, rightBtnSlot, executeBtnSlot})
      if (slot && slot->main() == nullptr) return false;
    return true;
  }};
  BtnInit();
}

void HairMachineCore::BtnInit() {
  // Records the listener id beside the slot, which OnGeneratorDestroyed needs to detach it.
  auto listen = [this](const engine::Ref<Sandbox::SandboxSlot>& slot, std::function<void()> handler) {
    if (slot) listeners.push_back({slot, slot->onClick().AddListener(std::move(handler))});
  };
  listen(leftBtnSlot, [this] { OnArrow(true); });
  listen(rightBtnSlot, [this] { OnArrow(false); });
  listen(executeBtnSlot, [this] { Execute(); });
  if (!dragColTF) return;
  engine::GameObject* handle = dragColTF->gameObject();
  auto* trigger = handle->GetComponent<DragTrigger>();
  if (trigger == nullptr) trigger = handle->AddComponent<DragTrigger>();
  trigger->onDrag.Add([this](engine::PointerEventData& e) { OnPullDown(e); });
}

// ---- preview and card -----------------------------------------------------------------------------

void HairMachineCore::LoadHairIcon() {
  // For style 7 and a slot named X, the sprite is "cloth007_X" and its sheet lies at
  // "hair/X/cloth007_X.dyn" below the parts root.
  const std::string hair = Digits(hairIndex(), 3);
  for (std::string_view slot : ClothManager::faSlots) {
    const std::string sprite = "cloth" + hair + "_" + std::string(slot);
    LoadTex(std::string(slot), std::string(ClothManager::partsRoot) + "hair/" + std::string(slot) + "/" + sprite + ".dyn", sprite);
  }
  LoadExtraPreview();
  SpineAttachmentSwitchEx* card = spineChange();
  DynamicTexture* sheet = Utilities::LoadByRelativePathIfExists<DynamicTexture>(CardSheet());
  engine::Sprite* sprite = SpriteOf(sheet, CardSprite());
  // If either the card or its picture is missing, the card keeps what it showed before.
  if (card != nullptr && sprite != nullptr) card->ChangeTexture(CardAttachment(), sprite->texture(), false, 1.0f);
}

void HairMachineCore::LoadTex(const std::string& slotName, const std::string& sheetPath, const std::string& spriteName) {
  engine::Transform* child = hairTF ? TransformUtility::GetChildByNameRecursively(hairTF.Get(), slotName) : nullptr;
  if (child == nullptr) return;
  auto* renderer = child->gameObject()->GetComponent<engine::SpriteRenderer>();
  DynamicTexture* sheet = Utilities::LoadByRelativePathIfExists<DynamicTexture>(sheetPath);
  // Without a sheet the slot goes transparent, so the previous style's piece does not linger.
  // Position and stored offset both stay as they are, which keeps them in step for the next load.
  if (sheet == nullptr) {
    if (renderer) renderer->SetSprite(Alpha0Sprite());
    return;
  }
  // Turns the sheet's centre offset into world units at the preview's scale: 50 at a scale of 0.8
  // gives 0.4.
  const engine::Vector2 centre = sheet->GetCenterOffset(false) * (hairTF->LocalScale().x / 100.0f);
  const engine::Vector3 offset(centre.x, centre.y, 0.0f);
  engine::Vector3 at = child->Position();
  // Takes off the previous style's offset first, or offsets would pile up with each arrow press. A
  // child based at x 1.0 with an old offset of 0.4 stands at 1.4; a new offset of 0.1 must bring
  // it to 1.1, not 1.5.
  if (auto old = partOffsetDic.find(slotName); old != partOffsetDic.end()) at -= old->second;
  partOffsetDic[slotName] = offset;
  child->SetPosition(at + offset);
  if (renderer) renderer->SetSprite(SpriteOf(sheet, spriteName));
}

// ---- arrows ---------------------------------------------------------------------------------------

void HairMachineCore::StepPosition(int by) {
  // Wraps at both ends: with a maximum of 97, a step of 1 from 97 gives 0 and a step of -1 from 0
  // gives 97. A larger step past an end also lands on the opposite end, without carrying the
  // remainder.
  hairSlotsArrayIndex += by;
  if (hairSlotsArrayIndex > hairSlotsArrayIndexMax) hairSlotsArrayIndex = 0;
  if (hairSlotsArrayIndex < 0) hairSlotsArrayIndex = hairSlotsArrayIndexMax;
}

// The card background wraps on its own counter, separately from the style position.
void HairMachineCore::StepCard(int by) {
  iconBgIndex += by;
  if (iconBgIndex > kCards - 1) iconBgIndex = 0;
  if (iconBgIndex < 0) iconBgIndex = kCards - 1;
}

void HairMachineCore::OnArrow(bool left) {
  // Keeps the style fixed during a run, since OnWorked reads hairIndex again long after the start.
  if (isExecuting) return;
  if (engine::Animator* a = animator()) a->Play(left ? "aniLeft" : "aniRight", 0, 0.0f);
  SoundManager::PlaySound(kButtonSound, generator->soundsTF);
  if (left)
    StepLeft();
  else
    StepRight();
  engine::Log::Message("[HairMachine] hairIndex : " + std::to_string(hairIndex()));
  // Saving and redrawing come after the step, so that they work with the new position.
  SaveObject(sandboxObject.Get());
  LoadHairIcon();
  if (TracksArrows())
    Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "1", MachineContentPath()});
}

std::string HairMachineCore::MachineContentPath() const { return sandboxObject ? sandboxObject->path() : std::string(); }

// ---- the run --------------------------------------------------------------------------------------

void HairMachineCore::OnPullDown(engine::PointerEventData& eventData) {
  // Only downward movement counts; a sideways or upward drag event does nothing. One pull can send
  // many such events, and each goes through the canExecute check.
  if (eventData.delta.y >= 0.0f) return;
  // While the object has a drag predicate the pull is ignored, but the execute button still works.
  if (sandboxObject && sandboxObject->dragPredicate) return;
  Execute();
}

void HairMachineCore::Execute() {
  if (!canExecute()) return;
  Sandbox::SandboxSlot* seat = humanContainer.Get();
  // Only the first object on the seat decides. An empty seat, a lost reference or any variety
  // other than "Adult" leads to the empty run.
  Sandbox::SandboxObject* first = seat && !seat->objects().empty() ? seat->objects().front().Get() : nullptr;
  const bool isHuman = first != nullptr && first->variety() == "Adult";
  isExecuting = true;
  if (isHuman)
    RunWithDoll(first);
  else
    RunEmpty();
}

Sandbox::SandboxSlot* HairMachineCore::DollMainSlot() const { return doll ? doll->mainSlot() : nullptr; }

// Looked up afresh on each call instead of being cached, so it turns null as soon as the doll is
// gone.
DeployersGenerator* HairMachineCore::DollGenerator() const {
  Sandbox::SandboxSlot* main = DollMainSlot();
  return main ? main->gameObject()->GetComponent<DeployersGenerator>() : nullptr;
}

ClothDeployer* HairMachineCore::DollCloth() const {
  DeployersGenerator* g = DollGenerator();
  return g ? g->clothDeployer() : nullptr;
}

bool HairMachineCore::DollStillThere(const char* step) const {
  if (doll) return true;
  LogWarning(std::string("the doll left before ") + step + "; the machine goes on without her");
  return false;
}

// Disables her collider and registers this generator as a locker; unlocking must remove the same
// generator. Needs doll to be set, and does nothing if she has no main slot.
void HairMachineCore::LockDoll(bool locked) {
  Sandbox::SandboxSlot* main = DollMainSlot();
  if (main == nullptr) return;
  if (auto* collider = main->gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(!locked);
  if (locked)
    doll->interactiveLockers().Add(generator);
  else
    doll->interactiveLockers().Remove(generator);
}

// Serves for raising as well as lowering. A move still under way is killed first, so two tweens
// never pull at the machine together.
void HairMachineCore::LowerOver(float height, std::function<void()> arrived) {
  move.Kill();
  // With nothing to move, the next step is called at once; otherwise the chain would stop here and
  // isExecuting would stay set.
  if (!sandboxObject) {
    arrived();
    return;
  }
  move = engine::DOLocalMoveY(sandboxObject->transform(), height, kMoveSeconds);
  move.OnComplete(std::move(arrived));
}

void HairMachineCore::RunWithDoll(Sandbox::SandboxObject* seated) {
  // Set before locking, because LockDoll finds her through this field.
  doll = seated;
  LockDoll(true);
  SoundManager::PlaySound(kRunSound, generator->soundsTF);
  if (TracksDollRuns())
    Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "1", MachineContentPath(), seated->path()});
  AnimatorExtend::Play(animator(), "aniStart", AnimatorExtend::Action([this] {
                         DeployersGenerator* g = DollGenerator();
                         // The seated object's variety is "Adult" here, yet her generator can
                         // still report a child, for whom the machine goes kChildDrop lower. If
                         // she has left by now, the plain end height is used.
                         const float height = endPosY - (g != nullptr && !g->IsAdult() ? kChildDrop : 0.0f);
                         LowerOver(height, [this] { OnLowered(); });
                       }),
                       0);
}

void HairMachineCore::OnLowered() {
  engine::Transform* at = particleTF.Get();
  // Assigned anew on every run, and null without an anchor, so OnWorked does not act on a particle
  // from an earlier run.
  workParticle = at ? Function::PlayParticleOnSandObject(kWorkParticle, at, -1, 8.0f, true) : nullptr;
  if (workParticle && at) workParticle->transform()->SetPosition(at->Position());
  AnimatorExtend::Play(animator(), WorkingState(), AnimatorExtend::Action([this] { OnWorked(); }), 0);
}

void HairMachineCore::OnWorked() {
  if (workParticle) {
    for (engine::ParticleSystem* system : workParticle->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Stop(false);
    generator->StartCoroutine(ReleaseParticle(workParticle));
  }
  // If she has gone, only the hair change is skipped; the machine still goes back up through
  // EndRunAfter.
  if (DollStillThere("the hair change")) {
    // Hair roll and headwear come off even when the hair itself turns out not to need changing.
    if (NpcTFMgr* parts = DollMainSlot() ? DollMainSlot()->gameObject()->GetComponent<NpcTFMgr>() : nullptr) {
      TakeOff(parts->hairroll.Get());
      TakeOff(parts->headWearTf.Get());
    }
    ClothDeployer* cloth = DollCloth();
    if (cloth != nullptr && NeedsNewHair(*cloth)) {
      GiveHair(*cloth);
      engine::Transform* sounds = TransformUtility::GetChildByName(doll->transform(), "Sounds");
      SoundManager::PlaySound(kDressUpSound, sounds);
      engine::GameObject* sparkle = Function::PlayParticleOnSandObject(kHairParticle, doll->transform(), 999, 1.2f, true);
      // Moves the sparkle to the "Hair" node below the seat; without that node it stays where it
      // was played.
      if (engine::Transform* hairOnSeat = Under(humanContainer ? humanContainer->transform() : nullptr, "Hair"); sparkle && hairOnSeat)
        sparkle->transform()->SetPosition(hairOnSeat->Position());
      if (DeployersGenerator* g = DollGenerator())
        if (::AnimatorDeployer* body = g->animatorDeployer()) body->SetStandbyTime(0.0f);
      Sandbox::SandboxAnalytics::Track("dressup", {Sandbox::SandboxBehaviourWear::TemplateName(doll.Get()), "1", "hairdressing_" + Digits(hairIndex(), 3)});
      generator->StartCoroutine(AfterNewHair());
    }
  }
  // Runs alongside AfterNewHair and does not wait for it. The doll stays locked until the end
  // animation and the raise are over.
  generator->StartCoroutine(EndRunAfter(0.1f));
}

// Hands a worn item back to the world: out of the slot, under the world's transform, scale and
// rotation reset, wear behaviour ended, then restarted as a loose object. An empty or missing slot
// is simply left alone.
void HairMachineCore::TakeOff(engine::Transform* slotObject) {
  auto* slot = On<Sandbox::SandboxSlot>(slotObject);
  if (slot == nullptr || slot->objects().empty()) return;
  Sandbox::SandboxObject* worn = slot->objects().front().Get();
  if (worn == nullptr) return;
  slot->RemoveObject(worn, nullptr);
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  worn->transform()->SetParent(world ? world->transform() : nullptr, true);
  worn->transform()->SetLocalScale({1, 1, 1});
  worn->transform()->SetLocalRotation(engine::Quaternion::Identity());
  // A behaviour that has already ended must not be ended a second time.
  if (Sandbox::SandboxBehaviour* wear = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Wear, slot, worn))
    if (wear->status() != Sandbox::BehaviourStatus::Ended) wear->End();
  engine::Transform* seatParent = humanContainer ? humanContainer->transform()->Parent() : nullptr;
  // The item is dropped at the position of the seat's parent, or where it already is if there is
  // no seat.
  const engine::Vector3 at = seatParent ? seatParent->Position() : worn->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(worn, {at.x, at.y});
}

// Takes the reference by value, so it still points to this run's particle after workParticle
// changes. Under the world's transform the particle no longer follows the machine.
engine::Routine HairMachineCore::ReleaseParticle(engine::Ref<engine::GameObject> particle) {
  co_await engine::WaitForSeconds{0.2f};
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (particle && world) particle->transform()->SetParent(world->transform(), true);
}

engine::Routine HairMachineCore::AfterNewHair() {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  // She may have left during the two frames; the doll pointer used for the voice line below relies
  // on this check.
  if (!DollStillThere("the hair colour")) co_return;
  // Colour index 0 is left alone; any other index is applied again, now to the new hair.
  if (ClothDeployer* cloth = DollCloth(); cloth != nullptr && cloth->HairMatIndex() != 0)
    cloth->ChangeMultiHairColor(cloth->HairMatIndex(), true);
  AudioManagerExtension::PlayVO(DollGenerator(), TransformUtility::GetChildByName(doll->transform(), "Sounds"), false);
}

engine::Routine HairMachineCore::EndRunAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  AnimatorExtend::Play(animator(), "aniEnd", AnimatorExtend::Action([this] {
                         // The raise starts only once the end animation has finished, and EndRun
                         // only once the raise has.
                         LowerOver(startPosY, [this] { EndRun(); });
                       }),
                       0);
}

void HairMachineCore::EndRun() {
  isExecuting = false;
  // Unlocking needs the reference, so it comes before the field is cleared. A doll that has left
  // needs no unlocking.
  if (doll) LockDoll(false);
  doll = nullptr;
}

// Same movement without a doll: nothing is locked and no hair changes. The lowering goes to the
// plain end height, and a half-second pause takes the place of the work animation.
void HairMachineCore::RunEmpty() {
  SoundManager::PlaySound(kEmptyRunSound, generator->soundsTF);
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "1", MachineContentPath()});
  AnimatorExtend::Play(animator(), "aniStart", AnimatorExtend::Action([this] {
                         LowerOver(endPosY, [this] { generator->StartCoroutine(EmptyRunPause()); });
                       }),
                       0);
}

engine::Routine HairMachineCore::EmptyRunPause() {
  co_await engine::WaitForSeconds{0.5f};
  AnimatorExtend::Play(animator(), "aniEnd", AnimatorExtend::Action([this] {
                         // No doll was stored for this run, so clearing the flag is enough and
                         // EndRun is not needed.
                         LowerOver(startPosY, [this] { isExecuting = false; });
                       }),
                       0);
}
