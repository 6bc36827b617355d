/*
 * Runs a sewing machine that turns cloth into gifts, and the cloth and spool that work it. A cloth
 * entering contact with the sewing slot finds the machine through MachineOf and passes its number
 * on; the machine shows the picture, plays the animation and calls CreateGift at its end.
 * CreateGift takes the next path from that cloth's list and notes the index in _unsavedGifts.
 * Serialize appends those indices to the saved history, and Deserialize replays the history on the
 * template's full lists. Cloth numbers count from 1 and list indices from 0.
 */
#include "scenes/p152_cloth/custom_action_sew.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "assets/dynamic_texture.h"
#include "dolls/cloth_manager.h"
#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr std::string_view kTag = "CustomActionSew";

// Pads but does not cut: 3 gives "003" and 1000 gives "1000". The buffer has room for any 32-bit
// int with its sign.
std::string ThreeDigits(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d", n);
  return buffer;
}

// The machine a cloth or spool is held over: its sewing slot on a machine.
CustomActionSew* MachineOf(const SandboxSlot* receiver) {
  const SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  // Another kind of object, or another slot on the same machine, gives null, and both callers then
  // leave without doing anything.
  if (target == nullptr || target->variety() != CustomActionSew::kVariety) return nullptr;
  if (receiver->gameObject()->Name() != CustomActionSew::kSewSlotName) return nullptr;
  return target->GetComponent<CustomActionSew>();
}

}  // namespace

int NumberAfter(const std::string& name, const std::string& word) {
  // Only the first place where the word occurs is looked at. "Cloth012" goes 0, 1, 12 and gives
  // 12; "Cloth" with no digit after it keeps -1. The limit of 100000 stops after six significant
  // digits at most, so n cannot overflow.
  const size_t at = name.find(word);
  if (at == std::string::npos) return -1;
  size_t i = at + word.size();
  int n = -1;
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && n < 100000) {
    n = (n < 0 ? 0 : n * 10) + (name[i] - '0');
    ++i;
  }
  return n;
}

// Cloth 3 gives the prefix, "003" and "_002.dyn"; a thread has no such middle suffix and ends in
// "003.dyn".
std::string CustomActionSew::ClothPath(int n) const { return clothPathPrefix + ThreeDigits(n) + clothPathSuffix; }
std::string CustomActionSew::ThreadPath(int n) const { return threadPathPrefix + ThreeDigits(n) + ".dyn"; }
std::string CustomActionSew::HistoryKey() const {
  return ToyKit::MainSlotKey(sandboxObject.Get(), kClassName, "_droppedGift");
}

// ---- Start ------------------------------------------------------------------------------------

void CustomActionSew::Start() {
  if (SandboxSlot* slot = sewSlot.Get()) {
    // The listener holds a Ref and not a bare pointer, so a click after the machine is gone finds
    // null and does nothing.
    engine::Ref<CustomActionSew> self = this;
    _clickListener = slot->onClick().AddListener([self] {
      if (CustomActionSew* machine = self.Get()) machine->Bounce();
    });
  }
  sandboxObject = gameObject()->GetComponent<SandboxObject>();
  StartCoroutine(StartRoutine());
}

void CustomActionSew::OnDestroy() {
  if (SandboxSlot* slot = sewSlot.Get()) slot->onClick().RemoveListener(_clickListener);
}

engine::Routine CustomActionSew::StartRoutine() {
  // The pictures and thread materials are set one frame after Start, so they are not yet in place
  // when Start returns.
  co_await engine::NextFrame{};
  if (SpineAttachmentSwitchEx* switcher = attachmentSwitchEx.Get()) {
    if (ClothManager* cloths = ClothManager::instance())
      if (DynamicTexture* clear = cloths->Alpha0()) switcher->ChangeTexture(clothSlot, clear, false, 1.0f, true);
    ShowOnSlot(xian1Slot, xian1);
    ShowOnSlot(xian2Slot, xian2);
  }
  engine::Shader* tint = engine::Shader::Find(kThreadShader);
  for (const engine::Ref<engine::MeshRenderer>& thread : xianMRs) {
    engine::MeshRenderer* renderer = thread.Get();
    engine::Material* own = renderer ? renderer->material() : nullptr;
    if (own == nullptr) continue;
    // Without the tint shader the thread keeps its own one, and the range is still set.
    if (tint != nullptr) own->SetShader(tint);
    own->SetFloat("_HSVRange", 1);
  }
}

void CustomActionSew::ShowOnSlot(const std::string& slot, const std::string& picture) {
  SpineAttachmentSwitchEx* switcher = attachmentSwitchEx.Get();
  // An empty setting or a picture that does not load leaves the slot as it is, with no warning.
  if (switcher == nullptr || picture.empty()) return;
  if (DynamicTexture* sheet = Utilities::LoadByRelativePathIfExists<DynamicTexture>(picture))
    switcher->ChangeTexture(slot, sheet, false, 1.0f, true);
}

