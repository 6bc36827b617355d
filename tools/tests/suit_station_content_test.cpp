// The suit-painting station with the built content: the style "001" parts' pictures (a skirt and a
// body, no arms) on its panel, the station's glitter and scribble pens of the pen table, the snow
// village's girl as the cabinet's free mannequin or else the content's mannequin, and the content's
// painted suit. A pen dragged over the skirt and the body paints both, the release saves the parts
// under dress index 1, and the finish records the suit and the mannequin puts it on through the
// wear behaviour; the picture is kept beside the test as SuitStation.png (and as
// docs/suit_station.png).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>
#include <typeindex>

#include "assets/content_components.h"
#include "config/init_config_tables.h"
#include "dolls/animator_deployer.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/dolls_start_up.h"
#include "dolls/suit_deployer.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ref_json.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_host.h"
#include "flow/control_manager.h"
#include "flow/input_components.h"
#include "flow/launcher/qv_native.h"
#include "flow/pages/pages_start_up.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/painting_start_up.h"
#include "painting/station/custom_p105_painting_manager.h"
#include "painting/station/painting_tool.h"
#include "sandbox/behaviours/characters/sandbox_character_behaviours.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/sandbox_world.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "scene/scene_start_up.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"
#include "tools/tests/built_game_content.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

const fs::path kContent = MOSSFOLD_CONTENT_DIR;
constexpr const char* kGirl = "Contents/P102Snow/Prefabs/Npc/Npc012.prefab";
constexpr const char* kGirlId = "SuitStationGirl";

// Both tests share one path: SetUp serves the content and tables, MakeScene and MakeStation build
// the world, Paint saves the parts, Finish puts the suit on. The helpers pass state through world_
// and station_, so MakeScene must come before Doll, and MakeStation before Paint and Finish.
class SuitStationContentTest : public ::testing::Test {
 protected:
  // The order matters. The content is built before anything is served or read from it, the
  // architecture is reset before its interfaces are first asked for, and the table source is
  // installed before the config tables are initialised from it.
  void SetUp() override {
    ASSERT_TRUE(content_.Build(kContent, host_.Root() / "data"));
    GameArchitecture::ResetForTests();
    Mossfold::Interface();
    MossfoldDHE::Interface();
    OSTREL::Addressable::RegisterContentComponents();
    RegisterInputComponents();
    Sandbox::SandboxStartUp::Run();
    Sandbox::SceneStartUp::Run();
    SkeletonPainter::PaintingStartUp::Run();
    PagesStartUp::Run();
    DollsStartUp::Run();
    Sandbox::SandboxBehaviourManager::InstallHooks();
    Sandbox::SandboxObjectBehaviours::RegisterClasses();
    Sandbox::SandboxCharacterBehaviours::RegisterClasses();
    content_.ServeAssets();
    tableSource_ = content_.TableSource();
    ASSERT_TRUE(tableSource_);
    // Install gets a bare pointer while tableSource_ keeps the ownership, so the source has to
    // live until TearDown installs null in its place.
    ITableByteSource::Install(tableSource_.get());
    InitConfigTables::ResetForTesting();
    InitConfigTables::Init();
    DoodlingData::Release();
    // The dress index is kept in the prefs. With the key gone, the first save takes index 1, which
    // the tests expect in the folder Suit1, in the record "1" and on the worn suit.
    engine::Prefs::DeleteKey(DoodlingSceneManager::kDressIndexKey);
  }
  void TearDown() override {
    Sandbox::SandboxBehaviourManager::ResetForTests();
    BuiltGameContent::StopServing();
    // Taken out here because the fixture's tableSource_ is destroyed after TearDown, and the
    // installed pointer would then dangle.
    ITableByteSource::Install(nullptr);
    InitConfigTables::ResetForTesting();
    DoodlingData::Release();
    QVNative::ResetInstance();
    GameArchitecture::ResetForTests();
  }

