/*
 * Colours the water when a bath bomb lands in its slot and washes it out when the faucet is
 * tapped. Placing a bomb starts Change, which moves and shrinks the bomb while it blends the water
 * frame by frame; a tap starts CleanWater, which fades the colour away and empties the slot. Both
 * routines raise _isChanging, so taps are ignored while either runs, and a finished Change sets
 * _isChanged, which tells CleanWater there is something to wash. The tweens carry this object as
 * target, so OnDestroy can stop them together.
 */
#include "scenes/p151_market/custom_action_after_operate_wash_basin.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "effects/animator/fade_shader_ctrl.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "WashBasin";

// Blending and averaging also mix the alpha channel; forcing it to 1 here keeps those results from
// turning the water or its swirl see-through.
engine::Color Opaque(engine::Color c) {
  c.a = 1;
  return c;
}

engine::Color Mix(const engine::Color& from, const engine::Color& to, float t) { return from * (1 - t) + to * t; }

// Averages the first `count` colours, so count must lie between 1 and colors.size(). Red (1,0,0)
// and blue (0,0,1) with count 2 give (0.5,0,0.5).
engine::Color Average(const std::vector<engine::Color>& colors, size_t count) {
  engine::Color sum{0, 0, 0, 0};
  for (size_t k = 0; k < count; ++k) sum = sum + colors[k];
  return sum / static_cast<float>(count);
}

}  // namespace

// The picture layer starts invisible, since no bomb has brought a picture yet. The listener's id
// is kept because OnDestroy needs it to unregister, and the callback looks the basin up again on
// each click.
void CustomActionAfterOperateWashBasin::Start() {
  if (engine::Material* picture = PictureMaterial()) picture->SetFloat(kAlpha, 0);
  engine::Ref<CustomActionAfterOperateWashBasin> self = this;
  if (Sandbox::SandboxSlot* faucet = clickSlot.Get())
    _listener = faucet->onClick().AddListener([self] {
      if (CustomActionAfterOperateWashBasin* basin = self.Get()) basin->OnClickFaucet();
    });
}

void CustomActionAfterOperateWashBasin::OnDestroy() {
  if (Sandbox::SandboxSlot* faucet = clickSlot.Get()) faucet->onClick().RemoveListener(_listener);
  // Covers the fades from ShowPicture and the wash from CleanWater, which would otherwise go on
  // running for a destroyed basin.
  engine::Tweens::KillTarget(this);
}

void CustomActionAfterOperateWashBasin::OnClickFaucet() {
  if (_isChanging) return;
  StartCoroutine(CleanWater());
}

engine::Material* CustomActionAfterOperateWashBasin::PictureMaterial() {
  engine::MeshRenderer* layer = meshRenderer2.Get();
  return layer ? layer->material() : nullptr;
}

ShaderToyRendererAsset* CustomActionAfterOperateWashBasin::Water() {
  ShaderToyRenderer* water = shaderToyRenderer.Get();
  return water ? water->data() : nullptr;
}

// Without a water asset this yields transparent black, so a blend can still be computed;
// SetWaterColor then drops the result.
engine::Color CustomActionAfterOperateWashBasin::WaterColor() {
  ShaderToyRendererAsset* water = Water();
  if (water == nullptr) return {0, 0, 0, 0};
  const engine::Vector4 c = water->GetImageBaseColor();
  return {c.x, c.y, c.z, c.w};
}

void CustomActionAfterOperateWashBasin::SetWaterColor(const engine::Color& color) {
  if (ShaderToyRendererAsset* water = Water()) water->SetImageBaseColor(Opaque(color));
}

