/*
 * Carries a gift from paper to parcel and back. The rack puts a sheet in each compartment and
 * gives it two callbacks, one for taps and one that refills the compartment at the first drag. A
 * released sheet picks the nearest suitable object under its collider, throws out the blacklisted
 * things it contains, creates a box and places the object inside; the sheet is then destroyed
 * after a delay. The box keeps its content hidden in a container slot until a tap unwraps it. A
 * ribbon that touches a box sets its decoration index, which is saved with the box.
 */
#include "scenes/p153_gift/gift_wrapping.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics2d/contact_filter2d.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/p153_gift/gift_kit.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "P153Gift";

// Removes every occurrence, so "Paper(Clone)(Clone)" becomes "Paper". Each pass shortens the name,
// which ends the loop.
std::string StripClone(std::string name) {
  const std::string clone = "(Clone)";
  for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
  return name;
}

}  // namespace

// ---- The rack ---------------------------------------------------------------------------------

std::string WrappingPaperRack::SheetPath(const std::string& compartmentName) {
  return "Contents/P153Gift/Prefabs/Object/DragPaper/Obj_P153_DragPaper" + compartmentName + ".prefab";
}

void WrappingPaperRack::Start() {
  if (SandboxObject* rack = sandboxObject.Get()) _curveAsset = rack->configs().click.CustomCurve;
  for (const engine::Ref<engine::Transform>& compartment : paperRacks)
    if (compartment) CreateWrapper(compartment.Get());
}

// Runs for each compartment at the start and again from the first drag of the sheet it made. The
// compartment's name picks the prefab: one named "01" loads Obj_P153_DragPaper01.prefab.
void WrappingPaperRack::CreateWrapper(engine::Transform* compartment) {
  if (compartment == nullptr) return;
  const std::string path = SheetPath(compartment->gameObject()->Name());
  const auto* sheetTemplate = Utilities::LoadByRelativePath<engine::GameObject>(path, "");
  if (sheetTemplate == nullptr) {
    engine::Log::Warning(kTag, "no sheet " + path);
    return;
  }
  engine::GameObject* sheet = engine::Object::Instantiate(sheetTemplate, compartment);
  SoundManager::PlaySound(createSound, engine::Ref<engine::Transform>(transform()));
  auto* wrapper = sheet->GetComponent<CustomActionAfterDragWrapper>();
  // Without this component the sheet stays in the compartment but gets no callbacks, so nothing
  // refills its place.
  if (wrapper == nullptr) return;
  engine::Ref<WrappingPaperRack> self = this;
  engine::Ref<engine::Transform> slot = compartment;
  // The tap animates the compartment, and the sheet moves along as its child.
  wrapper->onClick = [self, slot] {
    WrappingPaperRack* rack = self.Get();
    if (rack == nullptr || !slot) return;
    Function::PlayQAction(slot.Get(), {1, 1, 1}, rack->_curveAsset.Get(), 1.2f, 0.4f, true);
  };
  // The new sheet gets a refill callback of its own, so the chain goes on sheet by sheet.
  wrapper->firstDrag = [self, slot] {
    if (WrappingPaperRack* rack = self.Get()) rack->CreateWrapper(slot.Get());
  };
}

void WrappingPaperRack::GetRequiredAssets(std::vector<std::string>& assets) {
  // These must stay the same paths CreateWrapper loads, hence the shared SheetPath.
  for (const engine::Ref<engine::Transform>& compartment : paperRacks)
    if (compartment) assets.push_back(SheetPath(compartment->gameObject()->Name()));
}

// ---- The sheet --------------------------------------------------------------------------------

std::string CustomActionAfterDragWrapper::BoxPath(const std::string& boxPath) {
  return "Contents/P153Gift/Prefabs/Object/WrappedBox/Obj_P153_WrappedBox" + boxPath + ".prefab";
}

std::string CustomActionAfterDragWrapper::SheetPath() const {
  return "Contents/P153Gift/Prefabs/Object/DragPaper/" + gameObject()->Name() + ".prefab";
}

