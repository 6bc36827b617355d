/*
 * Steps a counter until it meets an id not yet in the set of used ids, then records it there.
 */
#include "sound/temp_play_container_id.h"

#include <climits>

#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

int TempPlayContainerID::m_TempContainerID = 0;
std::unordered_set<int>& TempPlayContainerID::m_ContainerKeyHashSet() {
  static std::unordered_set<int> set;
  return set;
}
int TempPlayContainerID::m_OnceGetCount = 0;

int TempPlayContainerID::GetTempID() {
  IncreaseID();
  return m_TempContainerID;
}

void TempPlayContainerID::IncreaseID() {
  constexpr int kMaxAttempts = 200;
  m_OnceGetCount = 0;
  while (true) {
    if (++m_OnceGetCount > kMaxAttempts) {
      SoundLog::LogError("获取临时ID失败", LogTag::SystemLog);
      break;
    }
    // INT_MAX is tested before the addition because overflowing a signed int is undefined
    // behaviour; the count goes on from 0.
    m_TempContainerID = m_TempContainerID == INT_MAX ? 0 : m_TempContainerID + 1;
    if (!m_ContainerKeyHashSet().contains(m_TempContainerID)) break;
  }
  m_ContainerKeyHashSet().insert(m_TempContainerID);
}

}  // namespace QVLibraryUnitySound
