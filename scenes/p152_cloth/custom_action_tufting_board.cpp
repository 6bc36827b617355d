/*
 * Turns strokes over the canvas into tufted picture, touched cells and finally a rug. Strokes come
 * from two sources: pointer events on the painter's drag trigger, and a yarn or gun in contact,
 * which LateUpdate samples every frame. Both draw into the Paint and mark _finishedGrids at the
 * same point, and both finish in EndStroke, which tests the grid and then saves. Init must have
 * run before either draws, because it creates the canvas texture and clears the grid. Each change
 * of picture goes through SwitchPainterTexture, which expects _yarnNumber to be set already.
 */
#include "scenes/p152_cloth/custom_action_tufting_board.h"

#include <cmath>
#include <cstdio>

#include "assets/dynamic_texture.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen_camera.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_2d.h"
#include "flow/launcher/qv_native.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "painting/engine/texture2d_io.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p152_cloth/custom_action_tufting_product.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr std::string_view kTag = "CustomActionTuftingBoard";
// Used both for the size of the shown canvas and for turning stroke points into cells, so the two
// stay in step: 64 pixels are 0.64 units.
constexpr float kPixelsPerUnit = 100.0f;

// The format must hold exactly one int conversion. Text beyond 159 characters is cut off by
// snprintf, and %03d pads 7 to 007.
std::string Numbered(const char* format, int n) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, n);
  return buffer;
}

// Null stands both for a missing sheet and for a sheet without a texture; SwitchPainterTexture
// then leaves that layer as it was.
engine::Texture* SheetTexture(const std::string& path) {
  DynamicTexture* sheet = Utilities::LoadByRelativePathIfExists<DynamicTexture>(path);
  return sheet ? sheet->texture.Get() : nullptr;
}

bool IsPainterKind(const SandboxObject* obj) {
  return obj && (obj->variety() == "Yarn" || obj->variety() == "TuftingGun");
}

}  // namespace

std::string CustomActionTuftingBoard::OutlinePath(int n) {
  return Numbered("Contents/P152Cloth/Texture/Object/Obj_P152_TuftingPicture%03d_001.dyn", n);
}
std::string CustomActionTuftingBoard::TuftedPath(int n) {
  return Numbered("Contents/P152Cloth/Texture/Object/Obj_P152_TuftingPicture%03d_002.dyn", n);
}
std::string CustomActionTuftingBoard::RugPath(int r) {
  return Numbered("Contents/P152Cloth/Prefabs/Object/TuftingProduct/Obj_P152_TuftingProduct%03d.prefab", r);
}
std::string CustomActionTuftingBoard::SavePath() {
  return QVNative::Instance().GetWritableFolderPath(s_saveTextureFolderPath) + kClassName + ".png";
}

// ---- Start, frames and the end ----------------------------------------------------------------

void CustomActionTuftingBoard::Start() {
  if (!_sandboxObject) _sandboxObject = gameObject()->GetComponent<SandboxObject>();
  Paint* paint = _paint.Get();
  // Everything below dereferences paint, so a missing painter must not get past this check.
  ENGINE_FAIL_COND_MSG(paint == nullptr, kTag, "no painter on " + gameObject()->Name());
  // The board shows its own copy of the canvas; the painter only holds the strokes.
  paint->SetEnabled(false);
  if (engine::MeshRenderer* own = _paintMeshRenderer.Get()) own->SetEnabled(false);
  auto* trigger = paint->gameObject()->GetOrAddComponent<Sandbox::SandboxDragTrigger>();
  // The handlers hold a Ref and test it on each event instead of capturing a raw this, so an event
  // that finds no board is dropped.
  engine::Ref<CustomActionTuftingBoard> self = this;
  trigger->onBeginDrag.Add([self](engine::PointerEventData& e) {
    if (CustomActionTuftingBoard* board = self.Get()) board->OnCanvasBeginDrag(e);
  });
  trigger->onDrag.Add([self](engine::PointerEventData& e) {
    if (CustomActionTuftingBoard* board = self.Get()) board->OnCanvasDrag(e);
  });
  trigger->onEndDrag.Add([self](engine::PointerEventData& e) {
    if (CustomActionTuftingBoard* board = self.Get()) board->OnCanvasEndDrag(e);
  });
  Init();
}

