/*
 * Takes a part canvas from loading through drawing to writing its pictures. Init sets the painter
 * up, builds the hit outline from the board and starts a routine that restores saved paint before
 * it takes the first snapshot. Each frame Update settles whether the touches are a stroke or a
 * pinch: zdFrame counts the waiting frames, touched marks a pinch and isMouseDown a running
 * stroke, and Paint or MoveAndZoom acts on them. The page's isDrawCanvas keeps a second canvas
 * from starting a stroke meanwhile. CompleteDraw has to finish before SaveTextures, which writes
 * the textures it read back.
 */
#include "painting/doodling/painter_canvas.h"

#include <algorithm>
#include <array>
#include <optional>

#include "assets/dynamic_texture.h"
#include "config/doodling_template.h"
#include "config/pen_type_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/sprite_outline.h"
#include "engine/render/particle_system.h"
#include "engine/ui/input.h"
#include "flow/pages/switch_object_by_language.h"
#include "foundation/utilities.h"
#include "painting/doodling/check_mouse_on_ui.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/pen_type_bar.h"
#include "painting/engine/texture2d_io.h"
#include "state/sandbox_analytics.h"
#include "sound/game_sound_manager.h"

using SkeletonPainter::Texture2DIO;
using PaintTypes = SkeletonPainter::TexturePainterManager::PaintTypes;
using QVLibraryUnityDynamicTexture::DynamicTexture;

// The box is fetched here because Init later gives it the mask's size; on an object without one,
// AreaSize reports zero.
void PainterCanvas::Awake() {
  area = GetComponent<engine::BoxCollider2D>();
  AllowZoom = true;
}

namespace {

// A sprite of the whole picture, its pivot in the middle, at 100 pixels a unit.
engine::Sprite* WholeSprite(engine::Texture2D* texture) {
  // The ratio matches the factors 0.01 and 0.005 further down: a picture 512 pixels wide covers
  // 5.12 units. Changing one without the others would shift the art against the colliders.
  return engine::Sprite::Create(
      texture, engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      {0.5f, 0.5f}, 100.0f);
}

engine::Vector3 Offset(const DynamicTexture& picture, float z) {
  // The offset comes in pixels, so (50, -20) becomes (0.5, -0.2) units. Callers pass the object's
  // present z, which keeps the depth order of board, paint and line art.
  const engine::Vector2 o = picture.GetCenterOffset(false) / 100.0f;
  return {o.x, o.y, z};
}

}  // namespace

