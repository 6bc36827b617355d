/*
 * Drives a doll's face: an expression key picks a config row whose elements become textures on the
 * skeleton's face slots, together with the face colour, the nose position, animator values and a
 * particle. DoFacialExpression starts a new expression and records which one to return to;
 * ChangeFacialExpression then does the drawing. Blink, FxRevert and LastFxRevert call the second
 * directly, so fxKey stays as it was. The pictures last loaded are kept in faceTexures, and skin
 * colour, mix and offset in fields, so a face can be put back without its row.
 */
#include "dolls/animator_deployer.h"

#include "config/config_number.h"
#include "config/dress_outfit_template.h"
#include "config/npc_emoji_template.h"
#include "dolls/animator_manager.h"
#include "dolls/cloth_deployer.h"
#include "dolls/cloth_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/lipstick_color.h"
#include "dolls/npc_tf_mgr.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

namespace {

// Compared with a squared distance, so it stands for a difference of about 0.00001. One step of an
// 8-bit channel, 1/255, is far above it.
constexpr float kColorEpsilon = 9.99999944e-11f;

bool SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kColorEpsilon;
}

DynamicTexture* Load(const std::string& path) { return Utilities::LoadByRelativePathIfExists<DynamicTexture>(path); }

DynamicTexture* Alpha0() {
  ClothManager* manager = ClothManager::instance();
  return manager ? manager->Alpha0() : nullptr;
}

DynamicTexture* EyeSocketClosed() {
  ClothManager* manager = ClothManager::instance();
  return manager ? manager->EyeSocketClosed() : nullptr;
}

bool Is(const std::string& key, const char* name) { return key == name; }

// For example "mouthS", "003" and "g_mouthS" give mouth/mouthS/cloth003_g_mouthS.dyn under fxRoot,
// the same layout LoadFxTexture builds.
std::string MouthPath(const std::string& half, const std::string& mouth, const std::string& name) {
  return std::string(AnimatorManager::fxRoot) + "mouth/" + half + "/cloth" + mouth + "_" + name + ".dyn";
}

// A key that is not listed, such as Sleeping or Eating, gives null, and ChangeFxAni then plays no
// particle.
const char* ParticleOf(const std::string& key) {
  static const std::pair<const char*, const char*> kParticles[] = {
      {"Default", "Particles/Prefabs/Common/Npc/EmojiDefault.prefab"},
      {"Angry", "Particles/Prefabs/Common/Npc/EmojiAnger.prefab"},
      {"Surprised", "Particles/Prefabs/Common/Npc/EmojiSups.prefab"},
      {"Laughing", "Particles/Prefabs/Common/Npc/EmojiHappy.prefab"},
      {"Crying", "Particles/Prefabs/Common/Npc/EmojiSad.prefab"},
      {"Impish", "Particles/Prefabs/Common/Npc/EmojiFunny.prefab"},
      {"Embarrassed", "Particles/Prefabs/Common/Npc/EmojiEmbas.prefab"}};
  for (auto [name, path] : kParticles)
    if (key == name) return path;
  return nullptr;
}

}  // namespace

// The handler captures this, so its id is kept and must be removed before the object goes.
AnimatorDeployer::AnimatorDeployer(DeployersGenerator* generator) : Deployer(generator) {
  StartSpineInit();
  closeMouthHandler_ = AnimatorManager::emojiAniOffAction.Add([this] { CloseMouthAni(); });
}

AnimatorDeployer::~AnimatorDeployer() {
  UnRegisterEmojiAniOffAction();
  OnGeneratorDestroyed();
}

// May run before the destructor and then again from it, so each step has to stand a second call.
void AnimatorDeployer::OnGeneratorDestroyed() {
  UnRegisterEmojiAniOffAction();
  // A show that never reached its end gives its count back, so other dolls may show again.
  if (countsShow) {
    // Cleared before the count is lowered, so a second call does not take away another show.
    countsShow = false;
    if (AnimatorManager* manager = AnimatorManager::instance())
      manager->SetAniShowCount(std::max(0, manager->AniShowCount() - 1));
  }
  if (AnimatorManager* manager = AnimatorManager::instance()) manager->Unregister(this);
}

void AnimatorDeployer::UnRegisterEmojiAniOffAction() {
  // A negative id means that nothing is registered.
  if (closeMouthHandler_ < 0) return;
  AnimatorManager::emojiAniOffAction.Remove(closeMouthHandler_);
  closeMouthHandler_ = -1;
}

