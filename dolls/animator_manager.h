#pragma once
// The dolls' shared face state: the expression keys, the face slot names and the face picture
// folder; the dolls that may blink, of which one blinks every 3 s; the count of idle shows playing;
// and the switch that turns the mouth animations of all dolls off and on for testing.

#include <any>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}  // namespace engine

class AnimatorDeployer;
class DeployersGenerator;

class AnimatorManager : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "[AnimatorManager]";
  static constexpr const char* fxRoot = "Spines/Npc/images/face/";
  static constexpr const char* Default = "Default";
  static constexpr const char* Laughing = "Laughing";
  static constexpr const char* Surprised = "Surprised";
  static constexpr const char* Crying = "Crying";
  static constexpr const char* Embarrassed = "Embarrassed";
  static constexpr const char* Angry = "Angry";
  static constexpr const char* EyesClosed = "EyesClosed";
  static constexpr const char* Eating = "Eating";
  static constexpr const char* Sleeping = "Sleeping";
  static constexpr const char* Impish = "Impish";
  static constexpr std::array<std::string_view, 10> fxKeys = {Default,     Laughing, Surprised, Crying,   Embarrassed,
                                                              Angry,       Eating,   Sleeping,  Impish,   EyesClosed};
  static constexpr std::array<std::string_view, 7> fxListKeys = {Laughing, Angry,       Crying, Surprised,
                                                                 Impish,   Embarrassed, Default};
  static constexpr std::array<std::string_view, 10> faceSlots = {"eyeballL", "eyeballR", "eyesocket", "eyebrow",
                                                                 "eyewhite", "mouthS",   "mouthX",    "tearsL",
                                                                 "tearsR",   "nose"};
  static constexpr float blinkInterval = 3.0f;

  // One animator parameter to set: its name and type (the engine's parameter types: 1 float,
  // 3 int, 4 bool).
  struct AnimParam {
    std::string name;
    int type = 0;
  };

  // Raised when the mouth animations are switched off; each doll closes its mouth.
  static inline engine::Event<> emojiAniOffAction;
  // Raised when they are switched on again.
  static inline engine::Event<> emojiAniOnAction;
  static inline bool isEmojiAnimationOff = false;

  // The one manager, made on "[AnimatorManager]" when there is none.
  static AnimatorManager* instance();
  // The index of the key in the table, or -1.
  static int IndexOf(std::string_view key, bool listKeys);
  // Sets every listed parameter to the value by its type, then empties the list.
  static void CloseEmojiAni(engine::Animator* animator, std::vector<AnimParam>& params, const std::any& value);

  int AniShowCount() const { return aniShowCount; }
  void SetAniShowCount(int value) { aniShowCount = value; }
  // The registered dolls in registration order; destroyed ones read as none.
  std::vector<AnimatorDeployer*> AnimatorDeployers() const;
  bool IsRegistered(const AnimatorDeployer* deployer) const;
  void Register(AnimatorDeployer* deployer);
  void Unregister(const AnimatorDeployer* deployer);
  float BlinkCountDown() const { return blinkCountDown; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Entry {
    AnimatorDeployer* deployer = nullptr;
    // The doll's generator: the entry is dead once it is gone.
    engine::Ref<DeployersGenerator> generator;
  };
  static inline engine::Ref<AnimatorManager> s_instance;

  int aniShowCount = 0;
  std::vector<Entry> animatorDeployers;
  float blinkCountDown = blinkInterval;
  int onHandler_ = -1;
};