void PainterCanvas::Init(const std::string& styleKey, DoodlingSceneManager* pageManager,
                         const std::string& saveFolder) {
  key = styleKey;
  manager = pageManager;
  TexturePainterManager* painter = painterManager.Get();
  ENGINE_FAIL_COND_MSG(!painter, "PainterCanvas: " + gameObject()->Name() + " has no painter manager");
  painter->SetIgnoreReferenceColor(SkeletonPainter::IgnoreReferenceColorType::Off);
  // Clear where nothing is painted, so that the part's board shows through.
  painter->SetCanvasColor(engine::Color(1, 1, 1, 0));
  painter->InitPainterType(PaintTypes::Line);
  const std::string part = gameObject()->Name();

  // The board is the picture a part cannot do without: leaving here skips the loading routine and
  // keeps isEnable false. A missing mask or line picture skips just its own block.
  const std::string boardPath = DoodlingSceneManager::GetBoardPath(styleKey, part);
  DynamicTexture* boardPicture = Utilities::LoadByRelativePath<DynamicTexture>(boardPath, "");
  if (!boardPicture || !boardPicture->texture) {
    engine::Log::Error("GetBoardPath : " + boardPath);
    gameObject()->SetActive(false);
    return;
  }
  engine::SpriteRenderer* boardRenderer = board.Get();
  if (boardRenderer) {
    boardRenderer->transform()->SetLocalPosition(
        Offset(*boardPicture, boardRenderer->transform()->LocalPosition().z));
    engine::Sprite* sprite = WholeSprite(boardPicture->texture.Get());
    boardRenderer->SetSprite(sprite);
    // Touches are tested against this polygon, which takes its shape from the board sprite.
    // Without a board renderer drawArea stays empty, and Update then returns at once.
    auto* outline = boardRenderer->gameObject()->AddComponent<engine::PolygonCollider2D>();
    engine::SpriteOutline::Shape(*outline, *sprite);
    drawArea = outline;
  }

  DynamicTexture* mask = Utilities::LoadByRelativePath<DynamicTexture>(DoodlingSceneManager::GetMaskPath(styleKey, part), "");
  // Canvas size (pixels) and box (units) come from the same picture: a mask of 1024 by 512 gives a
  // box of 10.24 by 5.12. MoveAndZoom uses both to limit the drag, so they have to change
  // together.
  if (mask && mask->texture) {
    painter->transform()->SetLocalPosition(Offset(*mask, painter->transform()->LocalPosition().z));
    painter->SetMaskTex(mask->texture.Get());
    const engine::Vector2 size(static_cast<float>(mask->texture->Width()), static_cast<float>(mask->texture->Height()));
    painter->SetCanvasSize(size);
    if (engine::BoxCollider2D* box = area.Get()) {
      box->SetSize(size * 0.01f);
      box->SetOffset(mask->GetCenterOffset(false) / 100.0f);
    }
  }
  DynamicTexture* linePicture = Utilities::LoadByRelativePath<DynamicTexture>(DoodlingSceneManager::GetTxPath(styleKey, part), "");
  if (linePicture && linePicture->texture) {
    painter->SetLineTex(linePicture->texture.Get());
    if (engine::SpriteRenderer* lineRenderer = line.Get()) {
      lineRenderer->transform()->SetLocalPosition(Offset(*linePicture, lineRenderer->transform()->LocalPosition().z));
      lineRenderer->SetSprite(WholeSprite(linePicture->texture.Get()));
    }
  }
  // The routine spreads over several frames, so Init returns before the saved paint is on the
  // canvas.
  StartCoroutine(_Func(saveFolder));

  if (engine::GameObject* bar = ScaleBar.Get()) slPainterSize = bar->GetComponent<engine::Slider>();
  if (engine::Slider* slider = slPainterSize.Get()) slider->SetValue(0.5f);
  rtPainterSizeMark = PenScaleMark;
  if (engine::RectTransform* mark = rtPainterSizeMark.Get()) mark->gameObject()->SetActive(false);

  // The averages cover the pictures that were loaded. The board is certain at this point, so count
  // is at least 1 and the divisions below are defined. With original widths of 1000 for the board
  // and 800 for the line art and no mask, the average width is 900.
  engine::Vector2 offsetSum, sizeSum;
  int count = 0;
  for (DynamicTexture* picture : {boardPicture, mask, linePicture}) {
    if (!picture) continue;
    offsetSum = offsetSum + picture->GetCenterOffset(false);
    sizeSum = sizeSum + picture->originSize();
    ++count;
  }
  isEnable = true;
  averageOffset = offsetSum / static_cast<float>(count);
  averageOriginSize = sizeSum / static_cast<float>(count);
}

void PainterCanvas::StartGame() {
  canPaint = true;
  engine::Input::SetMultiTouchEnabled(true);
}

void PainterCanvas::OnClearClick() {
  if (TexturePainterManager* painter = painterManager.Get()) painter->ClearCanvas();
}

void PainterCanvas::SetWaterMark(bool show) {
  TexturePainterManager* painter = painterManager.Get();
  ShowWaterMark(WaterMark, show, board.Get(), painter ? painter->CanvasSize() : engine::Vector2{});
}

void PainterCanvas::ShowWaterMark(const std::vector<engine::Ref<engine::GameObject>>& marks, bool show,
                                  engine::SpriteRenderer* boardRenderer, engine::Vector2 canvas) {
  // Only the current language's mark is touched; with no mark at its index nothing happens.
  // Without a sprite or a board the mark is still shown, but where it already stands.
  if (marks.empty()) return;
  const size_t index = SwitchObjectByLanguage::GetLanguage() == "chinese" ? 0 : 1;
  engine::GameObject* mark = index < marks.size() ? marks[index].Get() : nullptr;
  if (!mark) return;
  if (!show) {
    mark->SetActive(false);
    return;
  }
  engine::SpriteRenderer* markRenderer = mark->GetComponent<engine::SpriteRenderer>();
  engine::Sprite* sprite = markRenderer ? markRenderer->sprite() : nullptr;
  if (sprite && boardRenderer) {
    const engine::Vector3 scale = mark->transform()->LocalScale();
    const engine::Vector3 at = boardRenderer->transform()->LocalPosition();
    // The factor 0.005 is half of a pixel difference turned into units. A mark of 200 by 100 at
    // scale 1 on a canvas of 1000 by 1000 gets x = 800 * 0.005 - 0.24 = 3.76 and y = -900 * 0.005
    // + 0.24 = -4.26 from the board's position, so it sits 24 pixels inside the lower right
    // corner.
    const float inset = LogoOffset / 100.0f;
    mark->transform()->SetLocalPosition({at.x + (canvas.x - sprite->rect().width * scale.x) * 0.005f - inset,
                                         at.y + (sprite->rect().height * scale.y - canvas.y) * 0.005f + inset, 0});
  }
  mark->SetActive(true);
}

