#pragma once
// The full-screen curtain shown while a page is replaced: a progress bar bound to the scene
// model's loading progress, a row of element icons popping in one after another with a note each,
// a background colour and a handle picture from the loading table row of the page being entered,
// and a small particle where the child touches. At progress 1 it shows every icon at once and
// opens the sound gate, once per curtain.

#include <string>
#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "flow/object_base.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class LoadingCurtain : public Framework::ObjectBase<LoadingCurtain> {
 public:
  static constexpr const char* kPrefabPath = "Contents/Loading/Prefabs/LoadingCurtain.prefab";
  static constexpr const char* kTweenId = "loadingtween";

  LoadingCurtain();

  // Bar fill and handle at `value`, the text the whole per cent below it ("99%" at 0.999).
  void SetProgress(float value);
  // Takes the looks of the table row for `key` (the welcome row for "P100..." keys and missing rows).
  void InitIcon(const std::string& key);
  void StartPlayTween();
  void ProgressChanged(float value);
  void UpdateListener();

  bool hadshowall = false;
  bool isLastSoundPlayed = false;
  const std::vector<engine::Ref<engine::Transform>>& icons() const { return _icons; }

 protected:
  void Initialize() override;
  void DidLoad() override;
  void Deinitialize() override;

 private:
  engine::Ref<engine::Transform> _progressBarTrans;
  engine::Ref<engine::Transform> _handle;
  engine::Ref<engine::Transform> _value;
  engine::Ref<engine::Transform> _iconPanel;
  engine::Ref<engine::Transform> _bg;
  engine::Ref<engine::Camera> _loadingCamera;
  engine::Ref<engine::Transform> _pointParticleParentTrans;
  float _length = 0.0f;
  std::vector<engine::Ref<engine::Transform>> _icons;
  engine::arch::IUnRegister _progressListener;
  int _updateListener = -1;
};
