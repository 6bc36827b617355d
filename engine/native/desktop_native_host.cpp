/*
 * Carries out numbered action calls on a desktop. The three entry points all lead to Handle, whose
 * switch picks the work by code alone; an answer goes back either as the returned text or as a
 * message posted by Reply. Questions to the player pass through AskBox, and addresses through
 * Open, which checks them before starting a program. Codes without a case end in Ignore, which
 * counts them. The members are plain containers changed without a lock, so one thread at a time
 * may call the host.
 */
#include "engine/native/desktop_native_host.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/percent_encode.h"
#include "engine/native/native_replies.h"

// POSIX leaves this declaration to the program; it is passed on so that the opener runs in the
// game's own environment.
extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kTag = "DesktopNativeHost";
constexpr const char* kUidFile = "device_uid";

// Every code the game's facade may send; anything else is unknown to this host.
const std::set<int>& KnownCodes() {
  // Being listed does not make a code handled: the set only decides how Ignore logs a code that
  // has no case in Handle. It is built at the first call and kept.
  static const std::set<int> codes = {
      1,    2,    3,    5,    7,    8,    12,   13,   16,   17,   19,   20,   22,   23,   25,   26,   29,
      30,   31,   33,   34,   35,   36,   41,   42,   43,   49,   50,   51,   52,   57,   58,   59,   60,
      61,   62,   63,   73,   78,   79,   82,   86,   88,   102,  105,  106,  107,  112,  115,  116,  118,
      123,  124,  125,  126,  132,  133,  134,  135,  136,  138,  139,  140,  144,  145,  146,  155,  1101,
      1102, 1103, 1104, 1105, 1106, 1107, 1108, 1402, 1501, 1502, 3000, 3003, 3004, 3005, 3006, 3007, 6000,
      6001, 7000, 7004, 7010, 7021, 7022, 7031, 10011};
  return codes;
}

const char* KindName(NativeCallKind kind) {
  switch (kind) {
    case NativeCallKind::Void:
      return "void";
    case NativeCallKind::VoidCallback:
      return "callback";
    case NativeCallKind::RetStr:
      return "text";
  }
  return "?";
}

// Keeps empty parts and returns at least one: "a||b" gives "a", "" and "b", and an empty text
// gives one empty part. Callers rely on this when they take part 0 without a check.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// "title|message" as a box: the title is what comes before the first "|".
DesktopNativeHost::MessageBox TitledBox(const std::string& param) {
  // Later bars stay in the message: "A|B|C" gives the title "A" and the message "B|C". Without a
  // bar the whole text is the message. noText stays empty, so the box has one button unless the
  // caller sets more.
  DesktopNativeHost::MessageBox box;
  std::string::size_type bar = param.find('|');
  box.title = bar == std::string::npos ? "" : param.substr(0, bar);
  box.message = bar == std::string::npos ? param : param.substr(bar + 1);
  return box;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME falls back to the current directory, so the paths built on it stay
  // usable.
  return home && *home ? home : ".";
}

// The XDG pictures folder: the environment's, else the user's folder list, else "~/Pictures".
std::string XdgPicturesFolder() {
  if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) return env;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path dirs =
      std::filesystem::path(config && *config ? config : HomeFolder() + "/.config") / "user-dirs.dirs";
  if (std::optional<std::string> text = ReadFile(dirs)) {
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      const std::string key = "XDG_PICTURES_DIR=\"";
      // The size test rejects a line that stops right after the opening quote; that quote would
      // otherwise pass for the closing one and the length below would wrap around.
      if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
      std::string value = line.substr(key.size(), line.size() - key.size() - 1);
      // Only a leading $HOME is expanded: with the home /home/u, "$HOME/Bilder" becomes
      // "/home/u/Bilder".
      if (value.rfind("$HOME", 0) == 0) value = HomeFolder() + value.substr(5);
      // A relative or empty value is passed over and the search goes on with the next line.
      if (!value.empty() && value[0] == '/') return value;
    }
  }
  return HomeFolder() + "/Pictures";
}

// The defaults are what callers see if uname fails: the name "Linux" with an empty release and
// machine.
struct UtsName {
  std::string sysname = "Linux";
  std::string release;
  std::string machine;
};