void AnimatorDeployer::CloseMouthAni() {
  // This flag is shared by all dolls: while it is set, ChangeFxAni no longer drives mouthEnumInt.
  AnimatorManager::isEmojiAnimationOff = true;
  std::vector<AnimatorManager::AnimParam> params = {{"mouthEnumInt", 3}};
  AnimatorManager::CloseEmojiAni(animator(), params, std::any(0));
}

// The handle is emptied even when there is no host, so a later Stop or IsRunning does not see the
// old routine.
void AnimatorDeployer::Stop(engine::Behaviour* host, engine::RoutineHandle& handle) {
  if (host != nullptr && handle.IsRunning()) host->StopCoroutine(handle);
  handle = {};
}

void AnimatorDeployer::Save() { SaveObject(sandboxObject.Get()); }

// Found by name once and then kept. While it is not found, each call searches again.
engine::Transform* AnimatorDeployer::FaceTransform() {
  if (!faceTransform && generator != nullptr)
    faceTransform = TransformUtility::GetChildByNameRecursively(generator->transform(), "face");
  return faceTransform.Get();
}

// Null means that the face has no mesh of its own; the colour code then takes it as a slot of the
// skeleton.
engine::MeshRenderer* AnimatorDeployer::faceMesh() {
  engine::Transform* face = FaceTransform();
  return face ? face->GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::MeshRenderer* AnimatorDeployer::bodyMesh() const {
  engine::Transform* body = bodyTransform.Get();
  return body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
}

const NpcEmojiTemplate* AnimatorDeployer::EmojiRow(const std::string& key) const {
  return NpcEmojiTemplateByte::Instance().Tem(key);
}

void AnimatorDeployer::PutFace(std::string_view slot, DynamicTexture* picture) {
  if (SpineAttachmentSwitchEx* spine = spineChange()) spine->ChangeTexture(std::string(slot), picture, false, 1.0f, true);
}

// ---- expressions -----------------------------------------------------------------------------

void AnimatorDeployer::DoFacialExpression(const std::string& fxString, bool isWakeUp, bool playPartical,
                                          bool canSerialize, bool isSurpriseBoxCaused, bool isBadFoodCaused,
                                          bool playFxAni) {
  // Closed eyes need no row, because their pictures are fixed in ChangeFacialExpression.
  if (!Is(fxString, AnimatorManager::EyesClosed) && EmojiRow(fxString) == nullptr) {
    // A saved key without its row: the doll keeps the face it shows.
    LogError("no NpcEmoji row " + fxString);
    return;
  }
  Sandbox::SandboxObject* own = generator ? generator->sandboxObject() : nullptr;
  // An expression caused by the surprise box leaves the surprise routine running; any other one
  // ends it. The bad food flag below works the same way for its own routine.
  if (!isSurpriseBoxCaused) {
    Stop(own, surpriseCor_);
    Stop(sandboxObject.Get(), quiltCor);
  }
  if (!isBadFoodCaused) {
    Stop(own, afterEatBadFoodCor);
    Stop(sandboxObject.Get(), quiltCor);
  }
  // A key that this lookup does not know still shows, but the saved key stays at the last one it
  // knew.
  if (AnimatorManager::IndexOf(fxString, true) >= 0) serializedFxKey = fxString;
  standbyTime = 0.0f;
  canRvert = false;
  // Sleeping, closed eyes and eating are passing states, so they are not remembered as the face to
  // return to.
  if (!Is(fxKey, AnimatorManager::Sleeping) && !Is(fxKey, AnimatorManager::EyesClosed) &&
      !Is(fxKey, AnimatorManager::Eating)) {
    lastFxkey = fxKey;
    // isRevertFx still describes the expression now being left. After Default, a Surprised from
    // the surprise box and then Angry, lastFxkey is Surprised but RevertFxkey_ stays Default.
    if (isRevertFx) {
      RevertFxkey_ = fxKey;
      canRvert = true;
    }
  }
  // Set only after the block above has read the old value.
  isRevertFx = !isSurpriseBoxCaused && !isBadFoodCaused;
  fxKey = fxString;
  ChangeFacialExpression(fxKey, false, isWakeUp);
  if (int i = AnimatorManager::IndexOf(fxString, false); i >= 0) ChangeFxAni(i, playPartical && !isWakeUp);
  if (int j = AnimatorManager::IndexOf(fxString, true); playFxAni && j >= 0) PlayFxAni(j);
  // A face caused by the surprise box or bad food is not saved, even if the caller allows saving.
  if (canSerialize && isRevertFx) Save();
}

// Puts the doll's own part number before the element: with eyesIndex "002", "a_eyeballL" becomes
// "cloth002_a_eyeballL". Empty and "keep" pass unchanged, because LoadFxTexture reads them as a
// blank picture and an untouched slot.
std::string AnimatorDeployer::CompletePath(const std::string& element, NpcEmojiDataStruct part) const {
  if (element.empty() || element == "keep") return element;
  const DressOutfitTemplate* row = nullptr;
  // Without a config row the face and nose count as number 0.
  if (generator != nullptr && generator->clothDeployer() != nullptr) row = generator->clothDeployer()->NpcConfig();
  std::string number;
  switch (part) {
    case NpcEmojiDataStruct::Face: number = ConfigNumber::ThreeDigits(row ? row->Face : 0); break;
    case NpcEmojiDataStruct::Beard: break;
    case NpcEmojiDataStruct::Eyes: number = eyesIndex; break;
    case NpcEmojiDataStruct::Eyebrow: number = eyebrowIndex; break;
    case NpcEmojiDataStruct::Nose: number = ConfigNumber::ThreeDigits(row ? row->Nose : 0); break;
    case NpcEmojiDataStruct::Mouth: number = mouthIndex; break;
  }
  return "cloth" + number + "_" + element;
}

// Ends in one of five ways: closed eyes, the end of a blink, a return on waking, sleeping, or a
// normal load of the row. Of these only the normal load writes faceTexures, so the blink and the
// waking return can put the earlier pictures back.
void AnimatorDeployer::ChangeFacialExpression(const std::string& key, bool isBlinking, bool isWakeUp) {
  // All three are needed: the caller asks for it, an expression to return to was recorded, and the
  // current one was not caused by the surprise box or bad food.
  const bool wakingReturn = isWakeUp && canRvert && isRevertFx;
  // A blink passes by this block both when it closes and when it opens the eyes, so it does not
  // end eating.
  if (!Is(key, AnimatorManager::EyesClosed) && !isBlinking && _isEating) {
    ChangeFxAni(AnimatorManager::IndexOf(key, false), false);
    if (!Is(key, AnimatorManager::Eating))
      _isEating = false;
    else
      Stop(generator, eatingCoroutine);
  }
  // The end of a blink, closed eyes and eating leave the colour alone, so a flush lasts through a
  // blink. Any other key than Angry or Embarrassed sets mix and offset back.
  if (!isBlinking) {
    if (Is(key, AnimatorManager::Angry))
      FaceColor(_skinColor, {1.0f, 0.18431373f, 0.18431373f, 0.0f}, 0.26f, 1.0f, 0.45f, true, true);
    else if (Is(key, AnimatorManager::Embarrassed))
      FaceColor(_skinColor, {0.34509805f, 0.8235294f, 0.68235296f, 0.0f}, 0.26f, 1.0f, 0.45f, true, true);
    else if (!Is(key, AnimatorManager::Eating) && !Is(key, AnimatorManager::EyesClosed))
      FaceColor(_skinColor, {0.0f, 0.0f, 0.0f, 1.0f}, 1.0f, 1.0f, 0.45f, true, true);
  }
  _isSleeping = false;
  using P = NpcEmojiDataStruct;
  // Says whose number goes into each element: 3 is the eyebrow, 5 and 6 the mouth, 9 the nose and
  // the rest the eyes.
  static constexpr P kParts[10] = {P::Eyes, P::Eyes, P::Eyes, P::Eyebrow, P::Eyes,
                                   P::Mouth, P::Mouth, P::Eyes, P::Eyes, P::Nose};
  const NpcEmojiTemplate* row = EmojiRow(key);
  // Without a row everything stays "keep", which changes no slot.
  std::vector<std::string> fxConfigTemp(10, "keep");
  if (row != nullptr)
    for (size_t k = 0; k < 10; ++k) fxConfigTemp[k] = CompletePath(row->Element(k), kParts[k]);
  // Element10 is no picture but a switch: "true" raises the nose, anything else puts it back to
  // its start.
  if (row != nullptr && row->Element9 != "keep") MoveNose(row->Element10 == "true");
  if (!Is(key, AnimatorManager::Eating) && !Is(key, AnimatorManager::EyesClosed) && !isBlinking && !wakingReturn) {
    // Keeps just the eye pictures, elements 0, 1, 2 and 4. Blink uses them to open the eyes of an
    // eating doll without touching its mouth.
    curFxConfig = {fxConfigTemp[0], fxConfigTemp[1], fxConfigTemp[2], "keep", fxConfigTemp[4],
                   "keep",          "keep",          "keep",          "keep", "keep"};
    if (Is(key, AnimatorManager::Sleeping)) {
      // Closed eyes with a running blink mean that the blink is in its wait. Left alone, it would
      // open the eyes of the sleeping doll.
      if (Is(curFx, AnimatorManager::EyesClosed) && blinkCoroutine.IsRunning()) {
        Stop(generator, blinkCoroutine);
        // A blink stopped half-way is over: drinking waits on this flag.
        _isBlinking = false;
      }
      _isSleeping = true;
      curFxConfig = fxConfigTemp;
      // The sleeping upper mouth takes the eyes' number.
      if (row != nullptr) {
        const std::string& mouthS = row->Element(5);
        // With eyesIndex "002" the element "g_mouthS" becomes "cloth002_g_mouthS"; empty and
        // "keep" stay as they are.
        curFxConfig[5] = mouthS.empty() || mouthS == "keep" ? mouthS : "cloth" + eyesIndex + "_" + mouthS;
      }
    }
  }
  // Set only here because the blink check above needs the key that was showing before.
  curFx = key;
  const auto& faceSlots = AnimatorManager::faceSlots;
  // Eyebrow and mouth are not touched, and faceTexures keeps the open eyes for the end of the
  // blink.
  if (Is(key, AnimatorManager::EyesClosed)) {
    PutFace("eyeballL", Alpha0());
    PutFace("eyeballR", Alpha0());
    PutFace("eyewhite", Alpha0());
    PutFace("eyesocket", EyeSocketClosed());
    return;
  }
  if (isBlinking) {
    for (size_t i = 0; i < faceSlots.size(); ++i) {
      const std::string_view slot = faceSlots[i];
      // Closing the eyes did not change the upper mouth or the nose. The sleeping mouthX is
      // skipped too, because its picture is not in faceTexures.
      if (slot == "mouthS" || slot == "nose" || (slot == "mouthX" && Is(key, AnimatorManager::Sleeping))) continue;
      PutFace(slot, faceTexures[i].Get());
    }
    return;
  }
  if (wakingReturn) {
    // Unlike the end of a blink this also restores the mouth slots, since sleeping replaced them.
    for (size_t i = 0; i < faceSlots.size(); ++i) {
      if (faceSlots[i] == "nose") continue;
      PutFace(faceSlots[i], faceTexures[i].Get());
      ApplyFaceBlock(false);
    }
    return;
  }
  if (!Is(key, AnimatorManager::Sleeping)) {
    LoadFxTexture(fxConfigTemp);
    return;
  }
  // Sleeping builds its own face from fixed names and the doll's numbers, and puts the pictures on
  // directly so that faceTexures still holds the face from before.
  DynamicTexture* brow = Load(std::string(AnimatorManager::fxRoot) + "eyebrow/cloth" + eyebrowIndex + "_a_eyebrow.dyn");
  DynamicTexture* mouth = Load(MouthPath("mouthS", mouthIndex, "g_mouthS"));
  for (const char* slot : {"eyeballL", "eyeballR", "eyewhite", "tearsL", "tearsR"}) PutFace(slot, Alpha0());
  PutFace("eyesocket", EyeSocketClosed());
  PutFace("eyebrow", brow);
  PutFace("mouthS", mouth);
  PutFace("mouthX", m_mouthXSleep.Get());
  // A mouth with its own mesh takes the picture through its property block as well.
  if (engine::MeshRenderer* renderer = mouthXMesh.Get()) {
    engine::MaterialPropertyBlock block;
    if (DynamicTexture* sleep = m_mouthXSleep.Get()) block.SetTexture("_MainTex", sleep->texture.Get());
    renderer->SetPropertyBlock(block);
  }
}

// Looks for the material that draws the face: the face mesh first, then the skeleton's "face"
// slot, then the spine's skin material. Null when there is neither a mesh nor a spine.
engine::Material* AnimatorDeployer::FaceMaterial() {
  if (engine::MeshRenderer* face = faceMesh()) return face->sharedMaterial();
  SpineAttachmentSwitchEx* spine = spineChange();
  engine::Material* material = nullptr;
  if (spine != nullptr && spine->TryGetMaterialBySlotName("face", material)) return material;
  return spine ? spine->skinMaterialInstance() : nullptr;
}

void AnimatorDeployer::PutFaceColours(const engine::MaterialPropertyBlock& block) {
  if (engine::MeshRenderer* face = faceMesh()) {
    face->SetPropertyBlock(block, 0);
    return;
  }
  // A face drawn as a slot of the skeleton takes the values in its own skin material.
  engine::Material* material = FaceMaterial();
  if (material == nullptr) return;
  // Copies just the values the block holds, so the material keeps the others. A property newly set
  // in ApplyFaceBlock or FaceColor must also be named in these lists, or a face drawn as a slot
  // will miss it.
  for (const char* name : {"_ResultColor", "_MixColor"}) {
    const int id = engine::Shader::PropertyToID(name);
    if (block.HasVector(id)) material->SetColor(id, block.GetColor(id));
  }
  for (const char* name : {"_HSVRangeMin", "_HSVRangeMax", "_SaturationParm", "_OffsetY"}) {
    const int id = engine::Shader::PropertyToID(name);
    if (block.HasFloat(id)) material->SetFloat(id, block.GetFloat(id));
  }
}

// Sends the stored skin colour, saturation, offset and mix again, without changing them.
void AnimatorDeployer::ApplyFaceBlock(bool withRangeMin) {
  engine::Material* material = FaceMaterial();
  if (material == nullptr) return;
  engine::Shader* shader = engine::Shader::Find(kFaceShaderName);
  if (shader != nullptr && material->GetShader() != shader) material->SetShader(shader);
  engine::MaterialPropertyBlock block;
  if (withRangeMin && material->GetFloat("_HSVRangeMin") != 0.45f) block.SetFloat("_HSVRangeMin", 0.45f);
  block.SetColor("_ResultColor", _skinColor);
  block.SetFloat("_SaturationParm", _saturationParm);
  block.SetFloat("_OffsetY", offset);
  block.SetColor("_MixColor", mixColor);
  PutFaceColours(block);
}

// Sets the colour values and remembers mix and offset, so that ApplyFaceBlock can repeat them
// later. With isMixed or isOffsetChanged false, the remembered value stays.
void AnimatorDeployer::FaceColor(engine::Color color, engine::Color mix, float offsetY, float rangeMax,
                                 float rangeMin, bool isOffsetChanged, bool isMixed) {
  if (engine::Material* material = FaceMaterial()) {
    engine::Shader* shader = engine::Shader::Find(kFaceShaderName);
    if (shader != nullptr && material->GetShader() != shader) material->SetShader(shader);
  }
  engine::MaterialPropertyBlock block;
  block.SetColor("_ResultColor", color);
  if (isMixed) {
    mixColor = mix;
    block.SetColor("_MixColor", mix);
  }
  block.SetFloat("_HSVRangeMax", rangeMax);
  block.SetFloat("_HSVRangeMin", rangeMin);
  if (isOffsetChanged) {
    block.SetFloat("_OffsetY", offsetY);
    offset = offsetY;
  }
  block.SetFloat("_SaturationParm", _saturationParm);
  PutFaceColours(block);
  if (!SameColor(_skinColor, color)) _skinColor = color;
}

void AnimatorDeployer::LoadFxTexture(const std::vector<std::string>& list) {
  // The index joins three lists: entry, slot and faceTexures. An eleventh entry or a missing one
  // is cut off by the shorter list.
  for (size_t i = 0; i < AnimatorManager::faceSlots.size() && i < list.size(); ++i) {
    const std::string& entry = list[i];
    // The slot and its remembered picture both stay, so a later restore brings back the older
    // picture.
    if (entry == "keep") continue;
    // The folder is the text after the last underscore: "cloth002_a_eyeballL" gives "eyeballL" and
    // so eyes/eyeballL/cloth002_a_eyeballL.dyn.
    const std::string folder = entry.substr(entry.rfind('_') == std::string::npos ? 0 : entry.rfind('_') + 1);
    std::string sub;
    // "eyebrow" also contains "eye", but its folder lies directly under the root, so it is sorted
    // out here.
    if (entry.find("eye") != std::string::npos)
      sub = folder == "eyebrow" ? "" : "eyes/";
    else if (entry.find("mouth") != std::string::npos)
      sub = "mouth/";
    DynamicTexture* picture =
        entry.empty() ? Alpha0() : Load(std::string(AnimatorManager::fxRoot) + sub + folder + "/" + entry + ".dyn");
    faceTexures[i] = picture;
    PutFace(AnimatorManager::faceSlots[i], picture);
  }
}

void AnimatorDeployer::ChangeFxAni(int fxIndex, bool playPartical) {
  // Callers may pass the result of IndexOf as it is; a key that was not found is negative and ends
  // here.
  if (fxIndex < 0 || fxIndex >= static_cast<int>(AnimatorManager::fxKeys.size())) return;
  const std::string key(AnimatorManager::fxKeys[static_cast<size_t>(fxIndex)]);
  engine::Animator* a = animator();
  if (a != nullptr) {
    // Closed eyes do not drive the mouth, so a blink leaves its animation running.
    if (!Is(key, AnimatorManager::EyesClosed) && !AnimatorManager::isEmojiAnimationOff)
      a->SetInteger(engine::Animator::StringToHash("mouthEnumInt"), fxIndex);
    a->SetBool(engine::Animator::StringToHash("isEyesMini"), Is(key, AnimatorManager::Embarrassed));
  }
  const char* particle = ParticleOf(key);
  Sandbox::SandboxObject* own = generator ? generator->sandboxObject() : nullptr;
  if (!playPartical || particle == nullptr || own == nullptr) return;
  engine::GameObject* effect = Function::PlayParticleOnSandObject(particle, own->transform(), 999, 0.0f, true);
  // The effect moves to the face anchor if the doll's parent has one; otherwise it stays where it
  // was started. The generator exists here, since own came from it.
  engine::Transform* parent = generator->transform()->Parent();
  engine::Transform* at = parent ? parent->Find("AllItems/ItemsOnFace/Offset/Items/PosFaceParticle") : nullptr;
  if (effect != nullptr && at != nullptr) effect->transform()->SetPosition(at->Position());
}

void AnimatorDeployer::PlayFxAni(int j) {
  if (j == 6 || j < 0) return;
  // States are numbered from 1 and the index from 0, so index 0 plays "aniEmoji001".
  if (engine::Animator* a = animator()) a->Play("aniEmoji" + ConfigNumber::ThreeDigits(j + 1), 1);
}

void AnimatorDeployer::MoveNose(bool moveUp) {
  engine::Transform* nose = noseTrans.Get();
  if (nose == nullptr) return;
  // Both positions are measured from the start position, so raising the nose twice does not lift
  // it further.
  nose->SetLocalPosition(moveUp ? noseStartPos + engine::Vector3(0.0f, 0.03f, 0.0f) : noseStartPos);
}

// ---- blinking and reverting ------------------------------------------------------------------

void AnimatorDeployer::DoBlink() {
  // No blink while the doll drinks or shows a face listed here; a blink would open the eyes of a
  // sleeping doll.
  if (_isDrinking || Is(fxKey, AnimatorManager::Laughing) || Is(fxKey, AnimatorManager::Sleeping) ||
      Is(fxKey, AnimatorManager::Impish) || Is(fxKey, AnimatorManager::EyesClosed))
    return;
  if (generator == nullptr || !generator->gameObject()->ActiveInHierarchy()) return;
  blinkCoroutine = generator->StartCoroutine(Blink(fxKey));
}

// The key is taken by value because the routine goes on after DoBlink has returned, when fxKey may
// already be another one.
engine::Routine AnimatorDeployer::Blink(std::string key) {
  _isBlinking = true;
  ChangeFacialExpression(AnimatorManager::EyesClosed, false, false);
  // If the routine is stopped during this wait, the lines below do not run, so whoever stops it
  // must clear _isBlinking.
  co_await engine::WaitForSeconds{0.05f};
  if (Is(key, AnimatorManager::Eating)) {
    // Loads the remembered eyes into faceTexures first, because the next call puts back what it
    // finds there.
    LoadFxTexture(curFxConfig);
    ChangeFacialExpression(lastFxkey, true, false);
  } else {
    ChangeFacialExpression(key, true, false);
  }
  _isBlinking = false;
}

// Asks for the waking return, which puts the kept pictures back; when that is not possible, the
// row of RevertFxkey_ is loaded as usual.
void AnimatorDeployer::FxRevert() {
  Stop(sandboxObject.Get(), quiltCor);
  ChangeFacialExpression(RevertFxkey_, false, true);
}

void AnimatorDeployer::LastFxRevert() {
  // Loads the row afresh. A sleeping doll is left asleep, and a key without an index, such as one
  // not set yet, does nothing.
  if (AnimatorManager::IndexOf(RevertFxkey_, false) >= 0 && !Is(curFx, AnimatorManager::Sleeping))
    ChangeFacialExpression(RevertFxkey_, false, false);
}

// ---- colours ---------------------------------------------------------------------------------

void AnimatorDeployer::ChangeLipsColor(int index, bool canSerialize) {
  // -1 is allowed beside 0 to kLipstickCount - 1 and picks no colour from the table.
  if (index < -1 || index >= kLipstickCount) {
    LogError("no lipstick " + std::to_string(index));
    return;
  }
  NpcTFMgr* tf = npcTFMgr.Get();
  engine::Transform* mouth = tf ? tf->mouthX.Get() : nullptr;
  if (index == -1) {
    if (auto* renderer = mouth ? mouth->GetComponent<engine::Renderer>() : nullptr) {
      engine::MaterialPropertyBlock block;
      block.SetFloat("_HSVRangeMin", 1.0f);
      renderer->SetPropertyBlock(block, 0);
    }
  } else {
    lipstickIndex = index;
    ClothManager::ChangeColor(mouth, LipstickColor::lipstickColors[static_cast<size_t>(index)]);
  }
  if (canSerialize) Save();
}

void AnimatorDeployer::ResetMouthTint() {
  NpcTFMgr* tf = npcTFMgr.Get();
  engine::Transform* mouth = tf ? tf->mouthX.Get() : nullptr;
  auto* renderer = mouth ? mouth->GetComponent<engine::Renderer>() : nullptr;
  if (renderer == nullptr) return;
  engine::MaterialPropertyBlock block;
  block.SetFloat("_HSVRange", 1.0f);
  renderer->SetPropertyBlock(block, 0);
}

// Colours face and body together. The face goes through ApplyFaceBlock and the body through the
// skin slots' materials.
void AnimatorDeployer::ChangeSkinColor(engine::Color color, float saturation, bool canSerialize) {
  SpineAttachmentSwitchEx* spine = spineChange();
  engine::SkeletonRenderer* renderer = spine ? spine->skeletonRenderer() : nullptr;
  // Until the skeleton is valid the whole call is put off, saving included, and then repeated with
  // the same arguments.
  if (renderer != nullptr && !renderer->valid()) {
    renderer->CallOnceWhenValid(renderer, [this, color, saturation, canSerialize] {
      ChangeSkinColor(color, saturation, canSerialize);
    });
    return;
  }
  // An unchanged colour skips the material work but can still be saved below.
  if (!SameColor(color, _skinColor) || saturation != _saturationParm) {
    // Stored first, because ApplyFaceBlock takes its values from these fields.
    _skinColor = color;
    _saturationParm = saturation;
    ApplyFaceBlock(true);
    // The body: the skin slots' own materials, so the clothes keep their colours. A face drawn
    // as a slot keeps the face's values (its flush) set above.
    engine::Shader* shader = engine::Shader::Find(kFaceShaderName);
    // Stays null when the face has its own mesh. Otherwise it marks the one material whose offset
    // must not be reset in the loop.
    engine::Material* faceMaterial = faceMesh() == nullptr ? FaceMaterial() : nullptr;
    for (engine::Material* body : spine ? spine->SkinMaterials() : std::vector<engine::Material*>()) {
      if (shader != nullptr && body->GetShader() != shader) body->SetShader(shader);
      if (body->GetFloat("_HSVRangeMin") != 0.45f) body->SetFloat("_HSVRangeMin", 0.45f);
      body->SetColor("_ResultColor", color);
      body->SetFloat("_SaturationParm", saturation);
      if (body != faceMaterial) body->SetFloat("_OffsetY", 1.0f);
    }
  }
  if (canSerialize) Save();
}
