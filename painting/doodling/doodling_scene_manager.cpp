#include "painting/doodling/doodling_scene_manager.h"

#include "config/pen_type_template.h"
#include "config/doodling_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "flow/launcher/qv_native.h"
#include "foundation/zrq_util.h"
#include "painting/doodling/paster.h"
#include "painting/doodling/pen_type_bar.h"
#include "painting/engine/texture2d_io.h"

namespace {
constexpr int kAlbumTag = 8001;
}  // namespace

void DoodlingSceneManager::Awake() {
  if (engine::Transform* parent = canvasParent.Get()) {
    originPosition_ = parent->LocalPosition();
    originScale_ = parent->LocalScale();
  }
}

int64_t DoodlingSceneManager::DressIndex() {
  const int64_t next = static_cast<int64_t>(engine::Prefs::GetInt(kDressIndexKey, 0)) + 1;
  engine::Prefs::SetInt(kDressIndexKey, static_cast<int>(next));
  engine::Prefs::Save();
  return next;
}

void DoodlingSceneManager::PushStep(TexturePainterManager* painterManager) {
  if (!painterManager) return;
  if (static_cast<int>(steps.size()) >= kMaxSteps) {
    if (TexturePainterManager* oldest = steps.front().Get()) oldest->RemoveLastRecording();
    steps.erase(steps.begin());
  }
  steps.emplace_back(painterManager);
  if (engine::GameObject* undo = undoButton.Get()) undo->SetActive(true);
}

// Every setting goes to the painter manager of every part canvas.
#define FOR_EACH_PAINTER(statement)                                        \
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList)   \
    if (PainterCanvas* canvas = canvasRef.Get())                          \
      if (TexturePainterManager* painter = canvas->painterManager.Get()) { \
        statement;                                                         \
      }

void DoodlingSceneManager::SetType(PaintTypes type) { FOR_EACH_PAINTER(painter->SetPType(type)) }
void DoodlingSceneManager::SetPenColor(const SkeletonPainter::ColorList& colors) {
  FOR_EACH_PAINTER(painter->SetPenColors(colors))
}
void DoodlingSceneManager::SetWrittens(const SkeletonPainter::TextureList& textures) {
  FOR_EACH_PAINTER(painter->SetPenTextures(textures))
}
void DoodlingSceneManager::SetSourceTex(engine::Texture* texture) {
  // Source pictures are content assets shared through the asset store: the canvas lets go of the
  // one it held but does not destroy it.
  FOR_EACH_PAINTER(painter->SetSourceTex(texture))
}
void DoodlingSceneManager::SetChangeRate(float rate) { FOR_EACH_PAINTER(painter->SetChangeRate(rate)) }
void DoodlingSceneManager::SetBrushScale() {
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList)
    if (PainterCanvas* canvas = canvasRef.Get()) canvas->OnScaleSliderValueChanged(sizeSliderValue);
}
void DoodlingSceneManager::SetDrawLerpDamp(float damp) { FOR_EACH_PAINTER(painter->SetDrawLerpDamp(damp)) }
void DoodlingSceneManager::SetDrawParticle(bool draw) { FOR_EACH_PAINTER(painter->SetDrawParticle(draw)) }
void DoodlingSceneManager::SetDiscrete(engine::Vector2 range) { FOR_EACH_PAINTER(painter->SetDiscrete(range)) }
void DoodlingSceneManager::SetImageRotate(bool rotate) { FOR_EACH_PAINTER(painter->SetImgRotate(rotate)) }
void DoodlingSceneManager::SetIgnoreLv(bool ignore) {
  FOR_EACH_PAINTER(painter->SetIgnoreReferenceColor(ignore ? SkeletonPainter::IgnoreReferenceColorType::IgnoreColor
                                                           : SkeletonPainter::IgnoreReferenceColorType::Off))
}
#undef FOR_EACH_PAINTER

