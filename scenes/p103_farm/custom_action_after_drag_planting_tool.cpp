/*
 * A dragged tool collects the slots it touches and works on each of them at a fixed interval.
 * Entering a contact asks Accepts() whether this tool suits the slot's object and, if so,
 * registers the slot; Update() then adds frame time to its timer and calls Act() each time dur is
 * reached. _receivers and _timers are parallel lists, so an entry must be added, removed or
 * cleared in both together. A timer of -1 marks a slot the tool has left. Both the start and the
 * end of a drag empty the lists.
 */
#include "scenes/p103_farm/custom_action_after_drag_planting_tool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "flow/pages/page_buttons.h"
#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/p103_farm/pit_controller.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

namespace Runtime::P103 {

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr int kParticleOrder = 100;

bool Digs(PlatingTool tool) {
  return tool == PlatingTool::Shovel || tool == PlatingTool::Trowel || tool == PlatingTool::Harrow;
}
bool Cuts(PlatingTool tool) { return tool == PlatingTool::Scissors || tool == PlatingTool::Pruning; }

}  // namespace

// The pit is looked up on the root the object belongs to, so something planted in a pit resolves
// to that pit. The result is null for a null object or a root without a PitController.
PitController* CustomActionAfterDragPlantingTool::PitOf(SandboxObject* obj) {
  SandboxObject* root = obj ? obj->rootBelongObj() : nullptr;
  return root ? root->GetComponent<PitController>() : nullptr;
}

void CustomActionAfterDragPlantingTool::Awake() {
  if (engine::GameObject* node = par.Get()) node->SetActive(false);
  sandBox = GetComponent<SandboxObject>();
}

// Returns -1 both for a slot that was never registered and for one the tool has left, so callers
// can't tell the two apart.
float CustomActionAfterDragPlantingTool::timerOf(const SandboxSlot* receiver) const {
  for (size_t i = 0; i < _receivers.size(); ++i)
    if (_receivers[i].Get() == receiver) return i < _timers.size() ? _timers[i] : 0.0f;
  return -1.0f;
}

void CustomActionAfterDragPlantingTool::ClearLists() {
  _receivers.clear();
  _timers.clear();
}

void CustomActionAfterDragPlantingTool::ShowBottle(const char* picture) {
  engine::SpriteRenderer* renderer = _spriteRenderer.Get();
  if (renderer == nullptr) return;
  // If the picture can't be found, the bottle keeps the sprite it has.
  if (engine::Sprite* sprite = PageButtons::WholeSprite(picture)) renderer->SetSprite(sprite);
}

void CustomActionAfterDragPlantingTool::StartCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (engine::GameObject* node = par.Get()) node->SetActive(true);
  if (tool == PlatingTool::MagicBottle) ShowBottle(kBottleOpen);
  ClearLists();
}

void CustomActionAfterDragPlantingTool::EndCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (engine::GameObject* node = par.Get()) node->SetActive(false);
  if (tool == PlatingTool::MagicBottle) ShowBottle(kBottleClose);
  ClearLists();
}

// ---- Contacts --------------------------------------------------------------------------------------

bool CustomActionAfterDragPlantingTool::Accepts(SandboxSlot* receiver) {
  // Accepts() is more than a query: on a match it may start particles on the pit or the receiver,
  // so calling it twice for one contact would play them twice.
  SandboxObject* obj = receiver->sandboxObject();
  if (obj == nullptr) return false;
  const std::string& variety = obj->variety();
  PitController* pit = PitOf(obj);
  if (Digs(tool) || Cuts(tool)) {
    if (variety == "Seed") {
      // The seed is accepted whether or not it is ripe; ripeness only decides the picking effect
      // here, and Cut() checks it again when the work is done.
      if (pit != nullptr && pit->CanHarvest()) pit->PlayScissorsPick();
      return true;
    }
  }
  if (Digs(tool) && variety == "Pit" && !receiver->isFull()) {
    if (pit != nullptr) {
      // The loop state stays on until EndCustomActionContact() switches it off.
      pit->soilParLoopState = true;
      pit->PlaySoilParticle(0.0f);
    }
    return true;
  }
  if (Cuts(tool) && (variety == "Flower" || variety == "Flower_f")) {
    Function::PlayParticleOnSandObject(PitController::kScissorsPickParticle, receiver->transform(), kParticleOrder, 0.0f,
                                       true);
    return true;
  }
  switch (tool) {
    case PlatingTool::WateringPot:
      // Growth is checked only on entering, so a seed that can't grow yet is not registered and
      // has to be touched again later.
      return variety == "Seed" && pit != nullptr && pit->CanGrowing();
    case PlatingTool::Insecticide: {
      const Cooked* cooked = obj->GetComponent<Cooked>();
      return variety == "Insect" && !(cooked && cooked->IsCooked());
    }
    case PlatingTool::MagicBottle:
      if (variety != "Seed") return false;
      if (pit != nullptr) pit->PlayMagicParticle();
      return true;
    default:
      return false;
  }
}