// Ends a tool's stroke when its drag is over, then draws and shows the current frame. A watched
// tool that vanishes only rearms the watch: no rug check and no save follow.
void CustomActionTuftingBoard::LateUpdate() {
  // The end of the drag of the painter whose entry armed the watch ends its stroke.
  if (SandboxObject* watched = _watched.Get()) {
    SandboxSlot* main = watched->mainSlot();
    Sandbox::SandboxBehaviour* drag =
        main ? Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Drag, main, watched) : nullptr;
    // A tool without a main slot or without a Drag behaviour counts as let go, just like one whose
    // drag has left the Started state.
    if (drag == nullptr || drag->status() != Sandbox::BehaviourStatus::Started) {
      // The watch is cleared and rearmed before EndStroke, so one drag ends one stroke and the
      // next contact can arm a new watch.
      _watched = nullptr;
      _isFirstEnter = true;
      EndStroke();
    }
  } else if (!_isFirstEnter) {
    // The painter went before its drag ended.
    _isFirstEnter = true;
  }
  if (!_isInited) return;
  // Drawing comes before the copy, so a tool's mark shows in the same frame. Finger marks made by
  // events since the last frame are copied here too.
  PainterDraw();
  RenderToCanvas();
}

void CustomActionTuftingBoard::OnDestroy() { ReleaseCanvas(); }

// The canvas is a pooled temporary texture that this board must hand back. Clearing the Ref makes
// a second call do nothing, which matters because both UpdateCanvas and OnDestroy come here.
void CustomActionTuftingBoard::ReleaseCanvas() {
  if (_canvasRt) engine::RenderTexture::ReleaseTemporary(_canvasRt.Get());
  _canvasRt = nullptr;
}

// ---- The finger -------------------------------------------------------------------------------

void CustomActionTuftingBoard::OnCanvasBeginDrag(engine::PointerEventData&) {
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                _sandboxObject ? _sandboxObject->path() : std::string()});
}

// A tool in contact takes precedence: while _painter is set, finger drags draw nothing.
void CustomActionTuftingBoard::OnCanvasDrag(engine::PointerEventData& e) {
  if (_painter || !_paint) return;
  engine::IScreenCamera* camera = e.PressEventCamera();
  if (camera == nullptr) return;
  // The pointer has only x and y. Borrowing the canvas's own screen depth puts the converted point
  // on the canvas plane, also under a perspective camera.
  const float depth = camera->WorldToScreenPoint(_paint->transform()->Position()).z;
  FingerDraw(camera->ScreenToWorldPoint({e.position.x, e.position.y, depth}));
}

// Repeats the checks of OnCanvasDrag because it is public and can be called without a pointer
// event; it also waits for Init.
void CustomActionTuftingBoard::FingerDraw(const engine::Vector3& world) {
  if (_painter || !_paint || !_isInited) return;
  SandboxSlot* main = _sandboxObject ? _sandboxObject->mainSlot() : nullptr;
  engine::Collider2D* area = main ? main->eventCollider() : nullptr;
  // The main slot's event collider bounds the finger. A step outside it leaves no paint, no
  // touched cell, no sound and no moved particles.
  if (area == nullptr || !area->OverlapPoint({world.x, world.y})) return;
  _paint->Draw(world);
  DrawGrids(world);
  SoundManager::PlaySound(paintSoundEvent, engine::Ref<engine::Transform>(transform()));
  SetDrawingPoint(world);
}

// With a tool on the board the stroke belongs to that tool, and LateUpdate ends it when the tool's
// drag ends.
void CustomActionTuftingBoard::OnCanvasEndDrag(engine::PointerEventData&) {
  if (_painter) return;
  EndStroke();
}

// The check comes first, so after a rug the save is asked for with the next picture and an empty
// grid, not with the finished one.
void CustomActionTuftingBoard::EndStroke() {
  CheckFinishedAndCreateProduct();
  SaveBoard();
}

