/*
 * Maps container names to play ids. emplace never overwrites, so adding "Steps" with 4 and then
 * with 9 logs a message and GetID still returns 4; a failed lookup logs and returns -1.
 */
#include "sound/execute_sound_event_return_data.h"

#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

void ExecuteSoundEventReturnData::AddItem(const std::string& containerName, int id) {
  if (!m_DataDic.emplace(containerName, id).second)
    SoundLog::Log("事件中不能包含对同一个容器的多次play", LogTag::EventLog);
}

int ExecuteSoundEventReturnData::GetID(const std::string& containerName) const {
  if (m_DataDic.empty()) {
    SoundLog::Log("数据包内没有任何可用数据", LogTag::EventLog);
    return -1;
  }
  auto it = m_DataDic.find(containerName);
  if (it == m_DataDic.end()) {
    SoundLog::Log("数据包中没有容器 " + containerName + " 的数据", LogTag::EventLog);
    return -1;
  }
  return it->second;
}

}  // namespace QVLibraryUnitySound
