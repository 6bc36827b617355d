/*
 * Runs the party stage: its numbered looks, its music, the dancers on it and its moving lights.
 * ChangeStageData applies one look to every part and sets BGMindex, cursoundpar and curstagepar,
 * which the later sound and particle calls read. Two events switch IsPlay, and with it the music
 * and sound particles, while placed dancers move dancecount, which decides the stage particles.
 * Update scales the sound particles by the music's levels and steps the centre picture and the
 * arrows, unless Cull has paused those. Only the centre picture's number is written to the save
 * data here.
 */
#include "scenes/p005_party/change_stage.h"

#include <algorithm>
#include <fmt/format.h>

#include "assets/dynamic_texture.h"
#include "assets/dynamic_texture_holder.h"
#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "pets/animal_state.h"
#include "pets/pet_base.h"
#include "pets/pet_state.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/audio_map_data_generator.h"
#include "sound/game_sound_manager.h"
#include "sound/sound_manager.h"
#include "state/audio_system.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_extensions.h"

namespace {

constexpr const char* kTag = "ChangeStage";
constexpr const char* kObjectTextures = "Contents/P005Party/Textures/Object/";
constexpr const char* kBuildTextures = "Contents/P005Party/Textures/Build/";
// The engine's " (Instance)" suffix and the look digit that ends a stage material's name.
constexpr size_t kMaterialSuffix = 12;

// The parts of an `allskins` entry, split at "/".
std::vector<std::string> SplitSkins(const std::string& text, char sep) {
  // There is always one part more than there are separators: an empty text gives one empty part,
  // and "1/2/" gives "1", "2" and "".
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// These must be the same kinds that raise `dancecount` when placed, because the end of a placement
// lowers it by this test; a difference would make the count drift.
bool IsDancer(const std::string& kind) { return kind == "Pet" || kind == "Adult" || kind == "Animal"; }

// The sprite of a packed picture by content path: its entry named after the file, else its first.
engine::Sprite* LoadSprite(const std::string& path) {
  auto* atlas = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
  if (atlas == nullptr) return nullptr;
  const size_t slash = path.rfind('/');
  // Cuts off the folders and the four characters of ".dyn": "a/b/Obj.dyn" gives "Obj".
  const std::string stem = path.substr(slash + 1, path.size() - slash - 1 - 4);
  QVLibraryUnityDynamicTexture::SpriteInfo* info = atlas->GetSpriteInfo(stem);
  if (info == nullptr) info = atlas->RectAt(0);
  return info ? info->CreateSprite(atlas->texture.Get(), false) : nullptr;
}

}  // namespace

// A missing audio system counts as not ready, so the coroutines that wait on this keep waiting.
bool ChangeStage::IsSceneLoadedNCanPlaySound() {
  auto* audio = MossfoldDHE::Interface()->GetSystem<AudioSystem>();
  return audio != nullptr && audio->SceneLoadedCanPlaySound;
}

// Cuts 12 characters, the 11 of " (Instance)" and one digit, and puts the new number there:
// "Floor1 (Instance)" with 3 gives "Materials/Stage/Floor3.mat". Since one digit is cut, look
// numbers must stay below 10 for the next swap to work. A name too short for this gives an empty
// path.
std::string ChangeStage::StageMaterialPath(const std::string& instanceName, int index) {
  if (instanceName.size() <= kMaterialSuffix) return {};
  return "Materials/Stage/" + instanceName.substr(0, instanceName.size() - kMaterialSuffix) + std::to_string(index) +
         ".mat";
}

// 7 gives "Bu_P005_StageCenter007" and 12 gives "Bu_P005_StageCenter012".
std::string ChangeStage::CenterSpriteName(int number) { return fmt::format("Bu_P005_StageCenter0{:02d}", number); }

void ChangeStage::Awake() {
  // Both handlers capture the bare `this`, so OnDestroy must unregister them.
  _acoustics = RegisterEvent<ClickAcousticsEvent>([this](const ClickAcousticsEvent& e) { StopEffect(e); });
  _instruments = RegisterEvent<PlayInstrumentsEvent>([this](const PlayInstrumentsEvent& e) { StopEffect2(e); });
}

void ChangeStage::Start() {
  TakeMainCollider();
  ReparentParticles();
  preDBs.assign(kBands, 0.0f);
  // Must come before the click listener is added, since it fills LightBall, its mesh and its
  // speed.
  FindLightBall();
  if (Sandbox::SandboxObject* ball = LightBall.Get(); ball != nullptr && ball->mainSlot() != nullptr) {
    _ballSlot = ball->mainSlot();
    engine::Ref<ChangeStage> self = this;
    // A tap on the ball stops its turning or starts it again. The speed is read at the tap, so
    // after a change of look the new look's speed is used.
    _ballListener = _ballSlot->onClick().AddListener([self] {
      engine::MeshRenderer* mesh = self ? self->LightBallMesh.Get() : nullptr;
      engine::Material* mat = mesh ? mesh->material() : nullptr;
      if (mat == nullptr) return;
      mat->SetFloat("_Speed", mat->GetFloat("_Speed") > 0.0f ? 0.0f : self->LightBallSpeed);
    });
  }
  m_changecentertime = 0.0f;
  m_changearrowtime = 0.0f;
  CanChangeCenter = true;
  CanChangeArrow = true;
  if (Sandbox::RendererClipperManager* clipper = Sandbox::RendererClipperManager::instance()) {
    clipper->AddClipper(*this);
    // Remembers that the stage was really added, so that OnDestroy removes it only then.
    _clipped = true;
  }
}

void ChangeStage::OnDestroy() {
  if (_clipped)
    if (Sandbox::RendererClipperManager* clipper = Sandbox::RendererClipperManager::instance())
      clipper->RemoveClipper(*this);
  // The light ball is an object of its own and may outlive the stage, so the listener has to be
  // taken off.
  if (Sandbox::SandboxSlot* ball = _ballSlot.Get()) ball->onClick().RemoveListener(_ballListener);
  _acoustics.UnRegister();
  _instruments.UnRegister();
  StopAllCoroutines();
}

// Without a main slot the collider stays as it was; ChangeStageData tries again while there is
// none.
void ChangeStage::TakeMainCollider() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  Sandbox::SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  if (main != nullptr) meventCollider = main->eventCollider();
}