  // Returns the object still inactive, so the caller can add its slots, components and fields
  // first and activate it once it is complete.
  static SandboxObject* Object(const std::string& name, Vector3 at, const engine::Json& fields) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto* obj = go->AddComponent<SandboxObject>();
    // The scope stays open until the return, so it covers the reading of the fields below.
    engine::RefJsonScope scope(go);
    engine::OverwriteFromJson(fields, *obj);
    return obj;
  }
  // Adds a child of the owner with a collider of the given size; the position is local to the
  // owner. The reference scope is opened on the owner's object, not on the slot's own.
  static SandboxSlot* Slot(SandboxObject* owner, const std::string& name, Vector3 at, engine::Vector2 size,
                           const engine::Json& fields = engine::Json::object()) {
    GameObject* go = GameObject::Create(name, owner->transform());
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* slot = go->AddComponent<SandboxSlot>();
    engine::RefJsonScope scope(owner->gameObject());
    engine::OverwriteFromJson(fields, *slot);
    return slot;
  }

  // The panel: the four parts of the style side by side, each with its board, line art and painter.
  static GameObject* Panel() {
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetPosition({500, 500, 0});
    // Far outside the camera's view, which lies around the origin. At half scale the body's local
    // (0, 1.6) comes to (500, 500.8) and the skirt's (0, -1.7) to (500, 499.15).
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    // Both arms are laid out although the style "001" has none, so the station has to drop them:
    // the first test finds two canvases left of these four.
    const struct {
      const char* name;
      const char* stem;
      float x, y;
    } parts[] = {{"body", "Body", 0, 1.6f}, {"skirt", "Skirt", 0, -1.7f}, {"armL", "ArmL", -2.4f, 1.6f}, {"armR", "ArmR", 2.4f, 1.6f}};
    for (const auto& p : parts) {
      GameObject* part = GameObject::Create(p.name, panel->transform());
      part->transform()->SetLocalPosition({p.x, p.y, 0});
      auto* canvas = part->AddComponent<CustomPaintingCanvas>();
      auto* board = GameObject::Create("Board", part->transform())->AddComponent<engine::SpriteRenderer>();
      board->SetSortingOrder(30);
      canvas->board = board;
      auto* line = GameObject::Create("Line", part->transform())->AddComponent<engine::SpriteRenderer>();
      // Above the board's 30, so the line art is drawn over the painted board.
      line->SetSortingOrder(32);
      canvas->line = line;
      canvas->paintingManager = GameObject::Create(p.stem, part->transform())->AddComponent<CustomTexturePaintingManager>();
    }
    return panel;
  }

  // The condition is tested before a frame is run, so nothing is stepped if it already holds. A
  // timeout is a fatal failure, but it leaves only this helper: the calling function goes on.
  template <class F>
  void StepUntil(F done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i) {
      host_.Step();
      // Gives work outside the frame loop real time to finish. With the default 20000 frames the
      // sleeps alone allow at least 6 seconds before the wait fails.
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_TRUE(done());
  }

  // The scene: a camera, the world root, and the cabinet at (2.6, -0.4) listing `listed`.
  void MakeScene(const std::vector<std::string>& listed) {
    // An orthographic size of 2.7 is half the view's height, so 540 pixels show 5.4 units: 100
    // pixels a unit, and 9.6 units across.
    engine::Screen::SetResolution(960, 540);
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.7f);
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->SetBackgroundColor(engine::Color(0.66f, 0.84f, 0.95f, 1));
    world_ = GameObject::Create("World")->AddComponent<Sandbox::SandboxWorld>();
    // Made inactive, then given its slots and its list, and only then activated.
    SandboxObject* cabinet = Object("Cabinet", {2.6f, -0.4f, 0}, {{"_path", "Objects/Cabinet.prefab"}});
    Slot(cabinet, "Body", {0, 0, 0}, {2, 3}, {{"_isMain", true}});
    Slot(cabinet, "Container", {0, 0, 0}, {2, 3});
    auto* adaptor =
        GameObject::Create("ScrollView", cabinet->transform())->AddComponent<Sandbox::SandboxScrollListAdaptor>();
    for (size_t i = 0; i < listed.size(); ++i) adaptor->InsertObjectID(static_cast<int>(i), listed[i], true);
    cabinet->gameObject()->SetActive(true);
    // The id is set before AddObject, so the system receives the cabinet under the id the painting
    // manager names for its list.
    cabinet->objectSerializeInfo().ObjectId = CustomP105PaintingManager::kCabinetListId;
    System()->AddObject(cabinet);
  }
  static SandboxObjectSystem* System() { return MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>(); }
  // A doll of the content, dressed from its row, at a world point.
  DeployersGenerator* Doll(const char* path, const std::string& id, Vector3 at) {
    // A prefab that doesn't load gives null, which the caller has to check. One that does load
    // must have a SandboxObject and a child "Main" with a generator, as neither is checked here.
    auto* made = dynamic_cast<GameObject*>(content_.LoadAsset(path, typeid(GameObject)));
    if (!made) return nullptr;
    GameObject* doll = engine::Object::Instantiate(made, world_->transform());
    doll->transform()->SetPosition(at);
    doll->SetActive(true);
    auto* obj = doll->GetComponent<SandboxObject>();
    obj->objectSerializeInfo().ObjectId = id;
    System()->AddObject(obj);
    auto* generator = doll->transform()->Find("Main")->GetComponent<DeployersGenerator>();
    // Waits at most 30 frames for the animator. The generator is returned even if the animator
    // isn't ready by then.
    for (int i = 0; i < 30 && !(generator->animatorDeployer() && generator->animatorDeployer()->IsAniInitCompleted()); ++i)
      host_.Step();
    return generator;
  }
  // The station with the style "001" on the left, restored and showing its panel.
  void MakeStation() {
    SandboxObject* stationObject = Object("Station", {-1.6f, 0, 0}, {{"_path", "Objects/SuitStation.prefab"}});
    Slot(stationObject, "Body", {0, 0, 0}, {3, 3}, {{"_isMain", true}});
    SandboxSlot* buttons[3];
    const char* names[] = {"Last", "Next", "Complete"};
    // The buttons stand one unit apart: local x is -1, 0 and 1, which is -2.6, -1.6 and -0.6 in
    // the world with the station at -1.6.
    for (int i = 0; i < 3; ++i) buttons[i] = Slot(stationObject, names[i], {-1.0f + i, -2.3f, 0}, {0.5f, 0.5f});
    station_ = stationObject->gameObject()->AddComponent<CustomP105PaintingManager>();
    station_->sandboxObject = stationObject;
    station_->last = buttons[0];
    station_->next = buttons[1];
    station_->complete = buttons[2];
    station_->paintingPanel = Panel();
    // One style with one height: the two lists are filled side by side, an entry in each.
    station_->suitKey = {"001"};
    station_->heights = {0.3f};
    stationObject->gameObject()->SetActive(true);
    // A frame runs between the activation and Deserialize; the station is ready for painting once
    // isChanging has gone false.
    host_.Step();
    station_->Deserialize();
    StepUntil([this] { return !station_->isChanging; });
  }
  // A station pen of the pen table dragged in one go across the skirt, then across the body, and
  // let go; the save after it waited for.
  void Paint(const std::string& key, CustomTexturePaintingManager::PaintTypes type) {
    SandboxObject* penObject = Object("Pen", {-1.6f, -0.7f, 0}, {{"_path", "Objects/Pen.prefab"}});
    Slot(penObject, "Body", {0, 0, 0}, {0.2f, 0.2f}, {{"_isMain", true}});
    auto* pen = penObject->gameObject()->AddComponent<PaintingTool>();
    pen->sandboxObject = penObject;
    pen->type = type;
    pen->key = key;
    pen->point = GameObject::Create("Tip", penObject->transform())->transform();
    penObject->gameObject()->SetActive(true);
    host_.Step();
    pen->StartCustomActionDrag(nullptr, nullptr, nullptr);
    // A stroke is 25 points from x -2.52 to -0.72 that zigzag 0.12 below and above a rising line.
    // For the skirt, point 0 is at y -0.75 - 0.12 = -0.87, point 1 at about -0.61 and point 24 at
    // -0.47.
    auto stroke = [&](float y0, float y1) {
      for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        pen->transform()->SetPosition({-1.62f - 0.9f + 1.8f * t, y0 + (y1 - y0) * t + 0.12f * ((i % 2) ? 1 : -1), 0});
        // The pen is moved first, then dragged, then a frame runs, so the points are handled one
        // by one rather than only the last.
        pen->Drag(nullptr, nullptr, nullptr);
        host_.Step();
      }
    };
    stroke(-0.75f, -0.35f);  // the skirt
    // The pen isn't let go between the strokes, so a single release saves both parts under the
    // same dress index.
    stroke(0.9f, 1.3f);      // the body
    pen->EndCustomActionDrag(nullptr, nullptr, nullptr);
    // The index is already set when the release returns, while the pictures may still be being
    // written. The wait below is what lets a test look for the files.
    EXPECT_EQ(station_->curDressIndex, 1);
    StepUntil([this] { return !station_->savePic.IsRunning(); });
  }
  // The click must start the finish at once, otherwise the wait below would pass without anything
  // having happened. Controls must be unlocked again at the end.
  void Finish() {
    station_->OnCompleteButtonClick();
    ASSERT_TRUE(station_->Finishing());
    StepUntil([this] { return !station_->Finishing(); });
    EXPECT_FALSE(Framework::ControlManager::isLocked());
  }

  engine::Ref<Sandbox::SandboxWorld> world_;
  CustomP105PaintingManager* station_ = nullptr;

  // Members are destroyed in reverse order: the table source goes first, then the content, and
  // last the host whose root folder the content was built in.
  engine::testing::TestHost host_;
  BuiltGameContent content_;
  std::unique_ptr<BundleTableSource> tableSource_;
};

