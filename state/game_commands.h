/*
 * Turns a notice into an object that the container executes: the sender makes a command, and its
 * OnExecute sends the matching event to the listeners. Two templates hold all of that behaviour,
 * and the classes built on them mostly pair an event type with a payload type. The sound and
 * particle commands differ: they call a system and keep its answer in a public field, which the
 * sender reads after execution.
 */
#pragma once
// The commands of the game's notices: each is made with its payload and sent through the
// container, and its execution sends the paired event with the same payload.

#include <optional>

#include "engine/arch/abstract_command.h"
#include "engine/core/ref.h"
#include "foundation/particle_info.h"
#include "sound/sound_info.h"
#include "state/audio_system.h"
#include "state/game_events.h"
#include "state/particles_system.h"

// Sends a new E.
template <class E>
class SendEventCommand : public engine::arch::AbstractCommand {
 protected:
  // The event is made anew at each execution, so E must be constructible from empty braces.
  void OnExecute() override { SendEvent(E{}); }
};

// Keeps one payload and sends an E made from it.
template <class E, class P>
class PayloadEventCommand : public engine::arch::AbstractCommand {
 public:
  // Explicit, so a bare bool, int or pointer never turns into a command unnoticed.
  explicit PayloadEventCommand(P payload) : payload_(payload) {}

 protected:
  const P& payload() const { return payload_; }
  // E must be constructible from a P. The payload is kept, so executing the command again sends an
  // equal event.
  void OnExecute() override { SendEvent(E(payload_)); }

 private:
  // Const fixes the payload at construction; it also means that a command cannot be assigned over
  // another.
  const P payload_;
};

// The class name keeps its single "m".
class ClickAcousticsComand : public SendEventCommand<ClickAcousticsEvent> {};
class ClickBlankCommand : public SendEventCommand<ClickBlankEvent> {};
class ClickSnowGlobeCommand : public SendEventCommand<ClickSnowGlobeEvent> {};
class EnvironmentSoundCheckCommand : public SendEventCommand<EnvironmentSoundCheckEvent> {};
class PlayInstrumentsCommand : public SendEventCommand<PlayInstrumentsEvent> {};
class PlayStageBgmCommand : public SendEventCommand<PlayStageBgmEvent> {};

// The inherited constructor takes the bool, and isOpen() only gives the payload a readable name.
// The commands below follow the same pattern.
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

// The index goes to the event as given, with no range check here; the same holds for the stage and
// weather commands.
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

// Holds a plain pointer and does not own the controller, which must therefore stay alive for as
// long as the command or a listener uses it. The three popup commands after it work alike.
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

// The pointer is passed on without being followed here, so a null one reaches the event unchanged.
class UIPopupDidDisappearEventCommand
    : public PayloadEventCommand<UIPopupDidDisappearEvent, IViewController*> {
 public:
  using PayloadEventCommand::PayloadEventCommand;
  IViewController* viewController() const { return payload(); }
};

// Plays a sound through the audio system and keeps what it returned.
class PlaySoundCommand : public engine::arch::AbstractCommand {
 public:
  // Taken by value and moved in, so a caller's temporary is not copied a second time.
  explicit PlaySoundCommand(SoundInfo soundInfo) : soundInfo_(std::move(soundInfo)) {}
  const SoundInfo& soundInfo() const { return soundInfo_; }

  // None until the command has executed, and still none afterwards when the container has no audio
  // system. A repeated execution overwrites it.
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> tempData;

 protected:
  void OnExecute() override {
    // A missing system makes the command do nothing instead of failing. AudioSystem declares no
    // PlaySound itself; the call reaches one it inherits.
    if (auto* audio = GetSystem<AudioSystem>()) tempData = audio->PlaySound(soundInfo_);
  }

 private:
  const SoundInfo soundInfo_;
};

// Creates a particle effect through the particle system and keeps the new object.
class PlayParticleCommand : public engine::arch::AbstractCommand {
 public:
  explicit PlayParticleCommand(ParticleInfo parInfo) : parInfo_(std::move(parInfo)) {}
  const ParticleInfo& parInfo() const { return parInfo_; }

  // Filled by execution and read by the sender afterwards. Without a particle system it stays as
  // it was.
  engine::Ref<engine::GameObject> particleObj;

 protected:
  void OnExecute() override {
    // The result is stored in the command because OnExecute returns nothing.
    if (auto* particles = GetSystem<ParticlesSystem>()) particleObj = particles->PlayParticle(parInfo_);
  }

 private:
  const ParticleInfo parInfo_;
};
