#pragma once
// Hands out play-instance ids, unique for the whole run (never taken back). The first is 1.

#include <unordered_set>

namespace QVLibraryUnitySound {

class TempPlayContainerID {
 public:
  static int GetTempID();
  static void IncreaseID();

 private:
  static int m_TempContainerID;
  static std::unordered_set<int> m_ContainerKeyHashSet;
  static int m_OnceGetCount;
};

}  // namespace QVLibraryUnitySound