TEST_F(SuitStationContentTest, APenPaintsTheSuitAndTheGirlPutsItOn) {
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  // Capturing starts before the scene is made, so the check at the end also sees what was logged
  // while the station was set up.
  engine::LogCapture log;
  // The girl of the snow village stands in the cabinet, wearing nothing of its list.
  MakeScene({kGirlId});
  // The doll is registered under the same id the cabinet already lists, which ties the list's
  // entry to this object. It has to be there before Finish looks for a mannequin.
  DeployersGenerator* girl = Doll(kGirl, kGirlId, {2.6f, -1.4f, 0});
  ASSERT_NE(girl, nullptr);
  MakeStation();
  ASSERT_EQ(station_->paintingCanvas.size(), 2u) << "the style has no arms";
  Paint("2251", CustomTexturePaintingManager::PaintTypes::GlitterLine);  // the pink glitter pen
  // The folder's number is the dress index; each painted part leaves a picture and an icon in it.
  const std::string suitFolder = station_->PicSavePath() + "/Suit1/";
  for (const char* file : {"Skirt.png", "Skirt_icon.png", "Body.png", "Body_icon.png"})
    EXPECT_TRUE(fs::exists(suitFolder + file)) << file;

  Finish();
  // The record's key is the dress index as text.
  const DoodlingData::DoodlingDataInfo* record = DoodlingData::Instance()->GetDoodlingDataInfo("1");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->style, "001");
  EXPECT_TRUE(record->skirtPath && record->bodyPath);
  EXPECT_FALSE(record->armLeftPath);
  ::ClothDeployer* cloth = girl->clothDeployer();
  ASSERT_NE(cloth, nullptr);
  EXPECT_TRUE(cloth->DiySuit()) << "the girl wears the painted suit";
  EXPECT_EQ(cloth->SuitIndex(), 1);
  std::string entry;
  // If the entry is missing, the string stays empty and the comparison fails. The key ends in the
  // style's name.
  Sandbox::Extensions::GetExtraData(station_->sandboxObject->objectSerializeInfo(), "CurSuitKey_001", entry);
  EXPECT_EQ(entry, "0_0");

  host_.StepSeconds(0.5f);
  engine::FrameRenderer::Render();
  const fs::path shot = fs::path(MOSSFOLD_SCREENSHOT_DIR) / "SuitStation.png";
  EXPECT_TRUE(engine::FrameRenderer::WriteScreenshot(shot.string()));
  std::cout << "suit station screenshot: " << shot.string() << "\n";
  // A GetBoardPath line counts as a failure unless it mentions "arm", since this style has no arm
  // pictures to find. The second text reports that the cabinet's list wasn't found.
  for (const engine::LogCapture::Entry& e : log.Entries())
    if ((e.line.find("GetBoardPath") != std::string::npos && e.line.find("arm") == std::string::npos) ||
        e.line.find("没找到柜子列表") != std::string::npos)
      ADD_FAILURE() << e.line;
}

