/*
 * Takes one suit part from its stored pictures through painting to its saved files. Init places
 * the part's art, waits for earlier paint to be restored and only then sets isEnable, without
 * which Draw refuses every request. Draw and EndDrawing share _colorTest over a stroke, while the
 * pen settings go straight to the painter. CompleteTextures copies the painter's current state
 * into textures the canvas owns, and SaveTextures writes those copies, so a capture has to come
 * before a save. Loading and saving find their folder through the style key and the station's
 * current dress index.
 */
#include "painting/station/custom_painting_canvas.h"

#include "assets/dynamic_texture.h"
#include "config/doodling_template.h"
#include "config/pen_type_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "foundation/utilities.h"
#include "painting/doodling/painter_canvas.h"
#include "painting/engine/texture2d_io.h"
#include "painting/station/custom_p105_painting_manager.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;
using SkeletonPainter::Texture2DIO;

namespace {

// A sprite of the whole picture, its pivot in the middle, at 100 pixels a unit.
engine::Sprite* WholeSprite(engine::Texture2D* texture) {
  return engine::Sprite::Create(
      texture,
      engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      {0.5f, 0.5f}, 100.0f);
}

// Turns a pixel offset into a local position at the same 100 pixels a unit that WholeSprite uses,
// so (50, -20) becomes (0.5, -0.2, 0). The two numbers must change together or the art drifts from
// its place.
void PlaceAtOffset(engine::Transform* t, engine::Vector2 offset) {
  if (t) t->SetLocalPosition({offset.x / 100.0f, offset.y / 100.0f, 0});
}

// The part's picture at the path, or none (logged with the path's name) when it is missing.
DynamicTexture* LoadPart(const std::string& what, const std::string& path) {
  DynamicTexture* picture = Utilities::LoadByRelativePath<DynamicTexture>(path, "");
  // A picture object without a texture counts as missing too, so a caller that gets a non-null
  // result can use its texture without another test.
  if (picture && picture->texture) return picture;
  engine::Log::Error(what + " : " + path);
  return nullptr;
}

}  // namespace

CustomPaintingCanvas::CustomPaintingCanvas() = default;

// Destroys the texture at once and empties the caller's reference, so a second call on the same
// field does nothing. Use it just for textures the canvas owns, and keep no raw pointer to one
// across the call.
void CustomPaintingCanvas::Release(engine::Ref<engine::Texture2D>& texture) {
  if (engine::Texture2D* t = texture.Get()) engine::Object::DestroyImmediate(t);
  texture.Reset();
}

void CustomPaintingCanvas::OnDestroy() {
  paintingManager.Reset();
  board.Reset();
  anim.Reset();
  // Each list entry is destroyed before the lists are cleared, because clearing alone would drop
  // the references and leave the textures alive.
  for (auto* list : {&txAtlases, &txMAtlases})
    for (engine::Ref<engine::Texture2D>& t : *list) Release(t);
  txAtlases.clear();
  txMAtlases.clear();
  for (auto* t : {&txBoard, &txMBoard, &txIcon, &txIconBg, &texture2D, &maskTexture2D}) Release(*t);
  // The captures are the canvas's own too: released with it rather than left to the next unload.
  Release(txSkirt);
  Release(txMSkirt);
}

// ---- Set-up ----

