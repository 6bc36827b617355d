#pragma once
// An instant camera's shot, as every set's cameras take it: the camera object is locked (its
// lockers hold it and its main slot takes no taps) and its snapshot rendered; the next frame the
// snapshot is read back as an opaque picture; the next it is written as a new photo file of the
// folder (the routine waits until it is written); one frame later the photo template is made under
// the sandbox world at the camera's main slot and shows the picture of its key. A failed save or
// a template that cannot be made makes no photo and unlocks the camera (logged).

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

class CameraSnapshot;

namespace engine {
class Behaviour;
}

namespace Sandbox {
class SandboxObject;
}

class PhotoCapture {
 public:
  // Locks or unlocks the camera object for the locker.
  static void Lock(engine::Behaviour& locker, Sandbox::SandboxObject* camera, bool on);

  // Runs on `host` (which is also the camera's locker). `photo` receives the photo made, and stays
  // empty when none was made; the camera is left locked only when a photo was made.
  static engine::Routine Shoot(engine::Behaviour& host, engine::Ref<Sandbox::SandboxObject> camera,
                               engine::Ref<CameraSnapshot> snapshot, std::string folderPath, std::string photoPath,
                               std::shared_ptr<engine::Ref<Sandbox::SandboxObject>> photo);
};
