#pragma once
// A photo object: it shows the picture file of its key, stretched to its picture area, and keeps
// the key (with its frame, filter and size) in its saved record so that the next visit shows the
// same picture. A photo whose file is gone shows nothing and keeps its key. A snow-park photo
// (folder "P105") opens the picture popup when tapped.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {
class SandboxObject;
}

class CustomActionPhoto : public Sandbox::SandboxMonoBehaviour,
                          public Sandbox::IObjectSerializable,
                          public IPrefabRequiredAssets {
 public:
  // The type name of the saved entries.
  static constexpr const char* kTypeName = "P004.CustomActionPhoto";
  static constexpr const char* kFrameSuffix = "FrameIndex";
  static constexpr const char* kFilterSuffix = "FilterIndex";
  static constexpr const char* kScaleSuffix = "CurrentIndex";

  engine::Ref<engine::SpriteRenderer> photoSp;
  engine::Ref<engine::SpriteRenderer> FrameSp;
  std::string photoKey;
  float pWidth = 44.0f;
  float pHeight = 32.0f;
  std::string FolderPath = "P004";
  int FrameIndex = 1;
  int FilterIndex = 0;
  float CurrentScale = 1.0f;
  engine::Ref<Sandbox::SandboxSlot> mainSlot;

  template <class V>
  void VisitFields(V& v) {
    v("photoSp", photoSp);
    v("FrameSp", FrameSp);
    v("photoKey", photoKey);
    v("pWidth", pWidth);
    v("pHeight", pHeight);
    v("FolderPath", FolderPath);
    v("FrameIndex", FrameIndex);
    v("FilterIndex", FilterIndex);
    v("CurrentScale", CurrentScale);
    v("mainSlot", mainSlot);
  }

  // Shows the picture of the key; without its file the photo stays blank but keeps the key.
  void Init(const std::string& key);
  // The picture file of the key in the photo's folder.
  std::string FilePath() const;
  // True once a picture is shown.
  bool HasPicture() const;

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Awake() override;

 private:
  Sandbox::SandboxObject* Owner();
  std::string Key(const std::string& suffix);
  void OpenPopup();

  engine::Ref<Sandbox::SandboxObject> _owner;
};
