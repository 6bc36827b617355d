#pragma once
// The code-event bus: parts of the library announce data changes and requests (such as clearing the
// temporary cache) to whoever registered. Registrations hold their callback weakly: a callback
// whose owner is gone is skipped.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

// The base of event arguments; callers may extend it. None may be passed.
struct CodeEventArg {
  virtual ~CodeEventArg() = default;
};

// The owner keeps the callback alive; the same callback object registers once per type.
using CodeEventDelegate = std::shared_ptr<std::function<void(const CodeEventArg*)>>;

class EventTypeValue {
 public:
  void RegisterEvent(const CodeEventDelegate& callback);
  // From the last registered to the first.
  void ExecuteCodeEvent(const CodeEventArg* argument) const;

 private:
  std::vector<std::weak_ptr<std::function<void(const CodeEventArg*)>>> mCallBackList;
};

class CodeEventManager {
 public:
  static CodeEventManager& Instance();

  void RegisterEvent(CodeEventType type, const CodeEventDelegate& callback);
  void ExecuteCodeEvent(CodeEventType type, const CodeEventArg* argument);

 private:
  std::map<CodeEventType, EventTypeValue> mEventDic;
};

}  // namespace QVLibraryUnitySound
