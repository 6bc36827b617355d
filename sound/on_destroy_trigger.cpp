#include "sound/on_destroy_trigger.h"

namespace QVLibraryUnitySound {

void OnDestroyTrigger::OnDestroy() {
  // The engine disables behaviours before they are destroyed; the enabled flag still tells whether
  // the watcher was armed.
  if (!Enabled() || !mOnDestroyCallBack) return;
  std::function<void()> callback = std::move(mOnDestroyCallBack);
  callback();
}

}  // namespace QVLibraryUnitySound