void CustomActionAfterDragPlantingTool::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject*,
                                                                 Sandbox::SandboxBehaviour*) {
  // A refused contact is neither tracked nor registered, so Update() never works on it.
  if (receiver == nullptr || !Accepts(receiver)) return;
  SandboxObject* self = sandBox.Get();
  SandboxObject* target = receiver->sandboxObject();
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                self ? self->path() : "", target ? target->path() : ""});
  Register(receiver);
}

void CustomActionAfterDragPlantingTool::Register(SandboxSlot* receiver) {
  auto it = std::find_if(_receivers.begin(), _receivers.end(), [receiver](const auto& r) { return r.Get() == receiver; });
  // Touching a slot again reuses its entry, and setting its timer to 0 also revives one parked at
  // -1. Each slot therefore appears once.
  if (it == _receivers.end()) {
    _receivers.emplace_back(receiver);
    _timers.push_back(0.0f);
  } else if (tool != PlatingTool::MagicBottle) {
    // The magic bottle keeps no count; the others start theirs over.
    _timers[static_cast<size_t>(it - _receivers.begin())] = 0.0f;
  }
}

void CustomActionAfterDragPlantingTool::StartCustomActionContact(SandboxSlot*, SandboxObject* giver,
                                                                 Sandbox::SandboxBehaviour* behaviour) {
  // A tool is never left on what it worked on.
  ToyKit::DropWhereItIs(giver, behaviour);
}

void CustomActionAfterDragPlantingTool::EndCustomActionContact(SandboxSlot* receiver, SandboxObject*,
                                                               Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr) return;
  // Done before the list lookup, so the soil loop ends even for a slot that was never registered.
  if (PitController* pit = PitOf(receiver->sandboxObject())) pit->soilParLoopState = false;
  auto it = std::find_if(_receivers.begin(), _receivers.end(), [receiver](const auto& r) { return r.Get() == receiver; });
  if (it == _receivers.end()) return;
  const size_t index = static_cast<size_t>(it - _receivers.begin());
  // The bottle's entries are removed, so its list holds just what it touches now. For the other
  // tools the entry stays and only its timer is parked, which keeps the indices steady.
  if (tool == PlatingTool::MagicBottle) {
    _receivers.erase(it);
    _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(index));
  } else {
    _timers[index] = -1.0f;
  }
}

// ---- Work ------------------------------------------------------------------------------------------

