/*
 * Looks up, creates and drops the behaviours that tie slots to objects, in static lists keyed by
 * kind. On a miss, GetBehaviour lends the pair to the kind's prototype, and only if its Filter
 * agrees does the class factory make a real instance. The lists own the behaviours through shared
 * pointers while callers receive raw ones, so a pointer kept by a caller may dangle once
 * RemoveBehavioursOf or Clear has dropped the entry.
 */
#include "sandbox/sandbox_behaviour_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {
namespace {

std::vector<std::shared_ptr<SandboxBehaviour>>& Filters() {
  static std::vector<std::shared_ptr<SandboxBehaviour>> filters;
  return filters;
}

// The prototype of a kind that does not name its type: remade on every request, kept only until
// the next one.
std::shared_ptr<SandboxBehaviour>& UnstoredFilter() {
  static std::shared_ptr<SandboxBehaviour> filter;
  return filter;
}

}  // namespace

std::map<BehaviourType, SandboxBehaviourManager::BehaviourList>& SandboxBehaviourManager::behaviourDict() {
  static std::map<BehaviourType, BehaviourList> dict;
  return dict;
}

SandboxBehaviourManager::BehaviourList& SandboxBehaviourManager::GetBehaviours(BehaviourType type) {
  return behaviourDict()[type];
}

SandboxBehaviour* SandboxBehaviourManager::GetBehaviour(BehaviourType type, SandboxSlot* receiver,
                                                        SandboxObject* giver) {
  // Entries of a std::map do not move, so this reference stays good even if Filter or the factory
  // enters another kind meanwhile.
  BehaviourList& list = GetBehaviours(type);
  for (const auto& b : list)
    if (b->receiver() == receiver && b->giver() == giver) return b.get();
  SandboxBehaviour* filter = GetFilter(type);
  // The prototype keeps the last pair it was asked about, so Filter has to judge from the receiver
  // and giver set here and not from anything remembered from an earlier pair.
  filter->SetReceiver(receiver);
  filter->SetGiver(giver);
  if (!filter->Filter()) return nullptr;
  // The factory's unique_ptr becomes a shared_ptr on entry, which is what lets shared_from_this
  // work when the behaviour starts.
  list.push_back(SandboxBehaviourTypes::GetClassType(type)(receiver, giver));
  return list.back().get();
}

SandboxBehaviour* SandboxBehaviourManager::GetFilter(BehaviourType type) {
  for (const auto& f : Filters())
    if (f->type() == type) return f.get();
  std::shared_ptr<SandboxBehaviour> made = SandboxBehaviourTypes::GetClassType(type)(nullptr, nullptr);
  // Prototypes are found by their own type(). If the class for Hold reported Base, storing it
  // would add one more on every request for Hold, and a request for Base would be answered with
  // it.
  if (made->type() == BehaviourType::Base) {
    engine::Log::Error("SandboxBehaviour" + std::string(BehaviourTypeName(type)) + " is not override type");
    UnstoredFilter() = std::move(made);
    return UnstoredFilter().get();
  }
  Filters().push_back(std::move(made));
  return Filters().back().get();
}

int SandboxBehaviourManager::GetReceiverBehaviours(BehaviourType type, const SandboxSlot* receiver,
                                                   std::vector<SandboxBehaviour*>& result) {
  return Collect(type, [receiver](const SandboxBehaviour& b) { return b.receiver() == receiver; }, result);
}

int SandboxBehaviourManager::GetGiverBehaviours(BehaviourType type, const SandboxObject* giver,
                                                std::vector<SandboxBehaviour*>& result) {
  return Collect(type, [giver](const SandboxBehaviour& b) { return b.giver() == giver; }, result);
}

// Callers get a list of their own, so they can create behaviours while walking it, even though
// that may reallocate the kind's list.
int SandboxBehaviourManager::Collect(BehaviourType type, const std::function<bool(const SandboxBehaviour&)>& match,
                                     std::vector<SandboxBehaviour*>& result) {
  result.clear();
  for (const auto& b : GetBehaviours(type))
    if (match(*b)) result.push_back(b.get());
  return static_cast<int>(result.size());
}

void SandboxBehaviourManager::RemoveBehavioursOf(const SandboxObject* object) {
  // Every kind is searched, because an object can be the giver in one and own the receiving slot
  // in another. Lists that become empty stay in the dictionary.
  for (auto& [type, list] : behaviourDict()) {
    // A destroyed giver or slot reads as none by now; those pairs go too.
    std::erase_if(list, [object](const std::shared_ptr<SandboxBehaviour>& b) {
      const SandboxSlot* r = b->receiver();
      const SandboxObject* owner = r ? r->sandboxObject() : nullptr;
      return b->giver() == nullptr || b->giver() == object || owner == nullptr || owner == object;
    });
  }
}

void SandboxBehaviourManager::InstallHooks() {
  SandboxHooks::dropBehaviours = [](SandboxObject& destroyed) { RemoveBehavioursOf(&destroyed); };
  SandboxHooks::isGroundBehaviour = [](const SandboxBehaviour& b) { return b.type() == BehaviourType::Ground; };
}

void SandboxBehaviourManager::Clear() { behaviourDict().clear(); }

void SandboxBehaviourManager::ResetForTests() {
  Clear();
  // GetFilter returns a stored prototype without asking the class table again, so a kind
  // registered anew with another class would still be judged by the old one.
  Filters().clear();
  UnstoredFilter().reset();
}

}  // namespace Sandbox
