/*
 * Drives a sandbox page from loading to leaving, with the object system holding the records and
 * SceneModel holding the progress value that the loading steps raise. Preload first gives the
 * placed objects their ids and merged records, then uses those ids to decide which saved records
 * still belong to the page and restores them. Once the page runs, focus loss, quitting and page
 * changes all end in the object system's write of dirty records. A page change also empties the
 * shared object and behaviour lists, so nothing here may rely on them after OnWillGotoPage.
 */
#include "flow/pages/sandbox_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "config/common_template.h"
#include "config/dress_outfit_template.h"
#include "config/pet_info_template.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/ui/input.h"
#include "flow/launcher/qv_native.h"
#include "flow/lifecycle.h"
#include "flow/memory_watch_dog.h"
#include "flow/operation.h"
#include "flow/transtion.h"
#include "flow/pages/ui_button_map.h"
#include "flow/pages/ui_popup_low_memory.h"
#include "foundation/invariant.h"
#include "foundation/transform_extensions.h"
#include "foundation/utilities.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_settings.h"
#include "scene/npc_picker_hook.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"

namespace {

using Sandbox::SandboxObject;
using RecordPtr = SandboxObjectSystem::RecordPtr;

// The three keys below are persisted flags that count as unset while they read 0. Renaming one
// makes its one-time step run again for existing players.
constexpr const char* kRateUsKey = "225_RateUs";
constexpr const char* kFirstEntryP102Key = "First_Entry_P102";
constexpr const char* kRegisterNotificationKey = "225_RegisterNotification";
// Channel names serve twice: they are compared with the native channel and are also the keys of
// the CommonTemplate rows holding the rating address.
constexpr const char* kGooglePlay = "GOOGLE_PLAY";
constexpr const char* kAppStore = "APP_STORE";
// Positions are compared on a grid of this many cells per world unit.
constexpr double kPlacementCells = 10000.0;

SandboxObjectSystem* Objects() { return MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>(); }
SceneModel* Scenes() { return MossfoldDHE::Interface()->GetModel<SceneModel>(); }

// Without a scene model the write is dropped and Progress() reads 0, so the loading steps need no
// check of their own.
void SetProgress(float value) {
  if (SceneModel* scenes = Scenes()) scenes->progress.SetValue(value);
}
float Progress() {
  SceneModel* scenes = Scenes();
  return scenes ? scenes->progress.Value() : 0.0f;
}

// The object's place in a depth-first walk of the loaded scenes: its scene, then the sibling index
// of each transform from its root down.
std::vector<int> HierarchyOrder(const SandboxObject& obj) {
  // Collected from the object upwards, then reversed. An object at sibling index 2 under root 1 of
  // scene 5 gives {2, 1, 5}, then {5, 1, 2}. Vectors compare element by element, so a parent {5,
  // 1} sorts before its children.
  std::vector<int> order;
  for (const engine::Transform* t = obj.transform(); t != nullptr; t = t->Parent()) order.push_back(t->GetSiblingIndex());
  order.push_back(obj.gameObject()->scene().Handle());
  std::reverse(order.begin(), order.end());
  return order;
}

// A missing template is reported and gives null; the callers store that in a ref and test it
// before use.
engine::GameObject* InstantiateUnder(const char* path, engine::Transform* parent) {
  engine::GameObject* original = Utilities::LoadByRelativePath<engine::GameObject>(path, "");
  ENGINE_FAIL_COND_V_MSG(original == nullptr, nullptr, std::string("SandboxScene: missing template ") + path);
  return engine::Object::Instantiate(original, parent);
}

void DestroyDescendant(engine::GameObject* root, const char* name) {
  if (engine::Transform* found = TransformExtensions::GetChildByNameRecursively(root->transform(), name))
    engine::Object::Destroy(found->gameObject());
}

}  // namespace

// ---- Numbering order ----

SandboxScene::PlacementKey SandboxScene::PlacementKeyOf(float x, float y) {
  // Each coordinate falls into one grid cell, so that "equal" is the same cell for every pair and
  // the order is a strict weak order (a difference test is not transitive).
  return {static_cast<long long>(std::floor(static_cast<double>(x) * kPlacementCells)),
          static_cast<long long>(std::floor(static_cast<double>(y) * kPlacementCells))};
}

