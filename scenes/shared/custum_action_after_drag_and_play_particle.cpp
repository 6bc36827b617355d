/*
 * Plays trail particles and sounds while an object is dragged, and puts a copy of an effect on the
 * matching objects it touches. Entering a contact checks the receiver against the filter list and
 * calls PlayParticle; starting and ending a contact both finish in TouchEnded, which applies the
 * same filter and takes the effect away. The copy is kept in no field: it is found again as a
 * direct child that bears the touched object's own name. Two flags carry state between the calls,
 * one for a touch effect being on and one for the gradual particles looping.
 */
#include "scenes/shared/custum_action_after_drag_and_play_particle.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tweens.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

namespace {

void PlayAll(engine::GameObject* root) {
  if (root == nullptr) return;
  for (engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(true);
}

void StopAll(engine::GameObject* root) {
  if (root == nullptr) return;
  for (engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Stop(true);
}

// The active particle systems below `root` loop on (and play) or end after their current cycle.
void SetLooping(engine::GameObject* root, bool loop) {
  if (root == nullptr) return;
  for (engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(false)) {
    ps->main().loop = loop;
    if (loop) ps->Play(true);
  }
}

void AddSortingGroup(engine::GameObject* go) {
  auto* group = go->GetComponent<engine::SortingGroup>();
  if (group == nullptr) group = go->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(CustumActionAfterDragAndPlayParticle::kSortingOrder);
}

// The effect copy on a touched object is its direct child named after the object.
engine::Transform* CopyOn(Sandbox::SandboxObject* obj) {
  return obj ? TransformUtility::GetChildByName(obj->transform(), obj->Name()) : nullptr;
}

}  // namespace

// Both the object's variety and the name of the slot's game object must fit the node. A slot
// without an object matches nothing.
bool CustumActionAfterDragAndPlayParticle::Matches(const FilterNode& node, const Sandbox::SandboxSlot* receiver) {
  const Sandbox::SandboxObject* obj = receiver ? receiver->sandboxObject() : nullptr;
  return obj != nullptr && obj->variety() == node.variety && receiver->gameObject()->Name() == node.responseSlot;
}

void CustumActionAfterDragAndPlayParticle::Start() {
  engine::GameObject* trail = dragParticleRoot.Get();
  // A trail that already has a sorting group keeps its own order, whereas effect copies get
  // kSortingOrder in either case.
  if (trail != nullptr && trail->GetComponent<engine::SortingGroup>() == nullptr)
    trail->AddComponent<engine::SortingGroup>()->SetSortingOrder(kSortingOrder);
}

void CustumActionAfterDragAndPlayParticle::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                                 Sandbox::SandboxBehaviour*) {
  if (!dragParticleRoot) return;
  engine::Ref<engine::GameObject> trail = dragParticleRoot;
  _seq = engine::Tweens::Sequence();
  // The callback runs only after delayTime, when the trail may be gone, so it holds a reference
  // and tests it. The drag sound below does not wait for the delay.
  _seq.AppendInterval(delayTime).AppendCallback([trail] {
    if (!trail) return;
    trail->SetActive(true);
    PlayAll(trail.Get());
  });
  SoundManager::PlaySound(dragSoundEventName, soundsTF);
}

void CustumActionAfterDragAndPlayParticle::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                               Sandbox::SandboxBehaviour*) {
  if (engine::GameObject* trail = dragParticleRoot.Get()) {
    // The sequence has to be killed before the trail is hidden. With a delay of 0.5 seconds and a
    // drag of 0.2, the pending callback would otherwise switch the trail on after the drag is
    // over.
    _seq.Kill(false);
    _seq = engine::Sequence();
    trail->SetActive(false);
    StopAll(trail);
    SoundManager::PlaySound(dragStopSoundEventName, soundsTF);
  }
  // Clearing the names lets the next drag report the same objects again.
  recivers.clear();
}

void CustumActionAfterDragAndPlayParticle::Drag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  // PlayParticle sets isPlayingParticle and StopParticle clears it, so this sound is limited to
  // the time of a touch, while the drag sound depends on its own flag alone.
  if (isPlayingParticle && !dragParticleSoundEventName.empty()) SoundManager::PlaySound(dragParticleSoundEventName, soundsTF);
  if (isDraggingParticle) SoundManager::PlaySound(dragSoundEventName, soundsTF);
}

void CustumActionAfterDragAndPlayParticle::EnterCustomActionContact(Sandbox::SandboxSlot* receiver,
                                                                    Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour*) {
  for (const FilterNode& node : filterList) {
    if (!Matches(node, receiver)) continue;
    PlayParticle(receiver);
    Sandbox::SandboxObject* touched = receiver->sandboxObject();
    if (!sendYQ || touched == nullptr) continue;
    const std::string& name = touched->Name();
    // An object is reported once per drag. The test goes by name, so two touched objects with the
    // same name count as one.
    if (std::find(recivers.begin(), recivers.end(), name) != recivers.end()) continue;
    recivers.push_back(name);
    ToyKit::TrackInteract(*this, giver, touched->path());
  }
}

