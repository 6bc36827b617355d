#pragma once
// Maps a C++ type onto the neutral object graph through the field list it declares once:
//
//   struct PlayerData {
//     static constexpr std::string_view kNrbfTypeName = "PlayerData";
//     int level = 0;
//     std::string name;
//     template <class V> void VisitFields(V& v) { v("level", level); v("name", name); }
//   };
//
// Fields may be bools, integers, floats, enums (as their underlying integer), texts, vectors of
// primitives or texts, other such types, and std::optional of a text, a vector or a type for a
// member that may be null. A type may name its library with kNrbfLibraryName.
//
// Reading back is explicit: FromObject checks the class name against the C++ type it fills, so no
// type is ever chosen by a name from the stream.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/nrbf/object.h"

namespace engine::nrbf {

// The library of types that do not name their own.
inline constexpr std::string_view kDefaultLibraryName =
    "GameData, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

namespace mapping_detail {

struct ProbeVisitor {
  template <class F>
  void operator()(const char*, F&) {}
};

template <class T>
concept Mapped = requires(T& t, ProbeVisitor& v) {
  { T::kNrbfTypeName } -> std::convertible_to<std::string_view>;
  t.VisitFields(v);
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
using StorageOf = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

template <Scalar T>
constexpr PrimitiveType PrimitiveOf() {
  using S = StorageOf<T>;
  static_assert(!std::is_same_v<S, char> && !std::is_same_v<S, long double>,
                "no primitive kind for this type");
  if constexpr (std::is_same_v<S, bool>)
    return PrimitiveType::Boolean;
  else if constexpr (std::is_same_v<S, float>)
    return PrimitiveType::Single;
  else if constexpr (std::is_same_v<S, double>)
    return PrimitiveType::Double;
  else if constexpr (std::is_signed_v<S> && sizeof(S) == 1)
    return PrimitiveType::SByte;
  else if constexpr (std::is_signed_v<S> && sizeof(S) == 2)
    return PrimitiveType::Int16;
  else if constexpr (std::is_signed_v<S> && sizeof(S) == 4)
    return PrimitiveType::Int32;
  else if constexpr (std::is_signed_v<S> && sizeof(S) == 8)
    return PrimitiveType::Int64;
  else if constexpr (sizeof(S) == 1)
    return PrimitiveType::Byte;
  else if constexpr (sizeof(S) == 2)
    return PrimitiveType::UInt16;
  else if constexpr (sizeof(S) == 4)
    return PrimitiveType::UInt32;
  else
    return PrimitiveType::UInt64;
}

// The alternative of Primitive that holds each primitive kind.
template <PrimitiveType P>
struct Holder;
template <>
struct Holder<PrimitiveType::Boolean> {
  using type = bool;
};
template <>
struct Holder<PrimitiveType::Byte> {
  using type = uint8_t;
};
template <>
struct Holder<PrimitiveType::Double> {
  using type = double;
};
template <>
struct Holder<PrimitiveType::Int16> {
  using type = int16_t;
};
template <>
struct Holder<PrimitiveType::Int32> {
  using type = int32_t;
};
template <>
struct Holder<PrimitiveType::Int64> {
  using type = int64_t;
};
template <>
struct Holder<PrimitiveType::SByte> {
  using type = int8_t;
};
template <>
struct Holder<PrimitiveType::Single> {
  using type = float;
};
template <>
struct Holder<PrimitiveType::UInt16> {
  using type = uint16_t;
};
template <>
struct Holder<PrimitiveType::UInt32> {
  using type = uint32_t;
};
template <>
struct Holder<PrimitiveType::UInt64> {
  using type = uint64_t;
};

template <Scalar T>
using PrimitiveHolder = typename Holder<PrimitiveOf<T>()>::type;

template <Mapped T>
std::string_view LibraryOf() {
  if constexpr (requires { T::kNrbfLibraryName; })
    return T::kNrbfLibraryName;
  else
    return kDefaultLibraryName;
}

template <class T>
MemberType TypeOfField() {
  using U = std::remove_cv_t<T>;
  if constexpr (IsOptional<U>::value) {
    static_assert(!Scalar<typename U::value_type>, "a primitive member cannot be null");
    return TypeOfField<typename U::value_type>();
  } else if constexpr (Scalar<U>) {
    return {BinaryType::Primitive, PrimitiveOf<U>(), {}, {}};
  } else if constexpr (std::is_same_v<U, std::string>) {
    return {BinaryType::String, PrimitiveType::Int32, {}, {}};
  } else if constexpr (IsVector<U>::value) {
    using E = typename U::value_type;
    if constexpr (std::is_same_v<E, std::string> || std::is_same_v<E, std::optional<std::string>>)
      return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}};
    else
      return {BinaryType::PrimitiveArray, PrimitiveOf<E>(), {}, {}};
  } else {
    static_assert(Mapped<U>, "no object stream mapping for this field type");
    return {BinaryType::Class, PrimitiveType::Int32, std::string(U::kNrbfTypeName),
            std::string(LibraryOf<U>())};
  }
}

template <Mapped T>
Object ToObjectImpl(const T& value);

template <class T>
Value ToValue(const T& field) {
  using U = std::remove_cv_t<T>;
  if constexpr (IsOptional<U>::value) {
    if (!field) return std::monostate{};
    return ToValue(*field);
  } else if constexpr (Scalar<U>) {
    return Primitive(static_cast<PrimitiveHolder<U>>(field));
  } else if constexpr (std::is_same_v<U, std::string>) {
    return field;
  } else if constexpr (IsVector<U>::value) {
    using E = typename U::value_type;
    if constexpr (std::is_same_v<E, std::string> || std::is_same_v<E, std::optional<std::string>>) {
      return StringArray(field.begin(), field.end());
    } else {
      PrimitiveArray array{PrimitiveOf<E>(), {}};
      array.items.reserve(field.size());
      for (const auto& item : field) array.items.push_back(Primitive(static_cast<PrimitiveHolder<E>>(item)));
      return array;
    }
  } else {
    return std::make_unique<Object>(ToObjectImpl(field));
  }
}

struct WriteVisitor {
  Object& object;
  template <class F>
  void operator()(const char* name, F& field) {
    object.members.push_back({name, TypeOfField<F>(), ToValue(field)});
  }
};

template <Mapped T>
Object ToObjectImpl(const T& value) {
  Object object{std::string(T::kNrbfTypeName), std::string(LibraryOf<T>()), {}};
  WriteVisitor writer{object};
  const_cast<T&>(value).VisitFields(writer);
  return object;
}

template <Mapped T>
bool FromObjectImpl(const Object& object, T& out, std::string& error);

template <class T>
bool FromValue(const Value& value, T& out, std::string& error) {
  using U = std::remove_cv_t<T>;
  const bool isNull = std::holds_alternative<std::monostate>(value);
  if constexpr (IsOptional<U>::value) {
    if (isNull) {
      out.reset();
      return true;
    }
    typename U::value_type inner{};
    if (!FromValue(value, inner, error)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (Scalar<U>) {
    const auto* p = std::get_if<Primitive>(&value);
    const auto* held = p ? std::get_if<PrimitiveHolder<U>>(p) : nullptr;
    if (held == nullptr) return (error = "not a primitive of the field's kind", false);
    out = static_cast<U>(*held);
    return true;
  } else if constexpr (std::is_same_v<U, std::string>) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) return (error = "not a text", false);
    out = *text;
    return true;
  } else if constexpr (IsVector<U>::value) {
    using E = typename U::value_type;
    U result;
    if constexpr (std::is_same_v<E, std::string> || std::is_same_v<E, std::optional<std::string>>) {
      const auto* texts = std::get_if<StringArray>(&value);
      if (texts == nullptr) return (error = "not a text array", false);
      for (const auto& text : *texts) {
        if constexpr (std::is_same_v<E, std::string>) {
          if (!text) return (error = "a null item in a text array", false);
          result.push_back(*text);
        } else {
          result.push_back(text);
        }
      }
    } else {
      const auto* array = std::get_if<PrimitiveArray>(&value);
      if (array == nullptr || array->type != PrimitiveOf<E>())
        return (error = "not an array of the field's kind", false);
      for (const Primitive& item : array->items)
        result.push_back(static_cast<E>(std::get<PrimitiveHolder<E>>(item)));
    }
    out = std::move(result);
    return true;
  } else {
    const auto* object = std::get_if<std::unique_ptr<Object>>(&value);
    if (object == nullptr || *object == nullptr) return (error = "not an instance", false);
    return FromObjectImpl(**object, out, error);
  }
}

struct ReadVisitor {
  const Object& object;
  std::string& error;
  bool ok = true;
  template <class F>
  void operator()(const char* name, F& field) {
    if (!ok) return;
    const Member* member = object.Find(name);
    if (member == nullptr) return;  // a member the stream does not have keeps its default
    if (!FromValue(member->value, field, error)) {
      error = object.className + "." + name + ": " + error;
      ok = false;
    }
  }
};

template <Mapped T>
bool FromObjectImpl(const Object& object, T& out, std::string& error) {
  if (object.className != T::kNrbfTypeName) {
    error = "class " + object.className + " where " + std::string(T::kNrbfTypeName) + " was expected";
    return false;
  }
  T result = out;
  ReadVisitor reader{object, error};
  result.VisitFields(reader);
  if (!reader.ok) return false;
  out = std::move(result);
  return true;
}

}  // namespace mapping_detail

// The object graph of `value`, ready for Serializer::Write.
template <mapping_detail::Mapped T>
Object ToObject(const T& value) {
  return mapping_detail::ToObjectImpl(value);
}

// Fills `out` from an object graph of T's class; false (logged under "Nrbf") and `out` unchanged
// when the class or a member's kind does not match. Members the graph lacks keep their values.
template <mapping_detail::Mapped T>
bool FromObject(const Object& object, T& out) {
  std::string error;
  if (mapping_detail::FromObjectImpl(object, out, error)) return true;
  Log::Error(Tagged("Nrbf", "cannot map object: " + error));
  return false;
}

}  // namespace engine::nrbf