// Makes the particle holder a sibling of the stage. It is repeated with each look, so the holder
// follows if the stage has got another parent.
void ChangeStage::ReparentParticles() {
  if (engine::Transform* holder = ParParent.Get()) holder->SetParent(transform()->Parent());
}

// Looks the ball up by name in the scene. The mesh is expected on the first child of its main
// slot; without it LightBall is still set, but there is no mesh to recolour or turn.
void ChangeStage::FindLightBall() {
  engine::Transform* found = TransformUtility::Find(kLightBallName);
  Sandbox::SandboxObject* ball = found ? found->GetComponent<Sandbox::SandboxObject>() : nullptr;
  LightBall = ball;
  Sandbox::SandboxSlot* main = ball ? ball->mainSlot() : nullptr;
  if (main == nullptr || main->transform()->ChildCount() == 0) return;
  LightBallMesh = main->transform()->GetChild(0)->GetComponent<engine::MeshRenderer>();
  engine::MeshRenderer* mesh = LightBallMesh.Get();
  engine::Material* mat = mesh ? mesh->material() : nullptr;
  if (mat != nullptr) LightBallSpeed = mat->GetFloat("_Speed");
}

// Looks count from 1, list entries from 0: look 3 needs at least three entries in each list.
// ChangeStageData relies on this and indexes those lists without further checks.
bool ChangeStage::LookIsComplete(int index) const {
  if (index < 1 || index > static_cast<int>(StagePars.size())) return false;
  const size_t at = static_cast<size_t>(index - 1);
  if (at >= StageLightColors.size() || at >= MaskScale.size() || at >= allskins.size() || at >= SoundPars.size())
    return false;
  // One skin part is needed for each spine, as they are matched by position.
  return SplitSkins(allskins[at], '/').size() >= Sps.size();
}

