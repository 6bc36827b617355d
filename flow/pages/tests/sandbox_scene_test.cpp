/*
 * Runs the sandbox page's script on the test engine and checks how it numbers placed objects,
 * picks saved objects to restore, reports progress, builds its UI, saves, and reacts to low
 * memory. A test first places objects or puts save files into the model's cache, then starts the
 * page and steps frames until loading ends. It then reads the result from the object system, the
 * save files, the log or the recorders. Page state, hooks and prefs are static, so tests that
 * start several pages leave the page, destroy it and reset the statics before the next start.
 */
#include "flow/pages/sandbox_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/init_config_tables.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/ui/input.h"
#include "flow/control_manager.h"
#include "flow/controller_manager.h"
#include "flow/memory_watch_dog.h"
#include "flow/operation.h"
#include "flow/pages/tests/recorders.h"
#include "flow/pages/ui_popup_low_memory.h"
#include "foundation/transform_utility.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/tests/saving_fixture.h"
#include "scene/npc_picker_hook.h"
#include "state/scene_model.h"

namespace flow_test {
namespace {

using Sandbox::CreatedType;
using saving_test::kBall;
using saving_test::kBasket;
using RecordPtr = Sandbox::SandboxObjectDataPtr;

constexpr const char* kStone = "Props/Stone.prefab";

// Has no behaviour of its own; it gives a test an active object to run a coroutine on.
class RoutineHost : public engine::Behaviour {};

// A sandbox page on the test engine: the page's roots, the UI group and picker templates served as
// content, the native bridge, and scene-placed objects that the page numbers when it starts.
class SandboxSceneTest : public saving_test::SavingTest {
 protected:
  void SetUp() override {
    PBase::ResetStaticsForTests();
    Framework::ControlManager::Reset();
    Framework::ControllerManager::Reset();
    InitConfigTables::ResetForTesting();
    engine::Input::Reset();
    MakeNativeReceiver();
    QVNative::SetTransport(&native);
    PlatformServices::SetHost(&platform);
    // Emptied so that the hooks a test calls later can only be those set by the page it started.
    SandboxScene::HideSandboxUI = nullptr;
    SandboxScene::ShowSandboxUI = nullptr;
    Sandbox::NpcPickerHook::initHumanAndPetList = [this] { ++pickerFills; };
    scenes = MossfoldDHE::Interface()->GetModel<SceneModel>();

    // Holds just the parts the tests look for: the face frame and the list button, which the map
    // must not have, and the photo button, which stays on both kinds of page.
    templates[SandboxScene::kGameUIGroupPath] = engine::ObjectTemplate::FromJsonText(R"({"name": "SandboxGameUIGroup",
      "children": [{"name": "Left", "children": [{"name": "FacialExpressionFrame"}]}, {"name": "NpcListButton"},
                   {"name": "PhotoButton"}]})");
    templates[SandboxScene::kAnchorUIGroupPath] =
        engine::ObjectTemplate::FromJsonText(R"({"name": "SandboxAnchorUIGroup"})");
    templates[SandboxScene::kScrollListNpcPath] =
        Template("SandboxScrollListNpc", SandboxScene::kScrollListNpcPath, false);
    templates[kStone] = Template("Stone", kStone, false);
    // Tests also start these two pages, which get designer files without records.
    for (const char* scene : {"P101", "P104"}) ShipDesigner(scene, {});

    engine::GameObject* game = engine::GameObject::Create("Game");
    anchorWorld = engine::GameObject::Create("AnchorWorld", game->transform())->transform();
    anchorWorld->SetLocalPosition({-50, -50, 0});
    props = engine::GameObject::Create("Props", game->transform())->transform();
    gameUI = engine::GameObject::Create("GameUI")->transform();
    engine::GameObject::Create("RendererClipperManager")->AddComponent<Sandbox::RendererClipperManager>();
    anchorUI = engine::GameObject::Create("AnchorUI")->transform();
  }
  void TearDown() override {
    // This hook captures the fixture and must not outlive it.
    Sandbox::NpcPickerHook::initHumanAndPetList = nullptr;
    MemoryWatchDog::onLowMemory = nullptr;
    QVNative::ResetInstance();
    PlatformServices::SetHost(nullptr);
    Framework::ControlManager::Reset();
    InitConfigTables::ResetForTesting();
    engine::Input::Reset();
  }

