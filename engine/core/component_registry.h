#pragma once
// Component types by name, for content files: a table filled explicitly at start-up.
//
//   engine::ComponentRegistry::Register<Spinner>("Spinner");

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"

namespace engine {

class ComponentRegistry {
 public:
  // Names the type and lets content files set its fields (through VisitFields). A name already
  // taken by another type, or a second name for the same type, is refused (logged).
  template <class T>
  static bool Register(std::string_view name) {
    ComponentType& type = ComponentTypeOf<T>();
    if constexpr (field_traits::Visitable<T>) {
      type.readJson = [](Component& component, const Json& fields) {
        return OverwriteFromJson(fields, static_cast<T&>(component));
      };
    }
    return Add(name, type);
  }
  static const ComponentType* Find(std::string_view name);
  static std::vector<std::string> Names();

 private:
  static bool Add(std::string_view name, ComponentType& type);
};

}  // namespace engine