// ---- Pen settings ----------------------------------------------------------------------------

#define WITH_PAINTER(statement)                                 \
  if (TexturePainterManager* painter = painterManager.Get()) { \
    statement;                                                  \
  }

// The setters from here to SetIgnoreLv do nothing while the painter reference is empty; the value
// is not kept for later.
void PainterCanvas::SetType(PaintTypes type) { WITH_PAINTER(painter->SetPType(type)) }
void PainterCanvas::SetPenColor(const SkeletonPainter::ColorList& colors) { WITH_PAINTER(painter->SetPenColors(colors)) }
void PainterCanvas::SetWrittens(const SkeletonPainter::TextureList& textures) {
  WITH_PAINTER(painter->SetPenTextures(textures))
}
void PainterCanvas::SetSourceTex(engine::Texture* texture) { WITH_PAINTER(painter->SetSourceTex(texture)) }
void PainterCanvas::SetDrawLerpDamp(float damp) { WITH_PAINTER(painter->SetDrawLerpDamp(damp)) }
void PainterCanvas::SetDrawParticle(bool draw) { WITH_PAINTER(painter->SetDrawParticle(draw)) }
void PainterCanvas::SetChangeRate(float rate) { WITH_PAINTER(painter->SetChangeRate(rate)) }
void PainterCanvas::SetDiscrete(engine::Vector2 range) { WITH_PAINTER(painter->SetDiscrete(range)) }
void PainterCanvas::SetImgRotate(bool rotate) { WITH_PAINTER(painter->SetImgRotate(rotate)) }
void PainterCanvas::SetIgnoreLv(bool ignore) {
  WITH_PAINTER(painter->SetIgnoreReferenceColor(ignore ? SkeletonPainter::IgnoreReferenceColorType::IgnoreColor
                                                       : SkeletonPainter::IgnoreReferenceColorType::Off))
}
#undef WITH_PAINTER

void PainterCanvas::SetBrushScale() {
  engine::Slider* slider = slPainterSize.Get();
  OnScaleSliderValueChanged(slider ? slider->value() : 0.5f);
}

void PainterCanvas::SetTypeEffect(const std::string& typeKey) {
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(typeKey);
  const std::string path = row ? row->PaintParticle : std::string();
  // This object serves as a template from which Paint makes a new copy for a stroke. The copy left
  // from the previous pen is removed at once, so it cannot go on under the new one.
  preDrawParticle = path.empty() ? nullptr : Utilities::LoadByRelativePath<engine::GameObject>(path, "");
  if (engine::GameObject* live = drawParticle.Get()) engine::Object::DestroyImmediate(live);
  drawParticle = {};
  // A type without a painting particle keeps the key of the type before it.
  if (!preDrawParticle) return;
  penTypeKey = typeKey;
}

void PainterCanvas::OnScaleSliderDown() {
  engine::RectTransform* mark = rtPainterSizeMark.Get();
  TexturePainterManager* painter = painterManager.Get();
  // The mark's size is worked out from the first stamp texture, so without one it stays hidden.
  if (mark && !mark->gameObject()->ActiveSelf() && painter && !painter->PenTextures().empty() &&
      painter->PenTextures()[0])
    mark->gameObject()->SetActive(true);
  if (DoodlingSceneManager* page = manager.Get())
    if (DoodlingStatistics* record = page->doodlingStatistics.Get()) record->RecordPainterZoom();
  // Update ignores the present touch until a first finger begins on the drawing area again, so
  // dragging the slider does not paint.
  onTouchArea = false;
}

void PainterCanvas::OnScaleSliderUp() {
  if (engine::RectTransform* mark = rtPainterSizeMark.Get()) mark->gameObject()->SetActive(false);
}

void PainterCanvas::GetIcon() {
  TexturePainterManager* painter = painterManager.Get();
  if (!painter) return;
  engine::Texture2D* icon = painter->ClipCanvas();
  // SaveIcon builds the file name from this texture name. With no clipped picture txIcon becomes
  // empty, and SaveIcon then writes nothing.
  if (icon) icon->SetName(painter->gameObject()->Name());
  txIcon = icon;
}