void CustomActionAfterDragPlantingTool::Update() {
  bool working = false;
  if (tool != PlatingTool::MagicBottle) {
    const float dt = engine::Time::DeltaTime();
    // Acting may change the lists (a cut plant's slot goes): walk by index over what is there.
    for (size_t i = 0; i < _receivers.size() && i < _timers.size(); ++i) {
      SandboxSlot* receiver = _receivers[i].Get();
      // Parked entries and slots that no longer exist don't count as work; if nothing else is
      // left, the working sound is stopped below.
      if (_timers[i] < 0.0f || receiver == nullptr) continue;
      working = true;
      _timers[i] += dt;
      if (_timers[i] < dur) continue;
      // Reset before Act(), since afterwards index i may belong to another slot or to none. The
      // excess is dropped: with dur 1 and frames of 0.4 s the timer reads 0.4, 0.8, 1.2, acts, and
      // starts again from 0.
      _timers[i] = 0.0f;
      Act(receiver);
    }
  }
  if (working) {
    engine::SkeletonAnimation* animation = ani.Get();
    // The animation is played unlooped and started again after each completion while work goes on,
    // so it finishes its current run when work stops.
    if (animation != nullptr && !aniName.empty() && !_isPlayingAni) {
      if (auto entry = animation->SetAnimation(0, aniName, false)) {
        _isPlayingAni = true;
        // The callback can fire after the tool is destroyed, hence the Ref instead of a captured
        // this.
        entry->Complete.Add([self = engine::Ref<CustomActionAfterDragPlantingTool>(this)] {
          if (auto* t = self.Get()) t->_isPlayingAni = false;
        });
      }
    }
    // The working sound only plays for a tool that can stop it.
    if (!soundStopKey.empty() && !_isPlayingSound) {
      SoundManager::PlaySound(soundKey, transform());
      _isPlayingSound = true;
    }
  } else if (_isPlayingSound && !soundStopKey.empty()) {
    // Ending the drag empties the lists, so the next Update() finds no work and comes here to stop
    // the sound.
    SoundManager::PlaySound(soundStopKey, transform());
    _isPlayingSound = false;
  }
}

void CustomActionAfterDragPlantingTool::Act(SandboxSlot* receiver) {
  SandboxObject* obj = receiver->sandboxObject();
  if (obj == nullptr) return;
  if (Digs(tool)) {
    // Only an object carrying its own PitController is dug. Anything else a digging tool accepted,
    // such as a seed, is treated as a plant to cut.
    if (PitController* own = obj->GetComponent<PitController>())
      own->Digging();
    else
      Cut(obj);
  } else if (tool == PlatingTool::WateringPot) {
    // Runs again every dur seconds while contact lasts, so one long pour can call SeedGrowing()
    // several times.
    if (PitController* pit = PitOf(obj)) pit->SeedGrowing();
  } else if (Cuts(tool)) {
    Cut(obj);
  } else if (tool == PlatingTool::Insecticide) {
    KillInsect(obj);
  }
}

void CustomActionAfterDragPlantingTool::Cut(SandboxObject* obj) {
  PitController* pit = PitOf(obj);
  if (pit == nullptr) return;
  // A ripe plant is harvested and an unripe one destroyed; with no pit at the root, Cut() has
  // already returned and nothing happens.
  if (pit->CanHarvest())
    pit->GetHarvestByPlantingTool();
  else
    pit->DestroyPlant();
}

void CustomActionAfterDragPlantingTool::KillInsect(SandboxObject* insect) {
  // The slot is read before the removal because the steps below still need it. An insect that sits
  // in no slot is left alone, with no sound and no destruction.
  SandboxSlot* holder = insect->belongSlot();
  if (holder == nullptr) return;
  SoundManager::PlaySound(kInsectDieSound, transform());
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  holder->RemoveObject(insect, world ? world->transform() : nullptr);
  SandboxObject* owner = holder->sandboxObject();
  // When an adult was holding the insect, in a slot whose name contains "Hand", its hold handlers
  // are told the hold has ended. This happens while the insect still exists, as they are passed a
  // pointer to it.
  if (owner != nullptr && holder->gameObject()->Name().find("Hand") != std::string::npos && owner->variety() == "Adult") {
    for (Sandbox::ICustomActionHold* hold : owner->gameObject()->GetComponents<Sandbox::ICustomActionHold>())
      hold->EndCustomActionHold(holder, insect, nullptr);
  }
  // Has to come before Destroy(), since it works on the insect itself.
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *insect);
  engine::Object::Destroy(insect->gameObject());
}

void CustomActionAfterDragPlantingTool::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kBottleOpen);
  assets.emplace_back(kBottleClose);
  // Listed here because Accepts() plays this particle directly on flowers, without going through a
  // pit.
  assets.emplace_back(PitController::kScissorsPickParticle);
}

}  // namespace Runtime::P103
