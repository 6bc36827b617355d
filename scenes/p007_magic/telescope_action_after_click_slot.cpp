/*
 * Runs the telescope's view as a small state machine over three flags: moving, pointing and
 * reverting. A tap switches the event system off, starts the stars and runs Focus; once that has
 * arrived, Update waits for a touch and runs Return, which ends by switching the same event system
 * on again. Both routines share Move for their timing and reach the camera through
 * ITelescopeCamera, so another camera can be supplied. Disabling or destroying the telescope in
 * mid-view takes a shorter way out that restores the input and the flags.
 */
#include "scenes/p007_magic/telescope_action_after_click_slot.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/input.h"
#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "scene/sandbox_camera.h"
#include "scene/sandbox_camera_controller.h"
#include "scenes/p007_magic/tap_listener.h"
#include "sound/game_sound_manager.h"
#include "state/game_commands.h"
#include "state/sandbox_analytics.h"

namespace {

// The page's scene camera: its controller's place and the camera's zoom.
class SceneTelescopeCamera : public ITelescopeCamera {
 public:
  // Without a controller the position reads as zero and setting it does nothing, so the view still
  // runs its course and gives the input back.
  engine::Vector2 normalizedPosition() const override {
    const Sandbox::SandboxCameraController* controller = Sandbox::SandboxCameraController::instance();
    return controller ? controller->normalizedPosition() : engine::Vector2();
  }
  void SetNormalizedPosition(engine::Vector2 position) override {
    if (Sandbox::SandboxCameraController* controller = Sandbox::SandboxCameraController::instance())
      controller->SetNormalizedPosition(position);
  }
  float orthographicSize() const override {
    const engine::Camera* camera = Lens();
    return camera ? camera->OrthographicSize() : 0.0f;
  }
  void SetOrthographicSize(float size) override {
    if (engine::Camera* camera = Lens()) camera->SetOrthographicSize(size);
  }

 private:
  // The engine's main camera stands in only when there is no sandbox camera at all.
  static engine::Camera* Lens() {
    Sandbox::SandboxCamera* scene = Sandbox::SandboxCamera::instance();
    return scene ? scene->camera() : engine::Camera::main();
  }
};

// The list is collected before anyone loops over it, so a caller may switch the objects off and on
// while going through it.
std::vector<engine::ParticleSystem*> ActiveSystems(engine::Transform* under) {
  return under ? under->GetComponentsInChildren<engine::ParticleSystem>(false) : std::vector<engine::ParticleSystem*>{};
}

}  // namespace

// The source is asked on each call, so a change to it takes effect at the next step. A source that
// returns null falls back to the scene's camera, one stateless object shared by all telescopes.
ITelescopeCamera* TelescopeActionAfterClickSlot::Camera() {
  static SceneTelescopeCamera scene;
  ITelescopeCamera* chosen = cameraSource ? cameraSource() : nullptr;
  return chosen ? chosen : &scene;
}

void TelescopeActionAfterClickSlot::Start() { P007Taps::Listen(slot.Get(), this, &TelescopeActionAfterClickSlot::OnClick); }

void TelescopeActionAfterClickSlot::GetRequiredAssets(std::vector<std::string>& assets) { assets.emplace_back(kStarEffect); }

void TelescopeActionAfterClickSlot::OnClick() {
  // A tap is ignored while the camera moves, as a second routine would pull against the first, and
  // also when more than one finger is down.
  if (isCameraMoving || engine::Input::TouchCount() > 1) return;
  // No taps or drags reach the scene or its buttons during the view.
  eventSystem = engine::EventSystem::Current();
  // The event system is kept in a field because the very one switched off here must be switched on
  // again later.
  if (eventSystem) eventSystem->SetEnabled(false);
  isCameraMoving = true;
  SendCommand<ClickBlankCommand>();
  ShowStars();
  StartCoroutine(Focus());
}

// The stars are created at the first view and reused afterwards: the first child of parTF is taken
// to be them.
void TelescopeActionAfterClickSlot::ShowStars() {
  engine::Transform* under = parTF.Get();
  if (under == nullptr) return;
  if (under->ChildCount() == 0) {
    engine::GameObject* stars = Function::PlayParticleOnSandObject(kStarEffect, under, kStarSortGroup, -1.0f, false);
    if (stars == nullptr) return;
    for (engine::ParticleSystem* system : ActiveSystems(stars->transform())) {
      // Each system is off while playOnAwake is cleared, so that switching it on does not start it
      // and the Play call does.
      system->gameObject()->SetActive(false);
      system->main().playOnAwake = false;
      system->gameObject()->SetActive(true);
      system->Play(true);
    }
    stars->transform()->SetPosition(under->Position());
    return;
  }
  for (engine::ParticleSystem* system : ActiveSystems(under->GetChild(0))) {
    system->Play(true);
    // Looping has to be turned on again because the end of the previous view turned it off.
    system->main().loop = true;
  }
}