// Only a visual answer to a click; it does not touch the sewing run. Slot and cloth are checked
// apart, so one can be missing.
void CustomActionSew::Bounce() {
  if (SandboxSlot* slot = sewSlot.Get())
    Function::PlayQAction(slot->transform(), {1, 1, 1}, sewClickCurve.Get(), 1.2f, 0.4f, true, nullptr);
  if (engine::GameObject* cloth = clothGO.Get())
    Function::PlayQAction(cloth->transform(), {1, 1, 1}, sewClickCurve.Get(), 1.2f, 0.4f, true, nullptr);
}

// ---- Cloth, thread and sewing -----------------------------------------------------------------

void CustomActionSew::ChangeClothDyn(int n) {
  // The picture has to come first. When the animation is missing, PlaySpineAnimation finishes at
  // once and clears the slot, and a picture set after that would stay on it.
  ShowOnSlot(clothSlot, ClothPath(n));
  PlaySpineAnimation(n);
}

// Leaves the sewing run alone, so a spool can change the thread while a cloth is being sewn.
void CustomActionSew::ChangeThreadDyn(int n, const engine::Color& colour) {
  ShowOnSlot(threadSlot, ThreadPath(n));
  for (const engine::Ref<engine::MeshRenderer>& thread : xianMRs)
    if (engine::MeshRenderer* renderer = thread.Get())
      if (engine::Material* own = renderer->material()) own->SetColor("_ResultColor", colour);
}

void CustomActionSew::PlaySpineAnimation(int n) {
  SoundManager::PlaySound(kSewSound, engine::Ref<engine::Transform>(transform()));
  // A cloth that comes while the machine sews starts the sewing again; only a run that reaches its
  // end makes a gift.
  const int run = ++_runs;
  _sewingRun = run;
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  auto done = [this, run, n] {
    if (_sewingRun != run) return;
    // Set to 0 before the gift is made, so a second Complete from the same run no longer matches
    // and makes no second gift.
    _sewingRun = 0;
    if (SpineAttachmentSwitchEx* switcher = attachmentSwitchEx.Get())
      if (ClothManager* cloths = ClothManager::instance())
        if (DynamicTexture* clear = cloths->Alpha0()) switcher->ChangeTexture(clothSlot, clear, false, 1.0f, true);
    if (engine::SkeletonAnimation* s = skeletonAnimation.Get()) s->ClearTracks();
    CreateGift(n);
  };
  std::shared_ptr<engine::TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, animationName, false) : nullptr;
  // A missing skeleton, track or animation does not cost the player the gift: the run ends at
  // once, and isSewing is false again on return.
  if (!entry || entry->animation() == nullptr) {
    engine::Log::Warning(kTag, "没有：" + animationName + "State");
    done();
    return;
  }
  engine::Ref<CustomActionSew> self = this;
  // done uses the bare this pointer, so the Ref is tested first in case the track outlives the
  // machine.
  entry->Complete.Add([self, done] {
    if (self.Get()) done();
  });
}

void CustomActionSew::CreateGift(int n) {
  const int i = n - 1;
  // Cloth 3 is index 2. A number outside the list leaves before anything is recorded, so it does
  // not enter the history.
  if (i < 0 || i >= static_cast<int>(clothInfoList.size())) {
    engine::Log::Warning(kTag, "cloth " + std::to_string(n) + " has no gifts (the machine knows " +
                                   std::to_string(clothInfoList.size()) + " cloths); no gift is made");
    return;
  }
  std::vector<std::string>& gifts = clothInfoList[static_cast<size_t>(i)].giftPathList;
  // The path is copied before the erase, which would shift the front away. A list A, B, C gives A,
  // B, C, C, because the last entry is not erased.
  const std::string path = gifts.empty() ? std::string() : gifts.front();
  if (gifts.size() > 1) gifts.erase(gifts.begin());
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  if (!path.empty() && objects != nullptr) {
    Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
    engine::Ref<SandboxObject> gift = objects->CreateObject(path, world ? world->transform() : nullptr);
    if (gift) {
      SoundManager::PlaySound(kGiftSound, engine::Ref<engine::Transform>(transform()));
      objects->MarkObjectCreatedType(*gift, Sandbox::CreatedType::New);
      if (SandboxSlot* output = container2.Get()) {
        // The offset moves the gift in x and y only; the depth is the slot's. The position is set
        // before the place behaviour starts.
        const engine::Vector3 at = output->transform()->Position();
        gift->transform()->SetPosition({at.x + offset.x, at.y + offset.y, at.z});
        if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, output, gift.Get()))
          place->Start();
      }
      // Set after placing, so it replaces whatever scale the gift had by then.
      gift->transform()->SetLocalScale({1, 1, 1});
      Function::PlayParticleOnSandObject(kGiftParticle, gift->transform(), engine::Vector3(0, 0.25f, 0), 100, 0.0f, true);
    } else {
      engine::Log::Warning(kTag, "the gift " + path + " could not be made; it still counts");
    }
  }
  // Every gift is recorded, one index each, for the next save.
  _unsavedGifts.push_back(i);
  lastDroppedGift = droppedGift;
  droppedGift = std::to_string(i);
  // Comes last, so that a save made here already finds the new index in _unsavedGifts.
  if (SandboxObject* own = sandboxObject.Get()) ToyKit::SaveNow(*this, own);
}

