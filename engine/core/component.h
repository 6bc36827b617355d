#pragma once
// The base of everything attached to a scene object. A component belongs to exactly one
// GameObject for its whole life; lookups through it search that object.

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
struct ComponentType;
namespace detail {
struct World;
}

class Component : public Object {
 public:
  // Behaviour sets this to true; the engine reads it when it first meets a component type.
  static constexpr bool kIsBehaviour = false;

  // Named in lower case so they do not hide the class names inside derived classes.
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  const std::string& Name() const override;
  void SetName(std::string_view name) override;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;
  // The type record: its name (the registered one when registered) and what it can do.
  const ComponentType& Type() const { return *type_; }

  // The lookups of the component's object (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetOrAddComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // This component as a T (a class derived from Component), or nullptr: a dynamic_cast answered
  // once per component type and thread. For walks over every component of the scene each frame,
  // where failing casts, which compare type names across the code image's boundary, cost more
  // than the walk itself.
  template <class T>
  T* As() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    if (!type_) return dynamic_cast<T*>(this);
    thread_local std::unordered_map<const ComponentType*, bool> known;
    auto [it, added] = known.try_emplace(type_, false);
    if (added) it->second = dynamic_cast<T*>(this) != nullptr;
    return it->second ? static_cast<T*>(this) : nullptr;
  }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend struct detail::World;

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool destroying_ = false;
};

}  // namespace engine

// The lookup templates above are defined with GameObject.
#include "engine/core/game_object.h"
