#pragma once
// The commands of the game's notices: each is made with its payload and sent through the
// container, and its execution sends the paired event with the same payload.

#include "engine/arch/abstract_command.h"
#include "state/game_events.h"

// Sends a new E.
template <class E>
class SendEventCommand : public engine::arch::AbstractCommand {
 protected:
  void OnExecute() override { SendEvent(E{}); }
};

// Keeps one payload and sends an E made from it.
template <class E, class P>
class PayloadEventCommand : public engine::arch::AbstractCommand {
 public:
  explicit PayloadEventCommand(P payload) : payload_(payload) {}

 protected:
  const P& payload() const { return payload_; }
  void OnExecute() override { SendEvent(E(payload_)); }

 private:
  const P payload_;
};

// The class name keeps its single "m".
class ClickAcousticsComand : public SendEventCommand<ClickAcousticsEvent> {};
class ClickBlankCommand : public SendEventCommand<ClickBlankEvent> {};
class ClickSnowGlobeCommand : public SendEventCommand<ClickSnowGlobeEvent> {};
class EnvironmentSoundCheckCommand : public SendEventCommand<EnvironmentSoundCheckEvent> {};
class PlayInstrumentsCommand : public SendEventCommand<PlayInstrumentsEvent> {};
class PlayStageBgmCommand : public SendEventCommand<PlayStageBgmEvent> {};

class FacialListOpenChangedCommand : public PayloadEventCommand<FacialListOpenChangedEvent, bool> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  bool isOpen() const { return payload(); }
};

class NpcListOpenChangedCommand : public PayloadEventCommand<NpcListOpenChangedEvent, bool> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  bool isOpen() const { return payload(); }
};

class MirrorBgmChangedCommand : public PayloadEventCommand<MirrorBgmChangedEvent, int> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  int bgmIndex() const { return payload(); }
};

class StageChangedCommand : public PayloadEventCommand<StageChangedEvent, int> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  int stageIndex() const { return payload(); }
};

class WeatherChangedCommand : public PayloadEventCommand<WeatherChangedEvent, int> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  int weatherIndex() const { return payload(); }
};

class UIPopupWillAppearEventCommand : public PayloadEventCommand<UIPopupWillAppearEvent, IViewController*> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  IViewController* viewController() const { return payload(); }
};

class UIPopupDidAppearEventCommand : public PayloadEventCommand<UIPopupDidAppearEvent, IViewController*> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  IViewController* viewController() const { return payload(); }
};

class UIPopupWillDisappearEventCommand
    : public PayloadEventCommand<UIPopupWillDisappearEvent, IViewController*> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  IViewController* viewController() const { return payload(); }
};

class UIPopupDidDisappearEventCommand
    : public PayloadEventCommand<UIPopupDidDisappearEvent, IViewController*> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  IViewController* viewController() const { return payload(); }
};
