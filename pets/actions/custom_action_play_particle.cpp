/*
 * Plays and removes the effects of a dragged tool. Entering a contact finds the first node that
 * fits the touched slot and starts its effects, one under the touched object and one under the
 * tool; starting or ending the contact finds the node again and stops them with a delay. No
 * pointer to a running effect is kept: it is a direct child named like its template, and that name
 * alone links playing to stopping. The drag hooks run a separate, delayed effect, and the end of
 * the drag clears the list that limits reports to one per object name.
 */
#include "pets/actions/custom_action_play_particle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/transform_utility.h"
#include "pets/actions/particle_playing.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"

namespace Sandbox {

namespace {

constexpr int kEffectOrder = 100;

// An empty name and a name with no such child both give null, so the callers test the name too: an
// empty one falls back to a slot, while an unknown one leaves the effect at the position of the
// object it plays on.
engine::Transform* FindPoint(const SandboxObject& obj, const std::string& name) {
  return name.empty() ? nullptr : TransformUtility::GetChildByNameRecursively(obj.transform(), name);
}

// The effect of `effectTemplate` under `holder`, named like the template: there is at most one.
engine::GameObject* FindEffect(const engine::Transform& holder, const engine::GameObject& effectTemplate) {
  // Looks at direct children only, which is where NewEffect puts an effect; the first one with the
  // template's name wins.
  for (int i = 0; i < holder.ChildCount(); ++i) {
    engine::GameObject* child = holder.GetChild(i)->gameObject();
    if (child->Name() == effectTemplate.Name()) return child;
  }
  return nullptr;
}

engine::GameObject* NewEffect(const engine::GameObject& effectTemplate, engine::Transform* parent,
                              const engine::Vector3& at) {
  engine::GameObject* effect = engine::Object::Instantiate(&effectTemplate, parent);
  // FindEffect recognises a running effect by this name, so without it the effect could be neither
  // replaced nor stopped.
  effect->SetName(effectTemplate.Name());
  effect->transform()->SetPosition(at);
  ParticlePlaying::SetSortingOrder(*effect, kEffectOrder);
  ParticlePlaying::PlayAll(*effect);
  return effect;
}

}  // namespace

std::pair<bool, CustomActionPlayParticle::ContactNode> CustomActionPlayParticle::IsMatchContact(
    SandboxSlot* receiver) const {
  SandboxObject* obj = receiver ? receiver->sandboxObject() : nullptr;
  if (!obj) return {false, {}};
  // The list order decides: of two nodes with the same variety and slot name, the later one is
  // never reached. The node is returned as a copy, so changing it does not change the list.
  for (const ContactNode& node : contactNodeList)
    if (node.variety == obj->variety() && node.responseSlot == receiver->gameObject()->Name()) return {true, node};
  return {false, {}};
}

void CustomActionPlayParticle::PlayParticle(SandboxSlot* receiver, SandboxObject* giver, const ContactNode& node) {
  // Entering again may find the last effect still waiting for its delayed destruction. Removing it
  // at once keeps a single effect per template under each object, which FindEffect relies on.
  StopParticle(receiver, giver, node, true);
  SandboxObject* touched = receiver->sandboxObject();
  if (const engine::GameObject* effectTemplate = node.receiverParticle.Get()) {
    engine::Vector3 at = touched->transform()->Position();
    if (const engine::Transform* point = FindPoint(*touched, node.receiverParticlePoint)) {
      at = point->Position();
    } else if (node.receiverParticlePoint.empty()) {
      // Only an empty point name leads here: the effect then sits at the middle of the main slot's
      // event collider, or stays at the object's position when there is no slot or collider.
      SandboxSlot* main = touched->mainSlot();
      if (engine::Collider2D* collider = main ? main->eventCollider() : nullptr) at = collider->bounds().center;
    }
    engine::GameObject* effect = NewEffect(*effectTemplate, touched->transform(), at);
    // The effect is clipped like the object it plays on.
    auto* maskable = touched->GetComponent<SandboxObjectMaskable>();
    if (maskable && !touched->gameObject()->CompareTag("CustomMaterial"))
      ParticlePlaying::SetMaskInteraction(*effect, maskable->maskInteraction());
    // The sound goes with the receiver's effect: a node that names a sound but has no
    // receiverParticle stays silent.
    if (!node.receiverParticleSound.empty()) SoundManager::PlaySound(node.receiverParticleSound, touched->transform());
  }
  if (const engine::GameObject* effectTemplate = node.giverParticle.Get()) {
    engine::Vector3 at = giver->transform()->Position();
    if (const engine::Transform* point = FindPoint(*touched, node.giverParticlePoint)) {
      at = point->Position();
    } else if (node.giverParticlePoint.empty() && giver->mainSlot()) {
      at = giver->mainSlot()->transform()->Position();
    }
    NewEffect(*effectTemplate, giver->transform(), at);
  }
}

void CustomActionPlayParticle::StopParticle(SandboxSlot* receiver, SandboxObject* giver, const ContactNode& node,
                                            bool immediately) {
  StopReceiverParticle(receiver, giver, node, immediately);
  StopGiverParticle(receiver, giver, node, immediately);
}

void CustomActionPlayParticle::StopReceiverParticle(SandboxSlot* receiver, SandboxObject*, const ContactNode& node,
                                                    bool immediately) {
  const engine::GameObject* effectTemplate = node.receiverParticle.Get();
  SandboxObject* touched = receiver ? receiver->sandboxObject() : nullptr;
  if (!effectTemplate || !touched) return;
  engine::GameObject* effect = FindEffect(*touched->transform(), *effectTemplate);
  if (!effect) return;
  if (immediately) {
    engine::Object::DestroyImmediate(effect);
    return;
  }
  // Each system finishes its cycle and lets its last particles run out; the earliest of the
  // scheduled destructions removes the whole effect.
  for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->main().loop = false;
    const float lifetime = ps->main().duration + ps->main().startLifetime.Max();
    // The longer of the two times counts. With a duration of 2 and a longest start lifetime of
    // 0.5, a delay of 1 gives 2.5 seconds, and a delay of 4 gives 4.
    engine::Object::Destroy(effect, std::max(node.receiverDelayDestroy, lifetime));
  }
}

