#pragma once
// References in content files. In a template a Ref field is written as the path of names from the
// template's root to the object it points at ("" for the root itself, "Body/Hand" below it), or
// null. A Ref to a component names the first component of that type on the object.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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
    GameObject* go = detail::ResolveRefPath(path);
    out.Reset();
    if (!go) {
      Log::Warning(Tagged("Json", "reference '" + path + "' names no object of the template"));
      return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      out = go;
    } else {
      T* target = go->GetComponent<T>();
      if (!target)
        Log::Warning(Tagged("Json", "reference '" + path + "' names an object without the component wanted"));
      out = target;
    }
    return true;
  }

  static Json Write(const Ref<T>& ref) {
    std::optional<std::string> path = detail::DescribeRefPath(detail::OwnerObject(ref.Get()));
    return path ? Json(*path) : Json(nullptr);
  }
};

}  // namespace engine