void CustomActionAfterDragWrapper::Start() {
  // SheetPath builds the prefab path from this name, so an instance suffix would end up in the
  // path that analytics receives.
  gameObject()->SetName(StripClone(gameObject()->Name()));
  engine::Ref<CustomActionAfterDragWrapper> self = this;
  if (Sandbox::SandboxClickTrigger* tap = click.Get())
    _clickId = tap->onPointerClick.Add([self](engine::PointerEventData&) {
      if (CustomActionAfterDragWrapper* sheet = self.Get()) sheet->OnTap();
    });
  if (Sandbox::SandboxDragTrigger* trigger = drag.Get()) {
    _beginId = trigger->onBeginDrag.Add([self](engine::PointerEventData& e) {
      if (CustomActionAfterDragWrapper* sheet = self.Get()) sheet->OnBeginDrag(e);
    });
    _dragId = trigger->onDrag.Add([self](engine::PointerEventData& e) {
      if (CustomActionAfterDragWrapper* sheet = self.Get()) sheet->OnDragStep(e);
    });
    _endId = trigger->onEndDrag.Add([self](engine::PointerEventData& e) {
      if (CustomActionAfterDragWrapper* sheet = self.Get()) sheet->OnEndDrag(e);
    });
  }
}

void CustomActionAfterDragWrapper::OnDestroy() { StopListening(); }

// Runs at release and again in OnDestroy. The ids are zeroed at the end, so the second pass no
// longer names the old listeners.
void CustomActionAfterDragWrapper::StopListening() {
  if (Sandbox::SandboxClickTrigger* tap = click.Get()) tap->onPointerClick.Remove(_clickId);
  if (Sandbox::SandboxDragTrigger* trigger = drag.Get()) {
    trigger->onBeginDrag.Remove(_beginId);
    trigger->onDrag.Remove(_dragId);
    trigger->onEndDrag.Remove(_endId);
  }
  _clickId = _beginId = _dragId = _endId = 0;
}

void CustomActionAfterDragWrapper::OnTap() {
  if (!onClick || _released) return;
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "1", SheetPath()});
  onClick();
}

void CustomActionAfterDragWrapper::OnBeginDrag(engine::PointerEventData&) {
  // A second begin during a drag is ignored; otherwise it would be tracked and reparented twice.
  if (_released || _dragging) return;
  _dragging = true;
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2", SheetPath()});
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // The sheet leaves the compartment before the refill below puts a new one there.
  transform()->SetParent(world ? world->transform() : nullptr, true);
  // From here on the sheet is off the rack, and a tap on it must no longer animate the compartment
  // it came from.
  onClick = nullptr;
  // The rack refills the compartment once, whatever drags follow.
  if (std::function<void()> refill = std::exchange(firstDrag, nullptr)) refill();
  if (engine::GameObject* dragged = sprite.Get()) dragged->SetActive(true);
}

void CustomActionAfterDragWrapper::OnDragStep(engine::PointerEventData& e) {
  if (!_dragging) return;
  const engine::Vector2 at = Sandbox::SandboxHooks::ScreenToWorld(e.position, engine::Vector3(0, 0, 0));
  // Only x and y follow the pointer; the depth stays at kSheetZ throughout the drag.
  transform()->SetPosition({at.x, at.y, kSheetZ});
}

void CustomActionAfterDragWrapper::OnEndDrag(engine::PointerEventData&) {
  if (!_dragging) return;
  EndCustomActionDrag();
}

// Both the current variety and the saved one are tested, so an object whose variety has changed
// since can still be caught by the saved name. An empty saved name is not looked up.
bool CustomActionAfterDragWrapper::BlackListed(const SandboxObject* obj) const {
  const std::string& saved = obj->objectSerializeInfo().Variety.value_or(std::string());
  return std::find(blackList.begin(), blackList.end(), obj->variety()) != blackList.end() ||
         (!saved.empty() && std::find(blackList.begin(), blackList.end(), saved) != blackList.end());
}