void CustomActionTuftingBoard::SaveBoard() {
  if (SandboxObject* own = _sandboxObject.Get()) ToyKit::SaveNow(*this, own);
}

void CustomActionTuftingBoard::SetDrawingPoint(const engine::Vector3& world) {
  engine::Transform* particles = _drawParticleTrans.Get();
  if (particles == nullptr) return;
  // Only x and y follow the stroke; the particles keep their own z and so their depth relative to
  // the board.
  const engine::Vector3 at = particles->Position();
  particles->SetPosition({world.x, world.y, at.z});
}

// ---- The canvas -------------------------------------------------------------------------------

void CustomActionTuftingBoard::Init() {
  // Below 1 means no picture was chosen or restored. The defaults match each other: ColourOf(15)
  // is 14 / 2 + 1 = 8. Deserialize sets a valid saved number beforehand, so this step then leaves
  // it alone.
  if (_canvasTextureNumber < 1) {
    _canvasTextureNumber = kFirstPicture;
    _yarnNumber = kFirstColour;
  }
  // Switching paints the plain outline and empties the grid, so the saved canvas has to be laid
  // over it afterwards; the other order would wipe it.
  SwitchPainterTexture(_canvasTextureNumber);
  LoadSavedCanvas();
  _isInited = true;
}

void CustomActionTuftingBoard::LoadSavedCanvas() {
  Paint* paint = _paint.Get();
  if (paint == nullptr) return;
  const std::string path = SavePath();
  engine::Texture2D* saved = SkeletonPainter::Texture2DIO::LoadTexture2DByIO(path);
  // With no saved picture to load, the outline from SwitchPainterTexture remains.
  if (saved == nullptr) return;
  // A picture of another size is not this canvas: the outline stays.
  if (saved->Width() != paint->canvasWidth || saved->Height() != paint->canvasHeight) {
    engine::Log::Warning(kTag, "the saved canvas " + path + " is " + std::to_string(saved->Width()) + " x " +
                                   std::to_string(saved->Height()) + ", not " + std::to_string(paint->canvasWidth) + " x " +
                                   std::to_string(paint->canvasHeight) + "; the outline stays");
  } else {
    paint->ClearWithTexture(saved, engine::Color(1, 1, 1, 1));
  }
  // This method owns the loaded texture and destroys it whether it was used or refused.
  engine::Object::Destroy(saved);
}

