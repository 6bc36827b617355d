#pragma once
// A doll's voice line: the sound event its outfit row names (RoleAudio). A doll that came out of
// the in-scene list says it once, at the first landing or dressing after; otherwise a doll speaks
// only when the sound system allows a voice (8 s of real time since the last one of any doll).

namespace engine {
class Transform;
}  // namespace engine

class DeployersGenerator;

class AudioManagerExtension {
 public:
  // Nothing for a doll lying in the list or without an outfit row.
  static void PlayVO(DeployersGenerator* generator, engine::Transform* at, bool playVOFromList);
};