// Keys and hierarchy paths are computed once per object, not in the comparison. Positions x =
// 1.00004 and 1.00008 both fall into cell 10000, so y decides between them, while 1.00012 falls
// into cell 10001 and sorts later. Flooring keeps cells equally wide across zero: -0.00005 goes to
// cell -1, not 0.
void SandboxScene::SortByPlacement(std::vector<engine::Ref<SandboxObject>>& objects) {
  struct Entry {
    engine::Ref<SandboxObject> obj;
    PlacementKey key;
    std::vector<int> hierarchy;
  };
  std::vector<Entry> entries;
  entries.reserve(objects.size());
  for (const engine::Ref<SandboxObject>& ref : objects) {
    const SandboxObject* obj = ref.Get();
    // Refs whose object is gone are dropped, so the list may come back shorter.
    if (obj == nullptr) continue;
    const engine::Vector3 p = obj->transform()->Position();
    entries.push_back({ref, PlacementKeyOf(p.x, p.y), HierarchyOrder(*obj)});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    return a.hierarchy < b.hierarchy;
  });
  objects.clear();
  for (Entry& e : entries) objects.push_back(std::move(e.obj));
}

// ---- Life of the page ----

void SandboxScene::Initialize() {
  PBase::Initialize();
  MemoryWatchDog::CreateIfNotExist();
  // The handlers below are stored outside the page, so they capture a ref and test it instead of
  // holding a bare pointer to the page.
  engine::Ref<SandboxScene> self = this;
  // There is a single handler slot: each page's start replaces the previous handler, and
  // Deinitialize leaves it set.
  MemoryWatchDog::onLowMemory = [self] {
    if (SandboxScene* page = self.Get()) page->OnTrimMemory();
  };
  if (SandboxObjectSystem* objects = Objects()) objects->SetCurrentScene(_currentScene);
  UIButtonMap::currentScene = _currentScene;
  if (SceneModel* scenes = Scenes()) {
    _willGotoListener = scenes->onWillGotoScene.Add([self](PageNumber next) {
      if (SandboxScene* page = self.Get()) page->OnWillGotoPage(next);
    });
  }
  engine::Input::SetMultiTouchEnabled(true);
}

void SandboxScene::Deinitialize() {
  PBase::Deinitialize();
  // A negative id means nothing is registered, which also makes a second call harmless.
  if (_willGotoListener < 0) return;
  if (SceneModel* scenes = Scenes()) scenes->onWillGotoScene.Remove(_willGotoListener);
  _willGotoListener = -1;
}

// The order matters: InitSavedObjects looks placed objects up by the ids that InitSceneObjects
// assigns. The steps up to the picker take progress to 0.15, and the saved objects share the
// remaining 0.85.
engine::Routine SandboxScene::Preload() {
  co_await PBase::Preload();
  SetProgress(0.05f);
  co_await InitSandboxUI();
  SetProgress(0.1f);
  co_await InitSceneObjects();
  SetProgress(0.15f);
  co_await InitSandboxScrollListNpc();
  co_await InitSavedObjects();
  // Needed when there is nothing to restore, since no share is added then, and to remove the
  // rounding error of the summed shares.
  SetProgress(1.0f);
  // Clipping starts only once every object is in place.
  if (Sandbox::RendererClipperManager* clipper = Sandbox::RendererClipperManager::instance()) clipper->SetValid(true);
}

