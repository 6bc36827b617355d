#pragma once
// A scene object: a name, an active flag, a layer and a tag, and the components it owns in
// order (its Transform first). Objects live in a scene, as a root or below another object, or in
// a template, where their behaviours never run.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {
struct SceneData;
}

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new empty object at the end of the active scene's roots, or as the last child of `parent`
  // (in the parent's scene or template).
  static GameObject* Create(std::string_view name = "New Game Object");
  static GameObject* Create(std::string_view name, Transform* parent);
  // The first active object of that name in the loaded scenes (then the kept objects), in root
  // order, depth first. A name with '/' is a path of names ("Canvas/Panel"); a leading '/' anchors
  // it at a root.
  static GameObject* Find(std::string_view nameOrPath);

  Transform* transform() const { return transform_; }
  // The scene the object is in; an invalid scene for a template.
  Scene scene() const;
  // True for the objects of a template.
  bool IsTemplate() const;

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and all its ancestors, in a scene.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Adds a component at the end; on an active object in a scene its Awake (and OnEnable) run
  // before this returns.
  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return static_cast<T*>(AddComponent(ComponentTypeOf<T>()));
  }
  // Adds a component of a type known by its record (from ComponentRegistry); nullptr (logged)
  // for a type that cannot be added (a Transform, an abstract type).
  Component* AddComponent(const ComponentType& type);

  // The first component of type T (a class or an interface), in component order.
  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
      return transform_;
    } else {
      for (const std::unique_ptr<Component>& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
      return nullptr;
    }
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const std::unique_ptr<Component>& c : components_)
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> all;
    GetComponents(all);
    return all;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return existing;
    return AddComponent<T>();
  }
  // Searches the object itself, then its descendants depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    for (const GameObject* go : Subtree(includeInactive))
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    for (const GameObject* go : Subtree(includeInactive)) go->GetComponents(all);
    return all;
  }
  // Searches the object itself, then its ancestors nearest first.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* go : Ancestry(includeInactive))
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> all;
    for (const GameObject* go : Ancestry(includeInactive)) go->GetComponents(all);
    return all;
  }

  size_t ComponentCount() const { return components_.size(); }
  Component* GetComponentAt(size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }

 private:
  friend class Transform;
  friend struct detail::World;
  explicit GameObject(std::string_view name);

  // The object and its descendants in depth-first order (skipping inactive ones unless asked).
  std::vector<const GameObject*> Subtree(bool includeInactive) const;
  // The object and its ancestors, nearest first.
  std::vector<const GameObject*> Ancestry(bool includeInactive) const;

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  detail::SceneData* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetOrAddComponent() const {
  return gameObject_->GetOrAddComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return gameObject_->GetComponentsInParent<T>(includeInactive);
}

}  // namespace engine