UtsName OperatingSystem() {
  UtsName name;
  struct utsname u {};
  if (uname(&u) == 0) {
    name.sysname = u.sysname;
    name.release = u.release;
    name.machine = u.machine;
  }
  return name;
}

}  // namespace

DesktopNativeHost::DesktopNativeHost(Settings settings)
    : settings_(std::move(settings)), adverts_(std::make_shared<NoAdvertProvider>()) {}

void DesktopNativeHost::SetAdvertProvider(std::shared_ptr<IAdvertProvider> provider) {
  // adverts_ is never left null, neither here nor by the constructor, because Handle calls it
  // without a check. Passing null brings back the provider that has no adverts.
  adverts_ = provider ? std::move(provider) : std::make_shared<NoAdvertProvider>();
}

void DesktopNativeHost::AnswerNextBox(const std::string& answer) { scriptedAnswers_.push_back(answer); }

int DesktopNativeHost::IgnoredCount(int code) const {
  // Looks the code up without inserting it, which operator[] would do and a const method cannot.
  auto it = ignored_.find(code);
  return it == ignored_.end() ? 0 : it->second;
}

void DesktopNativeHost::CallAction_Void(int actiontype, const std::string& param) {
  // This form has no tag, so a code that replies from here posts tag 0. Any returned text is
  // dropped.
  Handle(NativeCallKind::Void, actiontype, 0, param);
}

void DesktopNativeHost::CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param) {
  // The tag comes back at the front of the reply, which lets the caller match it to this call.
  Handle(NativeCallKind::VoidCallback, actiontype, callbackTag, param);
}

std::string DesktopNativeHost::CallAction_Retstr(int actiontype, const std::string& param) {
  return Handle(NativeCallKind::RetStr, actiontype, 0, param);
}

