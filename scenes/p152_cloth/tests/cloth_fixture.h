/*
 * Gives tests a complete workshop built in memory, with helpers to make strokes and read the
 * results. The constructor calls Install to register behaviour kinds, templates and pictures;
 * PlaceBoard then wires up a board by hand and steps the host so that it starts. Rub drives the
 * board through FingerDraw and EndStroke, while Rugs, CanvasPixel and the recorded sounds and
 * analytics show what came of it.
 */
#pragma once
// The cloth workshop on a test engine: the tufting board built as its template would be (a 64 x 64
// canvas in scratch mode over its main slot), flat-coloured outline and tufted pictures, the rug
// templates, yarns of a colour and the gun, and recorded sounds and analytics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/native/recording_native_transport.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "flow/launcher/qv_native.h"
#include "painting/tools/paint.h"
#include "pets/actions/tests/recording_sounds.h"
#include "state/sandbox_analytics.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "sandbox/tests/saving_fixture.h"
#include "state/scene_model.h"
#include "scenes/p152_cloth/cloth_start_up.h"
#include "scenes/p152_cloth/custom_action_tufting_board.h"
#include "scenes/p152_cloth/custom_action_tufting_product.h"
#include "sound/sound_gate.h"

namespace cloth_test {

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using Board = CustomActionTuftingBoard;
using engine::Color32;
using Lines = std::vector<std::string>;

inline constexpr const char* kBoard = "Contents/P152Cloth/Prefabs/Object/Obj_P152_TuftingBoard.prefab";
inline constexpr const char* kYarn = "Contents/P152Cloth/Prefabs/Object/Obj_P152_Yarn.prefab";
inline constexpr const char* kGun = "Contents/P152Cloth/Prefabs/Object/Obj_P152_TuftingGun.prefab";
// Equals 0.64 units at 100 pixels per unit, the size of the board's colliders below. A cell is 64
// / 5 = 12.8 pixels wide, so cell borders don't fall on whole pixels.
inline constexpr int kCanvas = 64;

// The outline of picture n is grey n, its tufted picture blue with green n.
inline Color32 OutlineColour(int n) { return Color32(static_cast<uint8_t>(n * 10), static_cast<uint8_t>(n * 10), static_cast<uint8_t>(n * 10), 255); }
// Steps of 10 keep the pictures apart and stay within a byte, up to 160 for picture 16. Blue is
// 255 here and at most 160 in an outline, so one pixel tells both the layer and the picture.
inline Color32 TuftedColour(int n) { return Color32(0, static_cast<uint8_t>(n * 10), 255, 255); }

class ClothFixture : public saving_test::SavingTest {
 protected:
  ClothFixture() {
    engine::GL::Reset();
    // A fixed seed makes the random choice of pictures and rugs repeat from run to run.
    engine::Random::InitState(7);
    Install();
    QVNative::SetTransport(&native);
    // Each event is stored as one line: the name first, then its values in order.
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      Lines event{name};
      event.insert(event.end(), values.begin(), values.end());
      analytics.push_back(event);
    });
  }
  // Undoes the global registrations. The tracker and the sound hook capture this fixture and the
  // transport points to its member, so they must be detached before the members are destroyed.
  ~ClothFixture() override {
    for (const char* kind : {"Swimming", "Ground", "Contact"})
      Sandbox::SandboxBehaviourTypes::UnregisterClass(std::string("Sandbox.SandboxBehaviour") + kind);
    sandbox_test::Scripts().clear();
    Sandbox::SandboxAnalytics::SetTracker(nullptr);
    QVNative::SetTransport(nullptr);
    SoundGate::Install({});
    engine::GL::Reset();
  }

  // What each run needs: the toys' names, the sounds, the templates and pictures.
  void Install() {
    ClothStartUp::Run();
    // Install runs again in RelaunchRun, so the renderer is registered only if it isn't known yet.
    if (!engine::ComponentRegistry::Find("SpriteRenderer"))
      engine::ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer");
    using T = Sandbox::BehaviourType;
    // The Drag kind already registered has to go before the test's own kind takes its place.
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourDrag");
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::DragKind>("SandboxBehaviourDrag");
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<T::Swimming>>("SandboxBehaviourSwimming");
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<T::Ground>>("SandboxBehaviourGround");
    Sandbox::SandboxBehaviourTypes::RegisterClass<sandbox_test::ProbeKind<T::Contact>>("SandboxBehaviourContact");
    // The Swimming and Ground filters refuse every slot and object, which keeps these two kinds
    // out of the tests' way.
    sandbox_test::Scripts()[T::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    sandbox_test::Scripts()[T::Ground].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    SoundGate::Install([this] { return &sounds; });
    // Holds only the object, its main slot and the contact slot. The painter, canvas, particles
    // and product point are added by PlaceBoard, which also fills the board's fields.
    templates[kBoard] = engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Obj_P152_TuftingBoard", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kBoard + R"(", "_variety": "TuftingBoard"}}],
      "children": [{"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.64, "y": 0.64}}},
                                                   {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
                   {"name": "ContactSlot", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.64, "y": 0.64}}},
                                                          {"type": "SandboxSlot", "fields": {"_slotTag": 110}}]}]})");
    templates[kYarn] = Tool(kYarn, "Yarn");
    templates[kGun] = Tool(kGun, "TuftingGun");
    // The board picks a rug and its next picture at random, so every number needs a template.
    for (int r = 1; r <= Board::kRugs; ++r) templates[Board::RugPath(r)] = Rug(r);
    for (int n = 1; n <= Board::kPictures; ++n) {
      templates[Board::OutlinePath(n)] = Sheet(OutlineColour(n));
      templates[Board::TuftedPath(n)] = Sheet(TuftedColour(n));
    }
    ShipDesigner("P152", {});
    Enter(PageNumber::P152);
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P152);
  }
  // Starts a second run within one test. Registrations, templates and pictures are set up again by
  // Install, after which PlaceBoard can build a new board.
  void RelaunchRun() {
    Leave();
    Relaunch();
    QVNative::SetTransport(&native);
    Install();
  }

  // The variety text decides whether the board accepts the tool as a painter, and for a yarn
  // whether it may change the picture.
  static engine::GameObject* Tool(const char* path, const char* variety) {
    return engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Tool", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + path + R"(", "_variety": ")" + variety + R"("}}],
      "children": [{"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.1, "y": 0.1}}},
                                                   {"type": "SandboxSlot", "fields": {"_isMain": true}}]}]})");
  }
  // The picture child starts inactive and without a sprite, so a test can tell that PrintPattern
  // switched it on and filled it.
  static engine::GameObject* Rug(int r) {
    return engine::ObjectTemplate::FromJsonText(R"({"name": "Rug", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")" + Board::RugPath(r) + R"(", "_variety": "TuftingProduct"}},
        {"type": "CustomActionTuftingProduct"}],
      "children": [{"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 0.5, "y": 0.3}}},
                                                   {"type": "SandboxSlot", "fields": {"_isMain": true}}],
                    "children": [{"name": "TuftingPicture", "active": false, "components": [{"type": "SpriteRenderer"}]}]}]})");
  }
  static QVLibraryUnityDynamicTexture::DynamicTexture* Sheet(Color32 colour) {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(kCanvas, kCanvas, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(kCanvas) * kCanvas, colour));
    texture->Apply();
    auto* sheet = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    sheet->texture = texture;
    // One entry covers the whole texture, so the sheet has a first rectangle for PrintPattern to
    // use.
    sheet->Add("picture", engine::Rect(0, 0, kCanvas, kCanvas), texture);
    return sheet;
  }
  static engine::Texture2D* Brush() {
    auto* brush = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    // The 64 here is the 8 x 8 pixels of the brush, not kCanvas.
    brush->SetPixels32(std::vector<Color32>(64, Color32(255, 255, 255, 255)));
    brush->Apply();
    return brush;
  }

  // The board of the page at the origin, set up as its template is and started (and restored,
  // as the page does, when `restore`).
  Board* PlaceBoard(bool restore = true) {
    SandboxObject* obj = SceneObject(kBoard, 1);
    // The object stays inactive while parts are added and fields are set; otherwise the board
    // could start before it has its painter.
    obj->gameObject()->SetActive(false);
    engine::GameObject* painter = engine::GameObject::Create("Paint", obj->transform());
    painter->AddComponent<engine::MeshFilter>();
    auto* paintRenderer = painter->AddComponent<engine::MeshRenderer>();
    auto* paint = painter->AddComponent<Paint>();
    paint->canvasWidth = kCanvas;
    paint->canvasHeight = kCanvas;
    paint->brushTexture = Brush();
    paint->mode = Paint::Mode::Scratch;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", obj->transform());
    canvas->AddComponent<engine::MeshFilter>();
    auto* shown = canvas->AddComponent<engine::MeshRenderer>();
    // UpdateCanvas puts the canvas texture on this material, so the renderer needs one before the
    // board starts.
    shown->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    engine::GameObject* particles = engine::GameObject::Create("Particles", obj->transform());
    engine::GameObject* product = engine::GameObject::Create("ProductPoint", obj->transform());
    // One unit below the centre is well outside the canvas, which reaches only 0.32 down, so a new
    // rug appears clear of the board.
    product->transform()->SetLocalPosition({0, -1, 0});
    auto* board = obj->gameObject()->AddComponent<Board>();
    board->_sandboxObject = obj;
    board->_paint = paint;
    board->_paintMeshRenderer = paintRenderer;
    board->_canvasMeshRenderer = shown;
    board->_drawParticleTrans = particles->transform();
    board->_productPointTras = product->transform();
    obj->gameObject()->SetActive(true);
    // This step lets Start run, which calls Init. Deserialize then runs Init a second time before
    // it restores the grid.
    host.Step();
    if (restore) board->Deserialize();
    return board;
  }
  // Tools are made at (3, 3), away from the board at the origin, so there is no contact until a
  // test brings them over. Colour 0 belongs to no picture and suits the gun, whose number the
  // board doesn't read.
  SandboxObject* MakeTool(const char* path, int colour = 0) {
    SandboxObject* tool = Make(path, {3, 3});
    tool->SetVarietyNumber(colour);
    return tool;
  }
  static SandboxObject* ObjOf(Board* board) { return board->_sandboxObject.Get(); }
  static SandboxSlot* ContactOf(Board* board) { return ObjOf(board)->FindSlot("ContactSlot"); }
  // The world point of cell (i, j)'s middle.
  static engine::Vector3 CellAt(int i, int j) {
    // A cell is 0.64 / 5 = 0.128 units wide and the canvas begins at -0.32. Cell (0, 0) has its
    // middle at 0.064 - 0.32 = -0.256 and cell (2, 2) at 0. This holds for a board at the origin
    // without turn or scale.
    const float cell = kCanvas / 100.0f / Board::kColumns;
    return {(static_cast<float>(i) + 0.5f) * cell - kCanvas / 200.0f, (static_cast<float>(j) + 0.5f) * cell - kCanvas / 200.0f, 0};
  }
  // A finger stroke over the first `cells` cells, column by column, ended.
  static void Rub(Board* board, int cells) {
    // Step 7 goes to column 1, row 2. With the default ratio, 15 cells, or three full columns,
    // finish the picture and 14 don't. A tool in contact would make FingerDraw ignore these steps.
    for (int k = 0; k < cells; ++k) board->FingerDraw(CellAt(k / Board::kRows, k % Board::kRows));
    board->EndStroke();
  }
  std::vector<SandboxObject*> Rugs() const {
    std::vector<SandboxObject*> out;
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->variety() == "TuftingProduct") out.push_back(obj.Get());
    return out;
  }
  static Color32 CanvasPixel(Board* board, int x, int y) {
    engine::RenderTexture* rt = board->canvasRt();
    // Pixels lie row by row, so (3, 2) is entry 2 * 64 + 3 = 131. They show the last
    // RenderToCanvas; strokes drawn since then are not included.
    return rt->RawPixels()[static_cast<size_t>(y) * rt->Width() + x];
  }
  // Waits for the canvas file the last save writes.
  void WaitForCanvasFile() {
    // Gives up after 200 frames without failing, so the test must check the file itself. A file
    // left by an earlier save ends the wait at once.
    for (int frame = 0; frame < 200 && !engine::ReadFile(Board::SavePath()); ++frame) host.Step();
    host.Step(3);
  }

  engine::LogCapture log;
  actions_test::RecordingSounds sounds;
  engine::RecordingNativeTransport native;
  std::vector<Lines> analytics;
};

}  // namespace cloth_test