// Puts picture n on the board with a fresh canvas, an empty grid and particles in the yarn's
// colour. _yarnNumber must be set before the call, since the particle colour is read from it here.
void CustomActionTuftingBoard::SwitchPainterTexture(int n) {
  Paint* paint = _paint.Get();
  if (paint != nullptr) {
    if (engine::Texture* outline = SheetTexture(OutlinePath(n))) paint->ClearWithTexture(outline, engine::Color(1, 1, 1, 1));
    if (engine::Texture* tufted = SheetTexture(TuftedPath(n))) paint->scratchTexture = tufted;
  }
  UpdateCanvas();
  // Cells touched on the previous picture must not count towards the new one.
  ResetGrids();
  // The colour list is used only when it has an entry for each of the 8 colours. Colours count
  // from 1 and the list from 0, so colour 3 reads entry 2.
  if (_drawParticleColors.size() >= static_cast<size_t>(kColours) && _yarnNumber >= 1 && _yarnNumber <= kColours)
    if (engine::Transform* holder = _drawParticleTrans.Get())
      for (engine::ParticleSystem* system : holder->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->main().startColor = _drawParticleColors[_yarnNumber - 1];
}

void CustomActionTuftingBoard::UpdateCanvas() {
  Paint* paint = _paint.Get();
  if (paint == nullptr) return;
  // The old texture goes back before a new one is taken; otherwise each change of picture would
  // leave one behind.
  ReleaseCanvas();
  const int w = paint->canvasWidth, h = paint->canvasHeight;
  _canvasRt = engine::RenderTexture::GetTemporary(w, h, 0, engine::RenderTextureFormat::ARGB32);
  if (engine::MeshRenderer* canvas = _canvasMeshRenderer.Get()) {
    if (engine::Material* shown = canvas->material()) shown->SetMainTexture(_canvasRt.Get());
    // The scale gives the canvas its size in world units, for example 0.64 x 0.64 for 64 x 64
    // pixels.
    canvas->transform()->SetLocalScale({static_cast<float>(w) / kPixelsPerUnit, static_cast<float>(h) / kPixelsPerUnit, 1.0f});
  }
  // The painter's own material composes its layers; with these factors the copy overwrites.
  if (engine::MeshRenderer* own = _paintMeshRenderer.Get()) _paintMaterial = own->sharedMaterial();
  if (engine::Material* mat = _paintMaterial.Get()) {
    mat->SetFloat("_BlendSrc", 1);
    mat->SetFloat("_BlendDst", 0);
  }
}

// Serialize calls this as well as LateUpdate, so the shown canvas and the saved file are composed
// in the same way.
void CustomActionTuftingBoard::RenderToCanvas() {
  engine::Material* mat = _paintMaterial.Get();
  engine::RenderTexture* target = _canvasRt.Get();
  if (mat == nullptr || target == nullptr) return;
  engine::Graphics::Blit(mat->MainTexture(), target, mat, 0);
}

// Draws on each frame while a tool is in contact, even when it rests. There is no collider test as
// for the finger; DrawGrids drops points outside the canvas from the count.
void CustomActionTuftingBoard::PainterDraw() {
  SandboxObject* painter = _painter.Get();
  if (painter == nullptr || !_paint) return;
  engine::Transform* point = painter->configs().contact.contactPoint.Get();
  // The drawing point is chosen in order: the configured contact point, then the contact
  // collider's transform, then the tool's own transform.
  if (point == nullptr)
    if (engine::Collider2D* collider = painter->configs().contact.contactCollider.Get()) point = collider->transform();
  if (point == nullptr) point = painter->transform();
  const engine::Vector3 at = point->Position();
  _paint->Draw(at);
  DrawGrids(at);
  SetDrawingPoint(at);
}

// Marks the single cell under the point, whatever the size of the brush. Touching a cell again
// changes nothing.
void CustomActionTuftingBoard::DrawGrids(const engine::Vector3& world) {
  Paint* paint = _paint.Get();
  engine::RenderTexture* canvas = _canvasRt.Get();
  if (paint == nullptr || canvas == nullptr) return;
  // In the painter's local space the result doesn't depend on where the board stands or how it is
  // turned.
  const engine::Vector3 local = paint->transform()->InverseTransformPoint(world);
  const float w = static_cast<float>(canvas->Width()), h = static_cast<float>(canvas->Height());
  // The local origin is the middle of the canvas, so half the width is added. With w = 64, local.x
  // = 0.1 gives (10 + 32) / 64 = 0.656, and times 5 columns that is 3.28, so column 3.
  const float u = (local.x * kPixelsPerUnit + w * 0.5f) / w;
  const float v = (local.y * kPixelsPerUnit + h * 0.5f) / h;
  // The upper bound is exclusive because u = 1 would give index 5, past the last column. Written
  // as a negation, the test also rejects NaN.
  if (!(u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)) return;
  _finishedGrids[static_cast<int>(std::floor(u * kColumns))][static_cast<int>(std::floor(v * kRows))] = true;
}

void CustomActionTuftingBoard::ResetGrids() {
  for (auto& column : _finishedGrids) column.fill(false);
}

int CustomActionTuftingBoard::FinishedCount() const {
  int count = 0;
  for (const auto& column : _finishedGrids)
    for (bool touched : column) count += touched ? 1 : 0;
  return count;
}

bool CustomActionTuftingBoard::IsFinished() const {
  const int count = FinishedCount();
  engine::Log::Message(kTag, "FinishedCount:" + std::to_string(count));
  // In single precision, the ratio times the columns first: 0.6 gives exactly 15.
  const float threshold = _finishRatio * static_cast<float>(kColumns) * static_cast<float>(kRows);
  // Reaching the threshold is enough: at 0.6, 15 touched cells finish the picture and 14 do not. A
  // ratio of 0 would pass with an empty grid.
  return threshold <= static_cast<float>(count);
}

// Does nothing until enough cells are touched. After that the board moves on to another picture
// even if the rug could not be made, so it never stays on a finished one.
void CustomActionTuftingBoard::CheckFinishedAndCreateProduct() {
  if (!IsFinished()) return;
  ResetGrids();
  if (Paint* paint = _paint.Get()) paint->Clear();
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // The upper bound of the integer range is exclusive, hence the + 1 to include rug 18.
  const std::string path = RugPath(engine::Random::Range(1, kRugs + 1));
  engine::Ref<SandboxObject> rug =
      objects ? objects->CreateObject(path, world ? world->transform() : nullptr) : engine::Ref<SandboxObject>();
  SoundManager::PlaySound(kFinishSound, engine::Ref<engine::Transform>(transform()));
  // Keeps the number of the picture just tufted, as RandomCanvasTextureNumber overwrites the field
  // further down.
  const int finished = _canvasTextureNumber;
  if (rug) {
    // The rug is moved before its position is read for the cast, so it starts from the product
    // point. Without such a point it stays where it was created.
    if (engine::Transform* point = _productPointTras.Get()) rug->transform()->SetPosition(point->Position());
    // A rug can only come from objects, so a rug that exists implies that objects is not null.
    objects->MarkObjectCreatedType(*rug, Sandbox::CreatedType::New);
    const engine::Vector3 at = rug->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(rug.Get(), {at.x, at.y});
    if (auto* product = rug->GetComponent<CustomActionTuftingProduct>()) product->PrintPattern(finished);
  } else {
    engine::Log::Warning(kTag, "the rug " + path + " could not be made");
  }
  RandomCanvasTextureNumber();
  // Rug and effect are both given the world's transform as parent, so the rug's local position is
  // used for the effect. One order higher puts it in front of the rug.
  if (rug)
    Function::PlayParticleOnSandObject(kFinishParticle, world ? world->transform() : nullptr, rug->transform()->LocalPosition(),
                                       rug->order() + 1, 0.0f, true);
}

// Draws again until the number differs from the current one, so the same picture never comes twice
// running. The loop can end because there are 16 pictures to choose from.
void CustomActionTuftingBoard::RandomCanvasTextureNumber() {
  int next = _canvasTextureNumber;
  while (next == _canvasTextureNumber) next = engine::Random::Range(1, kPictures + 1);
  _canvasTextureNumber = next;
  // Set before the switch, which takes the particle colour from it. Pictures 5 and 6 both give
  // colour 3.
  _yarnNumber = ColourOf(next);
  SwitchPainterTexture(next);
  engine::Log::Message(kTag, "canvasTextureNumber:" + std::to_string(next));
}

// ---- Painters over the board ------------------------------------------------------------------

void CustomActionTuftingBoard::EnterCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // The first tool in contact keeps the board; another one is ignored until the first has left.
  if (_painter || !IsPainterKind(giver)) return;
  if (giver->variety() == "Yarn") {
    const int c = giver->varietyNumber();
    if (c != _yarnNumber && c >= 1 && c <= kColours) {
      // Range(0, 2) yields 0 or 1, so colour 3 gives picture 6 or 5, the two for which ColourOf
      // returns 3.
      const int k = c * 2 - engine::Random::Range(0, 2);
      if (k != _canvasTextureNumber) {
        _canvasTextureNumber = k;
        _yarnNumber = c;
        SwitchPainterTexture(k);
        engine::Log::Message(kTag, "canvasTextureNumber:" + std::to_string(k));
      }
    } else if (c != _yarnNumber) {
      engine::Log::Warning(kTag, "a yarn of colour " + std::to_string(c) + " has no pictures; the board keeps its own");
    }
  }
  // A gun, or a yarn whose colour has no pictures, also becomes the painter and tufts the picture
  // already there.
  _painter = giver;
  // Armed once per drag. A tool may leave the board and come back while still held; the stroke
  // goes on until its drag ends.
  if (_isFirstEnter) {
    _watched = giver;
    _isFirstEnter = false;
  }
  ToyKit::TrackInteract(*this, giver, _sandboxObject ? _sandboxObject->path() : std::string());
}