// Finds the new material from the current one's name and loads it before touching the renderer, so
// any failure keeps the old look.
void ChangeStage::SwapMaterial(engine::MeshRenderer* renderer, int index) {
  if (renderer == nullptr) return;
  engine::Material* current = renderer->material();
  if (current == nullptr) return;
  const std::string path = StageMaterialPath(current->Name(), index);
  if (path.empty()) {
    engine::Log::Warning(kTag, "the material \"" + current->Name() + "\" names no stage look; it is kept");
    return;
  }
  auto* look = Utilities::LoadByRelativePath<engine::Material>(path, "");
  if (look == nullptr) {
    engine::Log::Warning(kTag, "no stage material " + path);
    return;
  }
  // The new material goes in before the old copy is destroyed, so the renderer is never left with
  // a destroyed one.
  renderer->SetSharedMaterial(look);
  // The replaced copy was this renderer's own.
  engine::Object::Destroy(current);
}

void ChangeStage::ChangeStageData(int index) {
  // Tested before anything changes, so a bad number leaves the present look whole.
  if (!LookIsComplete(index)) {
    engine::Log::Error(kTag, fmt::format("the stage has no complete look {}", index));
    return;
  }
  const size_t at = static_cast<size_t>(index - 1);
  if (!meventCollider) TakeMainCollider();
  ReparentParticles();
  // Set early because the arrow pictures and the music name below are built from it.
  BGMindex = index;

  // All holders but the last are pieces of the stage, the last is its mask. Look 2 with the ending
  // "3" gives "Bu_P005_Stage002_003". Writing `i + 1 < size()` keeps an empty list from wrapping
  // around below zero.
  for (size_t i = 0; i + 1 < DynamicTextures.size(); ++i) {
    const std::string ending = i < DTnames.size() ? DTnames[i] : std::string();
    if (Holder* h = DynamicTextures[i].Get()) h->SetSpriteName(fmt::format("Bu_P005_Stage00{}_00{}", index, ending));
  }
  if (!DynamicTextures.empty())
    if (Holder* mask = DynamicTextures.back().Get()) mask->SetSpriteName(fmt::format("Mask_P005_Stage00{}_008", index));

  const std::vector<engine::Color>& colours = StageLightColors[at].currentlightcolor;
  // Stops at the shorter list; lights without a colour keep theirs.
  for (size_t i = 0; i < StageLights.size() && i < colours.size(); ++i)
    if (engine::SpriteRenderer* light = StageLights[i].Get()) light->SetColor(colours[i]);

  for (const engine::Ref<engine::MeshRenderer>& mesh : meshs) SwapMaterial(mesh.Get(), index);
  // The ball may not have been in the scene when Start looked for it.
  if (!LightBall) FindLightBall();
  SwapMaterial(LightBallMesh.Get(), index);
  if (meshs.size() > 1 && meshs[1]) meshs[1]->transform()->SetLocalScale(MaskScale[at]);

  const std::vector<std::string> parts = SplitSkins(allskins[at], '/');
  for (size_t i = 0; i < Sps.size(); ++i) {
    engine::SkeletonAnimation* spine = Sps[i].Get();
    if (spine == nullptr) continue;
    // The first two spines take spotlight skins, the rest turning ones: "1/2/3" gives
    // "ColorSpotlight001", "ColorSpotlight002" and "aniTurn003".
    const std::string skin = (i < 2 ? "ColorSpotlight00" : "aniTurn00") + parts[i];
    if (engine::Skeleton* skeleton = spine->skeleton()) skeleton->SetSkin(skin);
    // This component on the first child keeps a skin name of its own, so it has to be told the
    // same one.
    if (spine->transform()->ChildCount() > 0)
      if (auto* onEnable = spine->transform()->GetChild(0)->GetComponent<PlaySkeletonAnimationOnEnable>())
        onEnable->Skinname = skin;
  }

  for (size_t i = 0; i < Lights.size(); ++i) {
    engine::SpriteRenderer* light = Lights[i].Get();
    if (light == nullptr) continue;
    // The first kStageLightCount lights have a picture for each look. The others share two: look 3
    // takes 001 and look 4 takes 002.
    const std::string path =
        i < kStageLightCount ? fmt::format("{}Obj_P005_StageLight_Open00{}_001.dyn", kObjectTextures, index)
                             : fmt::format("{}Obj_P005_StageLamp002_Open00{}.dyn", kObjectTextures, index % 2 == 1 ? 1 : 2);
    // A picture that can't be loaded leaves the light's old sprite in place.
    if (engine::Sprite* sprite = LoadSprite(path)) light->SetSprite(sprite);
  }

  // The new material brings its own speed, which a tap on the ball must restore from now on.
  if (engine::MeshRenderer* ball = LightBallMesh.Get())
    if (engine::Material* mat = ball->sharedMaterial()) LightBallSpeed = mat->GetFloat("_Speed");

  // Only the group of this look is active: look 2 turns on StagePars[1] and turns off the others.
  for (size_t i = 0; i < StagePars.size(); ++i)
    if (engine::GameObject* par = StagePars[i].Get()) par->SetActive(index == static_cast<int>(i) + 1);
  for (size_t i = 0; i < SoundPars.size(); ++i)
    if (engine::GameObject* par = SoundPars[i].Get()) par->SetActive(index == static_cast<int>(i) + 1);

  ChangeArrowSprite(ArrowLeft.Get());
  ChangeArrowSprite(ArrowRight.Get());
  // Refilled from the new look's group, so that playing, stopping and shaking no longer reach the
  // old one. Inactive children are collected too.
  cursoundpar.clear();
  if (engine::GameObject* sound = SoundPars[at].Get())
    for (engine::ParticleSystem* ps : sound->GetComponentsInChildren<engine::ParticleSystem>(true)) cursoundpar.push_back(ps);
  curstagepar = StagePars[at];
  // Both calls come last, as they read curstagepar, cursoundpar and BGMindex set above.
  PlayParticle();
  PlaySoundAndParticle();
}

