#pragma once
// The typed events of the game's notices. Each is sent by exact type: a handler registered for
// one event type never receives another. Payloads are fixed when the event is made.

#include <string>
#include <vector>

// A view controller of the view framework; the popup events only carry it.
class IViewController;

struct ClickAcousticsEvent {};
struct ClickBlankEvent {};
struct EnvironmentSoundCheckEvent {};
struct PlayStageBgmEvent {};

// The common type of the events that stop the music box's music. It is never sent itself; a
// handler taking it can be registered for each derived event.
struct P102StopBgmEvent {};
struct ClickSnowGlobeEvent : P102StopBgmEvent {};
struct PlayInstrumentsEvent : P102StopBgmEvent {};

struct FacialListOpenChangedEvent {
  explicit FacialListOpenChangedEvent(bool open) : isOpen(open) {}
  const bool isOpen;
};

struct NpcListOpenChangedEvent {
  explicit NpcListOpenChangedEvent(bool open) : isOpen(open) {}
  const bool isOpen;
};

struct MirrorBgmChangedEvent {
  explicit MirrorBgmChangedEvent(int index) : musicIndex(index) {}
  const int musicIndex;
};

struct StageChangedEvent {
  explicit StageChangedEvent(int index) : stageIndex(index) {}
  const int stageIndex;
};

struct WeatherChangedEvent {
  explicit WeatherChangedEvent(int index) : weatherIndex(index) {}
  const int weatherIndex;
};

struct UIPopupWillAppearEvent {
  explicit UIPopupWillAppearEvent(IViewController* controller) : viewController(controller) {}
  IViewController* const viewController;
};

struct UIPopupDidAppearEvent {
  explicit UIPopupDidAppearEvent(IViewController* controller) : viewController(controller) {}
  IViewController* const viewController;
};

struct UIPopupWillDisappearEvent {
  explicit UIPopupWillDisappearEvent(IViewController* controller) : viewController(controller) {}
  IViewController* const viewController;
};

struct UIPopupDidDisappearEvent {
  explicit UIPopupDidDisappearEvent(IViewController* controller) : viewController(controller) {}
  IViewController* const viewController;
};

// Sent without a command when scene record files must be written: the scene ids that name them.
struct DirtySceneSaveEvent {
  explicit DirtySceneSaveEvent(std::vector<std::string> sceneIds) : scenes(std::move(sceneIds)) {}
  const std::vector<std::string> scenes;
};

// Sent by the launcher's root one frame after its first frame task.
struct AppReadyEvent {};

// Sent after a downloaded progress was unpacked into the preferences and models.
struct ManagedModelFromServerReadyEvent {};