  // An object the designers placed in the page's scene (below "Game/Props").
  SandboxObject* Placed(const char* path, Vector2 at) {
    engine::GameObject* go = engine::Object::Instantiate(static_cast<engine::GameObject*>(templates[path]), props);
    // The position has to be set before the page starts, as the start derives the object's number
    // from it.
    go->transform()->SetPosition({at.x, at.y, 0});
    return go->GetComponent<SandboxObject>();
  }

  // Creates the page's scene script for `page` and runs its start to the end.
  SandboxScene* StartPage(PageNumber page) {
    engine::GameObject* go = engine::GameObject::Create("SandboxScene");
    // The script is added while the object is inactive, so the page number is in place before
    // activation lets it start.
    go->SetActive(false);
    auto* scene = go->AddComponent<SandboxScene>();
    scene->SetCurrentScene(page);
    go->SetActive(true);
    // Bounded, so a start that hangs fails the check below after 200 frames instead of blocking
    // the run.
    for (int i = 0; i < 200 && PBase::isLoading(); ++i) host.Step();
    EXPECT_FALSE(PBase::isLoading()) << "the page never started";
    return scene;
  }

  // The ids the page would restore, collected on a page script that never starts.
  std::vector<std::string> Collect(PageNumber page) {
    Enter(page);
    engine::GameObject* go = engine::GameObject::Create("Page");
    // Stays inactive for the whole call: the collection is run alone, without the numbering and UI
    // steps of a real start.
    go->SetActive(false);
    auto* scene = go->AddComponent<SandboxScene>();
    scene->SetCurrentScene(page);
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<RoutineHost>();
    SandboxScene::CollectedIds ids;
    bool done = false;
    // The lambda captures nothing and takes pointers as parameters. Parameters are copied into the
    // coroutine's frame, while captures would belong to the lambda object, which is gone after
    // this statement although the routine still runs.
    runner->StartCoroutine([](SandboxScene* s, SandboxScene::CollectedIds* out, bool* end) -> engine::Routine {
      co_await s->CollectSavedObjectIds(*out);
      *end = true;
    }(scene, &ids, &done));
    for (int i = 0; i < 20 && !done; ++i) host.Step();
    EXPECT_TRUE(done);
    return ids.order;
  }

  // For example, the stone with number -1 on P102 gives "Props/Stone.prefab_P102_-1". Placed
  // objects count down from -1; objects made during play have numbers from 0 up.
  static std::string IdOf(const char* path, const std::string& scene, int number) {
    return std::string(path) + "_" + scene + "_" + std::to_string(number);
  }

  // A saved record of an object made during play, held in the slot "Inside" of `holder` when set.
  static RecordPtr Saved(const char* path, const std::string& birth, int number, const std::string& current,
                         const std::string& holder = "", std::vector<std::string> held = {}) {
    // The birth page goes into the id and the current page into CurrentPlace, so an object carried
    // from P102 to P103 keeps its P102 id.
    RecordPtr r = Designer(path, birth, number);
    r->CreatedType = CreatedType::New;
    r->CurrentPlace = current;
    *r->SlotObjects = std::move(held);
    // This sets only the held object's side of the link. The holder's side is its own held list,
    // and tests fill both to get a consistent pair.
    if (!holder.empty()) {
      r->BelongSlotInfo->ObjId = holder;
      r->BelongSlotInfo->SlotId = "Inside";
      r->BelongSlotInfo->BehaviourType = "Sandbox.SandboxBehaviourPlace";
    }
    return r;
  }
  // Puts a user save file of the scene into the model's file cache, as if read from disk.
  void UserFile(const std::string& scene, std::vector<RecordPtr> records, std::vector<std::string> foreign = {}) {
    // The foreign list names objects born on another page that are now on this one. Their records
    // stay in the file of the page they were born on.
    Sandbox::RootDataT root;
    auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
    list->SandboxObjects = Sandbox::MakeList(std::move(records));
    root.SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
    root.ForeignObjectList = Sandbox::MakeList(std::move(foreign));
    ASSERT_TRUE(model->FromBytes(model->GetFileName(model->userDataPrefix, scene),
                                 *Sandbox::RootDataT::SerializeToBinary(root)));
  }

