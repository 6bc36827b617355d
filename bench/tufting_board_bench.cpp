// The tufting board copies the painter's composed picture into its own canvas late in every frame,
// busy or idle: one frame of a host with the board idle, with a ball of yarn hovering it (a stamp
// and the grid every frame), and of the same host without the board, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "painting/tools/paint.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p152_cloth/custom_action_tufting_board.h"

namespace {

constexpr int kCanvas = 128;

// Fills a side by side texture with one colour and uploads it through Apply. The cast comes before
// the multiplication, so the pixel count is worked out as size_t: a side of 44 gives 1936 pixels.
engine::Texture2D* Square(int side, engine::Color32 colour) {
  auto* t = engine::AssetStore::Create<engine::Texture2D>(side, side, engine::TextureFormat::RGBA32, false);
  t->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(side) * side, colour));
  t->Apply();
  return t;
}

enum class Board { None, Idle, Hovered };

// Shared body of the three benchmarks. The host is the same in each; only the scene built before
// the loop differs, so the gap between two results is the cost of the board or of the hovering.
void Frames(benchmark::State& state, Board kind) {
  engine::testing::TestHost host("tufting_board_bench");
  engine::RenderDevice::StartHeadless();
  if (kind != Board::None) {
    auto* go = engine::GameObject::Create("Board");
    // The board is put together while inactive and switched on only once its painter, renderers
    // and material are all assigned.
    go->SetActive(false);
    auto* own = go->AddComponent<Sandbox::SandboxObject>();
    engine::GameObject* painter = engine::GameObject::Create("Paint", go->transform());
    painter->AddComponent<engine::MeshFilter>();
    auto* paintRenderer = painter->AddComponent<engine::MeshRenderer>();
    auto* paint = painter->AddComponent<Paint>();
    paint->canvasWidth = kCanvas;
    paint->canvasHeight = kCanvas;
    paint->mode = Paint::Mode::Scratch;
    paint->brushTexture = Square(44, engine::Color32(255, 255, 255, 255));
    paint->scratchTexture = Square(kCanvas, engine::Color32(80, 130, 220, 255));
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", go->transform());
    canvas->AddComponent<engine::MeshFilter>();
    auto* shown = canvas->AddComponent<engine::MeshRenderer>();
    shown->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    auto* board = go->AddComponent<CustomActionTuftingBoard>();
    board->_sandboxObject = own;
    board->_paint = paint;
    board->_paintMeshRenderer = paintRenderer;
    board->_canvasMeshRenderer = shown;
    go->SetActive(true);
    // One frame runs with the board active before the yarn touches it, outside the measured loop.
    host.Step();
    if (kind == Board::Hovered) {
      auto* yarnGo = engine::GameObject::Create("Yarn");
      auto* yarn = yarnGo->AddComponent<Sandbox::SandboxObject>();
      yarn->SetVariety("Yarn");
      yarn->SetVarietyNumber(CustomActionTuftingBoard::kFirstColour);
      // The contact is entered once, and nothing in the loop moves the yarn or ends the contact,
      // so the hover lasts through every measured frame.
      board->EnterCustomActionContact(nullptr, yarn, nullptr);
      // Reads 1 when the board has taken a painter and 0 when it has not; at 0 the hovered figures
      // would not measure drawing.
      state.counters["drawing"] = board->painter() != nullptr;
    }
  }
  int frame = 0;
  for (auto _ : state) {
    host.Step();
    ++frame;
  }
  // One item is one frame, so the reported items per second are frames per second.
  state.SetItemsProcessed(frame);
}

void BM_PageWithoutBoard(benchmark::State& state) { Frames(state, Board::None); }
void BM_BoardIdle(benchmark::State& state) { Frames(state, Board::Idle); }
void BM_BoardWithYarnHovering(benchmark::State& state) { Frames(state, Board::Hovered); }

BENCHMARK(BM_PageWithoutBoard);
BENCHMARK(BM_BoardIdle);
BENCHMARK(BM_BoardWithYarnHovering);

}  // namespace

BENCHMARK_MAIN();
