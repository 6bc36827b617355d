#pragma once
// JSON through the one field list a type declares:
//
//   struct Settings {
//     int count = 3;
//     std::string name;
//     template <class V> void VisitFields(V& v) { v("count", count); v("name", name); }
//   };
//
// OverwriteFromJson sets only the fields the document names (others keep their defaults), so a
// file overrides a built-in asset field by field. Fields of a wrong JSON type are logged and
// skipped; the object is never left half-converted within one field.

#include <concepts>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/log.h"

namespace engine {

using Json = nlohmann::json;

namespace json_detail {

using field_traits::IsOptional;
using field_traits::IsStringMap;
using field_traits::IsVector;
using field_traits::ProbeVisitor;
using field_traits::Visitable;

}  // namespace json_detail

// A type with a JSON form of its own (not a field list) specialises JsonAdapter with
//   static bool Read(const Json& j, T& out);  // false when `j` has the wrong shape
//   static Json Write(const T& value);
template <class T>
struct JsonAdapter;

template <class T>
concept HasJsonAdapter = requires(const Json& j, T& t) {
  { JsonAdapter<T>::Read(j, t) } -> std::same_as<bool>;
  { JsonAdapter<T>::Write(t) } -> std::same_as<Json>;
};

template <class T>
bool ReadJsonValue(const Json& j, T& out);
template <class T>
Json WriteJsonValue(const T& value);

// Out of line so the message is built once, not in every field reader the templates make.
void LogWrongFieldType(const char* name);

class JsonReadVisitor {
 public:
  explicit JsonReadVisitor(const Json& j) : json_(j) {}
  template <class F>
  void operator()(const char* name, F& field) {
    if (!json_.is_object()) return;
    auto it = json_.find(name);
    if (it == json_.end()) return;
    F value = field;
    if (ReadJsonValue(*it, value)) {
      field = std::move(value);
    } else {
      LogWrongFieldType(name);
    }
  }

 private:
  const Json& json_;
};

class JsonWriteVisitor {
 public:
  explicit JsonWriteVisitor(Json& j) : json_(j) {}
  template <class F>
  void operator()(const char* name, F& field) {
    json_[name] = WriteJsonValue(field);
  }

 private:
  Json& json_;
};

template <class T>
bool ReadJsonValue(const Json& j, T& out) {
  using namespace json_detail;
  if constexpr (HasJsonAdapter<T>) {
    return JsonAdapter<T>::Read(j, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!j.is_number_integer()) return false;
    out = static_cast<T>(j.get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) return false;
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type inner{};
    if (!ReadJsonValue(j, inner)) return false;
    out = std::move(inner);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T result;
    for (const Json& item : j) {
      typename T::value_type v{};
      if (!ReadJsonValue(item, v)) return false;
      result.push_back(std::move(v));
    }
    out = std::move(result);
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) return false;
    T result;
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename T::mapped_type v{};
      if (!ReadJsonValue(it.value(), v)) return false;
      result.emplace(it.key(), std::move(v));
    }
    out = std::move(result);
  } else if constexpr (Visitable<T>) {
    if (!j.is_object()) return false;
    JsonReadVisitor reader(j);
    out.VisitFields(reader);
  } else {
    static_assert(sizeof(T) == 0, "no JSON conversion for this field type");
  }
  return true;
}

template <class T>
Json WriteJsonValue(const T& value) {
  using namespace json_detail;
  if constexpr (HasJsonAdapter<T>) {
    return JsonAdapter<T>::Write(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? WriteJsonValue(*value) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json arr = Json::array();
    for (const auto& item : value) arr.push_back(WriteJsonValue(item));
    return arr;
  } else if constexpr (IsStringMap<T>::value) {
    Json obj = Json::object();
    for (const auto& [k, v] : value) obj[k] = WriteJsonValue(v);
    return obj;
  } else if constexpr (Visitable<T>) {
    Json obj = Json::object();
    JsonWriteVisitor writer(obj);
    const_cast<T&>(value).VisitFields(writer);
    return obj;
  } else {
    static_assert(sizeof(T) == 0, "no JSON conversion for this field type");
  }
}

// Overwrites the fields of `object` that the document names. False when the document is not an
// object (nothing changed then).
template <class T>
bool OverwriteFromJson(const Json& document, T& object) {
  if (!document.is_object()) return false;
  JsonReadVisitor reader(document);
  object.VisitFields(reader);
  return true;
}

// Parses the text and overwrites from it; a parse error is logged under `tag` and changes nothing.
template <class T>
bool OverwriteFromJsonText(std::string_view text, T& object, std::string_view tag = "Json") {
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    Log::Error(Tagged(tag, "invalid JSON document"));
    return false;
  }
  return OverwriteFromJson(document, object);
}

template <class T>
Json ToJson(const T& object) {
  return WriteJsonValue(object);
}

}  // namespace engine
