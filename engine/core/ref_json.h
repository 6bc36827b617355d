#pragma once
// References in content files. In a template a Ref field is written as the path of names from the
// template's root to the object it points at ("" for the root itself, "Body/Hand" below it), or
// null. A Ref to a component names the first component of that type on the object.
//
// A Ref to an asset (a texture, sprite, material: an engine object that is neither a scene object
// nor a component) is written as the asset's content path instead
// ("Contents/P102Snow/Textures/Bg_P102_001.png"), served by the AssetPathResolver that the asset
// layer installs. An asset that cannot be served is logged with its path and leaves the field empty.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref.h"

namespace engine {

// While it lives, Ref fields read from or written to JSON are paths relative to `root`.
class RefJsonScope {
 public:
  explicit RefJsonScope(const GameObject* root);
  ~RefJsonScope();
  RefJsonScope(const RefJsonScope&) = delete;
  RefJsonScope& operator=(const RefJsonScope&) = delete;

 private:
  const GameObject* previous_;
};

// How content paths become assets. Without a resolver every asset path reads as missing.
class AssetPathResolver {
 public:
  // The asset of exactly the type asked for at the content path, or nullptr (the resolver may log why).
  using Resolve = std::function<Object*(std::string_view path, std::type_index type)>;
  // An empty function removes the resolver.
  static void Install(Resolve resolve);
  // The asset of type `type` at `path`; nullptr, logged with the path, when there is none.
  static Object* Load(std::string_view path, std::type_index type);
  // The content path an asset was loaded by; none for assets made in code.
  static std::optional<std::string> PathOf(const Object* asset);
};

template <class T>
inline constexpr bool kIsAssetRef =
    std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T> && !std::is_same_v<T, GameObject>;

namespace detail {
// The object at `path` below the current scope's root; nullptr when there is none.
GameObject* ResolveRefPath(std::string_view path);
// The path of `target` from the current scope's root; none when it is not in that tree.
std::optional<std::string> DescribeRefPath(const GameObject* target);

template <class T>
const GameObject* OwnerObject(const T* target) {
  if (!target) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return target;
  } else {
    const Component* component = dynamic_cast<const Component*>(target);
    return component ? component->gameObject() : nullptr;
  }
}
}  // namespace detail

template <class T>
struct JsonAdapter<Ref<T>> {
  static bool Read(const Json& j, Ref<T>& out) {
    if (j.is_null()) {
      out.Reset();
      return true;
    }
    if (!j.is_string()) return false;
    const std::string& path = j.get_ref<const std::string&>();
    out.Reset();
    if constexpr (kIsAssetRef<T>) {
      Object* asset = AssetPathResolver::Load(path, typeid(T));
      T* typed = dynamic_cast<T*>(asset);
      if (asset && !typed)
        Log::Error(Tagged("Json", "asset '" + path + "' is not of the kind wanted; the reference is left empty"));
      out = typed;
    } else {
      GameObject* go = detail::ResolveRefPath(path);
      if (!go) {
        Log::Warning(Tagged("Json", "reference '" + path + "' names no object of the template"));
      } else if constexpr (std::is_same_v<T, GameObject>) {
        out = go;
      } else {
        T* target = go->GetComponent<T>();
        if (!target)
          Log::Warning(Tagged("Json", "reference '" + path + "' names an object without the component wanted"));
        out = target;
      }
    }
    return true;
  }

  static Json Write(const Ref<T>& ref) {
    std::optional<std::string> path;
    if constexpr (kIsAssetRef<T>) {
      path = AssetPathResolver::PathOf(ref.Get());
    } else {
      path = detail::DescribeRefPath(detail::OwnerObject(ref.Get()));
    }
    return path ? Json(*path) : Json(nullptr);
  }
};

}  // namespace engine