void PainterCanvas::GetAtlas() {
  TexturePainterManager* painter = painterManager.Get();
  if (!painter) return;
  // These are the paint and its mask, copied from the render textures so that they can be written
  // as PNG files. LoadAtlas reads the same pair back.
  txSkirt = Texture2DIO::RenderTextureToTexture2D(painter->Rt(), engine::TextureFormat::RGBA32);
  txMSkirt = Texture2DIO::RenderTextureToTexture2D(painter->PMRt(), engine::TextureFormat::RGBA32);
}

void PainterCanvas::OnScaleSliderValueChanged(float value) {
  TexturePainterManager* painter = painterManager.Get();
  DoodlingSceneManager* page = manager.Get();
  PenTypeBar* bar = page ? page->penTypeBar.Get() : nullptr;
  if (!painter || !bar) return;
  const std::vector<float>& range = bar->tbPenRange;
  if (range.size() < 2) return;
  // Linear between the two ends of the pen bar's range: with a range of 0.2 to 1.0, a value of 0.5
  // gives 0.6. Without a page, a pen bar or both range ends the brush keeps its scale.
  const float scale = range[0] + (range[1] - range[0]) * value;
  painter->SetBrushScale(scale);
  engine::RectTransform* mark = rtPainterSizeMark.Get();
  const SkeletonPainter::TextureList& stamps = painter->PenTextures();
  if (mark && !stamps.empty() && stamps[0]) {
    // The mark is a square as wide as the longer side of the stamp: scale 0.6, board scale 1 and a
    // stamp of 100 by 80 give a side of 60.
    const float boardScale = board ? board->transform()->LocalScale().x : 1.0f;
    const float side = scale * boardScale * static_cast<float>(std::max(stamps[0]->Width(), stamps[0]->Height()));
    mark->SetSizeDelta({side, side});
  }
  if (DoodlingStatistics* record = page->doodlingStatistics.Get()) record->PrePreRecordBrushScale(scale);
}

std::string PainterCanvas::PartName() const {
  TexturePainterManager* painter = painterManager.Get();
  return painter ? painter->gameObject()->Name() : std::string();
}

std::string PainterCanvas::SuitFolder(const std::string& basePath) const {
  // With basePath "save", prefix "dress" and index 3 the folder is "save/dress3/". Loading and
  // saving both build their paths here, so they stay in step.
  const DoodlingTemplate& row = DoodlingTemplateByte::TemOrDefault(key);
  return basePath + "/" + row.linePicSavePath + std::to_string(DoodlingSceneManager::doodlingSceneInfo.index) + "/";
}

// The order matters: the snapshot comes last, so that the undo history begins with the restored
// picture and not with an empty canvas.
engine::Routine PainterCanvas::_Func(std::string basePath) {
  co_await engine::WaitForEndOfFrame{};
  co_await ReadTextures(basePath);
  co_await engine::WaitForEndOfFrame{};
  if (TexturePainterManager* painter = painterManager.Get()) painter->InitPainterType(PaintTypes::Line);
  co_await RecordingCurDraw(true);
}

engine::Routine PainterCanvas::ReadTextures(std::string basePath) {
  co_await LoadAtlas(basePath);
  co_await engine::NextFrame{};
}

engine::Routine PainterCanvas::LoadAtlas(std::string basePath) {
  const std::string folder = SuitFolder(basePath);
  const std::string part = PartName();
  engine::Texture2D* picture = Texture2DIO::LoadTexture2DByIO(folder + part + ".png");
  co_await engine::NextFrame{};
  engine::Texture2D* mask = Texture2DIO::LoadTexture2DByIO(folder + part + "_mask.png");
  // Without the paint picture the canvas stays as it is, even when a mask file is there.
  if (TexturePainterManager* painter = painterManager.Get(); painter && picture) painter->SetRtFromTex(picture, mask);
}

engine::Routine PainterCanvas::RecordingCurDraw(bool init) {
  TexturePainterManager* painter = painterManager.Get();
  if (!painter) co_return;
  // While the snapshot is taken the page holds back undo presses; the guard ends the hold also
  // when the routine is stopped with the canvas.
  struct Pending {
    engine::Ref<DoodlingSceneManager> page;
    explicit Pending(DoodlingSceneManager* p) : page(p) {
      if (p) p->SnapshotStarted();
    }
    ~Pending() {
      if (DoodlingSceneManager* p = page.Get()) p->SnapshotEnded();
    }
  };
  // The guard is built in place with emplace. Assigning a temporary would run that temporary's
  // destructor as well and report SnapshotEnded to the page too early.
  std::optional<Pending> pending;
  // The first snapshot is the state undo starts from, so it adds no step to the page. Later ones
  // register this painter as the canvas whose stroke was last.
  if (!init)
    if (DoodlingSceneManager* page = manager.Get()) {
      page->PushStep(painter);
      pending.emplace(page);
    }
  co_await painter->PushRecording();
}

