#pragma once
// The party stage: dolls, pets and animals placed on it dance; it has numbered looks (panels, mask,
// materials, spotlight and decoration skins, lights, lamps, light colours, particles and music)
// chosen by the mixer; the speaker switches its music on and off. While in view it cycles a centre
// picture and a chasing light on two arrow signs, the light ball spins or stops when tapped, and the
// sound particles swell with the low bands of the music. An instrument that starts stops its music;
// its own music start stops the instruments.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_renderer_clipper.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct ClickAcousticsEvent;
struct PlayInstrumentsEvent;

namespace QVLibraryUnityDynamicTexture {
class DynamicTextureHolder;
}

namespace engine {
class Collider2D;
class MeshRenderer;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class ChangeStage : public Sandbox::SandboxMonoBehaviour,
                    public Sandbox::ICustomActionAfterPlace,
                    public Sandbox::IRendererClipper,
                    public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "ChangeStage";
  static constexpr const char* kLightBallName = "LightBall_P005";
  static constexpr int kCenterPictures = 16;
  static constexpr int kBands = 64;
  static constexpr int kStageLightCount = 12;
  // Frames the music routine looks for the player of the music it started.
  static constexpr int kMusicPlayerFrames = 10;

  // The colours of one look, one per StageLights entry.
  struct StageLightColorsData {
    std::vector<engine::Color> currentlightcolor;

    template <class V>
    void VisitFields(V& v) {
      v("currentlightcolor", currentlightcolor);
    }
  };

  using Holder = QVLibraryUnityDynamicTexture::DynamicTextureHolder;

  // Settings of the template.
  std::vector<engine::Ref<Holder>> DynamicTextures;
  engine::Ref<Holder> StageCenter;
  std::vector<engine::Ref<engine::MeshRenderer>> meshs;
  std::vector<engine::Ref<engine::SkeletonAnimation>> Sps;
  std::vector<std::string> allskins;
  std::vector<engine::Ref<engine::SpriteRenderer>> Lights;
  std::vector<engine::Ref<engine::SpriteRenderer>> StageLights;
  std::vector<StageLightColorsData> StageLightColors;
  engine::Ref<Sandbox::SandboxObject> LightBall;
  engine::Ref<engine::MeshRenderer> LightBallMesh;
  engine::Ref<Sandbox::SandboxObject> stageObj;
  engine::Ref<engine::Transform> ParParent;
  std::vector<engine::Ref<engine::GameObject>> StagePars;
  std::vector<engine::Ref<engine::GameObject>> SoundPars;
  engine::Ref<engine::Transform> soundsTF;
  engine::Ref<engine::Transform> ArrowLeft;
  engine::Ref<engine::Transform> ArrowRight;

  int32_t ArrowIndex = 0;
  bool IsPlay = true;
  engine::Ref<engine::GameObject> curstagepar;
  std::vector<engine::Ref<engine::ParticleSystem>> cursoundpar;
  int32_t dancecount = 0;
  std::vector<std::string> DTnames{"2", "2", "1", "8"};
  std::vector<engine::Vector3> MaskScale;
  int32_t sampleOffset = 10;
  float bigLerpValue = 0.5f;
  float smallLerpValue = 0.02f;
  std::vector<float> preDBs;
  float soundparscalerate = 0.0f;
  int32_t shakerange = 1;
  float LightBallSpeed = 0.0f;
  float ChangeArrowTime = 1.0f;
  float ChangeCenterTime = 1.0f;
  bool CanChangeCenter = true;
  bool CanChangeArrow = true;
  float m_changecentertime = 0.0f;
  float m_changearrowtime = 0.0f;
  int32_t CenterIndex = 1;
  engine::Ref<engine::Collider2D> meventCollider;

  // The look shown by the stages, from 1.
  static inline int32_t BGMindex = 1;

  // Whether the loaded scene allows sounds now.
  static bool IsSceneLoadedNCanPlaySound();
  // "Materials/Stage/" + the instance name without its last 12 characters + index + ".mat"; empty
  // for a name of 12 characters or fewer.
  static std::string StageMaterialPath(const std::string& instanceName, int index);
  // "Bu_P005_StageCenter0" + the number in two digits.
  static std::string CenterSpriteName(int number);

  // Switches the stage to look `index` (from 1); a look without its entries is refused, logged.
  void ChangeStageData(int index);
  // The speaker's tap: the music on or off.
  void StopEffect(const ClickAcousticsEvent& e);
  // An instrument starts: the music goes off once sounds are allowed.
  void StopEffect2(const PlayInstrumentsEvent& e);
  void PlaySoundAndParticle();
  // The stage particles play while a dancer is counted.
  void PlayParticle();
  void ChangeArrowSprite(engine::Transform* arrow);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  engine::Rect GetRendererRect() override;
  void Cull(const engine::Rect& clipRect, bool validRect) override;
  void Serialize() override;
  void Deserialize() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("DynamicTextures", DynamicTextures);
    v("StageCenter", StageCenter);
    v("meshs", meshs);
    v("Sps", Sps);
    v("allskins", allskins);
    v("Lights", Lights);
    v("StageLights", StageLights);
    v("StageLightColors", StageLightColors);
    v("stageObj", stageObj);
    v("ParParent", ParParent);
    v("StagePars", StagePars);
    v("SoundPars", SoundPars);
    v("soundsTF", soundsTF);
    v("ArrowLeft", ArrowLeft);
    v("ArrowRight", ArrowRight);
    v("DTnames", DTnames);
    v("MaskScale", MaskScale);
    v("sampleOffset", sampleOffset);
    v("bigLerpValue", bigLerpValue);
    v("smallLerpValue", smallLerpValue);
    v("soundparscalerate", soundparscalerate);
    v("shakerange", shakerange);
    v("ChangeArrowTime", ChangeArrowTime);
    v("ChangeCenterTime", ChangeCenterTime);
  }

 private:
  bool LookIsComplete(int index) const;
  void FindLightBall();
  void TakeMainCollider();
  void ReparentParticles();
  void SwapMaterial(engine::MeshRenderer* renderer, int index);
  void ShakeSoundParticles();
  void StepCenter();
  void StepArrows();
  void ShowCenter(int number);
  void SaveStage();
  static void PlayAll(engine::GameObject* root, bool play);
  engine::Routine DoMusic();
  engine::Routine DoStopEffect2();
  engine::Routine DoCheer(std::string eventName);

  engine::arch::IUnRegister _acoustics;
  engine::arch::IUnRegister _instruments;
  engine::Ref<Sandbox::SandboxSlot> _ballSlot;
  int _ballListener = -1;
  bool _clipped = false;
};