// A behaviour still in progress is ended before the object is reset, so it is not left acting on
// an object already back in its design state.
void CustomActionAfterOperateWashBasin::UseUp(Sandbox::SandboxObject* bomb) {
  if (bomb == nullptr) return;
  if (const std::shared_ptr<Sandbox::SandboxBehaviour>& behaviour = bomb->currentBehaviour())
    if (behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
  if (SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*objects, *bomb);
}

void CustomActionAfterOperateWashBasin::StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                  Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  if (receiver == bathBallContainer.Get()) {
    ToyKit::SilenceFallSound(giver);
    const BathBall* ball = giver->gameObject()->GetComponent<BathBall>();
    // A bomb without colours changes nothing: it neither uses the last one up nor colours the water.
    if (ball == nullptr || ball->colors.empty()) {
      engine::Log::Error(kTag, "bathBall.colors.Count===0======isChanging===" + std::string(_isChanging ? "True" : "False"));
      return;
    }
    const std::vector<engine::Ref<Sandbox::SandboxObject>>& held = receiver->objects();
    // The slot lists the older bomb first, so a newcomer at index 1 means one is still there. A
    // Change still running for the old bomb is stopped midway, leaving the slot disabled and
    // _isChanging set; the Change started below takes both over and clears them at its end.
    if (held.size() > 1 && held[1].Get() == giver) {
      if (_changeCor.IsRunning()) StopCoroutine(_changeCor);
      Sandbox::SandboxObject* first = held[0].Get();
      if (first != nullptr) {
        first->gameObject()->SetActive(false);
        UseUp(first);
      }
    }
    _changeCor = StartCoroutine(Change(engine::Ref<engine::Transform>(giver->transform()), ball->colors, ball->picPath));
    return;
  }
  if (receiver == washBasinContainer.Get() || receiver == petContainer.Get()) {
    ToyKit::SilenceFallSound(giver);
    if (FadeShaderCtrl* fade = giver->gameObject()->GetComponent<FadeShaderCtrl>()) fade->OpenFade();
    SoundManager::PlaySound(kFallIntoWaterSound, engine::Ref<engine::Transform>(transform()));
  }
}

// Undoes what the start hook did for the same slot. CleanWater also calls it by hand, with a null
// behaviour, for bombs it takes out of the slot.
void CustomActionAfterOperateWashBasin::EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr) return;
  if (receiver == bathBallContainer.Get()) {
    ToyKit::RestoreFallSound(giver);
  } else if (receiver == washBasinContainer.Get() || receiver == petContainer.Get()) {
    ToyKit::RestoreFallSound(giver);
    if (FadeShaderCtrl* fade = giver->gameObject()->GetComponent<FadeShaderCtrl>()) fade->CloseFade();
  }
}

// Fades the old picture out first and swaps the texture while nothing shows, so the change is not
// seen. An empty path or a texture that cannot be loaded leaves the layer invisible.
void CustomActionAfterOperateWashBasin::ShowPicture(const std::string& picPath) {
  engine::Material* picture = PictureMaterial();
  if (picture == nullptr) return;
  engine::Ref<engine::Material> material = picture;
  auto alphaGet = [material] { return material ? material->GetFloat(kAlpha) : 0.0f; };
  auto alphaSet = [material](const float& a) {
    if (material) material->SetFloat(kAlpha, a);
  };
  // Fade-out and fade-in together fill `dur`: with 5 s, 1 s goes out and 4 s comes in. If `dur` is
  // 1 s or less nothing remains for the fade-in, and the picture appears at once.
  const float fadeIn = std::max(0.0f, dur - kPictureFadeOut);
  engine::Tweens::To<float>(alphaGet, alphaSet, 0.0f, kPictureFadeOut)
      .SetEase(engine::Ease::Linear)
      .SetTarget(engine::TweenTarget::Of(this))
      .OnComplete([material, picPath, alphaGet, alphaSet, fadeIn, target = engine::TweenTarget::Of(this)] {
        if (picPath.empty() || !material) return;
        engine::Texture2D* texture = Utilities::LoadByRelativePathIfExists<engine::Texture2D>(picPath);
        if (texture == nullptr) return;
        material->SetTexture(kPicture, texture);
        if (fadeIn <= 0) {
          alphaSet(1.0f);
          return;
        }
        engine::Tweens::To<float>(alphaGet, alphaSet, 1.0f, fadeIn).SetEase(engine::Ease::InQuint).SetTarget(target);
      });
}