void ChangeStage::ChangeArrowSprite(engine::Transform* arrow) {
  if (arrow == nullptr) return;
  // The arrow's last child is left out. With look 3 and ArrowIndex 1, child 1 gets the picture
  // ending in "003_002" and the others "003_001".
  for (int i = 0; i + 1 < arrow->ChildCount(); ++i) {
    auto* light = arrow->GetChild(i)->GetComponent<engine::SpriteRenderer>();
    if (light == nullptr) continue;
    const std::string path =
        fmt::format("{}Bu_P005_StageArrow00{}_00{}.dyn", kBuildTextures, BGMindex, i == ArrowIndex ? "2" : "1");
    if (engine::Sprite* sprite = LoadSprite(path)) light->SetSprite(sprite);
  }
}

void ChangeStage::PlayAll(engine::GameObject* root, bool play) {
  if (root == nullptr) return;
  for (engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (play)
      ps->Play(false);
    else
      ps->Stop(false);
  }
}

// Takes its decision from dancecount alone, so callers change the count or the look first and then
// call this.
void ChangeStage::PlayParticle() { PlayAll(curstagepar.Get(), dancecount > 0); }

void ChangeStage::PlaySoundAndParticle() {
  if (IsPlay) {
    // The music may have to wait for the scene, while the particles start at once.
    StartCoroutine(DoMusic());
    for (const engine::Ref<engine::ParticleSystem>& ps : cursoundpar)
      if (ps) ps->Play();
  } else {
    SoundManager::PlaySound("P005Party_music_Stop", soundsTF);
    for (const engine::Ref<engine::ParticleSystem>& ps : cursoundpar)
      if (ps) ps->Stop();
  }
}

