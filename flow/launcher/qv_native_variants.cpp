/*
 * Implements two variants whose three CallAction methods send nothing: void calls do nothing,
 * callback calls only store the callback, and text calls answer a fixed word. Because those
 * methods are virtual, an inherited request made through them ends here as well. The other
 * overrides still do their local work first, such as writing a capture file, building a parameter
 * text or setting the banner flag. The web variant also keeps a static platform name, set in its
 * constructor and read later for the channel name, and a device id stored in the preferences.
 */
#include "flow/launcher/qv_native_variants.h"

#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"

namespace {

const char* Flag(bool on) { return on ? "1" : "0"; }

// Takes the low four bits of a random number for each of 32 hex digits and puts a dash before
// digits 8, 12, 16 and 20, which gives 36 characters grouped 8-4-4-4-12.
std::string NewGuid() {
  static const char* kHex = "0123456789abcdef";
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    guid += kHex[engine::Random::NextUInt() & 15];
  }
  return guid;
}

}  // namespace

// The size is a character, not a number: '2' gives "(300, 250)", while the value 2 falls to the
// default "(0, 0)".
std::string BannerSizeOf(char adSize) {
  switch (adSize) {
    case '1':
      return "(320, 50)";
    case '2':
      return "(300, 250)";
    case '3':
      return "(468, 60)";
    case '4':
      return "(728, 90)";
    default:
      return "(0, 0)";
  }
}

// ---------------------------------------------------------------- the other store's variant

void QVNative_IOS::CallAction_Void(int, const std::string&) {}

void QVNative_IOS::CallAction_Void_Callback(int actiontype, int, const std::string&, Callback callback) {
  KeepCallback(actiontype, std::move(callback));
}

std::string QVNative_IOS::CallAction_Retstr(int, const std::string&) { return "unknown"; }

void QVNative_IOS::SaveTextureToSystemAlbum(engine::Texture2D* texture, const std::string&) {
  const CaptureHooks& hooks = captureHooks();
  // Calling an empty std::function throws std::bad_function_call, so both hooks are checked before
  // either is used.
  ENGINE_FAIL_COND_MSG(!hooks.saveTextureToDisk || !hooks.temporaryFolderPath, "QVNative_IOS",
                       "no screen capture to save the picture with");
  // The folder and the file name are joined without a separator, so the hook's folder path has to
  // end with one.
  std::string path = hooks.saveTextureToDisk(texture, hooks.temporaryFolderPath() + "temptexture.png");
  if (!path.empty()) CallAction_Void(34, path);
}

void QVNative_IOS::SaveLastScreenshotToSystemAlbum(const std::string&) {
  const CaptureHooks& hooks = captureHooks();
  ENGINE_FAIL_COND_MSG(!hooks.saveLastScreenshot || !hooks.temporaryFolderPath, "QVNative_IOS",
                       "no screen capture to save the picture with");
  std::string path = hooks.temporaryFolderPath() + "screenshot.png";
  if (hooks.saveLastScreenshot(path, false)) CallAction_Void(34, path);
}

std::string QVNative_IOS::GetBannerRealSize(char adSize) { return BannerSizeOf(adSize); }

bool QVNative_IOS::HasIDFA() { return !CallAction_Retstr(105, "").empty(); }

void QVNative_IOS::AddLocalNotification(const std::string& text, int waitSecond, bool clearAll,
                                        const std::string& soundFileName) {
  // With the error_code overload, a failed lookup counts as a missing file instead of throwing.
  std::error_code error;
  const bool soundExists =
      !soundFileName.empty() &&
      std::filesystem::exists(engine::Application::DataPath() + "/../" + soundFileName, error);
  // A missing sound leaves the last field empty but keeps its separator: "Hi", 60, true and no
  // sound give "Hi|60|1|".
  CallAction_Void(50, text + "|" + std::to_string(waitSecond) + "|" + Flag(clearAll) + "|" +
                          (soundExists ? soundFileName : std::string()));
}

// ---------------------------------------------------------------- the web variant

std::string QVNative_H5::WebGL_Platform = "browser";