// Takes its arguments by value because they must outlive the caller across the waits. `colors`
// must not be empty: it is divided by and its first element read. The caller turns such bombs
// away.
engine::Routine CustomActionAfterOperateWashBasin::Change(engine::Ref<engine::Transform> bomb, std::vector<engine::Color> colors,
                                                          std::string picPath) {
  _isChanging = true;
  if (Sandbox::SandboxSlot* slot = bathBallContainer.Get()) slot->SetEnabled(false);
  co_await engine::NextFrame{};
  SoundManager::PlaySound(kBathBombSound, engine::Ref<engine::Transform>(transform()));
  ShowPicture(picPath);

  // Bubbles and picture exclude each other. A second bomb without a picture keeps the bubbles
  // already there, while a bomb with one removes them.
  if (picPath.empty() && !_bubblePar) {
    const engine::Vector3 at = meshRenderer ? meshRenderer->transform()->LocalPosition() : engine::Vector3{0, 0, 0};
    _bubblePar = Function::PlayParticleOnSandObject(kBubblePath, transform(), at, kBubbleSortGroup, 0.0f, false);
  } else if (!picPath.empty() && _bubblePar) {
    engine::Object::Destroy(_bubblePar.Get());
    _bubblePar = nullptr;
  }

  if (ShaderToyRendererAsset* water = Water()) water->ResetFrame();
  const size_t n = colors.size();
  // A length of 0 or less runs every segment in the frame it starts, rather than dividing by it.
  const float interval = dur / static_cast<float>(n);
  size_t i = 0;
  float clock = 0;
  engine::Color from = WaterColor();
  engine::Color to = colors[0];
  engine::Vector3 lo{0, 0, 0};
  // Without a collider the unit square stands in for the water's bounds.
  engine::Vector3 hi{1, 1, 0};
  if (engine::BoxCollider2D* area = box2d.Get()) {
    lo = area->bounds().Min();
    hi = area->bounds().Max();
  }
  const std::vector<engine::Vector3> path = helper ? helper->pos : std::vector<engine::Vector3>{};
  // A side without extent maps to 0 instead of dividing by zero. With bounds from -2 to 2, x = 1
  // gives 0.75, which is 150 in the splat square.
  auto fraction = [](float v, float low, float high) { return high > low ? (v - low) / (high - low) : 0.0f; };

  while (i < n) {
    clock += engine::Time::DeltaTime();
    do {
      const float t = interval > 0 ? std::min(clock / interval, 1.0f) : 1.0f;
      // Progress over the whole run, where t covers the current colour alone: with 4 colours,
      // halfway through the second one (i = 1, t = 0.5) p is 0.375.
      const float p = (t + static_cast<float>(i)) / static_cast<float>(n);
      if (engine::Transform* ball = bomb.Get()) {
        ball->SetLocalScale(engine::Vector3{1 - p, 1 - p, 1 - p});
        if (!path.empty()) {
          // Picks the path point for this progress: with 10 points, p = 0.25 gives ceil(2.5) - 1 =
          // 2. The clamp covers p = 0, which would give -1.
          const int k = std::clamp(static_cast<int>(std::ceil(p * static_cast<float>(path.size()))) - 1, 0,
                                   static_cast<int>(path.size()) - 1);
          const engine::Vector3 at = path[static_cast<size_t>(k)];
          ball->SetPosition(at);
          if (ShaderToyRenderer* water = shaderToyRenderer.Get())
            water->SetMousePosition({fraction(at.x, lo.x, hi.x) * kSplatSquare, fraction(at.y, lo.y, hi.y) * kSplatSquare});
        }
      }
      SetWaterColor(Mix(from, to, t));
      // The swirl runs from each colour to the next and holds the last one through the final
      // segment, as there is no next colour to read.
      if (ShaderToyRendererAsset* water = Water())
        water->SetImageSplatColor(Opaque(i + 1 < n ? Mix(colors[i], colors[i + 1], t) : colors[i]));
      if (t < 1.0f) break;
      // Time beyond the segment's end is dropped, not carried over, so the whole run can last
      // slightly longer than `dur`.
      clock = 0;
      ++i;
      if (i < n) {
        from = to;
        // Each segment starts at the previous target and aims at the average of one more colour.
        // With three colours the targets are the first, the mean of two and the mean of all three.
        to = Average(colors, i + 1);
      }
    } while (interval <= 0 && i < n);
    if (i < n) co_await engine::NextFrame{};
  }

  // The bomb, now at scale 0, is not taken out here; it stays in the slot until the next bomb or
  // the faucet uses it up.
  if (ShaderToyRenderer* water = shaderToyRenderer.Get()) water->ResetMousePosition();
  if (Sandbox::SandboxSlot* slot = bathBallContainer.Get()) slot->SetEnabled(true);
  _isChanging = false;
  _isChanged = true;
}

