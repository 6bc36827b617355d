#pragma once
// Traits over the field types that VisitFields lists, shared by the JSON conversion and by the
// copying of objects.

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::field_traits {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

struct ProbeVisitor {
  template <class F>
  void operator()(const char*, F&) {}
};

// A type that lists its fields with `template <class V> void VisitFields(V& v)`.
template <class T>
concept Visitable = requires(T& t, ProbeVisitor& v) {
  t.VisitFields(v);
};

}  // namespace engine::field_traits