engine::Routine SandboxScene::InitSandboxUI() {
  if (engine::GameObject* group = InstantiateUnder(kGameUIGroupPath, _gameUITrans.Get())) {
    if (_currentScene == PageNumber::P101) {
      DestroyDescendant(group, "FacialExpressionFrame");
      DestroyDescendant(group, "NpcListButton");
    }
    _gameUIGroup = group;
  }
  _anchorUIGroup = InstantiateUnder(kAnchorUIGroupPath, _anchorUITrans.Get());

  // The two functions set below are static and stay set after this page, so they hold refs to the
  // groups and skip one that is missing or gone.
  engine::Ref<engine::GameObject> game = _gameUIGroup;
  engine::Ref<engine::GameObject> anchor = _anchorUIGroup;
  auto setActive = [game, anchor](bool active) {
    if (engine::GameObject* g = game.Get()) g->SetActive(active);
    if (engine::GameObject* a = anchor.Get()) a->SetActive(active);
  };
  HideSandboxUI = [setActive] { setActive(false); };
  ShowSandboxUI = [setActive] { setActive(true); };
  co_await engine::NextFrame{};
}

engine::Routine SandboxScene::InitSceneObjects() {
  SandboxObjectSystem* system = Objects();
  if (system == nullptr) co_return;
  // Stays null on P101, which creates no picker; the comparison further down then exempts no
  // object.
  engine::Ref<SandboxObject> picker;
  if (_currentScene != PageNumber::P101) {
    engine::Transform* game = _gameTrans.Get();
    engine::Transform* anchorWorld = game ? TransformExtensions::GetChildByNameRecursively(game, "AnchorWorld") : nullptr;
    picker = system->CreateObject(kScrollListNpcPath, anchorWorld);
  }

  // The system's list is read again on each check, so objects added during the wait are waited for
  // too. Empty refs do not block it.
  auto allLoaded = [system] {
    for (const engine::Ref<SandboxObject>& obj : system->objects())
      if (obj && !obj->isLoaded()) return false;
    return true;
  };
  while (!allLoaded()) co_await engine::NextFrame{};

  // A copy, because the sort reorders it and the loop below can suspend while the system's own
  // list changes.
  std::vector<engine::Ref<SandboxObject>> placed = system->objects();
  // Numbers are handed out in this order, so it must not depend on load order. Moving a placed
  // object past another of the same path swaps their numbers, and with them the saved states they
  // pick up.
  SortByPlacement(placed);

  const std::string sceneId = currentSceneID();
  std::map<std::string, int> pathCounter;
  for (const engine::Ref<SandboxObject>& ref : placed) {
    if (Lifecycle::isBusy()) co_await engine::NextFrame{};
    // Resolved after the possible wait, since the object may have been destroyed during that
    // frame.
    SandboxObject* obj = ref.Get();
    if (obj == nullptr) continue;
    // What a toy made from a template while the page started (a rack's ready forage) was not
    // placed here: numbered as placed, it would share its id with the one made on the next visit
    // and could never be marked new. The picker made above is the page's own and is numbered.
    if (obj != picker.Get() && system->IsCreatedObject(*obj)) continue;
    const std::string name = obj->gameObject()->Name();
    // These two checks only report; the object is still numbered and merged below.
    if (obj->configs().drag.isGiver) engine::Log::Error("初始场景中有可拖拽的物品：\n" + name);
    if (obj->configs().hold.isGiver) engine::Log::Error("初始场景中有可手持的物品：\n" + name);

    // A reference to the object's own record, so the assignments below change it in place.
    Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
    record.CreatedType = Sandbox::CreatedType::Scene;
    record.BirthPlace = sceneId;
    const std::string path = record.Path.value_or("");
    auto counted = pathCounter.find(path);
    if (counted != pathCounter.end()) {
      ++counted->second;
      engine::Log::Message("同种物品:" + name + " " + obj->variety() + "\n" + path);
    } else {
      counted = pathCounter.emplace(path, 0).first;
    }
    // The complement turns counts 0, 1, 2 into -1, -2, -3, so every placed object has a negative
    // number. It must be set before the id is updated from the record.
    record.Number = ~counted->second;
    const std::string objId = Sandbox::Extensions::UpdateObjectId(&record).value_or("");

    // A saved record is merged into the live one; on a first visit there is none, so the current
    // state is stored instead. Either way the object then takes up the resulting record.
    if (RecordPtr saved = system->DownloadData(objId, false)) {
      Sandbox::Extensions::CopyFrom(record, *saved, false);
    } else {
      engine::Log::Message("从项目数据中下载序列化数据失败,上传当前数据:" + objId);
      system->SerializeObjectAndBehaviour(*obj, true, false, true);
    }
    obj->UpdateSerializeInfo(record);
  }
}

