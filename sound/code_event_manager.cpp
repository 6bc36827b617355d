/*
 * Delivers an event to the callbacks registered for its type, through one process-wide manager
 * that holds a list per type. A type gets its list at its first registration, so executing an
 * event nobody registered for does nothing.
 */
#include "sound/code_event_manager.h"

#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

void EventTypeValue::RegisterEvent(const CodeEventDelegate& callback) {
  if (!callback) return;
  std::erase_if(mCallBackList, [](const auto& registered) { return registered.expired(); });
  for (const auto& registered : mCallBackList) {
    // Compares the shared pointers, not what they call: two separate objects wrapping the same
    // function both register.
    if (registered.lock() == callback) {
      SoundLog::LogWarning("该事件已经注册过了", LogTag::SystemLog);
      return;
    }
  }
  mCallBackList.push_back(callback);
}

void EventTypeValue::ExecuteCodeEvent(const CodeEventArg* argument) const {
  // Iterating over a copy lets a callback register another one without invalidating the loop; the
  // new one first runs at the next event.
  std::vector<std::weak_ptr<std::function<void(const CodeEventArg*)>>> snapshot = mCallBackList;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (CodeEventDelegate callback = it->lock()) (*callback)(argument);
  }
}

CodeEventManager& CodeEventManager::Instance() {
  static CodeEventManager instance;
  return instance;
}

void CodeEventManager::RegisterEvent(CodeEventType type, const CodeEventDelegate& callback) {
  mEventDic[type].RegisterEvent(callback);
}

void CodeEventManager::ExecuteCodeEvent(CodeEventType type, const CodeEventArg* argument) {
  auto it = mEventDic.find(type);
  if (it == mEventDic.end()) return;
  it->second.ExecuteCodeEvent(argument);
}

}  // namespace QVLibraryUnitySound
