/*
 * Translates behaviour kinds to names, names back to kinds, and kinds to the factories of their
 * classes. The name table serves both directions: its text completes the key for the class lookup
 * and is also what a saved name is compared with. A kind therefore needs its name at the position
 * of its enum value, and its class must be registered before the first lookup.
 */
#include "sandbox/sandbox_behaviour_types.h"

#include <map>
#include <stdexcept>

#include "sandbox/sandbox_behaviour.h"

namespace Sandbox {

namespace {

using T = BehaviourType;

// Built on the first call, so a registration running during static initialisation finds the table
// ready with the base class in it.
std::map<std::string, SandboxBehaviourTypes::Factory, std::less<>>& Classes() {
  static std::map<std::string, SandboxBehaviourTypes::Factory, std::less<>> classes = {
      {"Sandbox.SandboxBehaviour",
       [](SandboxSlot* r, SandboxObject* g) { return std::make_unique<SandboxBehaviour>(r, g); }}};
  return classes;
}

// The search resumes where the cut was made, because the rest of the text has moved there. The
// searched text must not be empty, or the loop would not end.
void RemoveAll(std::string& text, std::string_view what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

std::string_view BehaviourTypeName(BehaviourType type) {
  static constexpr std::string_view kNames[] = {"None",     "Base",  "Contact", "Drag",       "Erase",
                                                "Feed",     "Ground", "Hold",   "Manager",    "Pack",
                                                "PetWear",  "Place", "ScrollList", "Sit",     "Sleep",
                                                "Swimming", "Types", "Wear",    "Hang",       "Count"};
  // As an unsigned number a negative value becomes huge, so one comparison rejects both ends; the
  // table has 20 names, and index 20 gives an empty one.
  const auto index = static_cast<size_t>(type);
  return index < std::size(kNames) ? kNames[index] : std::string_view();
}

const std::vector<BehaviourType> SandboxBehaviourTypes::Drag = {
    T::Hold, T::Place, T::Ground, T::Feed, T::Sit, T::Sleep, T::Wear,
    T::PetWear, T::Erase, T::Swimming, T::ScrollList, T::Contact, T::Hang};
const std::vector<BehaviourType> SandboxBehaviourTypes::Cast = {T::Place, T::Swimming, T::Ground};
const std::vector<BehaviourType> SandboxBehaviourTypes::StartSleep = {T::Hold, T::Wear};
const std::vector<BehaviourType> SandboxBehaviourTypes::BringToFront = {T::Hold, T::Wear, T::Erase, T::Feed};

bool SandboxBehaviourTypes::Is(const SandboxBehaviour* behaviour, BehaviourType type) {
  return behaviour != nullptr && behaviour->type() == type;
}

BehaviourType SandboxBehaviourTypes::GetBehaviourType(std::string_view text) {
  if (text.empty()) return T::Base;
  // "Sandbox.SandboxBehaviourPlace" becomes "Sandbox.Place", then "Place". The base's own full
  // name shrinks to nothing, matches no kind and throws.
  std::string rest(text);
  RemoveAll(rest, "SandboxBehaviour");
  RemoveAll(rest, "Sandbox.");
  for (int v = static_cast<int>(T::Contact); v <= static_cast<int>(T::Hang); ++v)
    if (rest == BehaviourTypeName(static_cast<T>(v))) return static_cast<T>(v);
  throw std::invalid_argument(std::string(text) + "没有找到可转换的SandboxBehaviour类型，请在BehaviourType枚举中添加");
}

const SandboxBehaviourTypes::Factory& SandboxBehaviourTypes::GetClassType(BehaviourType type) {
  const std::string name =
      "Sandbox.SandboxBehaviour" + std::string(type == T::Base ? "" : BehaviourTypeName(type));
  auto it = Classes().find(name);
  if (it == Classes().end()) throw std::runtime_error("没有在程序集Game.Runtime中找到类型" + name);
  // The reference points into the map and stays valid while other classes are added, until this
  // class is unregistered.
  return it->second;
}

void SandboxBehaviourTypes::RegisterClass(const std::string& fullName, Factory factory) {
  Classes()[fullName] = std::move(factory);
}

void SandboxBehaviourTypes::UnregisterClass(const std::string& fullName) {
  // The base entry is kept so that a lookup for the Base kind cannot fail.
  if (fullName != "Sandbox.SandboxBehaviour") Classes().erase(fullName);
}

}  // namespace Sandbox
