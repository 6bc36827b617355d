#pragma once
// Owns the engine objects that are not scene objects: settings assets, text assets and the
// assets later engine parts add (textures, clips). Object::Destroy on one of them frees it.

#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class AssetStore {
 public:
  template <class T, class... Args>
  static T* Create(Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = asset.get();
    Adopt(std::move(asset));
    return raw;
  }
  static void Adopt(std::unique_ptr<Object> asset);
  // Gives up ownership; nullptr when the store does not own the object.
  static std::unique_ptr<Object> Release(const Object* asset);
  static bool Owns(const Object* asset);
  static size_t Count();
  // Frees every asset.
  static void Clear();
};

}  // namespace engine
