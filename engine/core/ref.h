#pragma once
// A weak reference to an engine object, checked on every use: it reads as none once the object
// is destroyed. Keep references across frames only as Ref, never as raw pointers.
//
//   engine::Ref<Door> door = FindDoor();
//   if (door) door->Open();

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// Thrown when code dereferences a reference that reads as none: a broken caller contract.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {

template <class T>
const Object* AsObject(const T* p) {
  if (!p) return nullptr;
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<const Object*>(p);
  } else {
    static_assert(std::is_polymorphic_v<T>, "Ref needs an engine object or a polymorphic interface");
    return dynamic_cast<const Object*>(p);
  }
}

}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (const Object* o = detail::AsObject(object))
      handle_ = o->Handle();
    else
      ptr_ = nullptr;
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  // The object, or nullptr when it was destroyed (or never set).
  T* Get() const { return handle_.IsAlive() ? ptr_ : nullptr; }
  explicit operator bool() const { return handle_.IsAlive(); }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  void Reset() { *this = Ref(); }
  ObjectHandle Handle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) throw MissingReferenceError("a reference to a destroyed or unset object was used");
    return p;
  }

  T* ptr_ = nullptr;
  ObjectHandle handle_;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

}  // namespace engine
