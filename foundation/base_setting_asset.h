#pragma once
// The base of settings assets that find themselves by their own type name: T names itself with
// `static constexpr const char* kTypeName` and lists its fields with VisitFields.

#include <memory>

#include "foundation/scriptable_object_reader.h"

template <class T>
class BaseSettingAsset : public IInitialize {
 public:
  void OnCreatedRuntime() override {}

  // The built-in resource named after T, or a T with its constructor defaults when there is none;
  // the same object on later reads. OnCreatedRuntime runs on every read.
  static T& Instance() {
    std::unique_ptr<T>& instance = Stored();
    if (!instance) instance = LoadSettingsResource<T>(T::kTypeName);
    if (!instance) instance = std::make_unique<T>();
    static_cast<IInitialize&>(*instance).OnCreatedRuntime();
    return *instance;
  }
  // Replaces the cached instance; null makes the next read load again.
  static void SetInstance(std::unique_ptr<T> instance) { Stored() = std::move(instance); }

 private:
  static std::unique_ptr<T>& Stored() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
