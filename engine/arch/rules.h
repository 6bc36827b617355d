/*
 * Forwards each ability to the architecture of the object it is mixed into. A call casts the
 * mix-in to Self, asks RequireArchitecture for the architecture and repeats the call there, so a
 * member not yet given one throws std::logic_error. The mix-ins hold no state of their own.
 */
#pragma once
// What each kind of member may do with its architecture, one mix-in per ability. A class lists the
// abilities it has (class AbstractModel : ..., public CanGetUtility<AbstractModel>), so that a model,
// say, cannot even name GetSystem. Self derives from IBelongToArchitecture.

#include <concepts>
#include <functional>
#include <utility>

#include "engine/arch/i_architecture.h"

namespace engine::arch {

namespace rules_detail {
// Self must derive from this very mix-in, or the static_cast does not compile. The cast happens
// inside a function template, so Self may still be incomplete while its base list is being read.
template <class Self, class Mixin>
IArchitecture& ArchitectureOf(const Mixin* mixin) {
  return RequireArchitecture(*static_cast<const Self*>(mixin));
}
}  // namespace rules_detail

template <class Self>
class CanGetSystem {
 public:
  template <class S>
  S* GetSystem() const {
    return rules_detail::ArchitectureOf<Self>(this).template GetSystem<S>();
  }
};

template <class Self>
class CanGetModel {
 public:
  template <class M>
  M* GetModel() const {
    return rules_detail::ArchitectureOf<Self>(this).template GetModel<M>();
  }
};

template <class Self>
class CanGetUtility {
 public:
  template <class U>
  U* GetUtility() const {
    return rules_detail::ArchitectureOf<Self>(this).template GetUtility<U>();
  }
};

template <class Self>
class CanSendCommand {
 public:
  void SendCommand(ICommand& command) const { rules_detail::ArchitectureOf<Self>(this).SendCommand(command); }
  void SendCommand(ICommand&& command) const {
    // The named parameter is an lvalue here, so this picks the ICommand& overload. The temporary
    // outlives the call, which is long enough because the command runs before it returns.
    rules_detail::ArchitectureOf<Self>(this).SendCommand(command);
  }
  template <class C>
  void SendCommand() const {
    rules_detail::ArchitectureOf<Self>(this).template SendCommand<C>();
  }
};

template <class Self>
class CanSendEvent {
 public:
  template <class E>
  void SendEvent(const E& e) const {
    rules_detail::ArchitectureOf<Self>(this).SendEvent(e);
  }
  template <class E>
  void SendEvent() const {
    rules_detail::ArchitectureOf<Self>(this).template SendEvent<E>();
  }
};

template <class Self>
class CanRegisterEvent {
 public:
  template <class E>
  IUnRegister RegisterEvent(std::function<void(const E&)> handler) const {
    return rules_detail::ArchitectureOf<Self>(this).template RegisterEvent<E>(std::move(handler));
  }
  // Obj and C are deduced separately, so a target can subscribe a method it inherits from a base
  // class. Arg may likewise be a base of E.
  template <class E, class Obj, class C, class Arg>
  requires std::derived_from<Obj, C> && std::convertible_to<const E&, const Arg&> IUnRegister
  RegisterEvent(Obj* target, void (C::*method)(const Arg&))
  const { return rules_detail::ArchitectureOf<Self>(this).template RegisterEvent<E>(target, method); }
  template <class E, class Arg>
  requires std::convertible_to<const E&, const Arg&> IUnRegister RegisterEvent(void (*handler)(const Arg&))
  const { return rules_detail::ArchitectureOf<Self>(this).template RegisterEvent<E>(handler); }
  template <class E, class Obj, class C, class Arg>
  requires std::derived_from<Obj, C>
  void UnRegisterEvent(Obj* target, void (C::*method)(const Arg&)) const {
    rules_detail::ArchitectureOf<Self>(this).template UnRegisterEvent<E>(target, method);
  }
  template <class E, class Arg>
  void UnRegisterEvent(void (*handler)(const Arg&)) const {
    rules_detail::ArchitectureOf<Self>(this).template UnRegisterEvent<E>(handler);
  }
};

}  // namespace engine::arch
