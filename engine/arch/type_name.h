#pragma once
// Readable C++ type names for log messages: the full name with its namespaces, and the bare class name.

#include <string>
#include <string_view>
#include <typeindex>

namespace engine::arch {

// "engine::arch::Foo" for engine::arch::Foo.
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
  return TypeName(std::type_index(typeid(T)));
}

// The name without its namespaces and enclosing classes: "Foo" for "game::Outer::Foo",
// "Box<ns::Item>" for "ns::Box<ns::Item>" (template arguments keep their full names).
std::string ShortTypeName(std::string_view fullName);

}  // namespace engine::arch