engine::Routine SandboxScene::InitSandboxScrollListNpc() {
  // The hook is optional; without it the picker is left unfilled and loading goes on.
  if (Sandbox::NpcPickerHook::initHumanAndPetList) Sandbox::NpcPickerHook::initHumanAndPetList();
  co_await engine::NextFrame{};
}

// Uses Objects() unchecked, as does CollectIfHeldHere: CollectSavedObjectIds, which leads to both,
// returns early when there is no system.
void SandboxScene::CollectObjectId(const std::string& objId, CollectedIds& ids) {
  // Depth first through the saved slots, with a stack of its own: a saved chain may be long.
  std::vector<std::string> stack{objId};
  while (!stack.empty()) {
    const std::string id = std::move(stack.back());
    stack.pop_back();
    // Marked as seen before its slots are followed, so records that hold each other in a loop
    // still end the walk.
    if (!ids.seen.insert(id).second) {
      engine::Log::Error("初始化从其它场景转移过来的物品 重复数据：" + id);
      continue;
    }
    ids.order.push_back(id);
    RecordPtr saved = Objects()->DownloadData(id, false);
    if (!saved || !saved->SlotObjects) continue;
    // Pushed in reverse so that the first slot is popped first. If A holds B and C, and B holds D,
    // the order is A, B, D, C.
    stack.insert(stack.end(), saved->SlotObjects->rbegin(), saved->SlotObjects->rend());
  }
}

void SandboxScene::CollectIfHeldHere(const std::string& objId, CollectedIds& ids) {
  // An object already reached through its holder's slots is normal here, so it is skipped before
  // CollectObjectId would log it as a repeat.
  if (ids.seen.contains(objId)) return;
  RecordPtr root = Objects()->GetRootObjectSerializeData(objId, ids.roots);
  // The holder's place decides, not the object's own: something saved with this page but carried
  // by a doll now elsewhere is left out.
  if (root && root->CurrentPlace == currentSceneID()) CollectObjectId(objId, ids);
}

// Must run after InitSceneObjects. A Scene record whose id FindObject does not know is reset, so
// before the ids are assigned the records of objects still placed here would be reset as well.
engine::Routine SandboxScene::CollectSavedObjectIds(CollectedIds& ids) {
  SandboxObjectSystem* system = Objects();
  if (system == nullptr) co_return;
  const std::string sceneId = currentSceneID();
  for (const RecordPtr& record : system->LoadSceneObjectSerializeDatas(sceneId, false)) {
    if (Lifecycle::isBusy()) co_await engine::NextFrame{};
    if (!record || !record->ObjectId) continue;
    const std::string objId = *record->ObjectId;
    // The scene no longer holds that placed object.
    if (record->CreatedType == Sandbox::CreatedType::Scene && !system->FindObject(objId))
      system->ResetData(record, false);
    CollectIfHeldHere(objId, ids);
  }
  if (Sandbox::TextList foreign = system->GetForeignObjectList(sceneId)) {
    // Copied so that the walk stays valid if a lookup changes the system's list.
    const std::vector<std::string> brought = *foreign;
    for (const std::string& objId : brought) CollectIfHeldHere(objId, ids);
  }
}

engine::Routine SandboxScene::InitSavedObjects() {
  SandboxObjectSystem* system = Objects();
  if (system == nullptr) co_return;
  CollectedIds collected;
  co_await CollectSavedObjectIds(collected);

  RootDataModel::RestoredIds restored;
  const std::vector<std::string>& ids = collected.order;
  // With progress at 0.15 and 17 ids, each id adds 0.85 / 17 = 0.05. The empty case avoids a
  // division by zero.
  const float share = ids.empty() ? 0.0f : (1.0f - Progress()) / static_cast<float>(ids.size());
  for (const std::string& objId : ids) {
    // An id may have been collected from a slot without having a record; it is not restored but
    // still advances the progress.
    if (system->DownloadData(objId, false)) {
      if (Lifecycle::isBusy()) co_await engine::NextFrame{};
      system->DeserializeObjectAndBehaviourFromChildToParent(objId, restored);
    }
    SetProgress(Progress() + share);
  }
  co_await engine::NextFrame{};
}