engine::Routine CustomPaintingCanvas::Init(std::string Key, CustomP105PaintingManager* Manager,
                                           std::string basePath, IgnoreReferenceColorType type) {
  key = Key;
  manager = Manager;
  CustomTexturePaintingManager* painter = paintingManager.Get();
  if (!painter || !Manager) {
    engine::Log::Error("CustomPaintingCanvas: " + gameObject()->Name() +
                       " has no painter manager or station");
    gameObject()->SetActive(false);
    co_return;
  }
  painter->SetIgnoreReferenceColor(type);
  painter->InitPainterType(PaintTypes::Line);
  // Asset paths use the name of the canvas object, while the saved files use the painter object's
  // name from PartName. The two differ in case (\"skirt\" and \"Skirt\"), so they can't be
  // swapped.
  const std::string part = gameObject()->Name();

  // A part without its board, mask or line art is left out of the panel.
  DynamicTexture* boardPicture = LoadPart("GetBoardPath", Manager->GetBoardPath(key, part));
  DynamicTexture* mask = boardPicture ? LoadPart("GetMaskPath", Manager->GetMaskPath(key, part)) : nullptr;
  DynamicTexture* linePicture = mask ? LoadPart("GetTxPath", Manager->GetTxPath(key, part)) : nullptr;
  // Each load runs only if the one before it succeeded, so this single test covers all three
  // pictures. Nothing has been placed yet when the part drops out here.
  if (!linePicture) {
    gameObject()->SetActive(false);
    co_return;
  }
  const engine::Vector2 b = boardPicture->GetCenterOffset(false);
  if (engine::SpriteRenderer* r = board.Get()) {
    PlaceAtOffset(r->transform(), b);
    r->SetSprite(WholeSprite(boardPicture->texture.Get()));
  }
  const engine::Vector2 m = mask->GetCenterOffset(false);
  PlaceAtOffset(painter->transform(), m);
  painter->SetMaskTex(mask->texture.Get());
  // The size the asset records, which a trimmed picture's pixels may not have.
  painter->SetCanvasSize({mask->width, mask->height});
  const engine::Vector2 l = linePicture->GetCenterOffset(false);
  painter->SetLineTex(linePicture->texture.Get());
  if (engine::SpriteRenderer* r = line.Get()) {
    PlaceAtOffset(r->transform(), l);
    r->SetSprite(WholeSprite(linePicture->texture.Get()));
  }

  // The restore takes at least a frame. isEnable is set after it, so a pen that touches the part
  // meanwhile can't paint on a canvas whose saved picture is still to be put in.
  co_await _Func(basePath);

  isEnable = true;
  // Plain means of the three pictures: offsets (30, 0), (0, 0) and (0, 60) give (10, 20).
  averageOffset = (b + m + l) / 3.0f;
  averageOriginSize = (boardPicture->originSize() + mask->originSize() + linePicture->originSize()) / 3.0f;
}

// ---- Painting ----

bool CustomPaintingCanvas::Draw(const engine::Vector3& position) {
  if (!isEnable) return false;
  CustomTexturePaintingManager* painter = paintingManager.Get();
  if (!painter) return false;
  // The result is returned for this request alone, while _colorTest remembers a hit for the whole
  // stroke. With tests true, false, true, the first request sets the flag, the other two draw, and
  // the caller gets true, false, true.
  const bool a = painter->ColorTest(position);
  // The first successful test of a stroke only picks the region; the stroke draws from the next
  // request on, also off the region (the clip pass keeps the paint in it).
  if (a && !_colorTest)
    _colorTest = true;
  else
    painter->Drawing(position, false);
  time = 0;
  if (engine::GameObject* particle = preDrawParticle.Get()) {
    // The old particle goes before its reference is overwritten, otherwise a copy would be left in
    // the scene with each request.
    if (engine::GameObject* old = drawParticle.Get()) engine::Object::DestroyImmediate(old);
    drawParticle = engine::Object::Instantiate(particle);
    SetParticlePos(position, true);
  }
  drawTimeCount += engine::Time::DeltaTime();
  return a;
}

// Kind 0 moves the one live particle and starts those of its systems that have stopped. Kind 1
// acts only when clickPlay is set and plays a separate copy. A pen key without a row is treated as
// kind 0.
void CustomPaintingCanvas::SetParticlePos(const engine::Vector3& position, bool clickPlay) {
  engine::GameObject* particle = drawParticle.Get();
  if (!particle) return;
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(penTypeKey);
  const int kind = row ? row->ParticleType : 0;
  const engine::Vector3 at{position.x, position.y, 0};
  if (kind == 0) {
    particle->transform()->SetPosition(at);
    for (engine::ParticleSystem* system : particle->GetComponentsInChildren<engine::ParticleSystem>())
      if (!system->isPlaying()) system->Play();
  } else if (kind == 1 && clickPlay) {
    engine::GameObject* copy = engine::Object::Instantiate(particle);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetPosition(at);
    float duration = 0;
    for (engine::ParticleSystem* system : copy->GetComponentsInChildren<engine::ParticleSystem>())
      system->Play();
    // The copy's lifetime comes from the particle system on its first child: a duration of 1.5
    // keeps it for 1.5 seconds. Without such a child the delay stays 0.
    if (copy->transform()->ChildCount() > 0)
      if (auto* first = copy->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>())
        duration = first->main().duration;
    engine::Object::Destroy(copy, duration);
    engine::Object::Destroy(particle);
    drawParticle.Reset();
  }
}

