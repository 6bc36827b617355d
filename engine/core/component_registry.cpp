/*
 * Maps names to component type records in one table, which Register fills through Add and Find
 * searches. The table points at the records without owning them, so a record must outlive its
 * entry; those from ComponentTypeOf are function statics and do.
 */
#include "engine/core/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace engine {
namespace {

// std::less<> lets find take a string_view without building a string.
std::map<std::string, ComponentType*, std::less<>>& Table() {
  static std::map<std::string, ComponentType*, std::less<>> table;
  return table;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, ComponentType& type) {
  ENGINE_FAIL_COND_V_MSG(name.empty(), false, Tagged("ComponentRegistry", "a component type needs a name"));
  auto it = Table().find(name);
  if (it != Table().end()) {
    // Repeating a registration with the same name and type is accepted and changes nothing.
    ENGINE_FAIL_COND_V_MSG(
        it->second != &type, false,
        Tagged("ComponentRegistry", "the name '" + std::string(name) + "' is taken by another type"));
    return true;
  }
  // Reached only for a free name, so a type already registered is asking for a second one.
  ENGINE_FAIL_COND_V_MSG(type.registered, false,
                         Tagged("ComponentRegistry", "type " + type.name + " is already registered; '" +
                                                         std::string(name) + "' refused"));
  // Replaces the demangled C++ name the record was made with.
  type.name = name;
  type.registered = true;
  Table().emplace(std::string(name), &type);
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted.
  for (const auto& entry : Table()) names.push_back(entry.first);
  return names;
}

namespace detail {

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace detail
}  // namespace engine
