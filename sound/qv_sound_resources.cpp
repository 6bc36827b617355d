/*
 * Holds the audio tree, event list and mixer list assets behind one shared instance that is loaded
 * on demand. treeAsset() and eventListAsset() run UpdateSerialize first, so the trees are built
 * before a caller gets the asset. It also hands out ids for sounds and events by counting up past
 * those in use.
 */
#include "sound/qv_sound_resources.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "sound/sound_event.h"
#include "sound/sound_file_util.h"
#include "sound/sound_log.h"
#include "sound/sound_manager.h"
#include "sound/tree_element_utility.h"

namespace QVLibraryUnitySound {
namespace {

std::shared_ptr<QVSoundResources>& TheInstance() {
  static std::shared_ptr<QVSoundResources> instance;
  return instance;
}

}  // namespace

std::shared_ptr<QVSoundResources> QVSoundResources::instance() {
  std::shared_ptr<QVSoundResources>& instance = TheInstance();
  // A load that gives null is tried again on the next call.
  if (!instance) instance = SoundManager::LoadAsset<QVSoundResources>(SoundFileUtil::QVSoundResourecesPath());
  return instance;
}

void QVSoundResources::ResetInstance() { TheInstance().reset(); }

std::shared_ptr<TreeAsset> QVSoundResources::treeAsset() {
  UpdateSerialize();
  return mTreeAsset;
}

std::shared_ptr<EventListAsset> QVSoundResources::eventListAsset() {
  UpdateSerialize();
  return mEventListAsset;
}

void QVSoundResources::UpdateSerialize() {
  if (!isNeedSerialize) return;
  // Cleared before the work, so a list that fails is reported once and not rebuilt on each access.
  isNeedSerialize = false;
  // Depths come from a content file: a bad list is reported, not allowed to take the game down.
  try {
    std::vector<std::shared_ptr<AudioTreeElement>> full = GetAudioFullTreeData();
    TreeElementUtility::ListToTree(full);
  } catch (const std::invalid_argument& error) {
    engine::Log::Error(engine::Tagged("QVSound", std::string("audio tree: ") + error.what()));
  }
  // Has its own try block, so a bad audio tree does not keep the event list from being built.
  if (mEventListAsset && !mEventListAsset->soundEventList.empty()) {
    try {
      TreeElementUtility::ListToTree(mEventListAsset->soundEventList);
    } catch (const std::invalid_argument& error) {
      engine::Log::Error(engine::Tagged("QVSound", std::string("event list: ") + error.what()));
    }
  }
}

void QVSoundResources::InitDefault(std::shared_ptr<TreeAsset> tree, std::shared_ptr<EventListAsset> events,
                                   std::shared_ptr<MixerListAsset> mixers) {
  mTreeAsset = std::move(tree);
  mEventListAsset = std::move(events);
  mMixerListAsset = std::move(mixers);
}

// With both assets missing, the list still holds the root.
std::vector<std::shared_ptr<AudioTreeElement>> QVSoundResources::GetAudioFullTreeData() const {
  std::vector<std::shared_ptr<AudioTreeElement>> list;
  auto root = std::make_shared<AudioTreeElement>("Root", -1, 0);
  root->audioTreeType = AudioTreeType::Root;
  list.push_back(root);
  if (mMixerListAsset)
    for (const auto& element : mMixerListAsset->mixerList) list.push_back(element);
  if (mTreeAsset)
    for (const auto& element : mTreeAsset->treeElements) list.push_back(element);
  return list;
}

// The pointer leads into the asset's own list, so it is valid just as long as that asset lives.
std::vector<SerializedShared<EventElement>>* QVSoundResources::GetEventFullData() {
  return mEventListAsset ? &mEventListAsset->soundEventList : nullptr;
}

// Tree elements and mixers share one id range: with soundAddID at 6, and 7 and 8 taken, the result
// is 9.
int QVSoundResources::GetSoundID() {
  do {
    ++soundAddID;
  } while (!CheckSoundIDValid(soundAddID));
  return soundAddID;
}

bool QVSoundResources::CheckSoundIDValid(int id) {
  // Moves the counter as well as refusing the id: GetSoundID goes on from resetSoundID + 1, and
  // its increment does not overflow.
  if (id == INT_MAX) {
    soundAddID = resetSoundID;
    return false;
  }
  if (mTreeAsset && mTreeAsset->GetElementByID(id)) return false;
  if (mMixerListAsset && mMixerListAsset->GetElementByID(id)) return false;
  return true;
}

int QVSoundResources::GetEventIndex() {
  do {
    ++eventAddID;
  } while (!CheckEventIDValid(eventAddID));
  return eventAddID;
}

bool QVSoundResources::CheckEventIDValid(int id) {
  if (id == INT_MAX) {
    eventAddID = resetEventID;
    return false;
  }
  return !(mEventListAsset && mEventListAsset->GetElementByID(id));
}

// The default lookup takes precedence; the general one runs when it finds nothing.
std::shared_ptr<SoundEvent> QVSoundResources::GetSoundEventByName(const std::string& name) {
  std::shared_ptr<EventListAsset> events = eventListAsset();
  if (!events) return nullptr;
  if (std::shared_ptr<SoundEvent> event = events->GetDefaultSoundEventByName(name)) return event;
  return events->GetSoundEventByName(name);
}

}  // namespace QVLibraryUnitySound
