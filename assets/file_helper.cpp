#include "assets/file_helper.h"

#include <filesystem>

#include "assets/asset_bundle.h"
#include "assets/platform.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"

namespace AssetBundleBrowser {
namespace fs = std::filesystem;

std::string FileHelper::ReadStreamingAssetsFileAllText(std::string_view path) {
  return ReadFileAllText(Platform::STREAMING_ASSETS_PATH() + "/" + std::string(path));
}

std::string FileHelper::ReadFileAllText(std::string_view fullPath) {
  if (fullPath.find("://") != std::string_view::npos) {
    engine::WebRequest request{std::string(fullPath)};
    request.Send();
    if (!request.WaitForCompletion(kBlockingReadSeconds)) return "";
    return request.GetResult() == engine::WebRequest::Result::Success ? request.Body() : "";
  }
  std::optional<std::string> text = engine::ReadFile(std::string(fullPath));
  if (!text) {
    engine::Log::Message("File not exist at: " + std::string(fullPath));
    return "";
  }
  return *text;
}

bool FileHelper::WriteTextToFile(const std::string& path, std::string_view text) {
  return WriteBytesToFile(path, text, text.size());
}

bool FileHelper::WriteBytesToFile(const std::string& path, std::string_view bytes, size_t length) {
  return engine::WriteFileAtomic(path, bytes.substr(0, length));
}

bool FileHelper::CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
  std::error_code ec;
  if (!overwrite && fs::exists(dest, ec)) {
    engine::Log::Error(engine::Tagged("FileHelper", "cannot copy " + src + " to " + dest + ": it exists"));
    return false;
  }
  // Through the atomic writer, so a crash mid-copy leaves the old destination or the whole copy.
  std::optional<std::string> bytes = engine::ReadFile(src);
  if (!bytes) {
    engine::Log::Error(
        engine::Tagged("FileHelper", "cannot copy " + src + " to " + dest + ": cannot read it"));
    return false;
  }
  return engine::WriteFileAtomic(dest, *bytes);
}

int64_t FileHelper::GetFileSize(const std::string& filePath) {
  std::error_code ec;
  auto size = fs::file_size(filePath, ec);
  return ec ? 0 : static_cast<int64_t>(size);
}

int64_t FileHelper::GetAllFileSize(const std::string& folderPath) {
  int64_t total = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folderPath, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) total += GetFileSize(it->path().string());
  return total;
}

uint32_t FileHelper::GetFileCrc(const std::string& filePath) {
  std::optional<std::string> bytes = engine::ReadFile(filePath);
  return bytes ? OSTREL::Addressable::AssetBundle::Crc32(*bytes) : 0;
}

void FileHelper::DeleteFile(const std::string& path, const std::string& name) {
  std::error_code ec;
  fs::remove(fs::path(path) / name, ec);
}

void FileHelper::DeleteAllChild(const std::string& path) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code rm;
    fs::remove_all(it->path(), rm);
  }
}

void FileHelper::ConfirmDirectory(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
}

std::string FileHelper::GetPathWithoutExtension(const std::string& fullName) {
  fs::path p(fullName);
  return (p.parent_path() / p.stem()).string();
}

std::string FileHelper::CreateFileName(const std::string& path, int no, const std::string& suffix, int minDigits) {
  std::string digits = std::to_string(no);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return path + digits + suffix;
}

std::string FileHelper::GetWritableFolderPath(const std::string& folder) {
  std::string path = Platform::PERSISTENT_DATA_PATH() + "/" + folder;
  ConfirmDirectory(path);
  return path;
}

}  // namespace AssetBundleBrowser
