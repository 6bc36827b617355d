#include "painting/painting_board.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/input.h"

namespace SkeletonPainter {

void PaintingBoard::Start() {
  TexturePainterManager* manager = gameObject()->GetComponent<TexturePainterManager>();
  if (!manager) manager = gameObject()->AddComponent<TexturePainterManager>();
  manager_ = manager;
  manager->SetIgnoreReferenceColor(IgnoreReferenceColorType::Off);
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
  for (int i = 0; i < transform()->ChildCount(); ++i)
    if (engine::Transform* child = transform()->GetChild(i); child->gameObject()->Name() == undoButton) undo_ = child;
  // The first snapshot is the blank picture, so the first stroke can be taken back.
  StartCoroutine(manager->PushRecording());
}

bool PaintingBoard::OnUndoButton(const engine::Vector3& screen) const {
  engine::Transform* undo = undo_.Get();
  engine::Camera* camera = engine::Camera::main();
  if (!undo || !camera) return false;
  engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  engine::Vector3 centre = undo->Position();
  float dx = world.x - centre.x, dy = world.y - centre.y;
  return dx * dx + dy * dy <= undoRadius * undoRadius;
}

void PaintingBoard::Press(const engine::Vector3& screen) {
  TexturePainterManager* manager = manager_.Get();
  if (!manager) return;
  if (OnUndoButton(screen)) {
    manager->PopUndoRecording();
    return;
  }
  engine::Camera* camera = engine::Camera::main();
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
  if (!manager || !painting_) return;
  painting_ = false;
  manager->EndDraw();
  StartCoroutine(manager->PushRecording());
}

void PaintingBoard::Update() {
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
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
        Hold(screen);
        Release();
        break;
    }
  }
}

}  // namespace SkeletonPainter
