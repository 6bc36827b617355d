/*
 * Watches pointer presses and compares each with the next expected screen point in
 * CommandPositions. currentInx carries the progress between frames: CheckPress advances or resets
 * it, and Update turns a finished sequence into a state flip and an event. Targets are measured
 * from the current screen size at every check, so a resize takes effect at once.
 */
#include "foundation/runtime_debug.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"

namespace {

constexpr std::string_view kTag = "RuntimeDebug";

// The target points in screen pixels, origin at the bottom-left corner.
bool TargetPoint(CommandPosEnum target, engine::Vector2& point) {
  float w = static_cast<float>(engine::Screen::Width());
  float h = static_cast<float>(engine::Screen::Height());
  switch (target) {
    case CommandPosEnum::LeftTop:
      point = {0, h};
      return true;
    case CommandPosEnum::Top:
      point = {w / 2, h};
      return true;
    case CommandPosEnum::RightTop:
      point = {w, h};
      return true;
    case CommandPosEnum::Right:
      point = {w, h / 2};
      return true;
    case CommandPosEnum::RightBottom:
      point = {w, 0};
      return true;
    case CommandPosEnum::Bottom:
      point = {w / 2, 0};
      return true;
    case CommandPosEnum::LeftBottom:
      point = {0, 0};
      return true;
    case CommandPosEnum::Left:
      point = {0, h / 2};
      return true;
  }
  // A value outside the eight targets has no point; ValidateClickPos then answers false, and a
  // sequence cannot get past such a step.
  return false;
}

// The primary pointer is the first finger while one is down, else the mouse.
engine::Vector2 PrimaryPointerPosition() {
  if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
  engine::Vector3 mouse = engine::Input::MousePosition();
  return {mouse.x, mouse.y};
}

// Touch and mouse are folded into one answer per frame, so a frame advances the sequence by one
// step at most.
bool PrimaryPointerWentDown() {
  if (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
    return true;
  return engine::Input::GetMouseButtonDown(0);
}

}  // namespace

RuntimeDebug* RuntimeDebug::CreateRuntimeCommand(std::string_view cmdName, std::vector<CommandPosEnum> cmds,
                                                 std::function<void(bool)> onEnableStateChanged) {
  auto* debug = engine::GameObject::Create(cmdName)->AddComponent<RuntimeDebug>();
  debug->CommandPositions = std::move(cmds);
  // An empty callback is skipped here and in SetOnEnableStateChangedCallback, so it never reaches
  // the event.
  if (onEnableStateChanged) debug->OnEnableStateChanged.Add(std::move(onEnableStateChanged));
  return debug;
}

int RuntimeDebug::areaInPixel() const {
  // Taken from the width for both axes and cut to whole pixels: a 1000 pixel wide screen gives a
  // radius of 200.
  return static_cast<int>(areaRatio * static_cast<float>(engine::Screen::Width()));
}

void RuntimeDebug::SetOnEnableStateChangedCallback(std::function<void(bool)> callback) {
  if (callback) OnEnableStateChanged.Add(std::move(callback));
}

bool RuntimeDebug::ValidateClickPos(CommandPosEnum target) const {
  engine::Vector2 point;
  if (!TargetPoint(target, point)) return false;
  return engine::Vector2::Distance(PrimaryPointerPosition(), point) <= static_cast<float>(areaInPixel());
}

void RuntimeDebug::Start() { engine::Object::DontDestroyOnLoad(gameObject()); }

// The toggle comes one frame after the press that completes the sequence.
void RuntimeDebug::Update() {
  // Without this guard an empty list would count as complete on every frame, since 0 >= 0, and
  // flip the state each time.
  if (CommandPositions.empty()) return;
  // After the last step currentInx equals the size, so it must be reset before CheckPress uses it
  // as an index. With two steps, the second press leaves 2; the next frame flips the state, and a
  // press in that frame already counts towards a new sequence.
  if (currentInx >= static_cast<int>(CommandPositions.size())) {
    IsSomethingEnabled = !IsSomethingEnabled;
    // Reset before the event, so handlers see the new state with the progress back at zero.
    currentInx = 0;
    OnEnableStateChanged.Invoke(IsSomethingEnabled);
    engine::Log::Warning("Succeed: " + Name() + "enabled " + (IsSomethingEnabled ? "True" : "False"));
  }
  if (PrimaryPointerWentDown()) CheckPress();
}

// The sequence is an access code, so the progress lines name the step's index, never its target.
void RuntimeDebug::CheckPress() {
  CommandPosEnum expected = CommandPositions[static_cast<size_t>(currentInx)];
  if (ValidateClickPos(expected)) {
    engine::Log::Message("Passed: " + Name() + "    <----" + std::to_string(currentInx));
    ++currentInx;
    return;
  }
  // Logged before the reset, while the index still names the failed step. Failures at the first
  // two steps stay silent.
  if (currentInx >= 2)
    engine::Log::Message(engine::Tagged(kTag, "failed:     <----" + std::to_string(currentInx)));
  // A wrong press restarts the sequence and may itself be its first step.
  currentInx = 0;
  // For Left, Right, Top, pressing Left twice fails at index 1, but the second press matches the
  // first step, so progress resumes at 1 instead of 0.
  if (ValidateClickPos(CommandPositions[0])) {
    engine::Log::Message("Passed: " + Name() + "    <----0");
    currentInx = 1;
  }
}