engine::Routine PainterCanvas::CompleteDraw() {
  // Painting stops before the textures are read, so that no new stroke can change the canvas
  // between the icon and the atlas.
  canPaint = false;
  engine::Input::SetMultiTouchEnabled(false);
  co_await CompleteTextures();
}

engine::Routine PainterCanvas::CompleteTextures() {
  GetIcon();
  co_await engine::NextFrame{};
  GetAtlas();
  co_await engine::NextFrame{};
}

engine::Routine PainterCanvas::SaveTextures(std::string basePath) {
  // Both results describe one save, so they are reset before anything is written. SaveOne can only
  // turn lastSaveSucceeded_ to false; a later file that succeeds does not hide an earlier failure.
  lastSaveSucceeded_ = true;
  iconWritten_ = false;
  co_await SaveAtlas(basePath);
  co_await engine::NextFrame{};
  co_await SaveIcon(basePath);
  co_await engine::NextFrame{};
}

engine::Routine PainterCanvas::SaveAtlas(std::string basePath) {
  const std::string folder = SuitFolder(basePath);
  const std::string part = PartName();
  // A texture that was not read back is skipped and does not count as a failed save.
  if (engine::Texture2D* paint = txSkirt.Get()) co_await SaveOne(paint, folder + part + ".png", nullptr);
  if (engine::Texture2D* mask = txMSkirt.Get()) co_await SaveOne(mask, folder + part + "_mask.png", nullptr);
}

engine::Routine PainterCanvas::SaveIcon(std::string basePath) {
  engine::Texture2D* icon = txIcon.Get();
  if (!icon) co_return;
  // The flag is shared with the writing routine, which sets it. It is copied to iconWritten_ after
  // the wait, so IconWritten stays false while the file is being written.
  auto written = std::make_shared<bool>(false);
  co_await SaveOne(icon, SuitFolder(basePath) + icon->Name() + "_icon.png", written);
  iconWritten_ = *written;
}

engine::Routine PainterCanvas::SavePartFile(engine::Behaviour& host, engine::Texture2D* texture, std::string path,
                                            std::shared_ptr<bool> written) {
  engine::Ref<engine::Texture2D> picture = texture;
  // The lambda captures nothing and takes its values as parameters, because parameters are copied
  // into the coroutine's frame while captures would vanish with the temporary lambda. The flag
  // turns true only if the writer returns normally; a throw ends this inner routine and leaves it
  // false. The loop below waits for the routine to stop, whichever way it ends.
  engine::RoutineHandle save = host.StartCoroutine([](engine::Ref<engine::Texture2D> t, std::string p,
                                                      std::shared_ptr<bool> done) -> engine::Routine {
    co_await Texture2DIO::SaveTextureCoroutine(t.Get(), p);
    *done = true;
  }(picture, path, written));
  while (save.IsRunning()) co_await engine::NextFrame{};
}

engine::Routine PainterCanvas::SaveOne(engine::Texture2D* texture, std::string path, std::shared_ptr<bool> written) {
  if (!written) written = std::make_shared<bool>(false);
  co_await SavePartFile(*this, texture, path, written);
  // The inner routine has stopped by now, so a false flag means that the write failed.
  if (!*written) {
    lastSaveSucceeded_ = false;
    engine::Log::Error("PainterCanvas: " + path + " was not written");
  }
}

void PainterCanvas::StampPicture(TexturePainterManager* painter, const engine::Vector3& screen,
                                 engine::Texture2D* picture, engine::Camera* camera) {
  if (!painter || !picture) return;
  // Pen type and source picture are remembered and put back around the stamp, so the player's pen
  // is unchanged afterwards. A painter whose type was None stays on Line.
  const PaintTypes pen = painter->PType();
  engine::Ref<engine::Texture> source = painter->SourceTex();
  painter->SetPType(PaintTypes::Line);
  painter->SetSourceTex(picture);
  painter->ClickDraw(screen, picture, camera);
  painter->SetSourceTex(source.Get());
  if (pen != PaintTypes::None) painter->SetPType(pen);
}

// ---- Touches ---------------------------------------------------------------------------------