bool CustomActionAfterDragWrapper::VerifyInteractivity(SandboxObject* obj) const {
  // Climbs from the object to the owner of its slot, then to that owner's slot, and so on. For a
  // cup in the hand of a doll on a chair it tests the doll, then the chair; the cup itself is
  // tested by the caller. A loose object passes at once.
  for (SandboxObject* at = obj; at != nullptr && at->belongSlot() != nullptr;) {
    SandboxObject* holder = at->belongSlot()->sandboxObject();
    // A slot without an owner ends the climb, and an object that sits in its own slot would
    // otherwise loop forever.
    if (holder == nullptr || holder == at) return true;
    SandboxSlot* holderMain = holder->mainSlot();
    if ((holderMain != nullptr && holderMain->isDragging()) || !holder->Interactive() || !holder->configs().drag.canDrag)
      return false;
    at = holder;
  }
  return true;
}

// Works in two passes: the first gathers the overlapped objects that may be wrapped, the second
// takes the nearest one that is not held by another of them.
SandboxObject* CustomActionAfterDragWrapper::FindTarget() {
  engine::Collider2D* area = collider2D.Get();
  if (area == nullptr) return nullptr;
  std::vector<engine::Collider2D*> hits;
  area->OverlapCollider(engine::ContactFilter2D::NoFilter(), hits);
  std::vector<SandboxObject*> candidates;
  for (engine::Collider2D* c : hits) {
    if (c == nullptr || c == area) continue;
    SandboxSlot* slot = nullptr;
    if (c->gameObject()->Name() == "Main") {
      slot = c->gameObject()->GetComponent<SandboxSlot>();
    } else if (auto* owner = c->gameObject()->GetComponentInParent<SandboxObject>(true)) {
      slot = owner->mainSlot();
    }
    // An object may have several colliders; only the event collider of its main slot counts, so it
    // enters the list through that one alone.
    if (slot == nullptr || slot->eventCollider() != c) continue;
    SandboxObject* candidate = slot->sandboxObject();
    if (candidate == nullptr) continue;
    // A blacklisted object can still be wrapped once it is cooked.
    if (BlackListed(candidate)) {
      auto* cooked = candidate->GetComponent<Runtime::P103::Cooked>();
      if (cooked == nullptr || !cooked->IsCooked()) continue;
    }
    const Sandbox::SandboxObjectConfigs& configs = candidate->configs();
    SandboxSlot* own = candidate->mainSlot();
    if (!configs.drag.isGiver || !configs.drag.canDrag || (own != nullptr && own->isDragging()) || !configs.hold.canHold ||
        !candidate->Interactive() || !VerifyInteractivity(candidate))
      continue;
    candidates.push_back(candidate);
  }
  const engine::Vector3 here = transform()->Position();
  // Also the reach of the search: an object farther than 999 is not chosen. With equal distances
  // the later candidate wins, because the test below is "at most".
  float best = 999.0f;
  SandboxObject* target = nullptr;
  for (SandboxObject* candidate : candidates) {
    const engine::Vector3 there = candidate->transform()->Position();
    const float distance = std::hypot(there.x - here.x, there.y - here.y);
    SandboxSlot* seat = candidate->belongSlot();
    SandboxObject* holder = seat ? seat->sandboxObject() : nullptr;
    // When holder and held are both candidates, the held one is passed over even if it is nearer.
    // A doll at distance 1.0 with a cup at 0.2 is wrapped as a whole, cup included.
    const bool holderListed = holder != nullptr && std::find(candidates.begin(), candidates.end(), holder) != candidates.end();
    if (distance <= best && !holderListed) {
      target = candidate;
      best = distance;
    }
  }
  return target;
}

// Gathers into objs the active blacklisted things at any depth below obj. The search does not go
// below a thing it has gathered, so that one leaves with its own contents. Nothing is moved here,
// which keeps the slot lists unchanged while they are walked.
void CustomActionAfterDragWrapper::DischargeSomething(SandboxObject* obj) {
  if (obj == nullptr) return;
  for (const engine::Ref<SandboxSlot>& slot : obj->slots()) {
    if (!slot) continue;
    for (const engine::Ref<SandboxObject>& inner : slot->objects()) {
      if (!inner || inner.Get() == obj) continue;
      if (BlackListed(inner.Get()) && inner->gameObject()->ActiveInHierarchy())
        objs.push_back(inner);
      else
        DischargeSomething(inner.Get());
    }
  }
}

