/*
 * Builds asset paths by appending fixed subfolders to the configured root, and derives the next
 * name for a new container or event. Both naming routes end in the folder-and-name overload, which
 * does the numbering, so default names are numbered too: an event with no name given becomes
 * "SoundEvent0".
 */
#include "sound/sound_file_util.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "sound/sound_global_setting.h"

namespace QVLibraryUnitySound {

std::string SoundFileUtil::RootPath() {
  std::shared_ptr<SoundGlobalSetting> setting = SoundGlobalSetting::Instance();
  // With no settings the root is empty, and the folders become relative ones such as
  // "QVSound/Events/".
  return setting ? setting->RootPath() : std::string();
}

std::string SoundFileUtil::GetContainerFolder() { return RootPath() + "QVSound/Containers/"; }
std::string SoundFileUtil::GetEventFolder() { return RootPath() + "QVSound/Events/"; }
std::string SoundFileUtil::GetAudioMixerFolder() { return RootPath() + "QVSound/AudioMixers/"; }
std::string SoundFileUtil::SoundMixerPath() { return GetAudioMixerFolder() + "SoundMixer.mixer"; }
std::string SoundFileUtil::QVSoundResourecesPath() { return GetContainerFolder() + "QVSoundResources.asset"; }

std::string SoundFileUtil::GetContainerName(ContainerType type) {
  auto index = static_cast<size_t>(type);
  // The cast to an unsigned type turns a negative value into a huge index, so this one comparison
  // covers both ends of the range.
  if (index >= containerNameArray.size()) return {};
  return containerNameArray[index];
}

std::pair<std::string, std::string> SoundFileUtil::GetContainerPath(ContainerType type,
                                                                    const std::string& defaultName) {
  std::string name = defaultName.empty() ? GetContainerName(type) : defaultName;
  // A type without a default name gives two empty strings rather than a path made of the folder
  // and "0".
  if (name.empty()) return {};
  return GetContainerPath(GetContainerFolder(), name);
}

std::pair<std::string, std::string> SoundFileUtil::GetSoundEventPath(const std::string& defaultName) {
  return GetContainerPath(GetEventFolder(), defaultName.empty() ? std::string("SoundEvent") : defaultName);
}

std::pair<std::string, std::string> SoundFileUtil::GetContainerPath(const std::string& folder,
                                                                    const std::string& name) {
  // After the loop this is the index where the trailing digits start: 4 for "Boss12", and the full
  // length when the name ends in no digit.
  size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  if (digits < name.size()) {
    int32_t number = 0;
    const char* first = name.data() + digits;
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, number);
    // Parsing fails when the digits exceed 32 bits, and the name then takes the "0" suffix:
    // "Hit2147483648" becomes "Hit21474836480". On success leading zeros are lost, so "Step007"
    // becomes "Step8".
    if (error == std::errc() && end == last) {
      // 64-bit so that the largest 32-bit number still counts up instead of wrapping.
      std::string next = name.substr(0, digits) + std::to_string(static_cast<int64_t>(number) + 1);
      return {folder + next + ".asset", next};
    }
  }
  std::string next = name + "0";
  return {folder + next + ".asset", next};
}

}  // namespace QVLibraryUnitySound