namespace {

// Ended and Canceled do not count as held, so a finger being lifted neither advances the frame
// count nor starts a stroke.
bool Held(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved ||
         phase == engine::TouchPhase::Stationary;
}

engine::Vector3 At(const engine::Touch& touch) { return {touch.position.x, touch.position.y, 0}; }

}  // namespace

engine::Vector3 PainterCanvas::World(const engine::Vector3& screen) const {
  // The canvas's own camera comes first, then the main one. Without either the screen point is
  // returned unchanged, in pixels. The z is set to 0 because the parts are tested and moved in the
  // plane.
  engine::Camera* eye = camera.Get() ? camera.Get() : engine::Camera::main();
  if (!eye) return screen;
  engine::Vector3 world = eye->ScreenToWorldPoint(screen);
  world.z = 0;
  return world;
}

engine::Vector2 PainterCanvas::AreaSize() const {
  engine::BoxCollider2D* box = area.Get();
  return box ? box->size() : engine::Vector2();
}

bool PainterCanvas::PositionTest(const engine::Vector3& screen) const {
  engine::PolygonCollider2D* target = drawArea.Get();
  if (!target) return false;
  const engine::Vector3 world = World(screen);
  std::array<engine::RaycastHit2D, 10> hits;
  // A ray of length zero works as a point query. Parts can overlap, so the hits are searched for
  // this part's own polygon instead of taking the first; up to ten colliders at the point are
  // considered.
  const int count = engine::Physics2D::RaycastNonAlloc({world.x, world.y}, {0, 0}, hits, 0);
  for (int i = 0; i < count; ++i)
    if (hits[static_cast<size_t>(i)].collider == target) return true;
  return false;
}

void PainterCanvas::Update() {
  if (!canPaint || !drawArea || DoodlingInput::CheckMouseOnUI()) return;
  DoodlingSceneManager* page = manager.Get();
  const int count = engine::Input::TouchCount();
  if (AllowZoom) {
    // With no finger down the whole stroke state is cleared, including the page's flag that would
    // keep other canvases from starting.
    if (count == 0) {
      paintDown = colorTest = isMouseDown = false;
      if (page) page->isDrawCanvas = false;
      zdFrame = 0;
      return;
    }
    const engine::Touch first = engine::Input::GetTouch(0);
    // Where the first finger lands decides for its whole touch: one that begins outside the area
    // stays ignored even if it slides in.
    if (first.phase == engine::TouchPhase::Began) onTouchArea = PositionTest(At(first));
    if (!onTouchArea) {
      paintDown = false;
      zdFrame = 0;
      return;
    }
  }
  // A running stroke is not turned into a zoom by a second finger, and a running pinch keeps its
  // reference points.
  if (!isMouseDown && !touched) ZoomCheck();
  const bool firstHeld = count > 0 && Held(engine::Input::GetTouch(0).phase);
  // A finger held from zdFrame 0 raises it to 1, 2 and 3 in three frames and arms the stroke in
  // the fourth. That delay gives a second finger time to land before paint appears. Paint uses up
  // paintDown; while no stroke has started, a held finger arms it again in the next frame.
  if (AllowZoom && zdFrame > 2 && !isMouseDown && firstHeld && !touched) paintDown = true;
  if (zdFrame > 2) {
    if (!touched || isMouseDown)
      Paint();
    else
      MoveAndZoom();
    return;
  }
  // Reached only while the wait is still on, as the branch above has returned otherwise.
  if (firstHeld) ++zdFrame;
}

void PainterCanvas::ZoomCheck() {
  DoodlingSceneManager* page = manager.Get();
  // Where zooming is not possible there is nothing to wait for, so the counter jumps to 3 and
  // painting can start in the same frame. Mouse input depends on this, because without touches
  // nothing else would raise the counter.
  if (!AllowZoom || !page || !page->CanCanvasZoom()) {
    zdFrame = 3;
    touched = false;
    return;
  }
  if (touched || engine::Input::TouchCount() < 2) return;
  // The positions are stored before the test, and if it passes they are the reference for the
  // first MoveAndZoom step.
  prePos1 = At(engine::Input::GetTouch(0));
  prePos2 = At(engine::Input::GetTouch(1));
  // Both fingers have to lie on this part and more than 10 pixels apart. Setting zdFrame to 3 lets
  // Update go straight on to MoveAndZoom in this frame.
  if (PositionTest(prePos1) && PositionTest(prePos2) &&
      engine::Vector3::Distance(prePos1, prePos2) > kZoomFingerDistance) {
    touched = true;
    zdFrame = 3;
  } else {
    touched = false;
  }
}