// Only the current painter's leaving frees the board. The stroke is not ended here, since the tool
// may return during the same drag.
void CustomActionTuftingBoard::EndCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (giver != nullptr && giver == _painter.Get() && IsPainterKind(giver)) _painter = nullptr;
}

void CustomActionTuftingBoard::StartCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  // Nothing stays in the board's contact slot: it falls at the board.
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
  if (giver == nullptr) return;
  const engine::Vector3 at = transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, {at.x, at.y});
}

// ---- Saving -----------------------------------------------------------------------------------

void CustomActionTuftingBoard::Serialize() {
  SandboxObject* own = _sandboxObject.Get();
  if (own == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), kPictureKey, static_cast<int32_t>(_canvasTextureNumber));
  std::vector<std::string> cells;
  // Cells are written column by column, so cell (i, j) lands at i * kRows + j. Deserialize relies
  // on this order and on these exact words.
  for (int i = 0; i < kColumns; ++i)
    for (int j = 0; j < kRows; ++j) cells.push_back(_finishedGrids[i][j] ? "True" : "False");
  Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), kGridKey, cells);
  // Strokes drawn since the last LateUpdate, or a picture switched just now, are not in the canvas
  // texture yet; without this copy the file would miss them.
  RenderToCanvas();
  engine::Texture2D* picture = SkeletonPainter::Texture2DIO::RenderTextureToTexture2D(_canvasRt.Get(), engine::TextureFormat::RGBA32);
  // The picture number and the grid are already stored at this point; only the image file is
  // skipped.
  if (picture == nullptr) return;
  SkeletonPainter::Texture2DIO::SaveTexture(this, picture, SavePath());
  // Each save reads back a new texture, which would pile up if it were not destroyed here.
  engine::Object::Destroy(picture);
}