// The kind serves only the printed line. A code does the same work whichever entry point it came
// through, but its returned text reaches the caller only through CallAction_Retstr.
std::string DesktopNativeHost::Handle(NativeCallKind kind, int code, int tag, const std::string& param) {
  if (settings_.printCalls)
    std::cout << "[Native] " << KindName(kind) << " " << code << (kind == NativeCallKind::VoidCallback ? " tag " + std::to_string(tag) : "")
              << " \"" << param << "\"" << std::endl;
  switch (code) {
    case 1: {
      // The ending is a marker, not part of the address, and is cut off before opening. With or
      // without it the address goes to the same opener.
      const std::string suffix = "|||1";
      bool inApp = param.size() >= suffix.size() && param.compare(param.size() - suffix.size(), suffix.size(), suffix) == 0;
      Open(inApp ? param.substr(0, param.size() - suffix.size()) : param);
      return {};
    }
    case 2:
      Open(BuildMailto(param));
      return {};
    case 23: {
      // The store's rating prompt: a box asks first, as the device's prompt does; yes opens the page.
      const std::string address = PageAddress(code, param);
      // Checked before the box is shown, so the player is not asked about a page that could not be
      // opened.
      if (address.empty()) {
        Log::Message(kTag, "the rating prompt names no page");
        return {};
      }
      const std::vector<std::string> parts = SplitOn(param, ',');
      const std::string title = parts.size() > 0 ? parts[0] : std::string{};
      const std::string text = parts.size() > 1 ? parts[1] : std::string{};
      // An empty title or text gets the default wording: a param that begins with ",," shows both
      // defaults.
      MessageBox box{title.empty() ? "Mossfold" : title,
                     text.empty() ? "Do you like the game? Rate it in the store." : text, "Rate", "Not now"};
      if (AskBox(box)) OpenPage(code, address);
      return {};
    }
    case 29:
    case 88:
      OpenPage(code, PageAddress(code, param));
      return {};
    case 3: {
      MessageBox box = TitledBox(param);
      box.yesText = "Yes";
      box.noText = "No";
      Reply(tag, AskBox(box) ? "Y" : "N", code);
      return {};
    }
    case 7:
      // Unlike code 3, noText stays empty here, so without a window the reply is "Y" whatever the
      // script says.
      Reply(tag, AskBox(TitledBox(param)) ? "Y" : "N", code);
      return {};
    case 10011: {
      MessageBox box;
      // With exceptions off, malformed text gives a discarded value that is not an object, so it
      // takes the branch for plain text.
      nlohmann::json request = nlohmann::json::parse(param, nullptr, /*allow_exceptions=*/false);
      // is_object has to come first, since value() throws on anything else. A missing field yields
      // null, which fails is_string just as a field of the wrong type does.
      if (request.is_object() && request.value("title", nlohmann::json()).is_string() &&
          request.value("message", nlohmann::json()).is_string()) {
        box.title = request["title"].get<std::string>();
        box.message = request["message"].get<std::string>();
        if (request.contains("yesBtnText") && request["yesBtnText"].is_string())
          box.yesText = request["yesBtnText"].get<std::string>();
      } else {
        // The box is still shown, with the text as it came: the caller waits for its answer.
        Log::Error(kTag, "the box description is not a JSON object with a title and a message: " + param);
        box.message = param;
      }
      // The result is not used: this box has one button, so the caller is told "Y" once it has
      // been dealt with.
      AskBox(box);
      Reply(tag, "Y", code);
      return {};
    }
    case 16: {
      MessageBox box{"Mossfold", "Do you want to leave the game?", "Yes", "No"};
      // A no posts nothing, so the game simply goes on. The reply carries tag 0, not the call's
      // own tag.
      if (AskBox(box)) Reply(0, "", 16);
      return {};
    }
    case 5:
      return AlbumFolder(param);
    case 17:
      Log::Message(kTag, "saved to the album: " + param);
      return {};
    case 34:
      Log::Message(kTag, "the album has a new picture");
      return {};
    case 8: {
      std::vector<std::string> parts = SplitOn(param, '|');
      // The photo's path is the second field; a param without a bar has none, and the call does
      // nothing.
      if (parts.size() >= 2) SharePhoto(parts[1]);
      return {};
    }
    case 125:
      // Here the path is the first field. An empty param gives an empty path, which SharePhoto
      // turns down.
      SharePhoto(SplitOn(param, '|')[0]);
      return {};
    case 105:
      return DeviceUid();
    case 26:
      return OperatingSystem().machine;
    case 33:
      return OperatingSystem().sysname;
    case 106: {
      UtsName os = OperatingSystem();
      return os.sysname + " " + os.release;
    }
    case 107: {
      UtsName os = OperatingSystem();
      return os.sysname + "_" + os.machine;
    }
    case 73:
      return settings_.packageName;
    case 126:
      return settings_.channel;
    case 1101:
    case 1102:
    case 1103:
    case 1104:
    case 1105:
    case 1106:
    case 1107:
    case 1108: {
      auto it = settings_.channelSwitches.find(code);
      // An unlisted switch reads as "N" and is not added to the settings.
      return it != settings_.channelSwitches.end() && it->second ? "Y" : "N";
    }
    case 1402: {
      std::string locale = settings_.locale;
      // Runs only while no locale is found: the settings come first, then these variables in
      // order. One that is set but empty is passed over. With LC_ALL "en_US" and LANG "zh_CN" the
      // answer is "english".
      for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!locale.empty()) break;
        if (const char* value = std::getenv(name)) locale = value;
      }
      return locale.rfind("zh", 0) == 0 ? "chinese" : "english";
    }
    case 6000:
      return "Y";
    case 6001:
      // Posted with tag 0 even when the call brought a tag.
      Reply(0, "Y", code);
      return {};
    case 31:
      // A refusal is only logged; no reply is posted here to tell the game.
      if (!adverts_->Show(AdvertKind::Interstitial, param)) Log::Message(kTag, "no interstitial is ready");
      return {};
    case 51:
      if (!adverts_->Show(AdvertKind::RewardedVideo, param)) Log::Message(kTag, "no rewarded video is ready");
      return {};
    case 12:
      if (!adverts_->Show(AdvertKind::Banner, param)) Log::Message(kTag, "no banner is ready");
      return {};
    case 13:
      adverts_->Hide(AdvertKind::Banner);
      return {};
    case 118:
      // Readiness is spelled "1" or "0", not the "Y" or "N" used for the channel switches.
      return adverts_->IsReady(AdvertKind::Interstitial, param) ? "1" : "0";
    case 52:
      return adverts_->IsReady(AdvertKind::RewardedVideo, param) ? "1" : "0";
    default:
      Ignore(code, param);
      return {};
  }
}

