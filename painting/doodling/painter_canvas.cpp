#include "painting/doodling/painter_canvas.h"

#include "assets/dynamic_texture.h"
#include "config/doodling_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/pen_type_bar.h"
#include "painting/engine/texture2d_io.h"

using SkeletonPainter::Texture2DIO;
using PaintTypes = SkeletonPainter::TexturePainterManager::PaintTypes;
using QVLibraryUnityDynamicTexture::DynamicTexture;

void PainterCanvas::Init(const std::string& styleKey, DoodlingSceneManager* pageManager,
                         const std::string& saveFolder) {
  key = styleKey;
  manager = pageManager;
  TexturePainterManager* painter = painterManager.Get();
  ENGINE_FAIL_COND_MSG(!painter, "PainterCanvas: " + gameObject()->Name() + " has no painter manager");
  const DoodlingTemplate& row = DoodlingTemplateByte::TemOrDefault(styleKey);
  const std::string part = gameObject()->Name();
  DynamicTexture* board =
      Utilities::LoadByRelativePath<DynamicTexture>(row.DesignTexturePath(part, DoodlingTemplate::DesignTexture::Board), "");
  DynamicTexture* mask =
      Utilities::LoadByRelativePath<DynamicTexture>(row.DesignTexturePath(part, DoodlingTemplate::DesignTexture::Mask), "");
  DynamicTexture* line = Utilities::LoadByRelativePath<DynamicTexture>(
      row.DesignTexturePath(part, DoodlingTemplate::DesignTexture::LineDrawing), "");
  engine::Vector2 offsetSum, sizeSum;
  int count = 0;
  for (DynamicTexture* picture : {board, mask, line}) {
    if (!picture) continue;
    offsetSum = offsetSum + picture->GetCenterOffset(false);
    sizeSum = sizeSum + picture->originSize();
    ++count;
  }
  if (count > 0) {
    averageOffset = offsetSum / static_cast<float>(count);
    averageOriginSize = sizeSum / static_cast<float>(count);
  }
  if (mask && mask->texture) {
    painter->SetMaskTex(mask->texture.Get());
    painter->SetCanvasSize({static_cast<float>(mask->texture->Width()), static_cast<float>(mask->texture->Height())});
  }
  if (line && line->texture) painter->SetLineTex(line->texture.Get());
  StartCoroutine(_Func(saveFolder));
}

void PainterCanvas::GetIcon() {
  TexturePainterManager* painter = painterManager.Get();
  if (!painter) return;
  engine::Texture2D* icon = painter->ClipCanvas();
  if (icon) icon->SetName(painter->gameObject()->Name());
  txIcon = icon;
}

void PainterCanvas::GetAtlas() {
  TexturePainterManager* painter = painterManager.Get();
  if (!painter) return;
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
  painter->SetBrushScale(range[0] + (range[1] - range[0]) * value);
}

std::string PainterCanvas::PartName() const {
  TexturePainterManager* painter = painterManager.Get();
  return painter ? painter->gameObject()->Name() : std::string();
}

std::string PainterCanvas::SuitFolder(const std::string& basePath) const {
  const DoodlingTemplate& row = DoodlingTemplateByte::TemOrDefault(key);
  return basePath + "/" + row.linePicSavePath + std::to_string(DoodlingSceneManager::doodlingSceneInfo.index) + "/";
}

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
  if (!init)
    if (DoodlingSceneManager* page = manager.Get()) page->PushStep(painter);
  co_await painter->PushRecording();
}

engine::Routine PainterCanvas::CompleteDraw() {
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
  lastSaveSucceeded_ = true;
  co_await SaveAtlas(basePath);
  co_await engine::NextFrame{};
  co_await SaveIcon(basePath);
  co_await engine::NextFrame{};
}

engine::Routine PainterCanvas::SaveAtlas(std::string basePath) {
  const std::string folder = SuitFolder(basePath);
  const std::string part = PartName();
  if (engine::Texture2D* paint = txSkirt.Get()) co_await SaveOne(paint, folder + part + ".png");
  if (engine::Texture2D* mask = txMSkirt.Get()) co_await SaveOne(mask, folder + part + "_mask.png");
}

engine::Routine PainterCanvas::SaveIcon(std::string basePath) {
  engine::Texture2D* icon = txIcon.Get();
  if (!icon) co_return;
  co_await SaveOne(icon, SuitFolder(basePath) + icon->Name() + "_icon.png");
}

engine::Routine PainterCanvas::SaveOne(engine::Texture2D* texture, std::string path) {
  // The writer fails by throwing, which would end every routine waiting on it: it runs as a
  // routine of its own, and only its finishing marks the file as written.
  auto written = std::make_shared<bool>(false);
  engine::Ref<engine::Texture2D> picture = texture;
  engine::RoutineHandle save = StartCoroutine([](engine::Ref<engine::Texture2D> t, std::string p,
                                                 std::shared_ptr<bool> done) -> engine::Routine {
    co_await Texture2DIO::SaveTextureCoroutine(t.Get(), p);
    *done = true;
  }(picture, path, written));
  while (save.IsRunning()) co_await engine::NextFrame{};
  if (!*written) {
    lastSaveSucceeded_ = false;
    engine::Log::Error("PainterCanvas: " + path + " was not written");
  }
}
