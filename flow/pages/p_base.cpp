/*
 * Splits a page's start in two: Awake does the setup that needs no waiting, and Start launches
 * PageStart, a coroutine that can wait over many frames. The loading flags are static, so they
 * describe the page initialised last and can be asked without a page at hand. Derived pages hook
 * in through Preload, StartGame and Initialize. The lock listener added in Initialize is taken off
 * in Deinitialize when the page is destroyed.
 */
#include "flow/pages/p_base.h"

#include "config/init_config_tables.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "flow/control_manager.h"
#include "flow/control_object.h"
#include "flow/launcher/zk_application.h"
#include "flow/pages/init_debug_buttons.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_settings.h"
#include "state/load_scene_system.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"

namespace {

constexpr const char* kTag = "PBase";

SceneModel* Scenes() { return MossfoldDHE::Interface()->GetModel<SceneModel>(); }

}  // namespace

void PBase::Awake() {
  // Entered first, so the steps below already find this page as the scene model's current one.
  if (SceneModel* scenes = Scenes()) scenes->EnterScene(GetPageNumber());
  InitApplication();
  InitConfigTables::Init();
  InitDebugButtons::Init();
  Initialize();
}

void PBase::InitApplication() {
  // An existing instance is kept, so later pages don't create a second one.
  if (ZKApplication::AppInstance()) return;
  engine::GameObject* original = engine::Resources::LoadTemplate(kNativeLibraryResource);
  ENGINE_FAIL_COND_MSG(original == nullptr, kTag, std::string("missing resource ") + kNativeLibraryResource);
  engine::GameObject* instance = engine::Object::Instantiate(original);
  instance->SetName(kNativeLibraryName);
}

// A page that overrides this has to call it, or the flags, the key watcher, the UI roots and the
// lock listener are missing.
void PBase::Initialize() {
  PlatformServices::host().StartupAdManager();
  _isPreloading = true;
  _isLoading = true;
  if (!s_initializedMoreGame) {
    // Static, so only the first page of a run starts the promotion.
    s_initializedMoreGame = true;
    QVNative::Instance().InitPromote();
  }

  // An endless empty sequence runs its step callback once a frame until a page change stops
  // every tween, so the watcher belongs to this page only.
  engine::Sequence watcher = engine::Tweens::Sequence();
  engine::Ref<PBase> self = this;
  watcher.SetLoops(-1).OnUpdate([self] {
    if (PBase* page = self.Get()) page->WatchQuitKeys();
  });

  _gameTrans = TransformUtility::Find("Game");
  _gameUITrans = TransformUtility::Find("GameUI");
  _anchorUITrans = TransformUtility::Find("AnchorUI");
  _popupUITrans = TransformUtility::Find("PopupUI");

  _eventSystem = engine::Object::FindObjectOfType<engine::EventSystem>(true);
  // The listener reports only later changes, so the current lock state is applied here once by
  // hand.
  if (engine::EventSystem* events = _eventSystem.Get()) events->SetEnabled(!Framework::ControlManager::isLocked());
  lockListener_ = Framework::ControlManager::onLockChanged().Add([self](bool value) {
    if (PBase* page = self.Get()) page->OnLockChangedListener(value);
  });
}

// The event is global and outlives the page, so the listener must not stay behind.
void PBase::Deinitialize() { Framework::ControlManager::onLockChanged().Remove(lockListener_); }

void PBase::OnDestroy() { Deinitialize(); }

void PBase::WatchQuitKeys() {
  // Reacts to the release, so holding a key down doesn't repeat the quit request; the page's hook
  // runs before the native side is told.
  if (!engine::Input::GetKeyUp(engine::KeyCode::Menu) && !engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
  OnWillQuitApplication();
  QVNative::Instance().CallAction_Void(QVNative::kActionQuit, "");
}

void PBase::OnLockChangedListener(bool) {
  // The lock is read again: the argument may already be stale.
  if (engine::EventSystem* events = _eventSystem.Get()) events->SetEnabled(!Framework::ControlManager::isLocked());
}

engine::Routine PBase::Preload() { co_await engine::NextFrame{}; }

void PBase::Start() { StartCoroutine(PageStart()); }

engine::Routine PBase::PageStart() {
  Sandbox::SandboxSettings::isLowMemoryMode = false;
  co_await engine::NextFrame{};

  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  engine::Camera* camera = engine::Camera::main();
  // A mask of 0 draws no layer, which hides the half-built scene; the saved mask comes back once
  // Preload has ended.
  const int cullingMask = camera ? camera->CullingMask() : 0;
  if (camera) camera->SetCullingMask(0);
  co_await Preload();

  _isPreloading = false;
  if (camera) camera->SetCullingMask(cullingMask);
  SceneModel* scenes = Scenes();
  if (scenes) scenes->SetSceneReady(GetPageNumber(), true);
  // Without the system there is nothing to wait for and the game starts at once.
  auto* pageChange = MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>();
  while (pageChange && pageChange->isLoading()) co_await engine::NextFrame{};

  // Cleared before StartGame, so code run from there sees isLoading() as false, while input stays
  // locked until StartGame returns.
  _isLoading = false;
  StartGame();
  lock->isLocked(false);
  if (scenes)
    PlatformServices::host().StartPage(PageNumberName(scenes->currentScene()), PageNumberName(scenes->lastScene()));
}

void PBase::OnApplicationFocus(bool isFocus) {
  if (!isFocus) engine::Prefs::Save();
}

void PBase::InitEditSandboxDataMode() {
  if (!Sandbox::SandboxSettings::isEditSandboxDataMode() || _isInitedEditSandboxDataMode) return;
  // Set before the wipe and static, so later pages keep what was saved since.
  _isInitedEditSandboxDataMode = true;
  if (auto* objects = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>()) objects->ResetAllData();
}

void PBase::ResetStaticsForTests() {
  s_initializedMoreGame = false;
  _isPreloading = false;
  _isLoading = false;
  _isInitedEditSandboxDataMode = false;
}
