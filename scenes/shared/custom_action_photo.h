#pragma once
// A photo object of any set's camera: it shows the picture file of its key, stretched to its
// picture area, with its decorative frame (when it has one), its colour filter and its size, and
// keeps them in its saved record so that the next visit shows the same photo. A photo whose file
// is gone, does not decode or is too small shows no picture and keeps its key; so does one whose
// key is no number of 1 to 19 digits, whose file is never looked for. A snow-park photo (folder
// "P105") opens the picture popup when tapped, unless the doll and pet picker is open.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {
class SandboxObject;
}

namespace P004 {

class CustomActionPhoto : public Sandbox::SandboxMonoBehaviour,
                          public Sandbox::IObjectSerializable,
                          public IPrefabRequiredAssets {
 public:
  // The type name of the saved entries.
  static constexpr const char* kTypeName = "P004.CustomActionPhoto";
  static constexpr const char* kFrameSuffix = "FrameIndex";
  static constexpr const char* kFilterSuffix = "FilterIndex";
  static constexpr const char* kScaleSuffix = "CurrentIndex";
  // The frame pictures and the colour filters, by number.
  static constexpr const char* kFramePicture = "Contents/P154Hair/Texture/Build/Bu_P154_PhotoFrame_{:03d}.dyn";
  static constexpr const char* kFilterMaterial = "Contents/P154Hair/Materials/Filter{}.mat";
  static constexpr int kFrames = 12;
  static constexpr int kFilters = 8;

  // A key names a picture file only when it is a decimal number of 1 to 19 digits.
  static bool IsPhotoKey(const std::string& key);
  // The photo file as a sprite of the whole picture (pivot at the centre, 100 pixels a unit),
  // rescaled by the factor `scaleOf` gives for the file's width and height; `size` receives
  // those. None (logged) when the file does not load as a picture.
  static engine::Sprite* LoadPicture(const std::string& path, const std::function<float(float, float)>& scaleOf,
                                     engine::Vector2* size = nullptr);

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

  // The picture popup of a snow-park photo; nothing while the doll and pet picker is open.
  void OpenPopup();

 private:
  Sandbox::SandboxObject* Owner();
  std::string Key(const std::string& suffix);
  void ShowPicture();
  void ShowFrameAndFilter();

  engine::Ref<Sandbox::SandboxObject> _owner;
};

}  // namespace P004
