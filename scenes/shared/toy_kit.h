#pragma once
// The toy kit: the small rules every scene toy follows, kept in one place so that the toys of all
// scenes agree: a toy type is named in the component registry at start-up so that templates can
// name it; saved entries are keyed by a slot or object name, "_", the type name with its
// namespace and a suffix; drawing orders come from a height taken as a 7-digit decimal; floating
// toys bob on the sandbox clock; a tool released on a machine drops where it is; a toy that places
// an object itself silences the object's landing; a toy button shows its pressed look for 0.1 s
// before it acts; an object used up goes back to its designer's data; a toy that changed an object
// saves it at once and reports what acted on what; a tween takes its easing from a curve asset.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component_registry.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

class AnimationCurveAsset;
class SandboxObjectSystem;

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace engine::arch {
class IController;
}

namespace Sandbox {
class SandboxBehaviour;
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class ToyKit {
 public:
  // The bobbing period of floating and swimming toys, in seconds.
  static constexpr double kBobPeriod = 5.0;
  // The pi of the bobbing sine, the single-precision value widened.
  static constexpr double kBobPi = 3.1415927410125732;
  // The pressed look of a toy button lasts this long before the button acts.
  static constexpr float kPressedSeconds = 0.1f;
  // The fall sound name that plays nothing.
  static constexpr const char* kSilentFallSound = " ";

  // Names the toy type for the content files; a name already taken keeps its first type.
  template <class T>
  static void RegisterToy(std::string_view name) {
    if (engine::ComponentRegistry::Find(name) == nullptr) engine::ComponentRegistry::Register<T>(name);
  }

  // owner + "_" + type name + suffix; the suffix is appended as the toy writes it (with or without
  // its own leading "_").
  static std::string SaveKey(std::string_view ownerName, std::string_view typeName,
                             std::string_view suffix = {});
  // The key under the name of the object's main slot; the object's own name when it has none.
  static std::string MainSlotKey(const Sandbox::SandboxObject* obj, std::string_view typeName,
                                 std::string_view suffix = {});

  // trunc(value * k), with the float taken as a decimal of seven significant digits first.
  static int64_t DecimalTrunc(float value, int64_t k);
  // The drawing order of a height: -DecimalTrunc(value, k), saturated to an int.
  static int32_t DecimalOrder(float value, int64_t k);

  // The sandbox clock: the start-up date and time plus the time since start-up, in whole
  // milliseconds since 1970 (the clock of the belong-slot time stamps).
  static int64_t SandboxClockMilliseconds();
  // sin(2 pi phase) in single precision, phase = ((now - stamp) / 1000 mod period) / period (5 s
  // unless the toy sets its own); the remainder keeps the sign of the difference.
  static float BobbingSine(int64_t nowMilliseconds, int64_t stampMilliseconds, double period = kBobPeriod);
  // Bobbing moves its objects on even frames only, and only while the toy is on screen.
  static bool BobsThisFrame(int64_t frameCount, bool onScreen);

  // Ends the behaviour unless it has ended and drops the object at its own world position onto
  // the place, swimming or ground below.
  static void DropWhereItIs(Sandbox::SandboxObject* obj, Sandbox::SandboxBehaviour* behaviour);
  // A tool released on a receiver drops where it is, unless the receiver is an ash bin (its object
  // variety contains "Ashbin"), whose own contact action takes it. True when it was dropped.
  static bool DropUnlessAshbin(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                               Sandbox::SandboxBehaviour* behaviour);

  // The object's landing plays nothing until the fall sound is restored (to none).
  static void SilenceFallSound(Sandbox::SandboxObject* obj);
  static void RestoreFallSound(Sandbox::SandboxObject* obj);

  // Shows the first child of the button, waits kPressedSeconds, hides it and runs the action (the
  // hide and the action in the same step).
  static engine::Sequence PressButton(engine::Transform* button, std::function<void()> action);

  // Back to the designer's data, at once: an object the child made (created New) is gone for good
  // with what it held; a designer-placed one comes back at its design place on the next visit. The
  // caller destroys the scene object.
  static void ResetToDesign(SandboxObjectSystem& system, Sandbox::SandboxObject& obj);

  // A dispenser (a chalk box, a card holder) swallows an item put back while it is full: the item
  // lands silently, leaves the slot, goes back to its designer's data and is destroyed; the
  // dispenser's main slot takes no taps while the dispenser jolts upward (punch (0, 0.2), 0.25 s,
  // vibrato 5, elasticity 1), which starts after `delay` seconds and replaces `jolt`. The item's
  // scene object goes `destroyAfter` seconds later (at the end of the frame by default).
  static void SwallowIntoDispenser(SandboxObjectSystem& system, Sandbox::SandboxSlot& slot, Sandbox::SandboxObject& item,
                                   Sandbox::SandboxObject& dispenser, engine::Tween& jolt, float delay = 0.0f,
                                   float destroyAfter = 0.0f);

  // Writes the object's record now: belong data kept, not placed at its birth, time stamp renewed.
  static void SaveNow(engine::arch::IController& controller, Sandbox::SandboxObject* obj);
  // "interact" with the current page, 2, the acting object's content path and `second`.
  static void TrackInteract(engine::arch::IController& controller, const Sandbox::SandboxObject* actor,
                            const std::string& second);

  // The tween eased by the curve asset, linear without one.
  static engine::Tween& EasedBy(engine::Tween& tween, const engine::Ref<AnimationCurveAsset>& curve);

  // The object's main slot takes taps and drags (`on`) or lets them through; nothing for an
  // object without one.
  static void SetTouchable(Sandbox::SandboxObject* obj, bool on);

  // Where a toy's sounds play: its child "Sounds", else the toy itself.
  static engine::Transform* SoundsOf(engine::Transform* toy);
  static void PlayAtSounds(engine::Transform* toy, const std::string& eventName);

  // A water toy's looks for the weather: the switcher on the toy's slot `switcherSlot` shows its
  // child `weatherIndex`; nothing when the toy has no such slot or switcher.
  static void ShowWeather(Sandbox::SandboxObject* toy, std::string_view switcherSlot, int weatherIndex);

  // Sets a doll on a podium dancing one of its dances (`dance`) or standing idle again, once its
  // body is made; nothing for an object that is no doll or goes before that.
  static engine::Routine DollDance(engine::Ref<Sandbox::SandboxObject> doll, bool dance);
  // Whoever is put on a podium dances: a hatched pet and an animal at once, a doll once its body
  // is made (a routine run on `podium`); an egg does not, but remembers to dance once hatched.
  static void StartPodiumDance(engine::Behaviour& podium, Sandbox::SandboxObject& giver);
  // Whoever leaves a podium: an egg forgets to dance, a doll stands idle again; a pet or an animal
  // dances on until its own state machine moves on.
  static void EndPodiumDance(engine::Behaviour& podium, Sandbox::SandboxObject& giver);
};