engine::Routine ChangeStage::DoMusic() {
  while (!IsSceneLoadedNCanPlaySound()) co_await engine::NextFrame{};
  // Named after the wait, so a look chosen meanwhile decides the music: look 2 plays
  // "P005Party_music02".
  const std::string music = fmt::format("P005Party_music0{}", BGMindex);
  SoundManager::PlaySound(music, soundsTF);
  // The sound library starts an event's sounds on its next frame step: its player is looked for
  // from then on, for a few frames.
  for (int frame = 0; frame < kMusicPlayerFrames; ++frame) {
    if (engine::AudioSource* player = QVLibraryUnitySound::SoundManager::GetAudioSourceByEventName(music)) {
      // From here the spectrum reads this player, and its levels move the sound particles. If no
      // player turns up within the allowed frames, the former source stays.
      AudioMapDataGenerator::audioSource = player;
      engine::Log::Message(kTag, "the spectrum listens to " + music);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Each event flips the music; the command goes out only when it is switched on.
void ChangeStage::StopEffect(const ClickAcousticsEvent&) {
  IsPlay = !IsPlay;
  PlaySoundAndParticle();
  if (IsPlay) SendCommand<PlayStageBgmCommand>();
}

void ChangeStage::StopEffect2(const PlayInstrumentsEvent&) { StartCoroutine(DoStopEffect2()); }

engine::Routine ChangeStage::DoStopEffect2() {
  while (!IsSceneLoadedNCanPlaySound()) co_await engine::NextFrame{};
  // Unlike StopEffect this is no toggle: the music ends up off whatever it was before.
  IsPlay = false;
  PlaySoundAndParticle();
}

void ChangeStage::Update() {
  ShakeSoundParticles();
  if (CanChangeCenter) {
    m_changecentertime += engine::Time::DeltaTime();
    if (m_changecentertime >= ChangeCenterTime) {
      // Starts again from zero and drops the excess, so a step never comes sooner than the set
      // time after the last one.
      m_changecentertime = 0.0f;
      StepCenter();
    }
  }
  if (CanChangeArrow) {
    m_changearrowtime += engine::Time::DeltaTime();
    if (m_changearrowtime >= ChangeArrowTime) {
      m_changearrowtime = 0.0f;
      StepArrows();
    }
  }
}

void ChangeStage::ShakeSoundParticles() {
  // With a `sampleOffset` of 3 this works on frames 3, 6, 9 and so on. The test for zero must come
  // before the modulo, which would otherwise divide by it.
  if (!IsPlay || sampleOffset <= 0 || engine::Time::FrameCount() % sampleOffset != 0) return;
  if (!AudioMapDataGenerator::isReady) return;
  const std::vector<float>& levels = AudioMapDataGenerator::dBs;
  // At least one band keeps the division below from being by zero; at most kBands keeps the index
  // inside preDBs.
  const int bands = std::clamp(shakerange, 1, kBands);
  if (preDBs.size() < static_cast<size_t>(kBands)) preDBs.resize(kBands, 0.0f);
  float sum = 0.0f;
  for (int i = 0; i < bands; ++i) {
    // Bands the analyser doesn't deliver count as silent.
    const float next = static_cast<size_t>(i) < levels.size() ? levels[i] : 0.0f;
    const float old = preDBs[i];
    // Rising and falling levels move at different rates. From 0.2 towards 1.0 at a rate of 0.5 the
    // level becomes 0.6.
    const float rate = std::clamp(next > old ? bigLerpValue : smallLerpValue, 0.0f, 1.0f);
    preDBs[i] = old + (next - old) * rate;
    sum += preDBs[i];
  }
  // The mean level enlarges the particles: four bands summing to 1.6 with a rate of 0.5 give 1 +
  // 0.5 * 1.6 / 4 = 1.2.
  const float scale = 1.0f + soundparscalerate * sum / static_cast<float>(bands);
  for (const engine::Ref<engine::ParticleSystem>& ps : cursoundpar)
    if (ps) ps->transform()->SetLocalScale({scale, scale, scale});
}

void ChangeStage::ShowCenter(int number) {
  if (Holder* centre = StageCenter.Get()) centre->SetSpriteName(CenterSpriteName(number));
}

void ChangeStage::StepCenter() {
  ShowCenter(CenterIndex);
  // Saved before the step, while CenterIndex is still the picture on show; after the last picture
  // the count returns to 1.
  SaveStage();
  CenterIndex = CenterIndex >= kCenterPictures ? 1 : CenterIndex + 1;
}

void ChangeStage::StepArrows() {
  ChangeArrowSprite(ArrowLeft.Get());
  ChangeArrowSprite(ArrowRight.Get());
  // Runs 0, 1, 2 and back to 0; the arrows were drawn with the old value first.
  ArrowIndex = ArrowIndex >= 2 ? 0 : ArrowIndex + 1;
}

void ChangeStage::SaveStage() { ToyKit::SaveNow(*this, GetComponent<Sandbox::SandboxObject>()); }

// The name is taken by value because the coroutine may wait for frames, by which time a caller's
// string could be gone.
engine::Routine ChangeStage::DoCheer(std::string eventName) {
  while (!IsSceneLoadedNCanPlaySound()) co_await engine::NextFrame{};
  SoundManager::PlaySound(eventName, soundsTF);
}

void ChangeStage::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                              Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  const std::string& kind = giver->variety();
  if (kind == "Pet") {
    // Counted before the checks, so an egg, which doesn't dance, still counts. The end of the
    // placement lowers the count by kind alone, so the two match.
    ++dancecount;
    PetBase* pet = giver->GetComponent<PetBase>();
    if (pet != nullptr && pet->petGrade() != Sandbox::PetGrade::Egg && pet->PetState() != nullptr)
      pet->PetState()->PetFsm().ChangeState(Sandbox::PetState::Dance, true);
  } else if (kind == "Adult") {
    ++dancecount;
    StartCoroutine(ToyKit::DollDance(giver, true));
  } else if (kind == "Animal") {
    ++dancecount;
    Sandbox::SandboxSlot* main = giver->mainSlot();
    if (AnimalState* state = main ? main->gameObject()->GetComponent<AnimalState>() : nullptr)
      state->PetFsm().ChangeState(AnimalState::State::Dance, true);
  }
  // Called once the count is up to date.
  PlayParticle();
  if (dancecount == 1)
    if (Sandbox::SandboxObject* on = stageObj.Get()) on->StartCoroutine(DoCheer("P005Party_cheer"));
}

void ChangeStage::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                            Sandbox::SandboxBehaviour* behaviour) {
  // A hover that ends was never counted, so it must not lower the count.
  if (giver == nullptr || behaviour == nullptr || behaviour->lastStatus() != Sandbox::BehaviourStatus::Started) return;
  if (!IsDancer(giver->variety())) return;
  --dancecount;
  // Going from 3 to 2 changes nothing; going from 1 to 0 stops the stage particles and plays the
  // closing cheer.
  if (dancecount <= 0) {
    PlayParticle();
    if (Sandbox::SandboxObject* on = stageObj.Get()) on->StartCoroutine(DoCheer("P005Party_cheer_Stop"));
  }
  // The hook is a settable function and may be empty, so it is tested before the call.
  if (giver->variety() == "Adult" && Sandbox::SandboxObjectBehaviourHooks::setBodyInt)
    Sandbox::SandboxObjectBehaviourHooks::setBodyInt(*giver, 0);
}

// Turns the collider's bounds into a corner and a size: from (1, 2) to (4, 6) gives {1, 2, 3, 4}.
// Without a collider the rectangle is empty.
engine::Rect ChangeStage::GetRendererRect() {
  engine::Collider2D* collider = meventCollider.Get();
  if (collider == nullptr) return {};
  const engine::Bounds b = collider->bounds();
  const engine::Vector3 lo = b.Min();
  const engine::Vector3 size = b.Max() - lo;
  return {lo.x, lo.y, size.x, size.y};
}

// Without a valid rectangle both animations pause. Their timers keep the time already gathered and
// go on from there.
void ChangeStage::Cull(const engine::Rect&, bool validRect) {
  CanChangeCenter = validRect;
  CanChangeArrow = validRect;
}

void ChangeStage::Serialize() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  if (obj == nullptr) return;
  // Deserialize must build the same key to find the number again.
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), ToyKit::MainSlotKey(obj, kTypeName), CenterIndex);
}

void ChangeStage::Deserialize() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  if (obj == nullptr) return;
  int32_t saved = 0;
  if (!Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), ToyKit::MainSlotKey(obj, kTypeName), saved)) return;
  // A number outside 1 to kCenterPictures names no picture and falls back to the first.
  if (saved < 1 || saved > kCenterPictures) saved = 1;
  if (saved == CenterIndex) return;
  CenterIndex = saved;
  // Shown at once, without waiting for the next step of the timer.
  ShowCenter(CenterIndex);
}