void DesktopNativeHost::Ignore(int code, const std::string& param) {
  // Counted before any logging, so IgnoredCount includes repeats of an unknown code, whose warning
  // is logged only the first time.
  ++ignored_[code];
  if (KnownCodes().contains(code)) {
    Log::Message(kTag, "no desktop meaning: " + std::to_string(code) + " \"" + param + "\"");
  } else if (unknownLogged_.insert(code).second) {
    Log::Warning(kTag, "unknown action code " + std::to_string(code));
  }
}

void DesktopNativeHost::Reply(int tag, const std::string& value, int code) {
  // The receiver gets one text with three fields: tag 12, value "Y" and code 3 become
  // "12#$#Y#$#3". An empty value still keeps both separators.
  NativeReplies::Post(settings_.receiverObject, settings_.receiverMethod,
                      std::to_string(tag) + "#$#" + value + "#$#" + std::to_string(code));
}

bool DesktopNativeHost::AskBox(const MessageBox& box) {
  std::optional<bool> shown = presenter_ ? presenter_(box) : std::nullopt;
  // An answer from the window ends it here and leaves the scripted answers waiting for later
  // boxes.
  if (shown) return *shown;
  std::string answer = settings_.headlessAnswer;
  // Each box answered without a window uses up one scripted answer, the oldest first, even a
  // one-button box that disregards it. headlessAnswer applies once none are left.
  if (!scriptedAnswers_.empty()) {
    answer = scriptedAnswers_.front();
    scriptedAnswers_.erase(scriptedAnswers_.begin());
  }
  // A box with one button has only one answer.
  bool yes = box.noText.empty() || answer == "Y";
  std::cout << "[Native] box \"" << box.title << "\" \"" << box.message << "\" answered " << (yes ? "yes" : "no")
            << std::endl;
  return yes;
}

bool DesktopNativeHost::IsOpenableAddress(const std::string& address) {
  std::string::size_type colon = address.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = address.substr(0, colon);
  // The scheme is compared in lower case, so "HTTPS" counts as "https". The cast matters because
  // tolower is undefined for negative char values.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
  // The web schemes need "://" directly at the first colon, while a mailto address has no slashes
  // there.
  if (scheme != "mailto" && address.compare(colon, 3, "://") != 0) return false;
  // Read as unsigned, so the bytes of UTF-8 letters, 0x80 and up, do not turn negative and count
  // as control characters.
  for (unsigned char c : address)
    if (c < 0x20 || c == 0x7f) return false;
  // No ".." step in the path part (before any query or fragment).
  std::string path = address.substr(0, address.find_first_of("?#"));
  // Whole steps are compared, so a name such as "a..b" passes.
  for (const std::string& step : SplitOn(path, '/'))
    if (step == ".." || step == "%2e%2e" || step == "%2E%2E") return false;
  return true;
}

std::string DesktopNativeHost::PageAddress(int code, const std::string& param) {
  switch (code) {
    case 23: {
      // "title,message,address,again": the address sits between the second comma and the last.
      const std::string::size_type second = param.find(',', param.find(',') + 1);
      const std::string::size_type last = param.rfind(',');
      // In "T,M,addr,1" the second comma is at 3 and the last at 8, which leaves the four
      // characters "addr". Commas inside the address survive, as only the outer ones are used.
      // With two commas in all, both positions are the same and the result is empty.
      if (param.find(',') == std::string::npos || second == std::string::npos || last <= second) return {};
      return param.substr(second + 1, last - second - 1);
    }
    case 29: {
      // "app id|address"
      const std::string::size_type bar = param.find('|');
      return bar == std::string::npos ? std::string() : param.substr(bar + 1);
    }
    case 88:
      // ",,address"
      return param.rfind(",,", 0) == 0 ? param.substr(2) : std::string();
    default:
      return {};
  }
}

void DesktopNativeHost::OpenPage(int code, const std::string& address) {
  // The store's rating page and the award page have no box of their own on the desktop: their
  // address opens in the browser, as the links do.
  ENGINE_FAIL_COND_MSG(address.empty(), kTag, "no page address in the call " + std::to_string(code));
  Open(address);
}