// At most one of the one-time steps happens per start, and P100 takes no part. The first start on
// P102 only sets its flag; the next start on any page but P100 asks for a rating; a later one
// registers notifications, on the App Store channel alone.
void SandboxScene::StartGame() {
  PBase::StartGame();
  if (_currentScene != PageNumber::P100) {
    if (engine::Prefs::GetInt(kRateUsKey) == 0) {
      if (engine::Prefs::GetInt(kFirstEntryP102Key) == 1) {
        // Set before the prompt, so the step counts as done even on a channel where
        // ShowRatingPrompt returns without showing anything.
        engine::Prefs::SetInt(kRateUsKey, 1);
        ShowRatingPrompt();
      } else if (_currentScene == PageNumber::P102) {
        engine::Prefs::SetInt(kFirstEntryP102Key, 1);
      }
    } else if (QVNative::Instance().GetChannelName() == kAppStore && engine::Prefs::GetInt(kRegisterNotificationKey) == 0) {
      engine::Prefs::SetInt(kRegisterNotificationKey, 1);
      QVNative::Instance().RegisterNotification();
    }
  }
  CheckShowDiyCloth({});
}

void SandboxScene::ShowRatingPrompt() {
  const std::string channel = QVNative::Instance().GetChannelName();
  if (channel != kGooglePlay && channel != kAppStore) return;
  const CommonTemplate* row = CommonTemplateByte::Instance().Tem(channel);
  // Without a row for the channel the prompt is still requested, with an empty address.
  const std::string url = row ? row->RATE_URL : std::string();
  if (channel == kGooglePlay)
    QVNative::Instance().PromptForRating("", "", url, false);
  else
    QVNative::Instance().FirstTimeRating("", "", url);
}

// The page comes from the scene model, not from _currentScene; without a model it is None and the
// continuation runs at once.
void SandboxScene::CheckShowDiyCloth(std::function<void()> onDone) {
  SceneModel* scenes = Scenes();
  const PageNumber page = scenes ? scenes->currentScene() : PageNumber::None;
  const bool hasMagicMat =
      page == PageNumber::P102 || page == PageNumber::P103 || page == PageNumber::P104 || page == PageNumber::P152;
  if (hasMagicMat && checkDiyIsComplete) {
    // The continuation is moved into the hook, which now has to call it, so this path must return
    // without touching it again.
    checkDiyIsComplete(std::move(onDone));
    return;
  }
  if (onDone) onDone();
}

// ---- Save triggers ----

void SandboxScene::OnApplicationFocus(bool focus) {
  PBase::OnApplicationFocus(focus);
  // Only losing focus saves. Nothing is reset here because play may continue on this page.
  if (focus) return;
  if (SandboxObjectSystem* system = Objects()) system->CheckDirtyObjectsAndWriteFile(false);
}

void SandboxScene::OnApplicationQuit() {
  SandboxObjectSystem* system = Objects();
  if (system == nullptr) return;
  // Reset before writing, so that records changed by the reset are part of the same write.
  system->CheckResetObjectDatas();
  system->CheckDirtyObjectsAndWriteFile(false);
}

void SandboxScene::OnWillQuitApplication() {
  if (SandboxObjectSystem* system = Objects()) system->CheckDirtyObjectsAndWriteFile(false);
}

// Saving comes first, while objects and behaviours are still registered; only then are the shared
// lists emptied for the next page.
void SandboxScene::OnWillGotoPage(PageNumber) {
  SandboxObjectSystem* system = Objects();
  if (system == nullptr) return;
  system->CheckResetObjectDatas();
  system->CheckDirtyObjectsAndWriteFile(false);
  // Empties each type's list but keeps the types as keys.
  for (auto& [type, behaviours] : Sandbox::SandboxBehaviourManager::behaviourDict()) behaviours.clear();
  // The objects themselves go with the scene.
  system->ClearObjects();
}

