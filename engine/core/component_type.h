#pragma once
// What the engine knows of one component type: how to make it, copy its fields and fix the
// references in a copy (all from its VisitFields list), which behaviour hooks it overrides, and,
// once registered by name, how to read it from content files.

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

// The per-frame and application hooks a behaviour type may override; the engine keeps one list
// per hook, holding only the behaviours whose type overrides it.
enum class BehaviourHook : uint32_t {
  Update,
  LateUpdate,
  FixedUpdate,
  ApplicationPause,
  ApplicationFocus,
  ApplicationQuit,
  Count
};

constexpr uint32_t HookBit(BehaviourHook hook) { return 1u << static_cast<uint32_t>(hook); }

// Originals to copies, filled while a tree of objects is copied.
struct RefRemap {
  std::unordered_map<const Object*, Object*> copies;
  Object* Find(const Object* original) const {
    auto it = copies.find(original);
    return it == copies.end() ? nullptr : it->second;
  }
};

struct ComponentType {
  std::string name;
  const std::type_info* cppType = nullptr;
  bool isBehaviour = false;
  uint32_t hooks = 0;  // HookBit of every BehaviourHook the type overrides
  std::unique_ptr<Component> (*create)() = nullptr;
  void (*copyFields)(const Component& from, Component& to) = nullptr;
  void (*remapReferences)(Component& component, const RefRemap& remap) = nullptr;
  // Set by ComponentRegistry::Register.
  bool (*readJson)(Component& component, const nlohmann::json& fields) = nullptr;
  bool registered = false;

  bool Overrides(BehaviourHook hook) const { return (hooks & HookBit(hook)) != 0; }
};

namespace detail {

std::string DemangledTypeName(const std::type_info& type);

template <class F>
void RemapField(F& field, const RefRemap& remap);

struct RemapVisitor {
  const RefRemap& remap;
  template <class F>
  void operator()(const char*, F& field) {
    RemapField(field, remap);
  }
};

// Points a reference into the copied tree at the copy; references to anything outside stay.
template <class F>
void RemapField(F& field, const RefRemap& remap) {
  using namespace field_traits;
  if constexpr (IsRef<F>::value) {
    if (Object* copy = remap.Find(AsObject(field.Get())))
      field = F(dynamic_cast<decltype(field.Get())>(copy));
  } else if constexpr (IsVector<F>::value) {
    for (auto& item : field) RemapField(item, remap);
  } else if constexpr (IsOptional<F>::value) {
    if (field) RemapField(*field, remap);
  } else if constexpr (IsStringMap<F>::value) {
    for (auto& entry : field) RemapField(entry.second, remap);
  } else if constexpr (Visitable<F>) {
    RemapVisitor visitor{remap};
    field.VisitFields(visitor);
  }
}

struct FieldAddressCollector {
  std::vector<const void*> addresses;
  template <class F>
  void operator()(const char*, F& field) {
    addresses.push_back(&field);
  }
};

struct FieldAssigner {
  const std::vector<const void*>& from;
  size_t next = 0;
  template <class F>
  void operator()(const char*, F& field) {
    field = *static_cast<const F*>(from[next++]);
  }
};

// Copies every listed field of one object of type T to another of the same type.
template <class T>
void CopyFields(const T& from, T& to) {
  FieldAddressCollector collector;
  const_cast<T&>(from).VisitFields(collector);
  FieldAssigner assigner{collector.addresses};
  to.VisitFields(assigner);
}

template <class T>
ComponentType MakeComponentType() {
  ComponentType type;
  type.name = DemangledTypeName(typeid(T));
  type.cppType = &typeid(T);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  if constexpr (field_traits::Visitable<T>) {
    type.copyFields = [](const Component& from, Component& to) {
      CopyFields(static_cast<const T&>(from), static_cast<T&>(to));
    };
    type.remapReferences = [](Component& component, const RefRemap& remap) {
      RemapVisitor visitor{remap};
      static_cast<T&>(component).VisitFields(visitor);
    };
  }
  if constexpr (T::kIsBehaviour) {
    type.isBehaviour = true;
    type.hooks = T::template OverriddenHooks<T>();
  }
  return type;
}

}  // namespace detail

// The one record of type T, made when the engine first meets the type.
template <class T>
ComponentType& ComponentTypeOf() {
  static ComponentType type = detail::MakeComponentType<T>();
  return type;
}

}  // namespace engine