// With no free mannequin in the cabinet, the content's mannequin is made at the cabinet's lower
// left, 2 units to the right, and puts on the content's painted suit.
TEST_F(SuitStationContentTest, WithoutAFreeMannequinTheContentsMannequinIsMadeAndDressed) {
  ASSERT_TRUE(engine::RenderDevice::StartHeadless()) << "no offscreen OpenGL ES 3 context (EGL, Mesa)";
  engine::LogCapture log;
  // An empty list leaves no mannequin to choose, which forces the station to make one.
  MakeScene({});
  MakeStation();
  Paint("2241", CustomTexturePaintingManager::PaintTypes::Scribble);  // the scribble pen
  Finish();
  EXPECT_TRUE(log.Contains("--------------- new model"));
  // The content's mannequin holds the painted suit in its suit slot.
  GameObject* mannequin = nullptr;
  for (int i = 0; i < world_->transform()->ChildCount(); ++i) {
    GameObject* child = world_->transform()->GetChild(i)->gameObject();
    if (child->Name() == "Model") mannequin = child;
  }
  ASSERT_NE(mannequin, nullptr);
  // The cabinet's centre is at 2.6 and its slots are 2 wide, so its left edge is at 1.6; 2 units
  // to the right of that is 3.6.
  EXPECT_NEAR(mannequin->transform()->Position().x, 2.6f - 1 + 2, 0.01f);
  // Here the suit is an object of its own in the mannequin's slot, so its index is reached through
  // the suit's main slot and generator, not through a cloth deployer as with the girl.
  engine::Transform* suitSlot = mannequin->transform()->Find("Suit");
  ASSERT_NE(suitSlot, nullptr);
  SandboxSlot* slot = suitSlot->GetComponent<SandboxSlot>();
  ASSERT_NE(slot, nullptr);
  ASSERT_EQ(slot->objects().size(), 1u) << "the painted suit is on the mannequin";
  SandboxObject* suit = slot->objects().front().Get();
  ASSERT_TRUE(suit && suit->mainSlot());
  DeployersGenerator* generator = suit->mainSlot()->GetComponent<DeployersGenerator>();
  ASSERT_NE(generator, nullptr);
  SuitDeployer* worn = nullptr;
  // Stops at the first suit deployer. If there is none, the last failed cast leaves worn null and
  // the check below reports it.
  for (Deployer* each : generator->Deployers())
    if ((worn = dynamic_cast<SuitDeployer*>(each))) break;
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->SuitIndex(), 1);
}

}  // namespace
