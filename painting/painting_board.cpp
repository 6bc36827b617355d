/*
 * Turns the first finger's touches into strokes, undo steps, stickers and pen choices on a sandbox
 * board. Start configures the painter manager on the same object and finds three child buttons by
 * name; Update then feeds the touch with finger id 0 through Press, Hold and Release. Press
 * decides in a fixed order what a touch means, and only one that gets past all the buttons and
 * tests sets painting_, without which Hold and Release do nothing. Finished strokes and sticker
 * stamps both start PushRecording, the counterpart of the undo button's PopUndoRecording.
 */
#include "painting/painting_board.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "assets/addressable_manager.h"
#include "engine/ui/input.h"
#include "foundation/zrq_util.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/painter_canvas.h"
#include "painting/doodling/paster.h"
#include "painting/doodling/pen_type_bar.h"
#include "painting/engine/texture2d_io.h"

namespace SkeletonPainter {

namespace {
constexpr const char* kPenTypeBar = "Contents/P008Doodling/Prefabs/PenTypeBar.prefab";
constexpr const char* kBarsPanel = "Panel";
}  // namespace

void PaintingBoard::Start() {
  TexturePainterManager* manager = gameObject()->GetComponent<TexturePainterManager>();
  if (!manager) manager = gameObject()->AddComponent<TexturePainterManager>();
  manager_ = manager;
  manager->SetIgnoreReferenceColor(IgnoreReferenceColorType::Off);
  // Missing pictures are logged and the set-up goes on: the mask is then set to null, while an
  // empty stamp is not passed on at all.
  if (!maskPicture || !stampPicture) engine::Log::Error("PaintingBoard: no picture for the mask or the pen's stamp");
  manager->SetMaskTex(maskPicture.Get());
  manager->SetLineTex(linePicture.Get());
  manager->SetCanvasSize(canvasSize);
  manager->SetSortingOrder(sortingOrder);
  if (engine::Texture2D* stamp = stampPicture.Get()) manager->SetPenTextures({stamp});
  manager->SetPenColors({engine::Color(0.87f, 0.32f, 0.27f, 1.0f)});
  manager->SetBrushScale(1);
  manager->SetDrawLerpDamp(0.25f);
  manager->SetPType(TexturePainterManager::PaintTypes::Line);
  // Direct children only. If two bear the same name the later one wins; a name that no child bears
  // leaves its Ref empty, which OnButton answers with false.
  for (int i = 0; i < transform()->ChildCount(); ++i) {
    engine::Transform* child = transform()->GetChild(i);
    if (child->gameObject()->Name() == undoButton) undo_ = child;
    if (child->gameObject()->Name() == stickerButton) sticker_ = child;
    if (child->gameObject()->Name() == penButton) pen_ = child;
  }
  SetUpPage();
  // The first snapshot is the blank picture, so the first stroke can be taken back.
  StartCoroutine(manager->PushRecording());
}

// The page controller the pen bars hand their choices to: its one part canvas is this board.
void PaintingBoard::SetUpPage() {
  // The bars are content: without a catalogue (a scene loaded on its own) the board keeps its pen.
  if (penBars.empty() || !OSTREL::Addressable::AddressableManager::IsReady()) return;
  // The page and the canvas point at each other, through painterCanvasList and manager. canvas_ is
  // kept as well because Press asks it for canPaint.
  auto* canvas = gameObject()->AddComponent<PainterCanvas>();
  canvas->painterManager = manager_;
  canvas_ = canvas;
  engine::GameObject* process = engine::GameObject::Create("ProcessManager");
  auto* page = process->AddComponent<DoodlingSceneManager>();
  page->painterCanvasList.emplace_back(canvas);
  canvas->manager = page;
  page_ = page;
}

// The bars are built on the first touch of the pen; afterwards each touch shows or hides them.
void PaintingBoard::ToggleBars() {
  // bars_ is already set while Init is awaited, so without barsBuilding_ a touch in that time
  // would hide bars that are still being built.
  if (!page_ || barsBuilding_) return;
  if (engine::GameObject* bars = bars_.Get()) {
    bars->SetActive(!bars->ActiveSelf());
    return;
  }
  StartCoroutine(ShowBars());
}

engine::Routine PaintingBoard::ShowBars() {
  engine::GameObject* bars = ZRQUtil::InstantiateDump(penBars, nullptr);
  bars_ = bars;
  engine::Transform* panel = bars ? bars->transform()->Find(kBarsPanel) : nullptr;
  engine::GameObject* made = panel ? ZRQUtil::InstantiateDump(kPenTypeBar, panel->gameObject()) : nullptr;
  PenTypeBar* bar = made ? made->GetComponent<PenTypeBar>() : nullptr;
  DoodlingSceneManager* page = page_.Get();
  if (!bar || !page) {
    engine::Log::Error("PaintingBoard: the pen bars cannot be shown");
    co_return;
  }
  page->penTypeBar = bar;
  // The bar and the page may be destroyed while Init is awaited, so both are asked for again
  // before Show.
  engine::Ref<PenTypeBar> barRef = bar;
  barsBuilding_ = true;
  co_await bar->Init(page);
  barsBuilding_ = false;
  if (barRef && page_) barRef->Show(page_.Get(), {});
}

bool PaintingBoard::OnButton(const engine::Transform* button, const engine::Vector3& screen) const {
  // Squared distances in world x and y are compared and z is left out. With a radius of 0.2 the
  // limit is 0.04: a touch 0.1 right and 0.1 up gives 0.02 and hits, one 0.2 right and 0.1 up
  // gives 0.05 and misses.
  engine::Camera* camera = engine::Camera::main();
  if (!button || !camera) return false;
  engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  engine::Vector3 centre = button->Position();
  float dx = world.x - centre.x, dy = world.y - centre.y;
  return dx * dx + dy * dy <= undoRadius * undoRadius;
}

// The sticker over the board's middle, at the board's scale, so that its pixels are the canvas's.
void PaintingBoard::LayOutSticker() {
  engine::Texture2D* picture = stickerPicture.Get();
  if (!picture || paster_) return;
  engine::GameObject* made = ZRQUtil::InstantiateDump(DoodlingSceneManager::kPasterPrefab,
                                                      engine::GameObject::Find(DoodlingSceneManager::kPastersParent));
  Paster* paster = made ? made->GetComponent<Paster>() : nullptr;
  if (!paster) {
    engine::Log::Error("PaintingBoard: no paster to lay the sticker out with");
    return;
  }
  made->transform()->SetPosition(transform()->Position());
  made->transform()->SetLocalScale(transform()->LocalScale());
  const float w = static_cast<float>(picture->Width()), h = static_cast<float>(picture->Height());
  paster->Init(engine::Sprite::Create(picture, engine::Rect(0, 0, w, h), {0.5f, 0.5f}, 100.0f), 1.5f, 0.5f,
               {gameObject()});
  // The paster holds this callback and may outlast the board, hence a Ref and not a bare this.
  // When draw is false the sticker goes away without a stamp.
  engine::Ref<PaintingBoard> self = this;
  paster->onDestroy = [self](Paster* shown, bool draw) {
    if (self && draw) self->StampSticker(shown);
  };
  paster_ = paster;
}

// The sticker goes into the picture where the paster stands, at the paster's size, and the stamp
// can be taken back like a stroke.
void PaintingBoard::StampSticker(Paster* paster) {
  TexturePainterManager* manager = manager_.Get();
  engine::Camera* camera = engine::Camera::main();
  engine::Texture2D* picture = stickerPicture.Get();
  if (!manager || !camera || !picture || !paster) return;
  // The paster was given the board's scale when laid out, so the division takes that scale out
  // again: curScale 1.5 on a board scaled by 2 gives 1.5 * 2 / 2 = 1.5. At exactly 1 the picture
  // itself is stamped and no zoomed copy is made.
  const float scale = paster->curScale * paster->transform()->LocalScale().x / transform()->LocalScale().x;
  engine::Texture2D* stamp = scale == 1.0f ? picture : Texture2DIO::ZoomTexture2D(picture, scale);
  PainterCanvas::StampPicture(manager, camera->WorldToScreenPoint(paster->transform()->Position()), stamp, camera);
  StartCoroutine(manager->PushRecording());
}

void PaintingBoard::Press(const engine::Vector3& screen) {
  TexturePainterManager* manager = manager_.Get();
  if (!manager) return;
  // While the sticker is laid out, touches belong to it.
  if (paster_) return;
  // The buttons are tested before the canvas, so one that lies over the picture takes the touch
  // and no stroke starts beneath it.
  if (OnButton(undo_.Get(), screen)) {
    manager->PopUndoRecording();
    return;
  }
  if (OnButton(sticker_.Get(), screen)) {
    LayOutSticker();
    return;
  }
  if (OnButton(pen_.Get(), screen)) {
    ToggleBars();
    return;
  }
  // canvas_ is empty when SetUpPage returned early; painting then goes on without the canPaint
  // test.
  if (PainterCanvas* canvas = canvas_.Get(); canvas && !canvas->canPaint) return;
  engine::Camera* camera = engine::Camera::main();
  // The test is made only where the touch begins. A refused touch leaves painting_ false, so
  // sliding onto the picture afterwards draws nothing.
  if (!manager->ColorTest(screen, camera)) return;
  manager->ClickDraw(screen, camera);
  manager->Drawing(screen, camera, false);
  painting_ = true;
}

void PaintingBoard::Hold(const engine::Vector3& screen) {
  if (TexturePainterManager* manager = manager_.Get(); manager && painting_)
    manager->Drawing(screen, engine::Camera::main(), false);
}

void PaintingBoard::Release() {
  TexturePainterManager* manager = manager_.Get();
  // A touch spent on a button ends here, so PushRecording runs once for a stroke and not for each
  // lifted finger.
  if (!manager || !painting_) return;
  painting_ = false;
  manager->EndDraw();
  StartCoroutine(manager->PushRecording());
}

void PaintingBoard::Update() {
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    // Other fingers are passed over without ending the loop, since finger 0 may stand later in the
    // list.
    if (touch.fingerId != 0) continue;
    engine::Vector3 screen{touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        Press(screen);
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        Hold(screen);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        // The last position is drawn before the stroke is closed: Release clears painting_, after
        // which Hold would ignore it. A cancelled touch is treated like a lifted one, so its
        // stroke stays.
        Hold(screen);
        Release();
        break;
    }
  }
}

}  // namespace SkeletonPainter