void CustomActionPlayParticle::StopGiverParticle(SandboxSlot*, SandboxObject* giver, const ContactNode& node,
                                                 bool immediately) {
  const engine::GameObject* effectTemplate = node.giverParticle.Get();
  if (!effectTemplate || !giver) return;
  engine::GameObject* effect = FindEffect(*giver->transform(), *effectTemplate);
  if (!effect) return;
  if (immediately) {
    engine::Object::DestroyImmediate(effect);
    return;
  }
  // Unlike the receiver's effect, this one keeps its loop setting and its lifetime is not
  // measured: giverDelayDestroy alone decides when it goes.
  engine::Object::Destroy(effect, node.giverDelayDestroy);
}

void CustomActionPlayParticle::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                        SandboxBehaviour*) {
  // The effects restart on every matching entry, while the report below is made once per object
  // name and drag. An object that no node matches is reported too.
  if (auto [matched, node] = IsMatchContact(receiver); matched) PlayParticle(receiver, giver, node);
  SandboxObject* touched = receiver ? receiver->sandboxObject() : nullptr;
  // The list holds names, not pointers, so two objects that share a name count as one.
  if (!touched || std::find(_receivers.begin(), _receivers.end(), touched->Name()) != _receivers.end()) return;
  _receivers.push_back(touched->Name());
  SandboxAnalytics::Track("interact", {SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                       giver ? giver->path() : "", touched->path()});
}

void CustomActionPlayParticle::StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                        SandboxBehaviour* behaviour) {
  SandboxObject* touched = receiver ? receiver->sandboxObject() : nullptr;
  // Dropped into a waste bin: the bin takes the tool.
  if (!touched || touched->variety().find("Ashbin") != std::string::npos) return;
  // The running behaviour is ended before the tool is cast again from where it is now, so the new
  // behaviour does not start on top of the old one.
  if (behaviour && behaviour->status() == BehaviourStatus::Started) behaviour->End();
  if (giver) {
    const engine::Vector3 at = giver->transform()->Position();
    SandboxObjectExtensions::CastBehaviourAndStart(giver, {at.x, at.y});
  }
  if (auto [matched, node] = IsMatchContact(receiver); matched) StopParticle(receiver, giver, node, false);
}

void CustomActionPlayParticle::EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour*) {
  if (auto [matched, node] = IsMatchContact(receiver); matched) StopParticle(receiver, giver, node, false);
}

void CustomActionPlayParticle::StartCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (!draggingParticle.Get()) return;
  // The callback runs later, so it captures a reference of its own instead of this component and
  // tests it again before use.
  engine::Ref<engine::GameObject> shown = draggingParticle;
  _seq = engine::Tweens::Sequence();
  _seq.AppendInterval(draggingPlayDelay).AppendCallback([shown] {
    engine::GameObject* effect = shown.Get();
    if (!effect) return;
    effect->SetActive(true);
    ParticlePlaying::PlayAll(*effect);
  });
}

void CustomActionPlayParticle::EndCustomActionDrag(SandboxSlot*, SandboxObject*, SandboxBehaviour*) {
  if (engine::GameObject* effect = draggingParticle.Get()) {
    // A drag may end before the delay is over: with a delay of 0.5 and a drag of 0.2 seconds, the
    // callback would otherwise show the effect after the tool was let go.
    _seq.Kill();
    _seq = {};
    effect->SetActive(false);
    ParticlePlaying::StopAll(*effect);
  }
  // Cleared even when there is no dragging effect, so the next drag can report the same objects
  // again.
  _receivers.clear();
}

}  // namespace Sandbox