// The two functions are taken by value so that the coroutine owns them after Focus or Return has
// gone. As t counts time in shares of dur, dur must be above zero.
engine::Routine TelescopeActionAfterClickSlot::Move(std::function<void(ITelescopeCamera&, float)> step,
                                                    std::function<void()> arrive) {
  // The first step only counts time; each later one moves a share k of what is left.
  float t = engine::Time::DeltaTime() / dur;
  co_await engine::NextFrame{};
  for (;;) {
    // Since k grows and applies to what is left, the move closes in quickly. With a dur of 1.5 and
    // frames of half a second, k is 1/3, 2/3 and 1, and the size goes from 5.4 to 4.6, 3.53 and
    // 3.0.
    step(*Camera(), std::clamp(t, 0.0f, 1.0f));
    // Tested after the step, so the final step still runs with k clamped to 1.
    if (t > 1.0f) break;
    t += engine::Time::DeltaTime() / dur;
    co_await engine::NextFrame{};
  }
  arrive();
}

engine::Routine TelescopeActionAfterClickSlot::Focus() {
  return Move(
      [this](ITelescopeCamera& camera, float k) {
        const engine::Vector2 from = camera.normalizedPosition();
        camera.SetNormalizedPosition({from.x + (kSkyX - from.x) * k, from.y + (kSkyY - from.y) * k});
        const float size = camera.orthographicSize();
        camera.SetOrthographicSize(size + (skySize - size) * k);
      },
      [this] {
        ITelescopeCamera* camera = Camera();
        // The exact targets are set once more, so the view does not depend on the last step's
        // rounding.
        camera->SetOrthographicSize(skySize);
        camera->SetNormalizedPosition({kSkyX, kSkyY});
        SoundManager::PlaySound("P007Magic_meteor", soundsTF);
        isCameraMoving = false;
        isPointing = true;
      });
}

// Only the zoom is brought back. The x position stays where the view left it, and y is held at the
// sky's height.
engine::Routine TelescopeActionAfterClickSlot::Return() {
  return Move(
      [this](ITelescopeCamera& camera, float k) {
        const float size = camera.orthographicSize();
        camera.SetOrthographicSize(size + (sceneSize - size) * k);
        camera.SetNormalizedPosition({camera.normalizedPosition().x, kSkyY});
      },
      [this] {
        Camera()->SetOrthographicSize(sceneSize);
        if (eventSystem) eventSystem->SetEnabled(true);
        isCameraMoving = false;
        isPointing = false;
        SoundManager::PlaySound("P007Magic_meteor_Stop", soundsTF);
        isReverting = false;
      });
}

void TelescopeActionAfterClickSlot::Update() {
  if (isCameraMoving) {
    ITelescopeCamera* camera = Camera();
    // With y pinned on each frame of a move, only x and the zoom visibly glide.
    camera->SetNormalizedPosition({camera->normalizedPosition().x, kSkyY});
  }
  // Read every frame: the engine hands input to the frame that first reads it, so a touch lifted
  // while the camera moved must be read then, not later as if it had just happened.
  const bool touched = engine::Input::TouchCount() > 0 || engine::Input::AnyKeyDown();
  if (!isPointing || isReverting || !touched) return;
  // Set at once so that a finger held down over several frames starts one return and is reported
  // once.
  isReverting = true;
  const Sandbox::SandboxObject* telescope = GetComponentInParent<Sandbox::SandboxObject>();
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "1",
                                                telescope ? telescope->path() : std::string()});
  if (isCameraMoving) return;
  isCameraMoving = true;
  // Without looping, the particles already in the sky live out their time and no new cycle begins.
  for (engine::ParticleSystem* system : ActiveSystems(parTF.Get())) system->main().loop = false;
  StartCoroutine(Return());
}

void TelescopeActionAfterClickSlot::EndViewEarly() {
  // With no view running there is nothing to give back, and an event system that something else
  // switched off stays off. This also makes the second call harmless when disabling is followed by
  // destruction.
  if (!isCameraMoving && !isPointing) return;
  // The view's routines stop with the telescope; the input it switched off must not stay off.
  if (eventSystem) eventSystem->SetEnabled(true);
  isCameraMoving = false;
  isPointing = false;
  isReverting = false;
}

void TelescopeActionAfterClickSlot::OnDisable() { EndViewEarly(); }

void TelescopeActionAfterClickSlot::OnDestroy() { EndViewEarly(); }
