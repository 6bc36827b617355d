/*
 * Run registers the component types, takes over a local service address from the environment,
 * hands the platform host over and starts the client; with a service address set, it then leaves a
 * small loader object behind. The loader polls each frame until a first page is current, makes the
 * overlay from its template and destroys itself. From then on the overlay compares the current
 * page with its icon's state every frame. The host is one shared object: Run sets its localService
 * flag, which is read again whenever the log switch is handed over.
 */
#include "panels/promotion/promotion_start_up.h"

#include <cstdlib>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/extensions.h"
#include "foundation/transform_utility.h"
#include "panels/promotion/interstitial_panels.h"
#include "panels/promotion/more_game_buttons.h"
#include "panels/promotion/page_view.h"
#include "panels/promotion/promote_manager.h"
#include "panels/promotion/promote_setting_asset.h"
#include "panels/promotion/promote_ui_script.h"
#include "panels/promotion/web_image.h"
#include "panels/tester_tools.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace {

// Looks the name up first, so RegisterComponents can run more than once; the type first registered
// under a name stays.
template <class T>
void Register(const char* name) {
  if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}

// A variable that is unset and one that is set to nothing count alike: the result is false and the
// target keeps its old value.
bool Environment(const char* name, std::string& into) {
  const char* value = std::getenv(name);
  if (!value || !*value) return false;
  into = value;
  return true;
}

}  // namespace

void PromotionStartUp::RegisterComponents() {
  Register<WebImage>("WebImage");
  Register<InterstitialPicPanel>("InterstitialPicPanel");
  Register<FinalPanel>("FinalPanel");
  Register<VideoPlayPanel>("VideoPlayPanel");
  Register<InterstitialVideoPanel>("InterstitialVideoPanel");
  Register<OSTREL::CommonUI::EmbededMoreGameScript>("EmbededMoreGameScript");
  Register<MoreGameController>("MoreGameController");
  Register<MoreWonderfulController>("MoreWonderfulController");
  Register<MoreGameButtonScript>("MoreGameButtonScript");
  Register<MoreGameBigButton>("MoreGameBigButton");
  Register<MoreGame::BannerItemScript>("BannerItemScript");
  Register<MoreGame::TableItemScript>("TableItemScript");
  Register<MoreGame::PromoteUIScript>("PromoteUIScript");
  Register<MoreGame::UI::PageView>("PageView");
  Register<MoreGame::UI::PageIndicator>("PageIndicator");
  Register<PromotionOverlay>("PromotionOverlay");
}

void PromotionStartUp::Run() {
  RegisterComponents();
  OSTREL::MoreGame::Initializer::InitLoader();
  std::string local;
  if (Environment("MOSSFOLD_PROMOTE_URL", local)) {
    // One address stands in for both requests and reports, and it goes in before Startup so that
    // the client starts with the local hosts.
    PromoteSettingAsset::Instance().serviceUrl = local;
    PromoteSettingAsset::Instance().reportUrl = local;
    PromoteManager::isPromoteLogEnabled = true;
    // Kept on the host because StartupPromoteManager writes the log switch again; without the
    // flag, a launch that passes false would silence a local run.
    PromotionPlatformHost::Installed().localService = true;
  }
  PlatformServices::SetHost(&PromotionPlatformHost::Installed());
  PromoteManager::Instance()->Startup();
  // The testers' debug column shows the next ready interstitial; a player's build has no column.
  if (TesterTools::InTesterBuild())
    DebugButtons::AddButton("Promote interstitial", engine::Color(0.63f, 0.43f, 0.82f, 1.0f), [] {
      if (!InterstitialPresenter::ShowNext()) PromoteManager::Log("INTERSTITIAL: tester found none ready");
    });
  // Without a service there is nothing to promote: the overlay stays away.
  if (PromoteSettingAsset::Instance().serviceUrl.empty()) return;
  // The overlay's pictures come with the content's bundles: it is made once the first page shows.
  engine::GameObject* loader = engine::GameObject::Create("PromotionOverlayLoader");
  loader->AddComponent<PromotionOverlayLoader>();
  // Keeps the loader through scene changes; if one took it away before the first page, no overlay
  // would be made.
  engine::Object::DontDestroyOnLoad(loader);
}

void PromotionOverlayLoader::Update() {
  SceneModel* scenes = MossfoldDHE::Interface() ? MossfoldDHE::Interface()->GetModel<SceneModel>() : nullptr;
  // A missing interface, a missing model and PageNumber::None all mean the same here: wait for the
  // next frame.
  if (!scenes || scenes->currentScene() == PageNumber::None) return;
  if (engine::GameObject* original = engine::Resources::Load<engine::GameObject>(PromotionOverlay::kTemplate)) {
    engine::GameObject* overlay = engine::Object::Instantiate(original);
    overlay->SetName(PromotionOverlay::kTemplate);
    engine::Object::DontDestroyOnLoad(overlay);
  }
  // Runs whether or not the template was found, so there is a single attempt and a failed load is
  // not repeated.
  engine::Object::Destroy(gameObject());
}

PromotionPlatformHost& PromotionPlatformHost::Installed() {
  static PromotionPlatformHost host;
  return host;
}

void PromotionPlatformHost::StartupPromoteManager(bool isPromoteLogEnabled) {
  if (PromoteManager* manager = PromoteManager::Instance()) manager->Startup();
  // The local service wins over the caller: false with localService set still gives true.
  PromoteManager::isPromoteLogEnabled = isPromoteLogEnabled || localService;
}

// Parts are found by name at any depth. A part that is absent or has no Graphic leaves its
// reference null, which both the code below and Update accept.
void PromotionOverlay::Awake() {
  auto part = [this](const char* name) -> engine::Graphic* {
    engine::Transform* found = TransformUtility::GetChildByNameRecursively(transform(), name);
    return found ? found->gameObject()->GetComponent<engine::Graphic>() : nullptr;
  };
  icon = part("MoreGameIcon");
  tester = part("InterstitialTester");
  if (engine::Graphic* button = tester.Get()) {
    // The variable's presence is enough: unlike in Environment above, an empty value counts too
    // and shows the button.
    button->gameObject()->SetActive(std::getenv("MOSSFOLD_PROMOTE_TESTER") != nullptr);
    OSTREL::Extensions::OnUpClick(
        button->gameObject(),
        [](engine::GameObject*, engine::PointerEventData&) {
          if (!InterstitialPresenter::ShowNext()) PromoteManager::Log("INTERSTITIAL: tester found none ready");
        },
        true);
  }
}

void PromotionOverlay::Update() {
  engine::Graphic* button = icon.Get();
  if (!button) return;
  SceneModel* scenes = MossfoldDHE::Interface() ? MossfoldDHE::Interface()->GetModel<SceneModel>() : nullptr;
  const bool onMap = scenes && scenes->currentScene() == PageNumber::P101;
  // Only the button is switched, not the overlay, so this Update keeps running and can bring the
  // icon back. The comparison limits SetActive to frames where the state really changes.
  if (button->gameObject()->ActiveSelf() != onMap) button->gameObject()->SetActive(onMap);
}
