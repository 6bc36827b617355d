#pragma once
// The magic room's small toys: the hat that sparkles when tapped, the letter that floats and glows
// while open and shows its next page each time it opens, the music box's tune effects, and the
// paper that slides in and out when tapped and shows its three texts in turn.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

// Each tap on `main` shows or hides the sparkle.
class MagicHatCustomAction : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Ref<engine::GameObject> particleGO;
  engine::Ref<Sandbox::SandboxSlot> main;

  template <class V>
  void VisitFields(V& v) {
    v("particleGO", particleGO);
    v("main", main);
  }

  void Start() override;
  void OnClick();
};

// The letter: its template's bindings open and close it (the message "ChangeLetterSprite" with a
// bool, or the animation event of that name, opening for an int parameter other than 0).
class MagicLetterCustomAction : public Sandbox::SandboxMonoBehaviour,
                                public IPrefabRequiredAssets,
                                public engine::IMessageReceiver,
                                public engine::AnimationEventReceiver {
 public:
  static constexpr int kPageCount = 10;
  static constexpr const char* kAtlasFolder = "Contents/P007Magic/Texture/Object/";
  // The alpha of the glow of the open letter.
  static constexpr float kOpenLightAlpha = 0.001f;

  // "Obj_P007_LetterOpen" and the page in three digits.
  static std::string PageName(int page);
  // Its atlas: the folder, the page name and ".dyn".
  static std::string PageAtlas(int page);

  engine::Ref<engine::Light2D> light;
  engine::Ref<engine::Collider2D> mainCol;
  engine::Ref<engine::Collider2D> closeCol;
  engine::Ref<engine::Collider2D> openCol;
  engine::Ref<engine::SpriteRenderer> OpenSR;
  float endPosY = 0.0f;
  float dur = 1.0f;
  engine::Ref<engine::Transform> aniTrans;
  AnimationCurve easeCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
  float startPosY = 0.0f;
  engine::Tween tween;
  int letterPage = 0;

  template <class V>
  void VisitFields(V& v) {
    v("light", light);
    v("mainCol", mainCol);
    v("closeCol", closeCol);
    v("openCol", openCol);
    v("OpenSR", OpenSR);
    v("endPosY", endPosY);
    v("dur", dur);
    v("aniTrans", aniTrans);
    v("easeCurve", easeCurve);
  }

  void Start() override;
  void OnDestroy() override;
  void ChangeLetterSprite(bool isOpen);
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;
  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  void SetLightAlpha(float alpha);
};

// The music box's effects, one for each tune, made under `particleTF`; its template's bindings call
// them (the messages or animation events "PlayParticleOfBgm01", "PlayParticleOfBgm02" and
// "StopParticleOfBgm").
class P007MusicBox : public Sandbox::SandboxMonoBehaviour,
                     public IPrefabRequiredAssets,
                     public engine::IMessageReceiver,
                     public engine::AnimationEventReceiver {
 public:
  static constexpr const char* kBgm01Particle = "Particles/Prefabs/P007Magic/P007_MusicBox001.prefab";
  static constexpr const char* kBgm02Particle = "Particles/Prefabs/P007Magic/P007_MusicBox002.prefab";
  static constexpr int kSortGroup = 999;

  engine::Ref<engine::Transform> particleTF;

  template <class V>
  void VisitFields(V& v) {
    v("particleTF", particleTF);
  }

  void PlayParticleOfBgm01();
  void PlayParticleOfBgm02();
  // Removes every effect under particleTF, the last first.
  void StopParticleOfBgm();
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;
  void OnAnimationEvent(const engine::AnimationEvent& event) override { ReceiveMessage(event.functionName, {}); }

 private:
  void Play(const char* path);
};

// Each tap on `slot` flips the paper's "isIn": in when true, out when false.
class CustomActionPaperTxt : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kIsIn = "isIn";

  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<engine::Animator> animator;

  template <class V>
  void VisitFields(V& v) {
    v("slot", slot);
    v("animator", animator);
  }

  void Start() override;
  void OnClick();
};

// On the paper's text state: each entry shows the next of the skins "01", "02" and "03" on the
// skeleton the state machine drives.
class PaperTxtAnimatorBehaviour : public engine::StateMachineBehaviour {
 public:
  static constexpr int kTexts = 3;

  int tuanIndex = 1;

  template <class V>
  void VisitFields(V& v) {
    v("tuanIndex", tuanIndex);
  }

  void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
