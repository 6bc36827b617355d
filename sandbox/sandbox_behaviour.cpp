/*
 * Drives one receiver and giver pair through Entered, Started and Ended, calling the kind's hook
 * after each status is set. Start masks the giver and makes this its current behaviour before
 * OnStart, then informs the objects further up the chain of holders. End lifts the mask, runs the
 * callback and releases the giver from the slot. The status is written only in SetStatus, which
 * also keeps the previous one for End to consult. Start, End and DeserializeStart need both
 * receiver and giver to be alive.
 */
#include "sandbox/sandbox_behaviour.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sandbox/i_behaviour_hooks.h"
#include "state/sandbox_analytics.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "state/mossfold_dhe.h"

namespace Sandbox {

namespace {

using engine::SpriteMaskInteraction;

}  // namespace

SandboxBehaviour::SandboxBehaviour(SandboxSlot* receiver, SandboxObject* giver)
    : _receiver(receiver), _giver(giver) {}

engine::arch::IArchitecture* SandboxBehaviour::GetArchitecture() const { return MossfoldDHE::Interface(); }

std::string SandboxBehaviour::logTag() const {
  // The base class has no suffix; using its kind name would give "SandboxBehaviourBase", which is
  // not the name its class is registered under.
  return "SandboxBehaviour" + std::string(type() == BehaviourType::Base ? "" : BehaviourTypeName(type()));
}

std::string SandboxBehaviour::fullClassName() const { return "Sandbox." + logTag(); }

void SandboxBehaviour::Log(std::string_view msg, const engine::GameObject*) const {
  engine::Log::Message(engine::Tagged(logTag(), msg));
}
void SandboxBehaviour::LogWarning(std::string_view msg, const engine::GameObject*) const {
  engine::Log::Warning(engine::Tagged(logTag(), msg));
}
void SandboxBehaviour::LogError(std::string_view msg, const engine::GameObject*) const {
  engine::Log::Error(engine::Tagged(logTag(), msg));
}

void SandboxBehaviour::SetStatus(BehaviourStatus value) {
  // Returning here leaves _lastStatus alone, so it holds the last different status: Entered,
  // Started, Ended leaves Started there, while Entered, Ended leaves Entered.
  if (value == _status) return;
  if (value == BehaviourStatus::Started) {
    SandboxObject* g = giver();
    if (g->lastBehaviour() && g->lastBehaviour()->status() == BehaviourStatus::Started)
      LogWarning("Giver lastBehaviour is not end");
    // The old current behaviour has to move to last before the next line replaces it. That line
    // uses shared_from_this, so the behaviour must already be owned by a shared_ptr.
    g->SetLastBehaviour(g->currentBehaviour());
    g->SetCurrentBehaviour(shared_from_this());
  }
  _lastStatus = _status;
  _status = value;
}

void SandboxBehaviour::Enter(const BehaviourArgs* args) {
  if (_status == BehaviourStatus::Started) End();
  SetStatus(BehaviourStatus::Entered);
  OnEnter(args);
  engine::Log::Write(engine::LogLevel::Message, fullClassName() + ":Enter");
}

void SandboxBehaviour::Start(const BehaviourArgs* args, std::function<void()> onEnd) {
  if (_status == BehaviourStatus::Started) End();
  MaskGiver();
  SetStatus(BehaviourStatus::Started);
  OnStart(args);
  onBehaviourEnded = std::move(onEnd);
  engine::Log::Write(engine::LogLevel::Message, fullClassName() + ":Start");
  // A giver acting on a slot of its own sends no notice. End applies the same test, so that starts
  // and ends reach the holders in pairs.
  if (receiver()->sandboxObject() != giver()) NoticeHolders(true);
  if (type() == BehaviourType::Contact) return;
  TrackInteract();
}

void SandboxBehaviour::End() {
  if (_status == BehaviourStatus::Ended) {
    LogWarning("Behaviour status is ended,don't end twice");
    return;
  }
  // Only a started behaviour has masked its giver, so this has to be read before the status
  // becomes Ended.
  if (_status == BehaviourStatus::Started) {
    SandboxObjectMaskable* mask = SandboxObjectMaskable::GetMaskable(giver());
    if (mask->maskInteraction() != SpriteMaskInteraction::None) mask->SetMask(SpriteMaskInteraction::None, false, true);
  }
  // Set before OnEnd and the callback, so that an End called from either of them only warns
  // instead of running the whole sequence again.
  SetStatus(BehaviourStatus::Ended);
  OnEnd();
  // Kept on purpose: the callback of the last Start also hears every later End.
  if (onBehaviourEnded) onBehaviourEnded();
  auto& held = receiver()->objects();
  auto it = std::find(held.begin(), held.end(), giver());
  if (it != held.end()) held.erase(it);
  // The giver may belong to another slot by now, for instance through the callback above; that
  // newer link must stay.
  if (giver()->belongSlot() == receiver()) giver()->SetBelongSlot(nullptr);
  engine::Log::Write(engine::LogLevel::Message, fullClassName() + ":End");
  // _status already reads Ended, so the previous status tells whether holders ever heard a start.
  // A behaviour that was merely entered ends without a notice.
  if (receiver()->sandboxObject() != giver() && _lastStatus == BehaviourStatus::Started) NoticeHolders(false);
}

void SandboxBehaviour::DeserializeStart() {
  // Comes first so that Deserialize already finds this as the giver's current behaviour. OnStart
  // and the analytics event are left out on this path.
  SetStatus(BehaviourStatus::Started);
  if (auto* serializable = dynamic_cast<IBehaviourSerializable*>(this)) {
    _isDeserializing = true;
    serializable->Deserialize();
    _isDeserializing = false;
  } else {
    LogError("Behaviour not implement IBehaviourSerializable\n" + fullClassName());
  }
  MaskGiver();
  if (receiver()->sandboxObject() != giver()) NoticeHolders(true);
}

// The slot's configured mask wins. Without one, the giver takes over the mask of the object owning
// the slot, so something put on a masked object is masked alike. If neither has a mask, the
// giver's own setting is not touched.
void SandboxBehaviour::MaskGiver() {
  const SpriteMaskInteraction slotMask = receiver()->configs().place.maskInteraction;
  if (slotMask != SpriteMaskInteraction::None) {
    SandboxObjectMaskable::GetMaskable(giver())->SetMask(slotMask, false, true);
    return;
  }
  SandboxObject* owner = receiver()->sandboxObject();
  auto* ownerMask = owner ? owner->gameObject()->GetComponent<SandboxObjectMaskable>() : nullptr;
  if (ownerMask && ownerMask->maskInteraction() != SpriteMaskInteraction::None)
    SandboxObjectMaskable::GetMaskable(giver())->SetMask(ownerMask->maskInteraction(), false, true);
}

// Climbs from the receiver's owner through the slots that hold it, and does not tell that owner
// itself. If a doll gets a hat while sitting on a chair that stands in a room, the chair is told
// first, then the room; the walk stops at an object that is in no slot or whose slot has no owner.
void SandboxBehaviour::NoticeHolders(bool start) {
  SandboxSlot* const r = receiver();
  SandboxObject* const g = giver();
  for (SandboxObject* x = r->sandboxObject(); x && x->belongSlot();) {
    SandboxObject* holder = x->belongSlot()->sandboxObject();
    if (!holder) return;
    std::vector<IChildrenBehaviourStatusChanged*> listeners;
    holder->gameObject()->GetComponents(listeners);
    for (IChildrenBehaviourStatusChanged* l : listeners) start ? l->Start(r, g, this) : l->End(r, g, this);
    x = holder;
  }
}

void SandboxBehaviour::TrackInteract() {
  // OnStart has run by now and may have started another behaviour, so the event describes the
  // giver's current one, which need not be this.
  SandboxBehaviour* current = giver()->currentBehaviour().get();
  std::vector<std::string> values{SandboxAnalytics::CurrentPage(GetArchitecture()), "2", current->giver()->path()};
  if (giver() != receiver()->sandboxObject()) {
    const SandboxObject* owner = current->receiver()->sandboxObject();
    // The fourth value is present whenever the slot is not the giver's own, and is empty text if
    // the slot has no owner; otherwise the list has three values.
    values.push_back(owner ? owner->path() : std::string());
  }
  SandboxAnalytics::Track("interact", values);
}

}  // namespace Sandbox
