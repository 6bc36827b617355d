#pragma once
// Hands out play-instance ids, unique for the whole run (never taken back). The first is 1.

#include <unordered_set>

namespace QVLibraryUnitySound {

class TempPlayContainerID {
 public:
  static int GetTempID();
  static void IncreaseID();

 private:
  // Kept in a function so that the launcher and the code image, which both carry this library,
  // share one set that is destroyed once at exit.
  static std::unordered_set<int>& m_ContainerKeyHashSet();

  static int m_TempContainerID;
  static int m_OnceGetCount;
};

}  // namespace QVLibraryUnitySound