// ---- Saving -----------------------------------------------------------------------------------

void CustomActionSew::Serialize() {
  SandboxObject* own = sandboxObject.Get();
  // With no new gift the stored history stays untouched.
  if (own == nullptr || _unsavedGifts.empty()) return;
  std::string history;
  Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), HistoryKey(), history);
  // A stored "0 2" and a new gift of index 2 become "0 2 2". The list is then cleared, or the next
  // save would append the same gifts again.
  for (int i : _unsavedGifts) history += (history.empty() ? "" : " ") + std::to_string(i);
  _unsavedGifts.clear();
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), HistoryKey(), history);
}

void CustomActionSew::Deserialize() {
  // Loading can come before Start has set sandboxObject, and HistoryKey needs it.
  if (!sandboxObject) sandboxObject = gameObject()->GetComponent<SandboxObject>();
  SandboxObject* own = sandboxObject.Get();
  std::string history;
  if (own == nullptr || !Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), HistoryKey(), history)) return;
  std::istringstream words(history);
  // Each index takes one gift off its list: "0 0 2" moves list 0 on by two and list 2 by one. This
  // counts from the full lists, so replaying on lists already moved on would skip gifts.
  for (std::string word; words >> word;) {
    size_t used = 0;
    int i = -1;
    try {
      i = std::stoi(word, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // The whole word must be a number: "3x" parses as 3 but uses one character of two and is
    // skipped. A word that makes stoi throw has used at 0, which no word's length equals.
    if (used != word.size() || i < 0 || i >= static_cast<int>(clothInfoList.size())) {
      engine::Log::Warning(kTag, "the saved gift \"" + word + "\" is no cloth of this machine; skipped");
      continue;
    }
    std::vector<std::string>& gifts = clothInfoList[static_cast<size_t>(i)].giftPathList;
    // Has to follow the same rule as CreateGift, keeping the last entry, or a loaded machine would
    // give other gifts than the saved one.
    if (gifts.size() > 1) gifts.erase(gifts.begin());
  }
}

void CustomActionSew::GetRequiredAssets(std::vector<std::string>& assets) {
  for (const ClothInfo& info : clothInfoList) assets.insert(assets.end(), info.giftPathList.begin(), info.giftPathList.end());
  if (!xian1.empty()) assets.push_back(xian1);
  if (!xian2.empty()) assets.push_back(xian2);
  assets.push_back(kGiftParticle);
  // The bound is fixed and does not follow clothInfoList; pictures for a number above 10 need it
  // raised.
  for (int n = 1; n <= 10; ++n) {
    assets.push_back(ClothPath(n));
    assets.push_back(ThreadPath(n));
  }
}

// ---- The cloth and the spool ------------------------------------------------------------------

void CustomActionAfterContactCloth::Start() { index = NumberAfter(gameObject()->Name(), "Cloth"); }

// Stops the wiggle so that it does not go on turning an object that is being destroyed.
void CustomActionAfterContactCloth::OnDestroy() { clothTween.Kill(); }

void CustomActionAfterContactCloth::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  CustomActionSew* machine = MachineOf(receiver);
  if (machine == nullptr) return;
  SandboxObject* own = gameObject()->GetComponent<SandboxObject>();
  // A new contact cuts off a wiggle still running. With the defaults the cloth turns to 25 degrees
  // in 0.2 seconds, holds for 0.2 and turns back in 0.2.
  clothTween.Kill();
  clothTween = engine::Tweens::Sequence();
  clothTween.Append(Sandbox::SandboxObjectTween::DoLocalRotate(own, degrees, clothTweenDur))
      .AppendInterval(0.2f)
      .Append(Sandbox::SandboxObjectTween::DoLocalRotate(own, 0.0f, clothTweenDur));
  // Catches both -1, for no number in the name, and 0, as cloths count from 1. The wiggle and the
  // tracking still happen.
  if (index < 1) {
    engine::Log::Warning("CustomActionAfterContactCloth", gameObject()->Name() + " names no cloth number; nothing is sewn");
  } else {
    machine->ChangeClothDyn(index);
  }
  // The receiver and its object need no check here, since MachineOf gives a machine only when both
  // exist.
  ToyKit::TrackInteract(*this, giver, receiver->sandboxObject()->path());
}

// Sewing has already begun on entering contact; this later hook only hands the cloth to ToyKit.
void CustomActionAfterContactCloth::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

void CustomActionAfterContactThread::Start() { index = NumberAfter(gameObject()->Name(), "Thread"); }

void CustomActionAfterContactThread::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  CustomActionSew* machine = MachineOf(receiver);
  if (machine == nullptr) return;
  // As with cloth, a spool without a number of 1 or more changes nothing on the machine but is
  // still tracked. The colour comes from the spool's own settings, not from its number.
  if (index < 1)
    engine::Log::Warning("CustomActionAfterContactThread", gameObject()->Name() + " names no thread number");
  else
    machine->ChangeThreadDyn(index, color);
  ToyKit::TrackInteract(*this, giver, receiver->sandboxObject()->path());
}

void CustomActionAfterContactThread::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}
