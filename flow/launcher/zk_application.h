#pragma once
// The receiver of the host layer's replies: the component of the scene object
// "_QVLibraryUnity_", which the host sends its messages to by name. Native_Callback passes each
// reply to the facade; the background and foreground notices raise their events. Registered by
// name, so that the "Prefabs/_QVLibraryUnity_" template carries it.

#include <any>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/message.h"

class ZKApplication : public engine::Behaviour, public engine::IMessageReceiver {
 public:
  enum class MoreGameEvent { Show = 0, Close = 1, Selected = 2 };

  static constexpr const char* kObjectName = "_QVLibraryUnity_";

  static ZKApplication* AppInstance();
  // Names the component for content files (once).
  static void Register();

  engine::Event<> onApplicationDidEnterBackground, onApplicationWillEnterForeground;
  engine::Event<MoreGameEvent> onMoreGameEventCallback;
  float RealTimeAtFrameStartSinceStartup = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void SuperOnAwake();
  virtual void SuperOnStart();
  virtual void ApplicationDidEnterBackground();
  virtual void ApplicationWillEnterForeground();
  virtual void OnApplicationStart() {}
  virtual void OnMoreGameEvent(MoreGameEvent e);

  void Native_Callback(const std::string& message);
  // More than a sixtieth of a second of real time has passed since the frame started.
  bool Busy() const;

  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;

  template <class V>
  void VisitFields(V&) {}
};