void CustomActionAfterDragWrapper::Wrap(SandboxObject* target) {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Transform* root = world ? world->transform() : nullptr;
  // Read before the target is moved, because the throw, the box and the fallback all start from
  // this spot.
  const engine::Vector3 at = target->transform()->Position();

  DischargeSomething(target);
  for (const engine::Ref<SandboxObject>& thrown : objs) {
    if (!thrown) continue;
    const std::shared_ptr<Sandbox::SandboxBehaviour> current = thrown->currentBehaviour();
    // An object whose behaviour is Pack stays where it is.
    if (current && Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::Pack)) continue;
    if (current) current->End();
    if (SandboxSlot* seat = thrown->belongSlot()) seat->RemoveObject(thrown.Get(), root);
    thrown->transform()->SetParent(root, true);
    // An adult thrown out of a seat must not keep its sitting pose.
    if (thrown->variety() == "Adult") GiftKit::SetSitting(thrown.Get(), false);
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(thrown.Get(), {at.x, at.y + kThrowOffAbove});
  }

  // Hidden until the box's place hook turns it on again inside the closed container, or until the
  // fallback below does when no box comes.
  target->gameObject()->SetActive(false);
  if (SandboxSlot* seat = target->belongSlot()) {
    // The hold hooks are told while the target is still in the hand; the seat lets go of it
    // afterwards.
    GiftKit::EndAdultHandHold(seat, target);
    seat->RemoveObject(target, root);
  }
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = target->currentBehaviour()) current->End();
  target->transform()->SetParent(root, true);
  // A tilt or scale taken on in the old place is not carried into the box.
  target->transform()->SetRotation(engine::Quaternion::Identity());
  target->transform()->SetLocalScale({1, 1, 1});

  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  const std::string path = BoxPath(boxPath);
  engine::Ref<SandboxObject> box = objects ? objects->CreateObject(path, root) : engine::Ref<SandboxObject>();
  if (!box) {
    // Without a box the object is not lost hidden: it comes back where it stood.
    engine::Log::Warning(kTag, "no wrapped box " + path);
    target->gameObject()->SetActive(true);
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(target, {at.x, at.y});
    return;
  }
  box->transform()->SetPosition(at);
  auto* wrapped = box->GetComponent<WrappedBox>();
  // Placing the target in the container leads to WrappedBox::StartCustomActionAfterPlace, which
  // hides the slot and makes the box open on a tap.
  if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(
          Sandbox::BehaviourType::Place, wrapped ? wrapped->container.Get() : nullptr, target))
    place->Start();
  // The type decides the box's end in WrappedBox::EndBox: a Preset box is packed into its content,
  // a New one is destroyed.
  objects->MarkObjectCreatedType(*box, Sandbox::SandboxSettings::isEditSandboxDataMode() ? Sandbox::CreatedType::Preset
                                                                                        : Sandbox::CreatedType::New);
  const engine::Vector3 boxAt = box->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(box.Get(), {boxAt.x, boxAt.y});

  SoundManager::PlaySound(packSound, engine::Ref<engine::Transform>(box->transform()));
  // This sound is tied to the sheet, not to the box; the sheet still exists for
  // kLifetimeAfterRelease.
  SoundManager::PlaySound(finishSound, engine::Ref<engine::Transform>(transform()));
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2", SheetPath(),
                                                target->path()});
}