void CustumActionAfterDragAndPlayParticle::PlayParticle(Sandbox::SandboxSlot* receiver) {
  isPlayingParticle = true;
  Sandbox::SandboxObject* touched = receiver ? receiver->sandboxObject() : nullptr;
  if (touched == nullptr) return;
  if (CopyOn(touched) != nullptr) {
    // Without a removal delay an existing copy simply stays. With a delay it may already be
    // waiting for its removal: at 2 seconds, a new touch after 1 would lose its effect 1 second
    // later. It is therefore destroyed at once and replaced, and the flag that StopParticle
    // cleared is set again.
    if (receiverDelayDestroy <= 0.0f) return;
    StopParticle(receiver, true);
    isPlayingParticle = true;
  }
  engine::GameObject* copy = nullptr;
  if (engine::GameObject* effect = particleOnReceiver.Get()) {
    copy = engine::Object::Instantiate(effect, touched->transform());
    // CopyOn finds the copy by this name; without it the effect could be neither removed nor
    // recognised on the next touch.
    copy->SetName(touched->Name());
    if (particleNodeNameOnReceiver.empty()) {
      copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else if (engine::Transform* node =
                   TransformUtility::GetChildByNameRecursively(touched->transform(), particleNodeNameOnReceiver)) {
      // The copy only takes over the node's position and stays a direct child of the touched
      // object, as CopyOn does not search deeper. If the node is not found, the copy stays where
      // it was created.
      copy->transform()->SetPosition(node->Position());
    }
  }
  if (copy != nullptr) {
    AddSortingGroup(copy);
    PlayAll(copy);
    auto* maskable = touched->GetComponent<Sandbox::SandboxObjectMaskable>();
    // The copy's particles take over the mask setting of the touched object, unless its tag marks
    // a custom material.
    if (maskable != nullptr && !touched->gameObject()->CompareTag(Sandbox::SandboxObjectMaskable::kCustomMaterialTag))
      for (engine::ParticleSystemRenderer* r : copy->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        r->SetMaskInteraction(maskable->maskInteraction());
  }
  if (engine::GameObject* own = particleOnGiver.Get()) {
    if (isGradual) {
      // Gradual particles are started once; the flag keeps further touches from playing them again
      // until TouchEnded has switched the loop off.
      if (!isPlayingGradualPar) {
        SetLooping(own, true);
        isPlayingGradualPar = true;
      }
    } else {
      if (!own->ActiveSelf()) own->SetActive(true);
      PlayAll(own);
    }
  }
}

void CustumActionAfterDragAndPlayParticle::StopParticle(Sandbox::SandboxSlot* receiver, bool immediately) {
  isPlayingParticle = false;
  Sandbox::SandboxObject* touched = receiver ? receiver->sandboxObject() : nullptr;
  if (engine::Transform* copy = CopyOn(touched)) {
    if (immediately)
      engine::Object::DestroyImmediate(copy->gameObject());
    else
      engine::Object::Destroy(copy->gameObject(), receiverDelayDestroy);
  }
  // Gradual particles are left running here, because TouchEnded lets them finish their cycle
  // instead.
  if (particleOnGiver && !isGradual) StopAll(particleOnGiver.Get());
}

void CustumActionAfterDragAndPlayParticle::TouchEnded(Sandbox::SandboxSlot* receiver) {
  for (const FilterNode& node : filterList) {
    if (!Matches(node, receiver)) continue;
    StopParticle(receiver, false);
    engine::GameObject* own = particleOnGiver.Get();
    if (!isGradual) {
      // The root is hidden as well as stopped, which is why PlayParticle activates it before
      // playing.
      if (own != nullptr && own->ActiveSelf()) own->SetActive(false);
    } else if (own != nullptr && isPlayingGradualPar) {
      SetLooping(own, false);
      isPlayingGradualPar = false;
    }
  }
}

void CustumActionAfterDragAndPlayParticle::EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                                  Sandbox::SandboxBehaviour*) {
  TouchEnded(receiver);
}

void CustumActionAfterDragAndPlayParticle::StartCustomActionContact(Sandbox::SandboxSlot* receiver,
                                                                    Sandbox::SandboxObject* giver,
                                                                    Sandbox::SandboxBehaviour* behaviour) {
  // A receiver that accepts all draggable objects only needs the behaviour ended, unless it has
  // ended already. For other receivers, and for none, the giver is dropped through ToyKit. The
  // touch effect is taken away in both cases.
  const bool allowAll = receiver != nullptr && receiver->configs().contact.allowAllDragableObject;
  if (!allowAll) {
    ToyKit::DropWhereItIs(giver, behaviour);
  } else if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) {
    behaviour->End();
  }
  TouchEnded(receiver);
}