void DoodlingSceneManager::SetTypeEffect(const std::string& penTypeKey) {
  const PenTypeTemplate* row = PenTypeTemplateByte::Instance().Tem(penTypeKey);
  if (!row) {
    engine::Log::Error("DoodlingSceneManager: no pen type \"" + penTypeKey + "\"");
    return;
  }
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList)
    if (PainterCanvas* canvas = canvasRef.Get()) {
      canvas->paintParticle = row->PaintParticle;
      canvas->paintSoundKey = row->PaintSoundKey;
    }
}

void DoodlingSceneManager::SetMaskPainterCanvas(bool canPaint) {
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList)
    if (PainterCanvas* canvas = canvasRef.Get()) canvas->canPaint = canPaint;
}

void DoodlingSceneManager::ShowTypeBarBg(bool show) {
  if (engine::RectTransform* bg = typeBarBg.Get()) engine::DOAnchorPosX(bg, show ? -240.0f : 100.0f, 0.1f);
}

void DoodlingSceneManager::ZoomOriginSizeAndPos() {
  if (engine::Transform* parent = canvasParent.Get()) {
    parent->SetLocalPosition(originPosition_);
    parent->SetLocalScale(originScale_);
  }
}

void DoodlingSceneManager::OnImport() {
  engine::Ref<DoodlingSceneManager> self = this;
  QVNative::Instance().ShowARCamera(
      kAlbumTag, "", false, false, false, false,
      [self](int, const std::string& value) {
        DoodlingSceneManager* page = self.Get();
        if (!page) return;
        engine::Texture2D* picture = value.empty() ? nullptr : SkeletonPainter::Texture2DIO::LoadTexture2DByIO(value);
        if (!picture) {
          if (PenTypeBar* bar = page->penTypeBar.Get()) bar->SetPenBarTypeSelect("20");
          return;
        }
        engine::Sprite* sprite = engine::Sprite::Create(
            picture, engine::Rect(0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())),
            {0.5f, 0.5f}, 100.0f);
        page->OnImportFromAlbum(sprite);
      },
      false, "OPEN_ALBUM,0");
}

void DoodlingSceneManager::OnImportFromAlbum(engine::Sprite* sprite) {
  if (Paster* shown = paster.Get()) shown->DestroyPaster(true);
  engine::GameObject* made = ZRQUtil::InstantiateDump(kPasterPrefab, engine::GameObject::Find(kPastersParent));
  Paster* created = made ? made->GetComponent<Paster>() : nullptr;
  ENGINE_FAIL_COND_MSG(!created, std::string("DoodlingSceneManager: no paster in ") + kPasterPrefab);
  std::vector<engine::Ref<engine::GameObject>> canvases;
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList)
    if (PainterCanvas* canvas = canvasRef.Get()) canvases.emplace_back(canvas->gameObject());
  created->Init(sprite, 1.5f, 0.5f, canvases);
  engine::Ref<DoodlingSceneManager> self = this;
  created->onDestroy = [self](Paster*, bool) {
    if (DoodlingSceneManager* page = self.Get())
      if (PenTypeBar* bar = page->penTypeBar.Get()) bar->SetPenBarTypeSelect("20");
  };
  paster = created;
}

DoodlingData::DoodlingDataInfo DoodlingSceneManager::SuitRecord(const std::string& folder) const {
  DoodlingData::DoodlingDataInfo record;
  record.style = doodlingSceneInfo.style;
  const std::string prefix = DoodlingTemplateByte::TemOrDefault(doodlingSceneInfo.style).linePicSavePath;
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList) {
    PainterCanvas* canvas = canvasRef.Get();
    if (!canvas || !canvas->LastSaveSucceeded()) continue;
    DoodlingData::SetPart(record, canvas->gameObject()->Name(), folder, prefix, doodlingSceneInfo.index,
                          canvas->averageOffset, canvas->averageOriginSize);
  }
  return record;
}

engine::Routine DoodlingSceneManager::SaveSuitFiles(std::string folder) {
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList)
    if (PainterCanvas* canvas = canvasRef.Get()) co_await canvas->SaveTextures(folder);
  DoodlingData::Instance()->UpdateDoodlingDataInfo(std::to_string(doodlingSceneInfo.index), SuitRecord(folder));
}