void CustomActionAfterDragWrapper::EndCustomActionDrag() {
  // The flag is set before anything else, so a release happens once, and later taps and drags stop
  // at their own check of it.
  if (_released) return;
  _released = true;
  _dragging = false;
  // The sheet lives on for a while hidden: it must not be dragged, tapped or wrap again.
  StopListening();
  onClick = nullptr;
  firstDrag = nullptr;
  // FindTarget asks the sheet's collider what it overlaps, so the colliders may be switched off
  // only after this. With no target the sheet simply disappears.
  if (SandboxObject* target = FindTarget()) Wrap(target);
  objs.clear();
  if (engine::Collider2D* area = collider2D.Get()) area->SetEnabled(false);
  for (engine::Collider2D* c : gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
  if (engine::GameObject* lying = main.Get()) lying->SetActive(false);
  if (engine::GameObject* dragged = sprite.Get()) dragged->SetActive(false);
  engine::Object::Destroy(gameObject(), kLifetimeAfterRelease);
}

void CustomActionAfterDragWrapper::GetRequiredAssets(std::vector<std::string>& assets) { assets.push_back(BoxPath(boxPath)); }

// ---- The box ----------------------------------------------------------------------------------

std::string WrappedBox::DecoPath(int n) {
  char path[100];
  // The number is padded to three digits: 7 gives Obj_P153_BoxDeco007.dyn. GiftKit::LoadDynSprite
  // then looks for an entry named Obj_P153_BoxDeco007.
  std::snprintf(path, sizeof path, "Contents/P153Gift/Texture/Object/Obj_P153_BoxDeco%03d.dyn", n);
  return path;
}

void WrappedBox::LateUpdate() {
  SandboxSlot* inside = container.Get();
  // Checked every frame, so a container that something else switches on is hidden again while it
  // holds anything. An emptied one is left alone.
  if (inside != nullptr && !inside->objects().empty() && inside->gameObject()->ActiveSelf()) inside->gameObject()->SetActive(false);
}

void WrappedBox::OnDestroy() {
  // Zero stands for no listener: a box that was never filled has nothing to remove.
  if (SandboxSlot* tap = main.Get(); tap != nullptr && _listener != 0) tap->onClick().RemoveListener(_listener);
  _listener = 0;
}

void WrappedBox::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  SandboxSlot* inside = container.Get();
  // Placements in any slot other than the container are ignored.
  if (giver == nullptr || receiver == nullptr || receiver != inside) return;
  inside->gameObject()->SetActive(false);
  // The content's own flag is on while its parent slot is off, so it stays unseen. Unwrap relies
  // on this: moving the content out of the slot is enough to show it.
  giver->gameObject()->SetActive(true);
  // A restored box replays this hook: one unwrap handler is enough.
  if (SandboxSlot* tap = main.Get(); tap != nullptr && _listener == 0) {
    engine::Ref<WrappedBox> self = this;
    _listener = tap->onClick().AddListener([self] {
      if (WrappedBox* box = self.Get()) box->Unwrap();
    });
  }
}

void WrappedBox::Unwrap() {
  SandboxObject* box = sandboxObject.Get();
  SandboxSlot* inside = container.Get();
  // Opening happens once; a second tap finds _unwrapped set and leaves the box as it is.
  if (_unwrapped || box == nullptr || inside == nullptr) return;
  _unwrapped = true;
  // The box stops accepting clicks from now on, even if it outlives the unwrapping as a preset one
  // does.
  box->clickPredicate = [] { return false; };
  SandboxObject* content = nullptr;
  // Takes the first live reference and skips null ones.
  for (const engine::Ref<SandboxObject>& held : inside->objects())
    if (held) {
      content = held.Get();
      break;
    }
  if (content == nullptr) {
    engine::Log::Warning(kTag, "the wrapped box " + box->gameObject()->Name() + " holds nothing: it opens on nothing");
    EndBox(box, nullptr);
    return;
  }
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Transform* root = world ? world->transform() : nullptr;
  if (engine::SortingGroup* group = content->sortingGroup()) group->SetEnabled(true);
  // The placement ends and the slot lets go before the content is reparented, so it no longer
  // belongs to the box when the cast below starts.
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> placed = content->currentBehaviour()) placed->End();
  inside->RemoveObject(content, root);
  content->transform()->SetParent(root, true);
  content->transform()->SetPosition(box->transform()->Position());
  Function::PlayParticleOnSandObject(kUnwrapParticle, content->transform(), engine::Vector3(0, 0.25f, 0), 100, 0.0f, true);
  SoundManager::PlaySound(kPopSound, engine::Ref<engine::Transform>(content->transform()));
  inside->SetSlotTag(SandboxSlot::SlotTag::None);
  const engine::Vector3 at = content->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(content, {at.x, at.y});
  // Saved after the cast, so that the content is recorded outside the box and not in its
  // container.
  if (SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>()) objects->SerializeObjectAndBehaviour(*content, true, false, true);
  EndBox(box, content);
}