std::string DesktopNativeHost::BuildMailto(const std::string& param) {
  std::vector<std::string> parts = SplitOn(param, '|');
  // Fewer than four fields means the param is already an address, which gets the scheme only if it
  // lacks it. An empty attachment still needs its bar: "a|b|c|" has four fields.
  if (parts.size() < 4) return param.rfind("mailto:", 0) == 0 ? param : "mailto:" + param;
  // The encoding keeps a "&" or "?" in the player's text from starting a new field.
  std::string address = "mailto:" + parts[0] + "?subject=" + PercentEncode(parts[1]) + "&body=" + PercentEncode(parts[2]);
  if (!parts[3].empty()) address += "&attach=" + PercentEncode(parts[3]);
  return address;
}

void DesktopNativeHost::Open(const std::string& address) {
  ENGINE_FAIL_COND_MSG(!IsOpenableAddress(address), kTag, "refused to open the address: " + address);
  ENGINE_FAIL_COND_MSG(settings_.opener.empty(), kTag, "no opener for the address: " + address);
  // A copy, so adding the address leaves the configured opener unchanged for the next call.
  std::vector<std::string> args = settings_.opener;
  args.push_back(address);
  // Recorded before the start, so OpenerRuns also lists a run whose program could not be started.
  openerRuns_.push_back(args);
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change or go away before the spawn call
  // returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  // The spawn call finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Looks the program up in PATH and returns an error number, 0 for success. The address is a
  // single argument, so spaces or shell characters in it are not interpreted on the way.
  int failed = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  ENGINE_FAIL_COND_MSG(failed != 0, kTag, "the opener " + settings_.opener[0] + " cannot be started");
  // The opener is waited for beside the game, so that it leaves no zombie behind.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

std::string DesktopNativeHost::AlbumFolder(const std::string& folderName) {
  std::filesystem::path folder =
      std::filesystem::path(settings_.picturesFolder.empty() ? XdgPicturesFolder() : settings_.picturesFolder) /
      "Mossfold";
  // A name that is not plain is left out, and the caller gets the album's base folder instead of
  // an error.
  if (IsPlainName(folderName)) folder /= folderName;
  std::error_code error;
  // A folder that already exists is no error, so each call can run this again.
  std::filesystem::create_directories(folder, error);
  ENGINE_FAIL_COND_V_MSG(error, {}, kTag, "the album folder cannot be made: " + folder.string());
  return folder.string();
}

std::string DesktopNativeHost::DeviceUid() {
  std::filesystem::path file = std::filesystem::path(settings_.dataFolder) / kUidFile;
  // Any other length, such as an empty or cut-off file, counts as no id, and a new one replaces
  // it.
  if (std::optional<std::string> kept = ReadFile(file); kept && kept->size() == 32) return *kept;
  std::random_device random;
  std::string uid;
  static const char* kHex = "0123456789abcdef";
  // The low four bits pick one hex digit; 32 of them make the length that the check above expects.
  for (int i = 0; i < 32; ++i) uid += kHex[random() & 15];
  // The id is returned even if it could not be written, but the next call then finds no file and
  // makes a different one.
  if (!WriteFileAtomic(file, uid)) Log::Error(kTag, "the device id cannot be kept");
  return uid;
}

void DesktopNativeHost::SharePhoto(const std::string& file) {
  std::error_code error;
  ENGINE_FAIL_COND_MSG(file.empty() || !std::filesystem::is_regular_file(file, error), kTag,
                       "no photo to share at " + file);
  std::filesystem::path target = std::filesystem::path(settings_.dataFolder) / "shared";
  // The error is not read at this point: copy_file sets it anew, and it fails itself if the folder
  // is missing.
  std::filesystem::create_directories(target, error);
  // Only the file's own name is kept, so a later photo of the same name replaces the earlier one.
  target /= std::filesystem::path(file).filename();
  std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing, error);
  ENGINE_FAIL_COND_MSG(error, kTag, "the photo cannot be shared: " + error.message());
  Log::Message(kTag, "shared " + target.string());
}

}  // namespace engine
