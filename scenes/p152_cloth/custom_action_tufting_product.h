#pragma once
// A finished rug from the tufting board: it shows the picture that was tufted and keeps it.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"

class CustomActionTuftingProduct : public Sandbox::SandboxMonoBehaviour,
                                   public Sandbox::IObjectSerializable,
                                   public IPrefabRequiredAssets {
 public:
  static constexpr const char* kPatternKey = "_patternNumber";
  static constexpr const char* kPictureChild = "TuftingPicture";

  // Shows tufted picture n on the rug's "TuftingPicture" and saves it.
  void PrintPattern(int n);
  int patternNumber() const { return _patternNumber; }

  void Awake() override;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V&) {}

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  int _patternNumber = 0;
};
