#pragma once
// The run-time low-pass and high-pass overrides by container name, and the effective filter of an
// element over its ancestors: on when any level is on, with the largest percent among those.

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace QVLibraryUnitySound {

class ContainerTreeElement;

struct PassFilterData {
  bool EnableLpf = false;
  bool EnableHpf = false;
  float CutOffHighPercent = 0.0f;  // low-pass strength
  float CutOffLowPercent = 0.0f;   // high-pass strength
};

// (use, percent)
using PassFilterSetting = std::pair<bool, float>;

class PassFilterCache {
 public:
  PassFilterSetting GetLowPassFilter(const std::shared_ptr<ContainerTreeElement>& element, bool use,
                                     float percent, bool withParents);
  PassFilterSetting GetHighPassFilter(const std::shared_ptr<ContainerTreeElement>& element, bool use,
                                      float percent, bool withParents);
  // The authored filter of the element's container; (false, 0) without container.
  static PassFilterSetting GetLocalLpf(const std::shared_ptr<ContainerTreeElement>& element);
  static PassFilterSetting GetLocalHpf(const std::shared_ptr<ContainerTreeElement>& element);
  bool ContainerHasSetLpf(const std::string& containerName) const;
  bool ContainerHasSetHpf(const std::string& containerName) const;
  void SetLowPassFilter(const std::string& containerName, float percent);
  void SetHighPassFilter(const std::string& containerName, float percent);
  // Clears the enable flag and keeps the percent.
  void ResetLowPassFilter(const std::string& containerName);
  void ResetHighPassFilter(const std::string& containerName);
  void ResetAllPassFilter(bool lowPass, bool highPass);
  // On: the larger percent; off: turns on with the new percent.
  static void ComparePassFilterPercent(bool& use, float& percent, float newPercent);

 private:
  PassFilterSetting GetFilter(const std::shared_ptr<ContainerTreeElement>& element, bool use, float percent,
                              bool withParents, bool lowPass);

  std::map<std::string, PassFilterData> _passFilterDic;
};

}  // namespace QVLibraryUnitySound
