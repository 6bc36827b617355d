#pragma once
// The common popups on a test page: both roots of the shared container, the page's popup layer,
// object templates built in code and served as content or from the package, a recording sound
// gate, the native bridge and the page-change system, and helpers to click a popup's buttons.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/tween/tweens.h"
#include "flow/adaptable_event.h"
#include "flow/control_manager.h"
#include "flow/controller_manager.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/interaction_type.h"
#include "flow/pages/tests/recorders.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sound/sound_gate.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"

namespace flow_test {

class RecordingSoundGate : public SoundGate {
 public:
  std::vector<std::string> played;
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
};

class PopupTest : public GameRootTest {
 protected:
  void SetUp() override {
    Framework::ControlManager::Reset();
    Framework::ControllerManager::Reset();
    Framework::GameObjectAdaptableEventShortcuts::Reset();
    QVNative::SetTransport(&native);
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
    // Before the game root, whose own page-change system then stays unregistered.
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new RecordingLoadSceneSystem));
    pageChange = static_cast<RecordingLoadSceneSystem*>(StartRoots()->GetSystem<LoadSceneSystem>());
    scenes = StartRoots()->GetModel<SceneModel>();
    // After the game root: its audio system installs itself as the gate when registered.
    SoundGate::Install([this] { return &sounds; });
    popupLayer = engine::GameObject::Create("PopupUI");
  }
  void TearDown() override {
    QVNative::ResetInstance();
    SoundGate::Install({});
    Utilities::SetAssetAccess({});
    engine::Tweens::KillAll();
    Framework::ControlManager::Reset();
    Framework::ControllerManager::Reset();
    Framework::GameObjectAdaptableEventShortcuts::Reset();
  }

  // A popup template: a root with "View" holding the named children (each a plain object).
  static engine::GameObject* Template(const std::string& name, const std::vector<std::string>& children) {
    engine::GameObject* root = engine::ObjectTemplate::Create(name);
    engine::GameObject* view = engine::GameObject::Create("View", root->transform());
    for (const std::string& child : children) engine::GameObject::Create(child, view->transform());
    return root;
  }
  void ServeContent(const std::string& path, engine::Object* asset) { content[path] = asset; }

  // The live instance of the popup under the popup layer, or none.
  engine::GameObject* Shown(const std::string& name) const {
    engine::Transform* found = TransformUtility::GetChildByName(popupLayer->transform(), name);
    return found ? found->gameObject() : nullptr;
  }
  static void Click(engine::GameObject* root, const std::string& button) {
    engine::Transform* found = TransformUtility::GetChildByNameRecursively(root->transform(), button);
    ASSERT_NE(found, nullptr) << button;
    Framework::GameObjectAdaptableEventShortcuts::GetEvent(found, InteractionType::OnClick)->Invoke({});
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) host.Step();
    return done();
  }

  engine::LogCapture log;
  RecordingNative native;
  RecordingSoundGate sounds;
  RecordingLoadSceneSystem* pageChange = nullptr;
  SceneModel* scenes = nullptr;
  engine::GameObject* popupLayer = nullptr;
  std::map<std::string, engine::Object*> content;
};

}  // namespace flow_test