// Restores in a fixed order: picture number, then Init, then the grid. Init loads the art for the
// number and clears the grid, so neither neighbour can trade places with it.
void CustomActionTuftingBoard::Deserialize() {
  SandboxObject* own = _sandboxObject.Get();
  if (own == nullptr) own = gameObject()->GetComponent<SandboxObject>();
  if (own == nullptr) return;
  int32_t saved = 0;
  if (Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), kPictureKey, saved) && saved != _canvasTextureNumber) {
    // The number selects file paths and a colour, so only 1 to 16 is taken. Otherwise the current
    // picture stays, or Init picks its default.
    if (saved >= 1 && saved <= kPictures) {
      _canvasTextureNumber = saved;
      _yarnNumber = ColourOf(saved);
    } else {
      engine::Log::Warning(kTag, "the saved picture " + std::to_string(saved) + " lies outside 1.." + std::to_string(kPictures) +
                                     "; ignored");
    }
  }
  Init();
  std::vector<std::string> cells;
  if (!Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), kGridKey, cells)) return;
  // All 25 entries must be present and spelled exactly; one bad entry rejects the whole list, and
  // the grid stays as Init cleared it.
  bool valid = cells.size() == static_cast<size_t>(kColumns * kRows);
  for (const std::string& cell : cells) valid = valid && (cell == "True" || cell == "False");
  if (!valid) {
    engine::Log::Warning(kTag, "the saved grid is not " + std::to_string(kColumns * kRows) +
                                   " \"True\"/\"False\" entries; the grid starts empty");
    return;
  }
  // Reads in the order Serialize wrote: cell (2, 3) comes from entry 2 * 5 + 3 = 13.
  for (int i = 0; i < kColumns; ++i)
    for (int j = 0; j < kRows; ++j) _finishedGrids[i][j] = cells[static_cast<size_t>(i * kRows + j)] == "True";
}

// Pictures and rugs are picked at random during play, so all of them are listed: 32 picture
// sheets, 18 rugs and the finish effect, 51 paths.
void CustomActionTuftingBoard::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 1; n <= kPictures; ++n) {
    assets.push_back(OutlinePath(n));
    assets.push_back(TuftedPath(n));
  }
  for (int r = 1; r <= kRugs; ++r) assets.push_back(RugPath(r));
  assets.push_back(kFinishParticle);
}
