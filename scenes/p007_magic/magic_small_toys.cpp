/*
 * Runs four small toys that respond to taps, messages or animation events. The hat and the paper
 * flip a flag that lives in the engine object, while the letter and the paper's text state count
 * which page or skin comes next. The letter shares one hover tween between opening, which restarts
 * it, and closing, which settles it. Messages and animation events reach the same methods by name.
 */
#include "scenes/p007_magic/magic_small_toys.h"

#include <fmt/format.h>

#include "assets/dynamic_texture.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "scenes/p007_magic/tap_listener.h"
#include "scenes/shared/hover_loop.h"

// ---- The hat --------------------------------------------------------------------------------------

void MagicHatCustomAction::Start() { P007Taps::Listen(main.Get(), this, &MagicHatCustomAction::OnClick); }

void MagicHatCustomAction::OnClick() {
  // The sparkle's own active flag is the state, so the first tap reverses whatever the template
  // starts with.
  if (engine::GameObject* sparkle = particleGO.Get()) sparkle->SetActive(!sparkle->ActiveSelf());
}

// ---- The letter -----------------------------------------------------------------------------------

std::string MagicLetterCustomAction::PageName(int page) { return fmt::format("Obj_P007_LetterOpen{:03d}", page); }

// Page 7 gives "Contents/P007Magic/Texture/Object/Obj_P007_LetterOpen007.dyn".
std::string MagicLetterCustomAction::PageAtlas(int page) { return kAtlasFolder + PageName(page) + ".dyn"; }

void MagicLetterCustomAction::Start() {
  tween = HoverLoop::Make(aniTrans.Get(), endPosY, dur, easeCurve);
  // The local height at start is kept as the place a closing letter settles back to.
  if (engine::Transform* part = aniTrans.Get()) startPosY = part->LocalPosition().y;
}

void MagicLetterCustomAction::OnDestroy() { tween.Kill(); }

void MagicLetterCustomAction::SetLightAlpha(float alpha) {
  engine::Light2D* glow = light.Get();
  if (glow == nullptr) return;
  // The colour is read back first so that just the alpha changes and the glow keeps its hue.
  engine::Color c = glow->color();
  c.a = alpha;
  glow->SetColor(c);
}

void MagicLetterCustomAction::ChangeLetterSprite(bool isOpen) {
  using QVLibraryUnityDynamicTexture::DynamicTexture;
  if (!isOpen) {
    mainCol = closeCol;
    HoverLoop::Settle(tween, aniTrans.Get(), startPosY, dur * 0.5f);
    SetLightAlpha(0.0f);
    return;
  }
  // letterPage starts at 0, so the first opening shows page 1. After page 10 it becomes 11, and
  // when no such atlas loads it falls back to 1: the wrap rests on the failed load, not on
  // kPageCount.
  ++letterPage;
  auto* atlas = Utilities::LoadByRelativePathIfExists<DynamicTexture>(PageAtlas(letterPage));
  if (atlas == nullptr) {
    // Past the last page, or a page that is missing: the letter starts again at its first.
    letterPage = 1;
    atlas = Utilities::LoadByRelativePathIfExists<DynamicTexture>(PageAtlas(letterPage));
  }
  if (atlas != nullptr) {
    QVLibraryUnityDynamicTexture::SpriteInfo* info = atlas->GetSpriteInfo(PageName(letterPage));
    engine::Sprite* page = info ? info->CreateSprite(atlas->texture.Get(), false) : nullptr;
    // When the atlas, its entry or the sprite is missing, the previous picture stays, and the
    // letter still opens with its collider, hover and glow.
    if (page != nullptr && OpenSR) OpenSR->SetSprite(page);
  }
  mainCol = openCol;
  tween.Restart();
  SetLightAlpha(kOpenLightAlpha);
}

void MagicLetterCustomAction::GetRequiredAssets(std::vector<std::string>& assets) {
  // Lists pages 1 to 10. Adding a page means raising kPageCount as well, or its atlas is not
  // announced here.
  for (int page = 1; page <= kPageCount; ++page) assets.push_back(PageAtlas(page));
}

bool MagicLetterCustomAction::ReceiveMessage(std::string_view methodName, const std::any& value) {
  if (methodName != "ChangeLetterSprite") return false;
  // The pointer form of any_cast gives null instead of throwing, and it matches the exact type: an
  // int 1 is rejected. The message still counts as handled, since its name was recognised.
  const bool* isOpen = std::any_cast<bool>(&value);
  if (isOpen == nullptr) {
    engine::Log::Error("MagicLetterCustomAction", "ChangeLetterSprite needs a bool");
    return true;
  }
  ChangeLetterSprite(*isOpen);
  return true;
}

void MagicLetterCustomAction::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "ChangeLetterSprite") ChangeLetterSprite(event.intParameter != 0);
}

// ---- The music box --------------------------------------------------------------------------------

void P007MusicBox::Play(const char* path) {
  if (!particleTF) return;
  Function::PlayParticleOnSandObject(path, particleTF.Get(), kSortGroup, 0.0f, false);
}

void P007MusicBox::PlayParticleOfBgm01() { Play(kBgm01Particle); }

void P007MusicBox::PlayParticleOfBgm02() { Play(kBgm02Particle); }

void P007MusicBox::StopParticleOfBgm() {
  engine::Transform* under = particleTF.Get();
  if (under == nullptr) return;
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = under->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(under->GetChild(i)->gameObject());
}

void P007MusicBox::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kBgm01Particle);
  assets.emplace_back(kBgm02Particle);
}

bool P007MusicBox::ReceiveMessage(std::string_view methodName, const std::any&) {
  if (methodName == "PlayParticleOfBgm01") {
    PlayParticleOfBgm01();
  } else if (methodName == "PlayParticleOfBgm02") {
    PlayParticleOfBgm02();
  } else if (methodName == "StopParticleOfBgm") {
    StopParticleOfBgm();
  } else {
    return false;
  }
  return true;
}

// ---- The paper ------------------------------------------------------------------------------------

void CustomActionPaperTxt::Start() { P007Taps::Listen(slot.Get(), this, &CustomActionPaperTxt::OnClick); }

void CustomActionPaperTxt::OnClick() {
  if (engine::Animator* paper = animator.Get()) paper->SetBool(kIsIn, !paper->GetBool(kIsIn));
}

void PaperTxtAnimatorBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  engine::SkeletonRenderer* skeleton = animator ? animator->GetComponent<engine::SkeletonRenderer>() : nullptr;
  if (skeleton == nullptr && animator != nullptr) skeleton = animator->GetComponentInChildren<engine::SkeletonRenderer>();
  if (skeleton != nullptr) {
    // The current index is shown before it advances: 1 gives "01", then 1 % 3 + 1 = 2, and after 3
    // comes 3 % 3 + 1 = 1. The single leading zero gives two digits for indices below 10. The
    // index advances even when no skeleton is found.
    skeleton->initialSkinName = fmt::format("0{}", tuanIndex);
    skeleton->Initialize(true);
  }
  tuanIndex = tuanIndex % kTexts + 1;
}
