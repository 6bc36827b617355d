#pragma once
// The base of settings assets: plain data objects with a field list, loaded from JSON resources
// or made at run time. The engine owns them; Object::Destroy frees one.

#include "engine/core/asset_store.h"
#include "engine/core/object.h"

namespace engine {

class ScriptableObject : public Object {
 public:
  // A new asset with its type's defaults.
  template <class T>
  static T* CreateInstance() {
    static_assert(std::is_base_of_v<ScriptableObject, T>, "settings assets derive from ScriptableObject");
    return AssetStore::Create<T>();
  }

 protected:
  ScriptableObject() = default;
};

}  // namespace engine