void PainterCanvas::MoveAndZoom() {
  if (!canPaint || engine::Input::TouchCount() < 2) {
    // When a finger is lifted the pinch is over, and the one that remains has to be held through
    // the waiting frames again before it paints.
    touched = false;
    zdFrame = 0;
    return;
  }
  engine::Transform* parent = transform()->Parent();
  if (!parent) return;
  const engine::Vector3 cur1 = At(engine::Input::GetTouch(0)), cur2 = At(engine::Input::GetTouch(1));
  // The drag follows the midpoint between the fingers. Both midpoints are converted to world units
  // before subtracting, since the parent's position is in units and not in pixels.
  const engine::Vector3 shift = World((cur1 + cur2) * 0.5f) - World((prePos1 + prePos2) * 0.5f);
  parent->SetPosition(parent->Position() + shift);
  // The ratio of the finger distances is the zoom of this frame: 200 to 250 pixels gives 1.25, so
  // a scale of 1.6 becomes 2.0. The old distance is raised to at least 1 so that fingers on the
  // same spot do not divide by zero.
  const float factor = engine::Vector3::Distance(cur1, cur2) / std::max(engine::Vector3::Distance(prePos1, prePos2), 1.0f);
  engine::Vector3 scale = parent->LocalScale();
  scale = {scale.x * factor, scale.y * factor, 1};
  // Limits both axes together, so the picture keeps its proportions: below 1 it returns to 1,
  // above 2.5 it stays at 2.5.
  if (scale.x < CanvasMinScale || scale.y < CanvasMinScale)
    scale = {1, 1, 1};
  else if (scale.x > CanvasMaxScale || scale.y > CanvasMaxScale)
    scale = {CanvasMaxScale, CanvasMaxScale, 1};
  parent->SetLocalScale(scale);
  if (TexturePainterManager* painter = painterManager.Get()) {
    const engine::Vector2 size = AreaSize();
    const engine::Vector2 canvas = painter->CanvasSize();
    engine::Vector3 at = parent->LocalPosition();
    // The parent may move by the scaled canvas size less half the area. With a canvas of 1000
    // pixels over an area of 10 units, x stays within 5 either way at scale 1 and within 15 at
    // scale 2. The limit uses the new scale, so zooming out also pulls the parts back in.
    const float sx = canvas.x * 0.01f * scale.x, sy = canvas.y * 0.01f * scale.y;
    if (at.x > sx - size.x / 2)
      at.x = sx - size.x / 2;
    else if (at.x < size.x / 2 - sx)
      at.x = size.x / 2 - sx;
    if (at.y > sy - size.y / 2)
      at.y = sy - size.y / 2;
    else if (at.y < size.y / 2 - sy)
      at.y = size.y / 2 - sy;
    parent->SetLocalPosition(at);
  }
  // The next frame measures from here, which makes shift and factor steps between frames rather
  // than totals since the pinch began.
  prePos1 = cur1;
  prePos2 = cur2;
}

void PainterCanvas::PlaySound(const std::string& eventName) {
  // A child named "Sounds" carries the sound if there is one, else the canvas itself does.
  engine::Transform* sounds = transform()->Find("Sounds");
  SoundManager::PlaySound(eventName, sounds ? sounds : transform());
}

