/*
 * Takes host messages by method name and passes them on: reply text goes to QVNative, background
 * and foreground notices to the events. Awake claims the one static reference that AppInstance
 * reads, and OnDestroy gives it up. Update stamps the time that Busy measures from.
 */
#include "flow/launcher/zk_application.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "flow/launcher/qv_native.h"

namespace {

engine::Ref<ZKApplication>& Receiver() {
  static engine::Ref<ZKApplication> receiver;
  return receiver;
}

}  // namespace

ZKApplication* ZKApplication::AppInstance() { return Receiver().Get(); }

void ZKApplication::Register() {
  if (!engine::ComponentRegistry::Find("ZKApplication")) engine::ComponentRegistry::Register<ZKApplication>("ZKApplication");
}

void ZKApplication::Awake() {
  gameObject()->SetName(kObjectName);
  SuperOnAwake();
}

// An override has to call this one, or AppInstance stays null. A second component stops before the
// claim, so the first stays the receiver.
void ZKApplication::SuperOnAwake() {
  if (ZKApplication* other = AppInstance(); other && other != this) {
    engine::Log::Error(
        "QVLibrary: There can be only one instance for ZKApplication. This gameObject would be destroyed");
    engine::Object::Destroy(gameObject());
    return;
  }
  Receiver() = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void ZKApplication::Start() { SuperOnStart(); }
void ZKApplication::SuperOnStart() { OnApplicationStart(); }

void ZKApplication::Update() {
  RealTimeAtFrameStartSinceStartup = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

// The check matters for a refused duplicate: its destruction must not clear the first component's
// claim.
void ZKApplication::OnDestroy() {
  if (AppInstance() == this) Receiver() = nullptr;
}

void ZKApplication::ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Invoke(); }
void ZKApplication::ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Invoke(); }
void ZKApplication::OnMoreGameEvent(MoreGameEvent e) { onMoreGameEventCallback.Invoke(e); }

void ZKApplication::Native_Callback(const std::string& message) { QVNative::Instance().Native_Callback(message); }

// With a stamp of 10.000, a call at 10.010 answers false and one at 10.020 true.
bool ZKApplication::Busy() const {
  return static_cast<float>(engine::Time::RealtimeSinceStartup()) - RealTimeAtFrameStartSinceStartup > 0.016f;
}

// True means the name is known, even when the reply is dropped because its value is not exactly a
// std::string. The two notices ignore their value.
bool ZKApplication::ReceiveMessage(std::string_view methodName, const std::any& value) {
  if (methodName == "Native_Callback") {
    const std::string* text = std::any_cast<std::string>(&value);
    ENGINE_FAIL_COND_V_MSG(!text, true, "ZKApplication", "a reply without its text");
    Native_Callback(*text);
    return true;
  }
  if (methodName == "ApplicationDidEnterBackground") {
    ApplicationDidEnterBackground();
    return true;
  }
  if (methodName == "ApplicationWillEnterForeground") {
    ApplicationWillEnterForeground();
    return true;
  }
  return false;
}