QVNative_H5::QVNative_H5() {
  // Inside a constructor the call resolves to this class's own CallAction_Retstr, never to a
  // further override. Its answer "unknown" passes the test below and replaces "browser", so
  // GetChannelName then gives "UNKNOWN_H5".
  std::string platform = CallAction_Retstr(3000, "");
  if (!platform.empty() && platform != "0") {
    // The cast to unsigned char matters because std::tolower is undefined for negative char values
    // other than EOF.
    for (char& c : platform) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    WebGL_Platform = platform;
  }
}

void QVNative_H5::CallAction_Void(int, const std::string&) {}

void QVNative_H5::CallAction_Void_Callback(int actiontype, int, const std::string& param, Callback callback) {
  engine::Log::Message("CallAction_Void_Callback: " + std::to_string(actiontype) + ", param:" + param);
  // Sets only the last callback; unlike KeepCallback, it leaves no entry under the action code.
  lastCallbackDelegate = std::move(callback);
}

std::string QVNative_H5::CallAction_Retstr(int, const std::string&) { return "unknown"; }

void QVNative_H5::SaveLastScreenshotToSystemAlbum(const std::string&) {
  throw std::logic_error("SaveLastScreenshotToSystemAlbum is not implemented for the web");
}

void QVNative_H5::StartBanner() { throw std::logic_error("StartBanner is not implemented for the web"); }

void QVNative_H5::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  engine::Log::Message("show ads.");
  s_adIsVisible = true;
  // Size '1' at 0, 50 with the id "a" becomes "1,0,50,0,0,a,0,0".
  CallAction_Void(12, std::string(1, adSize) + "," + std::to_string(x) + "," + std::to_string(y) + ",0,0," + adsId + ",0,0");
}

std::string QVNative_H5::GetBannerRealSize(char adSize) { return BannerSizeOf(adSize); }

void QVNative_H5::ShowInterstitialOnPlayButton() {
  ShowInterstitialOnPlayButtonWith(ClickDebounce::UnityHelperClicks().CanClick("playClick", 3.0f),
                                   /*showAdvert=*/false);
}

// Compares both width/height and height/width, so orientation does not matter: 2048x1536 matches
// "iPad" through b = 0.75. The float comparison is exact, with no tolerance, so 750x1334 (about
// 0.562) misses the 640/1136 row (about 0.563) and gives "unknown".
std::string QVNative_H5::DeviceTypeOfScreen(int width, int height) {
  const float a = static_cast<float>(width) / static_cast<float>(height);
  const float b = static_cast<float>(height) / static_cast<float>(width);
  struct Row {
    float ratio;
    const char* type;
  };
  const Row rows[] = {{2.0f / 3.0f, "iPhone"},       {640.0f / 1136.0f, "iPhone5"}, {0.75f, "iPad"},
                      {1668.0f / 2388.0f, "iPadPro"}, {1125.0f / 2436.0f, "iPhoneX"}, {828.0f / 1792.0f, "iPhoneXR"}};
  for (const Row& row : rows)
    if (a == row.ratio || b == row.ratio) return row.type;
  return "unknown";
}

std::string QVNative_H5::GetDeviceType() { return DeviceTypeOfScreen(engine::Screen::Width(), engine::Screen::Height()); }

std::string QVNative_H5::GetChannelName() {
  if (WebGL_Platform.empty() || WebGL_Platform == "browser") return "OSTREL_H5";
  std::string upper = WebGL_Platform;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper + "_H5";
}

// Creates the id on first use and saves it at once, so later calls and runs read the same one as
// long as the preferences entry survives.
std::string QVNative_H5::GetDeviceUID() {
  std::string uid = engine::Prefs::GetString("H5_DEVICE_ID");
  if (uid.empty()) {
    uid = NewGuid();
    engine::Prefs::SetString("H5_DEVICE_ID", uid);
    engine::Prefs::Save();
  }
  return uid;
}

void QVNative_H5::ShowRewardedVideo(const std::string& key) { SendRewardedVideo(key); }