  engine::LogCapture log;
  RecordingNative native;
  RecordingPlatform platform;
  SceneModel* scenes = nullptr;
  engine::Transform* anchorWorld = nullptr;
  engine::Transform* props = nullptr;
  engine::Transform* gameUI = nullptr;
  engine::Transform* anchorUI = nullptr;
  int pickerFills = 0;
};

// ---- Numbering of the objects placed in the scene ----

TEST_F(SandboxSceneTest, PlacedObjectsAreNumberedByXThenYThenHierarchy) {
  struct Case {
    const char* name;
    std::vector<Vector2> positions;  // in hierarchy order
    std::vector<int> numbers;        // expected, in the same order
  };
  // Numbers are ranks counted down from -1: x values 3, 1, 2 have ranks 3, 1, 2 and so get -3, -1,
  // -2. In the second case the x values count as equal, so y 0.2 goes before 0.5. In the third,
  // 2.0 goes before 2.001 although its y is greater.
  const std::vector<Case> cases = {
      {"by x", {{3, 0}, {1, 0}, {2, 0}}, {-3, -1, -2}},
      {"x within 0.00005 counts as equal: by y", {{2.00005f, 0.2f}, {2.0f, 0.5f}}, {-1, -2}},
      {"y decides only on an equal x", {{2.0f, 5.0f}, {2.001f, 0.0f}}, {-1, -2}},
      {"the same place: by hierarchy", {{1, 1}, {1, 1}, {1, 1}}, {-1, -2, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SandboxObject*> placed;
    for (Vector2 at : c.positions) placed.push_back(Placed(kStone, at));
    SandboxScene* page = StartPage(PageNumber::P102);
    for (size_t i = 0; i < placed.size(); ++i) {
      const Sandbox::SandboxObjectDataT& record = placed[i]->objectSerializeInfo();
      EXPECT_EQ(record.Number, c.numbers[i]) << "object " << i;
      EXPECT_EQ(record.ObjectId, IdOf(kStone, "P102", c.numbers[i]));
      EXPECT_EQ(record.BirthPlace, "P102");
      EXPECT_EQ(record.CreatedType, CreatedType::Scene);
    }
    // The next case starts on an empty page.
    scenes->WillGotoScene(PageNumber::P103);
    for (SandboxObject* obj : placed) engine::Object::DestroyImmediate(obj->gameObject());
    engine::Object::DestroyImmediate(page->gameObject());
    // StartPage waits on the static loading state, so it is put back before another page starts.
    PBase::ResetStaticsForTests();
    host.Step();
  }
}

TEST_F(SandboxSceneTest, HierarchyOrderNotRegistrationOrderBreaksTies) {
  SandboxObject* first = Placed(kStone, {1, 1});
  SandboxObject* second = Placed(kStone, {1, 1});
  // The object created second moves to the front of its parent. Both share one position, so only
  // the hierarchy can put it first.
  second->transform()->SetSiblingIndex(0);
  StartPage(PageNumber::P102);
  EXPECT_EQ(second->objectSerializeInfo().Number, -1);
  EXPECT_EQ(first->objectSerializeInfo().Number, -2);
}

// The numbering is part of the save format: near neighbours on a chain (each closer than the grid
// to the next, the ends farther apart) must sort the same whatever order they registered in, which
// a comparison of differences cannot promise.
TEST_F(SandboxSceneTest, PlacementOrderDoesNotDependOnRegistrationOrder) {
  // Neighbours are 0.00006 apart and the ends 0.00018. With a tolerance of 0.0001 on the
  // difference, neighbours would be ordered by y, last one first, but the ends by x, first one
  // first, which is no consistent order.
  const std::vector<Vector2> chain = {{0.0f, 3.0f}, {0.00006f, 2.0f}, {0.00012f, 1.0f}, {0.00018f, 0.0f}};
  std::vector<SandboxObject*> objects;
  for (Vector2 at : chain) objects.push_back(Placed(kStone, at));
  // Has to start ascending, since next_permutation stops after the greatest order; from here it
  // goes through all 24.
  std::vector<size_t> order = {0, 1, 2, 3};
  std::vector<SandboxObject*> expected;
  bool firstRun = true;
  do {
    std::vector<engine::Ref<SandboxObject>> list;
    for (size_t i : order) list.emplace_back(objects[i]);
    SandboxScene::SortByPlacement(list);
    std::vector<SandboxObject*> sorted;
    for (const auto& ref : list) sorted.push_back(ref.Get());
    // The first run sets the reference for the others. Which order it is does not matter here,
    // only that it stays the same.
    if (firstRun) expected = sorted;
    firstRun = false;
    EXPECT_EQ(sorted, expected);
  } while (std::next_permutation(order.begin(), order.end()));
  // Each position gets its key on its own: 0 and 0.00006 share one, 0.00012 gets a greater one.
  // Comparing such keys is transitive, which comparing differences is not.
  EXPECT_EQ(SandboxScene::PlacementKeyOf(0.0f, 0.0f), SandboxScene::PlacementKeyOf(0.00006f, 0.0f));
  EXPECT_LT(SandboxScene::PlacementKeyOf(0.0f, 0.0f), SandboxScene::PlacementKeyOf(0.00012f, 0.0f));
}

TEST_F(SandboxSceneTest, APlacedObjectTakesItsSavedStateOrSavesItsOwn) {
  // Matches the stone at x 0, which becomes number -1. The one at x 5 becomes -2 and finds no
  // record.
  RecordPtr saved = Designer(kStone, "P102", -1);
  saved->CurrentPlace = "P102";
  // A value the template does not supply, so seeing it on the object proves that the record was
  // merged.
  saved->ListPriority = 7.0;
  UserFile("P102", {saved});
  SandboxObject* known = Placed(kStone, {0, 0});
  SandboxObject* fresh = Placed(kStone, {5, 0});
  StartPage(PageNumber::P102);
  EXPECT_EQ(known->objectSerializeInfo().ListPriority, 7.0) << "saved state merged";
  EXPECT_TRUE(log.Contains("从项目数据中下载序列化数据失败,上传当前数据:" + IdOf(kStone, "P102", -2)));
  EXPECT_TRUE(Cached(IdOf(kStone, "P102", -2))) << "its present state became its record";
  (void)fresh;
}

// A toy that makes objects from a template while the page starts (the stable's forage rack) gets
// no placed object's number for them: each keeps the id it gets when it is marked new, so the one
// made on the next visit cannot take over the record of one brought out before.
TEST_F(SandboxSceneTest, AnObjectMadeFromItsTemplateWhileThePageStartsIsNotNumberedAsPlaced) {
  SandboxObject* placed = Placed(kStone, {0, 0});
  engine::Ref<SandboxObject> made = System()->CreateObject(kStone, props);
  ASSERT_TRUE(made);
  // Left of the placed stone on purpose: if this object were numbered too, it would take -1 and
  // push the placed one to -2.
  made->transform()->SetPosition({-5, 0, 0});
  StartPage(PageNumber::P102);
  EXPECT_EQ(placed->objectSerializeInfo().Number, -1) << "the placed one is numbered as before";
  EXPECT_EQ(made->objectSerializeInfo().CreatedType, CreatedType::None) << "not saved until marked";
  EXPECT_FALSE(Cached(IdOf(kStone, "P102", -2)));
  System()->MarkObjectCreatedType(*made, CreatedType::New);
  EXPECT_EQ(made->objectSerializeInfo().CreatedType, CreatedType::New);
  // Marking gives the id, with 0 as the first number for an object made during play.
  EXPECT_EQ(made->objectSerializeInfo().ObjectId, IdOf(kStone, "P102", 0));
  // The message says that the object was marked before. It must not appear, as the start may not
  // have marked it.
  EXPECT_FALSE(log.Contains("物品已经被标记过"));
}

// ---- Which saved objects come back ----

TEST_F(SandboxSceneTest, RestoresOwnObjectsHeldHereThenForeignOnesDepthFirst) {
  const std::string box = IdOf(kBasket, "P102", 1);
  const std::string ballInBox = IdOf(kBall, "P102", 2);
  const std::string carriedAway = IdOf(kBall, "P102", 3);
  const std::string inForeignHolder = IdOf(kBall, "P102", 4);
  const std::string goneStone = IdOf(kStone, "P102", -1);
  const std::string otherBox = IdOf(kBasket, "P103", 1);
  const std::string broughtBox = IdOf(kBasket, "P103", 2);
  const std::string ballInBrought = IdOf(kBall, "P103", 3);
  // Two of these stay away: ball 3 was carried to P103, and ball 4 lies there in another box. The
  // stone's record belongs to a placed object, but none is placed in this test.
  UserFile("P102",
           {Saved(kBall, "P102", 2, "P102", box), Saved(kBasket, "P102", 1, "P102", "", {ballInBox}),
            Saved(kBall, "P102", 3, "P103"), Saved(kBall, "P102", 4, "P103", otherBox),
            Designer(kStone, "P102", -1)},
           {broughtBox});
  UserFile("P103", {Saved(kBasket, "P103", 1, "P103", "", {inForeignHolder}),
                    Saved(kBasket, "P103", 2, "P102", "", {ballInBrought}), Saved(kBall, "P103", 3, "P102", broughtBox)});
  const std::vector<std::string> ids = Collect(PageNumber::P102);
  // The file's own records come first, in file order. Then comes the foreign box, followed at once
  // by the ball in its slot, whose record is found in P103's file.
  const std::vector<std::string> expected = {ballInBox, box, broughtBox, ballInBrought};
  EXPECT_EQ(ids, expected) << "the ball's own record comes first in the file; its holder follows it";
  EXPECT_FALSE(Cached(goneStone)) << "the scene no longer holds that placed object";
}

TEST_F(SandboxSceneTest, AHolderComesBeforeTheObjectsInItsSlots) {
  const std::string box = IdOf(kBasket, "P102", 1);
  const std::string ball = IdOf(kBall, "P102", 2);
  // The ball is reached twice: first through the basket's slot, then as a record of its own. The
  // second meeting is normal in sound data and must not be logged.
  UserFile("P102", {Saved(kBasket, "P102", 1, "P102", "", {ball}), Saved(kBall, "P102", 2, "P102", box)});
  StartPage(PageNumber::P102);
  EXPECT_TRUE(System()->FindObject(box));
  ASSERT_TRUE(System()->FindObject(ball));
  // The ball can only go into the slot if the basket exists by then, so this also checks the order
  // of restoring.
  EXPECT_EQ(System()->FindObject(ball)->belongSlot(), System()->FindObject(box)->FindSlot("Inside"));
  EXPECT_FALSE(log.Contains("重复数据")) << "an id met again at the top level is skipped without a log";
}

TEST_F(SandboxSceneTest, AnIdReachedTwiceThroughSlotsIsLoggedAndKeptOnce) {
  const std::string a = IdOf(kBasket, "P102", 1);
  const std::string b = IdOf(kBasket, "P102", 2);
  // A cycle of slots in damaged saved data.
  UserFile("P102", {Saved(kBasket, "P102", 1, "P102", "", {b}), Saved(kBasket, "P102", 2, "P102", "", {a})});
  // The walk takes a, then b from a's slot, and meets a again in b's slot. There it must log the
  // id and turn back, or it would never end.
  const std::vector<std::string> ids = Collect(PageNumber::P102);
  EXPECT_EQ(ids, (std::vector<std::string>{a, b}));
  EXPECT_TRUE(log.Contains("初始化从其它场景转移过来的物品 重复数据：" + a));
}

// ---- Loading progress ----

TEST_F(SandboxSceneTest, ProgressStepsThenRisesInEqualSharesPerCollectedId) {
  struct Case {
    const char* name;
    int savedBalls;
  };
  for (const Case& c : {Case{"four saved objects", 4}, Case{"none: straight to 1", 0}}) {
    SCOPED_TRACE(c.name);
    std::vector<RecordPtr> records;
    for (int i = 1; i <= c.savedBalls; ++i) records.push_back(Saved(kBall, "P101", i, "P101"));
    UserFile("P101", records);
    std::vector<float> values;
    engine::arch::IUnRegister listener = scenes->progress.Register([&](const float& v) { values.push_back(v); });
    // Gives both cases the same starting value. The list is cleared after it, so this change is
    // not counted as a step.
    scenes->progress.SetValue(0.0f);
    values.clear();
    // The map has no picker, whose new record would count too.
    SandboxScene* page = StartPage(PageNumber::P101);
    // The listener refers to values, which is gone at the end of this round.
    listener.UnRegister();

    // Three fixed steps, then 0.85 shared out over the ids: four balls give 0.3625, 0.575, 0.7875
    // and 1. With no ids there is no share to divide, so the value goes from 0.15 to 1.
    std::vector<float> expected = {0.05f, 0.1f, 0.15f};
    for (int i = 1; i <= c.savedBalls; ++i) expected.push_back(0.15f + 0.85f * static_cast<float>(i) / c.savedBalls);
    if (c.savedBalls == 0) expected.push_back(1.0f);
    // More values than these may be reported; only the first ones and the final value are fixed.
    ASSERT_GE(values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5f) << "step " << i;
    EXPECT_FLOAT_EQ(scenes->progress.Value(), 1.0f);
    EXPECT_TRUE(Sandbox::RendererClipperManager::instance()->valid()) << "clipping starts once all is in place";

    scenes->WillGotoScene(PageNumber::P102);
    engine::Object::DestroyImmediate(page->gameObject());
    PBase::ResetStaticsForTests();
    host.Step();
  }
}

// ---- Page set-up ----

TEST_F(SandboxSceneTest, BuildsTheUIGroupsAndThePickerButNotOnTheMap) {
  struct Case {
    PageNumber page;
    bool withPickerAndFaces;
  };
  for (const Case& c : {Case{PageNumber::P102, true}, Case{PageNumber::P101, false}}) {
    SCOPED_TRACE(PageNumberName(c.page));
    pickerFills = 0;
    SandboxScene* page = StartPage(c.page);
    ASSERT_NE(page->gameUIGroup(), nullptr);
    ASSERT_NE(page->anchorUIGroup(), nullptr);
    EXPECT_EQ(page->gameUIGroup()->transform()->Parent(), gameUI);
    EXPECT_EQ(page->anchorUIGroup()->transform()->Parent(), anchorUI);
    const engine::Transform* group = page->gameUIGroup()->transform();
    EXPECT_EQ(TransformUtility::GetChildByNameRecursively(group, "FacialExpressionFrame") != nullptr,
              c.withPickerAndFaces);
    EXPECT_EQ(TransformUtility::GetChildByNameRecursively(group, "NpcListButton") != nullptr, c.withPickerAndFaces);
    EXPECT_NE(TransformUtility::GetChildByNameRecursively(group, "PhotoButton"), nullptr);
    // No test object is placed here: the page itself brings in the picker, under a placed object's
    // number, -1. On the map the lookup must find nothing.
    engine::Ref<SandboxObject> picker =
        System()->FindObject(IdOf(SandboxScene::kScrollListNpcPath, PageNumberName(c.page), -1));
    EXPECT_EQ(static_cast<bool>(picker), c.withPickerAndFaces);
    if (picker) {
      EXPECT_EQ(picker->transform()->Parent(), anchorWorld);
    }
    // Holds for the map as well, where the list is filled although there is no picker.
    EXPECT_EQ(pickerFills, 1) << "the picker step always asks";
    EXPECT_EQ(System()->CurrentScene(), c.page);

    // The start of this page has set both hooks, so they must act on its own two groups.
    SandboxScene::HideSandboxUI();
    EXPECT_FALSE(page->gameUIGroup()->ActiveSelf());
    EXPECT_FALSE(page->anchorUIGroup()->ActiveSelf());
    SandboxScene::ShowSandboxUI();
    EXPECT_TRUE(page->gameUIGroup()->ActiveSelf());

    scenes->WillGotoScene(PageNumber::P103);
    engine::Object::DestroyImmediate(page->gameObject());
    PBase::ResetStaticsForTests();
    host.Step();
  }
}

// ---- Save triggers ----

TEST_F(SandboxSceneTest, SaveTriggersWriteTheDirtyScenes) {
  struct Case {
    const char* name;
    std::function<void(SandboxScene&)> trigger;
    bool writes;
  };
  const std::vector<Case> cases = {
      {"focus lost", [](SandboxScene& p) { p.OnApplicationFocus(false); }, true},
      {"focus gained", [](SandboxScene& p) { p.OnApplicationFocus(true); }, false},
      {"quit", [](SandboxScene& p) { p.OnApplicationQuit(); }, true},
      {"back key", [this](SandboxScene&) {
         // The key is down for one frame and up in the next, so a single press is seen and nothing
         // is held over into later steps.
         engine::Input::SetKey(engine::KeyCode::Escape, true);
         host.Step();
         engine::Input::SetKey(engine::KeyCode::Escape, false);
         host.Step();
       }, true},
  };
  SandboxScene* page = StartPage(PageNumber::P102);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new ball for each case, so there is an unsaved object whose id cannot be in the file from
    // an earlier case.
    SandboxObject* ball = Make(kBall, {0, 0});
    const std::string id = Id(ball);
    ASSERT_FALSE(InFile(File("P102"), id));
    c.trigger(*page);
    EXPECT_EQ(static_cast<bool>(InFile(File("P102"), id)), c.writes);
    // Writes what the case left unsaved, as gaining focus does, so that the next trigger starts
    // with nothing pending.
    System()->CheckDirtyObjectsAndWriteFile(false);
  }
}

TEST_F(SandboxSceneTest, APageChangeWritesTheDirtyScenesAndEmptiesTheRegistries) {
  SandboxScene* page = StartPage(PageNumber::P102);
  SandboxObject* basket = Make(kBasket, {0, 0});
  SandboxObject* ball = Make(kBall, {1, 0});
  // Asking for the behaviour enters it in the registry. Without an entry, the check for empty
  // registries after the page change would prove nothing.
  ASSERT_NE(Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, basket->FindSlot("Inside"),
                                                           ball),
            nullptr);
  ASSERT_FALSE(Sandbox::SandboxBehaviourManager::behaviourDict()[Sandbox::BehaviourType::Place].empty());

  scenes->WillGotoScene(PageNumber::P103);
  EXPECT_TRUE(InFile(File("P102"), Id(basket)));
  EXPECT_TRUE(InFile(File("P102"), Id(ball)));
  // The types may remain as keys; what counts is that none of them still holds a behaviour.
  for (const auto& [type, behaviours] : Sandbox::SandboxBehaviourManager::behaviourDict())
    EXPECT_TRUE(behaviours.empty()) << static_cast<int>(type);
  EXPECT_TRUE(System()->objects().empty());

  // Once the page is gone it no longer listens.
  engine::Object::DestroyImmediate(page->gameObject());
  // Made after the page is destroyed. If the dead page still listened, the next change would empty
  // the registry and take this ball with it.
  Make(kBall, {2, 0});
  scenes->WillGotoScene(PageNumber::P104);
  EXPECT_FALSE(System()->objects().empty());
}

// ---- Low memory ----

TEST_F(SandboxSceneTest, LowMemoryUnloadsAtOnceButShowsThePopupOnlyOnAnIdleScreen) {
  StartPage(PageNumber::P102);
  int releases = 0;
  const int releaser = engine::Resources::unusedAssetsReleasers().Add([&] { ++releases; });
  std::shared_ptr<UIPopupLowMemory> popup = UIPopupLowMemory::instance();
  // Puts the shared popup into a known state: its last operation is a dismissal, so a later
  // Present can only come from the handler.
  popup->Dismiss({}, true);
  // 1700.5 of 2048 is about 0.83, above the limit of 0.8. The log shows the limit as 80%, not the
  // share in use.
  MemoryWatchDog::overLimit = 0.8f;
  MemoryWatchDog::preOveredMemory = 1700.5f;
  MemoryWatchDog::systemMemory = 2048.0f;

  engine::Input::TouchDown(0, {10, 10});
  // The touch has to be taken in by a frame before the handler can see a finger on the screen.
  host.Step();
  Sandbox::SandboxSettings::isLowMemoryMode = false;
  // Starting the page has to set this handler; calling it by hand replaces the watch dog's own
  // check.
  ASSERT_TRUE(MemoryWatchDog::onLowMemory);
  MemoryWatchDog::onLowMemory();
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(Sandbox::SandboxSettings::isLowMemoryMode);
  EXPECT_TRUE(log.Contains("Use over 80% Memory. Current: 1700.5MB. Total: 2048MB"));
  ASSERT_TRUE(popup->operation());
  EXPECT_EQ(popup->operation()->operationType(), Framework::OperationType::Dismiss) << "no popup under a finger";

  engine::Input::TouchUp(0, {10, 10});
  // Two frames: one takes in the release, and in the next the screen has no touch at all.
  host.Step();
  host.Step();
  MemoryWatchDog::onLowMemory();
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(popup->operation()->operationType(), Framework::OperationType::Present);

  popup->Dismiss({}, true);
  // The releaser refers to a local counter, so it may not stay registered after the test.
  engine::Resources::unusedAssetsReleasers().Remove(releaser);
}

// ---- Once-only prompts ----

TEST_F(SandboxSceneTest, TheRatingPromptComesOnceAfterTheFirstVisitToTheSnowPlace) {
  struct Case {
    const char* channel;
    std::vector<std::string> prompts;  // after the visits P103, P102, P103, P104
  };
  // The prompt's address is empty in this set-up, which leaves the space at the end of the
  // expected text. The third channel must show no prompt.
  const std::vector<Case> cases = {
      {"GOOGLE_PLAY", {"PromptForRating "}},
      {"APP_STORE", {"FirstTimeRating ", "RegisterNotification"}},
      {"OTHER", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    // Each channel starts without stored prefs; the flag set by the case before would otherwise
    // hold back the prompts.
    engine::Prefs::DeleteAll();
    native.channel = c.channel;
    native.prompts.clear();
    for (PageNumber visit : {PageNumber::P103, PageNumber::P102, PageNumber::P103, PageNumber::P104}) {
      if (visit == PageNumber::P103) {
        // Reached before both P103 visits, so neither the first P103 visit nor the P102 visit may
        // prompt. The prompts must come in the last two visits.
        EXPECT_EQ(native.prompts.size(), 0u) << "never before the snow place";
      }
      scenes->EnterScene(visit);
      SandboxScene* page = StartPage(visit);
      scenes->WillGotoScene(PageNumber::P101);
      engine::Object::DestroyImmediate(page->gameObject());
      PBase::ResetStaticsForTests();
      host.Step();
    }
    // The list covers all four visits, so a prompt repeated on P104 would make it too long.
    EXPECT_EQ(native.prompts, c.prompts);
    EXPECT_EQ(engine::Prefs::GetInt("225_RateUs"), 1) << "set on every channel";
  }
}

}  // namespace
}  // namespace flow_test