// Clears the stroke's hit, so the next stroke has to find the region again. A caller that wants to
// know whether the stroke reached this part must read colorTest() before this call.
void CustomPaintingCanvas::EndDrawing() {
  _colorTest = false;
  if (CustomTexturePaintingManager* painter = paintingManager.Get()) painter->EndDraw();
}

// ---- Pen settings ----

#define CANVAS_PASS(Name, Type, ManagerSetter)                                                    \
  void CustomPaintingCanvas::Name(Type v) {                                                       \
    if (CustomTexturePaintingManager* painter = paintingManager.Get()) painter->ManagerSetter(v); \
  }

// Each of these setters forwards its value and stores nothing in the canvas. Without a painter the
// value is dropped, not kept for later.
CANVAS_PASS(SetType, PaintTypes, SetPType)
CANVAS_PASS(SetPenColor, const SkeletonPainter::ColorList&, SetPenColors)
CANVAS_PASS(SetWrittens, const SkeletonPainter::TextureList&, SetPenTextures)
CANVAS_PASS(SetBrushScale, float, SetBrushScale)
CANVAS_PASS(SetDrawParticle, bool, SetDrawParticle)
CANVAS_PASS(SetChangeRate, float, SetChangeRate)
CANVAS_PASS(SetDiscrete, engine::Vector2, SetDiscrete)
CANVAS_PASS(SetImgRotate, bool, SetImgRotate)
CANVAS_PASS(SetDrawLerpDamp, float, SetDrawLerpDamp)

#undef CANVAS_PASS

void CustomPaintingCanvas::SetSourceTex(engine::Texture* texture) {
  // The painter gets the new texture before the canvas's own one is destroyed, so it isn't left
  // holding a dead one. The comparison keeps a texture that is passed in again from being
  // destroyed while in use.
  if (CustomTexturePaintingManager* painter = paintingManager.Get()) painter->SetSourceTex(texture);
  if (engine::Texture* own = SourceTex.Get(); own && own != texture) engine::Object::DestroyImmediate(own);
  SourceTex.Reset();
}

// Replaces the reference colour mode that Init set from its type argument; false always means Off,
// not a return to that earlier mode.
void CustomPaintingCanvas::SetIgnoreLv(bool ignore) {
  if (CustomTexturePaintingManager* painter = paintingManager.Get())
    painter->SetIgnoreReferenceColor(ignore ? IgnoreReferenceColorType::IgnoreColor
                                            : IgnoreReferenceColorType::Off);
}

void CustomPaintingCanvas::OnClearClick() {
  if (CustomTexturePaintingManager* painter = paintingManager.Get()) painter->ClearCanvas();
}

void CustomPaintingCanvas::SetWaterMark(bool show) {
  CustomTexturePaintingManager* painter = paintingManager.Get();
  PainterCanvas::ShowWaterMark(WaterMark, show, board.Get(),
                               painter ? painter->CanvasSize() : engine::Vector2{});
}

// ---- Capture ----

std::string CustomPaintingCanvas::PartName() const {
  CustomTexturePaintingManager* painter = paintingManager.Get();
  return painter ? painter->gameObject()->Name() : std::string();
}

void CustomPaintingCanvas::GetIcon() {
  Release(txIcon);
  CustomTexturePaintingManager* painter = paintingManager.Get();
  if (!painter) return;
  txIcon = painter->ClipCanvas();
  // SaveIcon builds the file name from this texture name, so an unnamed icon would be saved under
  // the wrong stem.
  if (engine::Texture2D* icon = txIcon.Get()) icon->SetName(PartName());
}

