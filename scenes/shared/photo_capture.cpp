/*
 * Runs one camera shot as a routine spread over several frames. Lock closes the camera first, and
 * each early exit of Shoot has to open it again, while a successful shot leaves that to the
 * caller. The camera and snapshot are held as Refs and looked up again after the waits, because
 * either may be destroyed in between. The picture becomes a file through PhotoFiles::Save, and the
 * key it returns is the only link between that file and the photo object made afterwards.
 */
#include "scenes/shared/photo_capture.h"

#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/texture_2d.h"
#include "painting/engine/texture2d_io.h"
#include "painting/tools/camera_snapshot.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/toy_kit.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "PhotoCapture";

}  // namespace

void PhotoCapture::Lock(engine::Behaviour& locker, Sandbox::SandboxObject* camera, bool on) {
  if (camera == nullptr) return;
  if (on)
    camera->interactiveLockers().Add(&locker);
  else
    camera->interactiveLockers().Remove(&locker);
  ToyKit::SetTouchable(camera, !on);
}

engine::Routine PhotoCapture::Shoot(engine::Behaviour& host, engine::Ref<Sandbox::SandboxObject> camera,
                                    engine::Ref<CameraSnapshot> snapshot, std::string folderPath, std::string photoPath,
                                    std::shared_ptr<engine::Ref<Sandbox::SandboxObject>> photo) {
  // Cleared before the first wait, so a caller that reuses the holder can't mistake an earlier
  // photo for this shot's.
  if (photo) *photo = {};
  Lock(host, camera.Get(), true);
  if (CameraSnapshot* shot = snapshot.Get()) shot->Snap();
  co_await engine::NextFrame{};

  CameraSnapshot* shot = snapshot.Get();
  engine::Ref<engine::Texture2D> picture = SkeletonPainter::Texture2DIO::RenderTextureToTexture2D(
      shot ? shot->renderTexture() : nullptr, engine::TextureFormat::RGB24);
  co_await engine::NextFrame{};

  // Save reports only through this string, which both routines share; still empty after the wait
  // means failure.
  auto key = std::make_shared<std::string>();
  co_await PhotoFiles::Save(host, picture.Get(), folderPath, key);
  // The read-back picture is a temporary of this routine, and Save needs it until its wait ends,
  // so it is destroyed only here, on success and failure alike.
  if (picture) engine::Object::Destroy(picture.Get());
  if (key->empty()) {
    // No file, no photo: a photo without its picture would stay blank for good.
    engine::Log::Error(kTag, "the photo was not saved; no photo is made");
    Lock(host, camera.Get(), false);
    co_return;
  }
  co_await engine::NextFrame{};

  auto* system = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> made =
      system && world ? system->CreateObject(photoPath, world->transform()) : engine::Ref<Sandbox::SandboxObject>{};
  if (!made) {
    engine::Log::Error(kTag, "the photo " + photoPath + " cannot be made");
    Lock(host, camera.Get(), false);
    co_return;
  }
  // A camera destroyed during the waits has no slot left to give a place, so the host's position
  // stands in.
  Sandbox::SandboxSlot* main = camera ? camera->mainSlot() : nullptr;
  made->transform()->SetPosition(main ? main->transform()->Position() : host.transform()->Position());
  if (auto* component = made->GetComponentInChildren<P004::CustomActionPhoto>()) component->Init(*key);
  if (photo) *photo = made;
}