// ---- Low memory ----

void SandboxScene::OnTrimMemory() {
  engine::Log::Error("Use over " + Invariant::FormatSingle(MemoryWatchDog::overLimit * 100.0f) +
                     "% Memory. Current: " + Invariant::FormatSingle(MemoryWatchDog::preOveredMemory) +
                     "MB. Total: " + Invariant::FormatSingle(MemoryWatchDog::systemMemory) + "MB");
  engine::Resources::UnloadUnusedAssets();
  // Nothing in this page's code turns the mode off again.
  Sandbox::SandboxSettings::isLowMemoryMode = true;
  // The popup is held back while a key or finger is down, so it does not interrupt a drag; the
  // unloading and the mode switch above have already taken effect.
  if (engine::Input::AnyKeyHeld() || engine::Input::TouchCount() > 0) return;

  std::shared_ptr<UIPopupLowMemory> popup = UIPopupLowMemory::instance();
  std::shared_ptr<Framework::Operation> operation = popup->operation();
  // A controller that was never presented or dismissed has no operation: the popup shows only
  // after it has been dismissed once.
  if (!operation || operation->operationType() == Framework::OperationType::Present) return;
  popup->Present(Framework::Transtion::UIPopupScaleIn);
}

// ---- Content and designer commands ----

void SandboxScene::GetRequiredAssets(std::vector<std::string>& assets) {
  // These templates are loaded by path from code. A path newly added to the loading steps must be
  // listed here too, so that it is reported among the page's required assets.
  assets.push_back(kGameUIGroupPath);
  assets.push_back(kAnchorUIGroupPath);
  assets.push_back(kScrollListNpcPath);
}

// True means refused, with the reason logged: the game is not running, or it is not in data edit
// mode.
bool SandboxScene::DesignerCommandRefused() const {
  if (!engine::Application::IsPlaying()) {
    engine::Log::Error("运行后再执行此操作");
    return true;
  }
  if (!Sandbox::SandboxSettings::isEditSandboxDataMode()) {
    engine::Log::Error("不是数据编辑模式");
    return true;
  }
  return false;
}

void SandboxScene::CopyObjectSerializeDatasToProject() {
  if (DesignerCommandRefused()) return;
  // The save triggers pass false to this call; this command is the only one here that passes true.
  if (SandboxObjectSystem* system = Objects()) system->CheckDirtyObjectsAndWriteFile(true);
}

void SandboxScene::UpdateHumanAndPetListPriority() {
  if (DesignerCommandRefused()) return;
  SandboxObjectSystem* system = Objects();
  if (system == nullptr) return;
  // A record matches when its path contains the key anywhere. If several rows match one record,
  // the last row's Sort remains.
  auto update = [system](const std::vector<RecordPtr>& records, const std::string& key, int sort) {
    for (const RecordPtr& record : records) {
      if (!record || record->Path.value_or("").find(key) == std::string::npos) continue;
      // Records that already have the right priority are not marked dirty, so running the command
      // again causes no needless writes.
      if (record->ListPriority == sort) continue;
      record->ListPriority = sort;
      engine::Log::Message("UpdateHumanAndPetListPriority:" + record->ObjectId.value_or(""));
      engine::Log::Message(std::to_string(sort));
      // Only marks the record; the file is written by a later CheckDirtyObjectsAndWriteFile.
      system->SetDirty(record);
    }
  };
  const std::vector<RecordPtr> humans = system->LoadHumanSerializeDatas();
  for (const DressOutfitTemplate* row : DressOutfitTemplateByte::Instance().Lis())
    if (row) update(humans, row->key, row->Sort);
  const std::vector<RecordPtr> pets = system->LoadPetSerializeDatas();
  // The folder prefix narrows the match, so a pet's key found elsewhere in a path does not count.
  for (const PetInfoTemplate* row : PetInfoTemplateByte::Instance().Lis())
    if (row) update(pets, "Pet/" + row->key, row->Sort);
}