void WrappedBox::EndBox(SandboxObject* box, SandboxObject* content) {
  if (SandboxSlot* seat = box->belongSlot()) seat->RemoveObject(box, nullptr);
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = box->currentBehaviour()) current->End();
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  // A preset box is packed into the main slot of its content, which needs a content to receive it.
  // A new box has its data reset first, while the object still exists, and is then destroyed.
  // Other types are only taken off their seat.
  switch (box->objectSerializeInfo().CreatedType) {
    case Sandbox::CreatedType::Preset:
      if (content == nullptr) break;
      if (Sandbox::SandboxBehaviour* pack =
              Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Pack, content->mainSlot(), box))
        pack->Start();
      break;
    case Sandbox::CreatedType::New:
      if (objects != nullptr) objects->ResetObjectData(*box, true, true);
      engine::Object::Destroy(box->gameObject());
      break;
    default:
      break;
  }
}

void WrappedBox::Decorate(int index) {
  SoundManager::PlaySound(ribbonSound, engine::Ref<engine::Transform>(transform()));
  // Stored before the picture loads and before the save, because Serialize writes this field. If
  // the picture is missing, the index is kept and the old sprite stays.
  _decoIndex = index;
  if (engine::Sprite* picture = GiftKit::LoadDynSprite(DecoPath(index))) {
    if (engine::SpriteRenderer* shown = sprite.Get()) shown->SetSprite(picture);
  } else {
    engine::Log::Warning(kTag, "no decoration " + DecoPath(index));
  }
  if (SandboxObject* box = sandboxObject.Get()) ToyKit::SaveNow(*this, box);
}

void WrappedBox::Serialize() {
  if (SandboxObject* box = sandboxObject.Get())
    Sandbox::Extensions::UpdateExtraData(box->objectSerializeInfo(), kDecoKey, _decoIndex);
}

void WrappedBox::Deserialize() {
  SandboxObject* box = sandboxObject.Get();
  if (box == nullptr) return;
  int saved = 0;
  if (Sandbox::Extensions::GetExtraData(box->objectSerializeInfo(), kDecoKey, saved)) _decoIndex = saved;
  // Pictures are numbered from 1, so a lower index means the box has no decoration to restore.
  if (_decoIndex >= 1) Decorate(_decoIndex);
}

void WrappedBox::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kUnwrapParticle);
  // Any ribbon may touch the box later, so all the pictures are listed and not just the current
  // one.
  for (int n = 1; n <= kDecorations; ++n) assets.push_back(DecoPath(n));
}

// ---- The ribbon -------------------------------------------------------------------------------

void CustomActionAfterDragRibbon::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  if (target == nullptr || target->variety() != kBoxVariety) return;
  auto* box = target->GetComponent<WrappedBox>();
  // A ribbon that meets a box already wearing its decoration does nothing, so repeated contact
  // does not replay the sound, the tracking or the save.
  if (box == nullptr || box->DecoIndex() == index) return;
  ToyKit::TrackInteract(*this, giver, target->path());
  box->Decorate(index);
}

void CustomActionAfterDragRibbon::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  // A contact that has already ended, or that has no behaviour, is not dropped again.
  if (behaviour == nullptr || behaviour->status() == Sandbox::BehaviourStatus::Ended) return;
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

void CustomActionAfterDragRibbon::GetRequiredAssets(std::vector<std::string>& assets) {
  // A ribbon applies only its own index, so one picture is enough.
  assets.push_back(WrappedBox::DecoPath(index));
}
