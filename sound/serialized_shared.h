#pragma once
// A shared pointer that is read and written through its pointee's field list, so that lists of
// shared tree elements and sub-events load and save as plain JSON arrays of objects.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/json_fields.h"

namespace QVLibraryUnitySound {

template <class T>
class SerializedShared : public std::shared_ptr<T> {
 public:
  SerializedShared() = default;
  SerializedShared(std::shared_ptr<T> p) : std::shared_ptr<T>(std::move(p)) {}  // NOLINT: implicit by design

  template <class V>
  void VisitFields(V& v) {
    if (!*this) {
      if constexpr (std::is_same_v<V, engine::JsonWriteVisitor>) return;  // none is written as {}
      std::shared_ptr<T>::operator=(std::make_shared<T>());
    }
    (*this)->VisitFields(v);
  }
};

}  // namespace QVLibraryUnitySound
