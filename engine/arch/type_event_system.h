#pragma once
// The typed event bus: Send<E> calls, in registration order and before it returns, every handler
// registered for exactly the type E. A handler registered for a base class of E is not called, but a
// handler taking a base class may be registered for E itself. A handler added during a send first
// runs on the next send; one removed during a send is not called by the rest of it.

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/arch/i_unregister.h"

namespace engine::arch {

class TypeEventSystem {
 public:
  TypeEventSystem();
  ~TypeEventSystem();
  TypeEventSystem(const TypeEventSystem&) = delete;
  TypeEventSystem& operator=(const TypeEventSystem&) = delete;

  template <class E>
  IUnRegister Register(std::function<void(const E&)> handler) {
    return Add(
        typeid(E), [h = std::move(handler)](const void* e) { h(*static_cast<const E*>(e)); }, nullptr);
  }

  // A member function as the handler; UnRegister with the same object and function removes it.
  template <class E, class Obj, class C, class Arg>
  requires std::derived_from<Obj, C> && std::convertible_to<const E&, const Arg&> IUnRegister
  Register(Obj* target, void (C::*method)(const Arg&)) {
    C* self = target;
    return Add(
        typeid(E), [self, method](const void* e) { (self->*method)(*static_cast<const E*>(e)); },
        std::make_unique<KeyOf<std::pair<C*, void (C::*)(const Arg&)>>>(std::pair(self, method)));
  }

  template <class E, class Obj, class C, class Arg>
  requires std::derived_from<Obj, C>
  void UnRegister(Obj* target, void (C::*method)(const Arg&)) {
    C* self = target;
    Remove(typeid(E), KeyOf<std::pair<C*, void (C::*)(const Arg&)>>(std::pair(self, method)));
  }

  // A free function as the handler; UnRegister with the same function removes it.
  template <class E, class Arg>
  requires std::convertible_to<const E&, const Arg&> IUnRegister Register(void (*handler)(const Arg&)) {
    return Add(
        typeid(E), [handler](const void* e) { handler(*static_cast<const E*>(e)); },
        std::make_unique<KeyOf<void (*)(const Arg&)>>(handler));
  }

  template <class E, class Arg>
  void UnRegister(void (*handler)(const Arg&)) {
    Remove(typeid(E), KeyOf<void (*)(const Arg&)>(handler));
  }

  template <class E>
  void Send(const E& e) {
    Dispatch(typeid(E), &e);
  }

  template <class E>
  void Send() {
    Send(E{});
  }

  // Drops every handler of every type; handles of the dropped registrations then do nothing.
  void Clear();

 private:
  // Identifies a handler given as a function, so that the same function can be removed again.
  struct HandlerKey {
    virtual ~HandlerKey() = default;
    virtual bool Equals(const HandlerKey& other) const = 0;
  };

  template <class K>
  struct KeyOf final : HandlerKey {
    explicit KeyOf(K k) : key(k) {}
    bool Equals(const HandlerKey& other) const override {
      auto* o = dynamic_cast<const KeyOf*>(&other);
      return o != nullptr && o->key == key;
    }
    K key;
  };

  class Channel;

  IUnRegister Add(std::type_index type, std::function<void(const void*)> handler,
                  std::unique_ptr<HandlerKey> key);
  // Removes the latest registration of the handler, as removing a delegate does.
  void Remove(std::type_index type, const HandlerKey& key);
  void Dispatch(std::type_index type, const void* event);

  std::unordered_map<std::type_index, std::shared_ptr<Channel>> channels_;
};

}  // namespace engine::arch