void PainterCanvas::Paint() {
  if (touched) return;
  // Only the finger with id 0 paints. Once it is lifted, another finger can move up to index 0,
  // and it must not carry the stroke on from a different place.
  if (AllowZoom && (engine::Input::TouchCount() == 0 || engine::Input::GetTouch(0).fingerId > 0)) return;
  DoodlingSceneManager* page = manager.Get();
  if (!page || !page->isLoadedSelectedItem()) return;
  TexturePainterManager* painter = painterManager.Get();
  if (!painter) return;
  engine::Camera* eye = camera.Get();
  // Without AllowZoom the stroke runs on the mouse button and pointer, and the default touch made
  // here is not used for decisions.
  const engine::Touch first = AllowZoom ? engine::Input::GetTouch(0) : engine::Touch{};
  const engine::Vector3 position = AllowZoom ? At(first) : engine::Input::MousePosition();
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(penTypeKey);

  // A touch that is already over starts no stroke: where parts overlap, the part after the one
  // that just ended its stroke would otherwise start and end one of its own in the same frame.
  const bool start = AllowZoom ? paintDown && Held(first.phase) : engine::Input::GetMouseButtonDown(0);
  // The page's flag is shared by its canvases, so the first part that accepts the touch claims the
  // stroke and overlapping parts are left out.
  if (start && !page->isDrawCanvas) {
    paintDown = false;
    isMouseDown = PositionTest(position);
    if (isMouseDown) {
      page->isDrawCanvas = true;
      // The painter can refuse the spot. The stroke then still runs to its end, but draws nothing
      // and leaves the pasters alone, since the calls to draw and to EndDraw depend on colorTest.
      colorTest = painter->ColorTest(position, eye);
      if (colorTest) {
        painter->ClickDraw(position, eye);
        painter->Drawing(position, eye, false);
        page->ClearPaster();
        PenTypeBar* bar = page->penTypeBar.Get();
        Sandbox::SandboxAnalytics::Track("useItem",
                                         {key, bar ? bar->yqShowGroup : std::string(), bar ? bar->yqPenIndex : std::string()});
      }
      if (engine::GameObject* particle = preDrawParticle.Get()) {
        // A copy can be left from an earlier stroke; it is removed first, so that one copy at most
        // belongs to this canvas.
        if (engine::GameObject* live = drawParticle.Get()) engine::Object::DestroyImmediate(live);
        drawParticle = engine::Object::Instantiate(particle);
        PlaceParticle(position, true);
      }
      if (row) {
        if (row->key == kEraserType) PlaySound("P008Doodling_Eraser");
        if (row->key == kStickerType) PlaySound("P008Doodling_Sticker");
      }
    }
  }
  if (isMouseDown && (AllowZoom ? first.phase == engine::TouchPhase::Moved || first.phase == engine::TouchPhase::Stationary
                                : engine::Input::GetMouseButton(0))) {
    if (colorTest) painter->Drawing(position, eye, false);
    PlaceParticle(position, false);
  }
  // Only the canvas that started the stroke ends it.
  if (isMouseDown && (AllowZoom ? first.phase == engine::TouchPhase::Ended : engine::Input::GetMouseButtonUp(0)))
    EndStroke();
}

void PainterCanvas::EndStroke() {
  DoodlingSceneManager* page = manager.Get();
  // EndDraw comes before the snapshot is started, so that the recorded picture contains the
  // finished stroke.
  if (colorTest)
    if (TexturePainterManager* painter = painterManager.Get()) painter->EndDraw();
  if (page) {
    page->SetStatistics();
    if (DoodlingStatistics* record = page->doodlingStatistics.Get()) record->RecordColoring();
  }
  StartCoroutine(RecordingCurDraw(false));
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(penTypeKey);
  // Continuous effects get 0.1 seconds before they are destroyed. The reference is cleared at
  // once, so a new stroke begun in that time makes its own copy.
  if (engine::GameObject* live = drawParticle.Get(); live && !(row && row->ParticleType == 1)) {
    engine::Object::Destroy(live, 0.1f);
    drawParticle = {};
  }
  if (penTypeKey == kEraserType) PlaySound("P008Doodling_Eraser_Stop");
  colorTest = isMouseDown = false;
  // The next stroke goes through the waiting frames again, and clearing the page's flag below lets
  // another part start.
  zdFrame = 0;
  if (page) page->isDrawCanvas = false;
  DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas = true;
}

void PainterCanvas::PlaceParticle(const engine::Vector3& screen, bool click) {
  engine::GameObject* live = drawParticle.Get();
  if (!live) return;
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(penTypeKey);
  const int kind = row ? row->ParticleType : 0;
  const engine::Vector3 world = World(screen);
  // Kind 0, also used when the pen has no row, follows the finger: it is moved on each call, and
  // systems that have stopped are played again.
  if (kind == 0) {
    live->transform()->SetPosition(world);
    for (engine::ParticleSystem* system : live->GetComponentsInChildren<engine::ParticleSystem>())
      if (!system->isPlaying()) system->Play(false);
    return;
  }
  // Kind 1 is a single burst at the press. Later calls of the same stroke arrive with click false
  // and leave here.
  if (kind != 1 || !click) return;
  engine::GameObject* copy = engine::Object::Instantiate(live);
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetPosition(world);
  // The burst lives as long as the main duration of the particle system on its first child. With
  // no child, or none there with a system, the delay stays 0.
  float duration = 0;
  for (engine::ParticleSystem* system : copy->GetComponentsInChildren<engine::ParticleSystem>()) system->Play(false);
  if (copy->transform()->ChildCount() > 0)
    if (auto* first = copy->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>())
      duration = first->main().duration;
  engine::Object::Destroy(copy, duration);
  // The copy now runs on its own, so the live object is dropped, and EndStroke finds nothing left
  // to destroy.
  engine::Object::DestroyImmediate(live);
  drawParticle = {};
}