engine::Routine CustomActionAfterOperateWashBasin::CleanWater() {
  _isChanging = true;
  if (engine::SkeletonAnimation* faucet = anim.Get()) {
    engine::Ref<engine::SkeletonAnimation> ref = faucet;
    if (std::shared_ptr<engine::TrackEntry> entry = faucet->SetAnimation(0, kFaucetAnimation, false))
      entry->Complete.Add([ref] {
        if (engine::SkeletonAnimation* s = ref.Get()) s->SetEmptyAnimation(0, 0.0f);
      });
  }
  SoundManager::PlaySound(kFaucetSound, engine::Ref<engine::Transform>(transform()));

  // With clean water the faucet still plays its animation and sound and blocks taps for `dur1`,
  // but nothing is faded or used up.
  if (_isChanged) {
    const engine::Color dirty = WaterColor();
    const engine::Color clean = shaderToyRenderer ? shaderToyRenderer->color : engine::Color{1, 1, 1, 1};
    // Decided once at the start: the bubbles vanish during the wash, and asking again on each step
    // would then switch to fading the picture.
    const bool bubbles = static_cast<bool>(_bubblePar);
    engine::Ref<CustomActionAfterOperateWashBasin> self = this;
    // Getter and setter share this number, which has to live as long as the tween and thus beyond
    // this block.
    auto value = std::make_shared<float>(1.0f);
    engine::Tweens::To<float>([value] { return *value; },
                              [self, value, bubbles, dirty, clean](const float& v) {
                                *value = v;
                                CustomActionAfterOperateWashBasin* basin = self.Get();
                                if (basin == nullptr) return;
                                if (bubbles) {
                                  // Bubbles are not faded but removed in one go, once more than
                                  // half of the wash is done.
                                  if (v < 0.5f && basin->_bubblePar) {
                                    engine::Object::Destroy(basin->_bubblePar.Get());
                                    basin->_bubblePar = nullptr;
                                  }
                                } else if (engine::Material* picture = basin->PictureMaterial()) {
                                  picture->SetFloat(kAlpha, v);
                                }
                                // v falls from 1 to 0 and is the share of dirty colour left: at
                                // 0.25 the water is a quarter dirty and three quarters clean.
                                basin->SetWaterColor(dirty * v + clean * (1 - v));
                              },
                              0.0f, dur1)
        .SetEase(engine::Ease::Linear)
        .SetTarget(engine::TweenTarget::Of(this));
    if (Sandbox::SandboxSlot* slot = bathBallContainer.Get()) {
      // A copy, because the loop erases from the slot's own list.
      const std::vector<engine::Ref<Sandbox::SandboxObject>> bombs = slot->objects();
      for (const engine::Ref<Sandbox::SandboxObject>& bomb : bombs) {
        if (!bomb) continue;
        auto& list = slot->objects();
        list.erase(std::remove(list.begin(), list.end(), bomb), list.end());
        EndCustomActionAfterPlace(slot, bomb.Get(), nullptr);
        UseUp(bomb.Get());
      }
    }
  }
  _isChanged = false;
  co_await engine::WaitForSeconds{dur1};
  _isChanging = false;
}
