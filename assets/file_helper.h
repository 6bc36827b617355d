#pragma once
// Static file utilities: text reads from files and from packed streaming assets (addresses holding
// "://" go through the engine's web request), writes, copies, deletions, sizes and checksums.

#include <cstdint>
#include <string>
#include <string_view>

namespace AssetBundleBrowser {

class FileHelper {
 public:
  static constexpr double kBlockingReadSeconds = 10.0;

  static std::string ReadStreamingAssetsFileAllText(std::string_view path);
  // An address holding "://" is read through the web request, blocking up to 10 s (empty on
  // time-out); a missing file logs "File not exist at: " and gives an empty text.
  static std::string ReadFileAllText(std::string_view fullPath);
  static bool WriteTextToFile(const std::string& path, std::string_view text);
  // Writes the first `length` bytes atomically, creating the folder.
  static bool WriteBytesToFile(const std::string& path, std::string_view bytes, size_t length);
  static bool CopyFile(const std::string& src, const std::string& dest, bool overwrite);
  static int64_t GetFileSize(const std::string& filePath);
  static int64_t GetAllFileSize(const std::string& folderPath);
  static uint32_t GetFileCrc(const std::string& filePath);
  static void DeleteFile(const std::string& path, const std::string& name);
  static void DeleteAllChild(const std::string& path);
  static void ConfirmDirectory(const std::string& dir);
  static std::string GetPathWithoutExtension(const std::string& fullName);
  // path + the number with at least `minDigits` digits + suffix.
  static std::string CreateFileName(const std::string& path, int no, const std::string& suffix, int minDigits);
  // The persistent data folder + "/" + folder, created when missing.
  static std::string GetWritableFolderPath(const std::string& folder);
};

}  // namespace AssetBundleBrowser
