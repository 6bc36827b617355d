/*
 * Resolves the low-pass and high-pass setting of a container from its authored values and the
 * run-time overrides stored by name. Both getters share GetFilter, which starts from the caller's
 * (use, percent) pair and folds one level after another into it. Setters switch an override on and
 * resets switch it off, after which the authored value counts again. A change made here reaches no
 * running player by itself; the caller has to tell them.
 */
#include "sound/pass_filter_cache.h"

#include "sound/container_base.h"
#include "sound/container_tree_element.h"

namespace QVLibraryUnitySound {

PassFilterSetting PassFilterCache::GetLowPassFilter(const std::shared_ptr<ContainerTreeElement>& element,
                                                    bool use, float percent, bool withParents) {
  return GetFilter(element, use, percent, withParents, true);
}

PassFilterSetting PassFilterCache::GetHighPassFilter(const std::shared_ptr<ContainerTreeElement>& element,
                                                     bool use, float percent, bool withParents) {
  return GetFilter(element, use, percent, withParents, false);
}

// Example with parents, starting from (false, 0): the element is on at 30 and its parent at 50, so
// the result is (true, 50). The climb ends at the first level without a container.
PassFilterSetting PassFilterCache::GetFilter(const std::shared_ptr<ContainerTreeElement>& element, bool use,
                                             float percent, bool withParents, bool lowPass) {
  std::shared_ptr<ContainerTreeElement> level = element;
  while (level && level->referenceContainer()) {
    PassFilterSetting own = lowPass ? GetLocalLpf(level) : GetLocalHpf(level);
    auto it = _passFilterDic.find(level->m_Name);
    // An enabled override replaces the authored value of its level instead of competing with it:
    // authored 60 with an override of 20 counts as 20.
    if (it != _passFilterDic.end()) {
      const PassFilterData& data = it->second;
      if (lowPass && data.EnableLpf) own = {true, data.CutOffHighPercent};
      if (!lowPass && data.EnableHpf) own = {true, data.CutOffLowPercent};
    }
    // A level that is on takes its percent, unless the filter coming from below is already stronger.
    if (own.first) ComparePassFilterPercent(use, percent, own.second);
    if (!withParents) break;
    level = std::dynamic_pointer_cast<ContainerTreeElement>(level->parent());
  }
  return {use, percent};
}

PassFilterSetting PassFilterCache::GetLocalLpf(const std::shared_ptr<ContainerTreeElement>& element) {
  std::shared_ptr<ContainerBase> container = element ? element->referenceContainer() : nullptr;
  if (!container) return {false, 0.0f};
  const AudioPassFilter& filter = container->mSoundSourceConfig.mAudioPassFilter;
  return {filter.useLowPassFilter, filter.cutOffHighPercent};
}

PassFilterSetting PassFilterCache::GetLocalHpf(const std::shared_ptr<ContainerTreeElement>& element) {
  std::shared_ptr<ContainerBase> container = element ? element->referenceContainer() : nullptr;
  if (!container) return {false, 0.0f};
  const AudioPassFilter& filter = container->mSoundSourceConfig.mAudioPassFilter;
  return {filter.useHighPassFilter, filter.cutOffLowPercent};
}

// Looks at overrides only; a filter that is merely authored on the container answers false.
bool PassFilterCache::ContainerHasSetLpf(const std::string& containerName) const {
  auto it = _passFilterDic.find(containerName);
  return it != _passFilterDic.end() && it->second.EnableLpf;
}

bool PassFilterCache::ContainerHasSetHpf(const std::string& containerName) const {
  auto it = _passFilterDic.find(containerName);
  return it != _passFilterDic.end() && it->second.EnableHpf;
}

void PassFilterCache::SetLowPassFilter(const std::string& containerName, float percent) {
  // Indexing creates the entry on the first override of this name, with the other filter still
  // off.
  PassFilterData& data = _passFilterDic[containerName];
  data.EnableLpf = true;
  data.CutOffHighPercent = percent;
}

void PassFilterCache::SetHighPassFilter(const std::string& containerName, float percent) {
  PassFilterData& data = _passFilterDic[containerName];
  data.EnableHpf = true;
  data.CutOffLowPercent = percent;
}

void PassFilterCache::ResetLowPassFilter(const std::string& containerName) {
  auto it = _passFilterDic.find(containerName);
  if (it != _passFilterDic.end()) it->second.EnableLpf = false;
}

void PassFilterCache::ResetHighPassFilter(const std::string& containerName) {
  auto it = _passFilterDic.find(containerName);
  if (it != _passFilterDic.end()) it->second.EnableHpf = false;
}

void PassFilterCache::ResetAllPassFilter(bool lowPass, bool highPass) {
  for (auto& [name, data] : _passFilterDic) {
    if (lowPass) data.EnableLpf = false;
    if (highPass) data.EnableHpf = false;
  }
}

// While off, the old percent is ignored rather than compared, so (false, 0) with a new percent of
// -20 becomes (true, -20) and not 0.
void PassFilterCache::ComparePassFilterPercent(bool& use, float& percent, float newPercent) {
  if (use) {
    if (newPercent > percent) percent = newPercent;
  } else {
    use = true;
    percent = newPercent;
  }
}

}  // namespace QVLibraryUnitySound
