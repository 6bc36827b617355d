#pragma once
// Remembers, per singleton type, whether that type's instance is being destroyed, so that a late
// caller during shutdown gets nothing instead of a fresh instance.

#include <typeindex>
#include <unordered_map>

class Initializer {
 public:
  // True while T is being destroyed, and only in play mode; the first ask enters T as false.
  template <class T>
  static bool GetSingletonStatus() {
    return GetSingletonStatus(typeid(T));
  }
  template <class T>
  static void SetToIsDestroying() {
    SetToIsDestroying(typeid(T));
  }
  // Clears every flag, so that flags of an earlier run in the same process block nothing.
  static void InitLoader();
  // Has the engine run InitLoader once per start, after the first scene has loaded. The launcher
  // calls it before the engine starts (load hooks are registered anew for every run).
  static void RegisterRunOnLoad();

  static bool GetSingletonStatus(std::type_index type);
  static void SetToIsDestroying(std::type_index type);

 private:
  static std::unordered_map<std::type_index, bool>& singletonStatus();
};