void CustomPaintingCanvas::GetAtlas() {
  // Both old captures are destroyed even when there is no painter to take new ones from, so a
  // later save finds none and skips them instead of writing outdated paint.
  Release(txSkirt);
  Release(txMSkirt);
  CustomTexturePaintingManager* painter = paintingManager.Get();
  if (!painter) return;
  txSkirt = Texture2DIO::RenderTextureToTexture2D(painter->Rt(), engine::TextureFormat::RGBA32);
  txMSkirt = Texture2DIO::RenderTextureToTexture2D(painter->PMRt(), engine::TextureFormat::RGBA32);
}

void CustomPaintingCanvas::CompleteTextures() {
  GetIcon();
  GetAtlas();
}

void CustomPaintingCanvas::CompleteDraw() { CompleteTextures(); }

// ---- Files ----

std::string CustomPaintingCanvas::SuitFolder(const std::string& basePath) const {
  // The index follows the save prefix with no separator: base \"root\", prefix \"a/b_\" and index
  // 2 give \"root/a/b_2/\". Without a station the index is 0.
  const DoodlingTemplate& row = DoodlingTemplateByte::TemOrDefault(key);
  const CustomP105PaintingManager* station = manager.Get();
  const int index = station ? station->curDressIndex : 0;
  return basePath + "/" + row.linePicSavePath + std::to_string(index) + "/";
}

engine::Routine CustomPaintingCanvas::SaveOne(engine::Texture2D* texture, std::string path, bool icon) {
  auto written = std::make_shared<bool>(false);
  co_await PainterCanvas::SavePartFile(*this, texture, path, written);
  if (icon) _iconWritten = *written;
  // A failure only ever clears the flag, so one failed file marks the whole save as failed even if
  // later files succeed.
  if (!*written) {
    _lastSaveSucceeded = false;
    engine::Log::Error("CustomPaintingCanvas: " + path + " was not written");
  }
}

engine::Routine CustomPaintingCanvas::SaveTextures(std::string basePath) {
  // The flags are reset only here. SaveAtlas or SaveIcon called alone would leave results of an
  // earlier save in them.
  _lastSaveSucceeded = true;
  _iconWritten = false;
  co_await SaveAtlas(basePath);
  // SaveIcon works out the folder again after the atlas is written, so the station's dress index
  // must not change during a save, or the icon would land in another suit's folder.
  co_await SaveIcon(basePath);
}

engine::Routine CustomPaintingCanvas::SaveAtlas(std::string basePath) {
  const std::string folder = SuitFolder(basePath);
  const std::string part = PartName();
  if (engine::Texture2D* paint = txSkirt.Get()) co_await SaveOne(paint, folder + part + ".png", false);
  if (engine::Texture2D* mask = txMSkirt.Get()) co_await SaveOne(mask, folder + part + "_mask.png", false);
}

engine::Routine CustomPaintingCanvas::SaveIcon(std::string basePath) {
  engine::Texture2D* icon = txIcon.Get();
  if (!icon) co_return;
  co_await SaveOne(icon, SuitFolder(basePath) + icon->Name() + "_icon.png", true);
}

engine::Routine CustomPaintingCanvas::LoadAtlas(std::string basePath) {
  const std::string folder = SuitFolder(basePath);
  const std::string part = PartName();
  // Pictures from an earlier load are released first, so a missing file leaves an empty reference
  // and not the previous style's paint.
  Release(texture2D);
  Release(maskTexture2D);
  texture2D = Texture2DIO::LoadTexture2DByIO(folder + part + ".png");
  co_await engine::NextFrame{};
  maskTexture2D = Texture2DIO::LoadTexture2DByIO(folder + part + "_mask.png");
  // Without the paint picture the canvas stays blank, even when a mask file is there.
  if (CustomTexturePaintingManager* painter = paintingManager.Get(); painter && texture2D)
    painter->SetRtFromTex(texture2D.Get(), maskTexture2D.Get());
}

engine::Routine CustomPaintingCanvas::ReadTextures(std::string basePath) { co_await LoadAtlas(basePath); }

engine::Routine CustomPaintingCanvas::_Func(std::string basePath) {
  co_await ReadTextures(basePath);
  // The kind is never stored by this call, so a fresh line painter takes the loaded picture over.
  if (CustomTexturePaintingManager* painter = paintingManager.Get())
    painter->InitPainterType(PaintTypes::Line);
}
