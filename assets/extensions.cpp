#include "assets/extensions.h"

#include <filesystem>

#include "engine/core/log.h"

namespace OSTREL::Addressable {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

}  // namespace

std::string Extensions::FormatPath(std::string_view path) {
  return ReplaceAll(ReplaceAll(std::string(path), "\\", "/"), "//", "/");
}

std::string Extensions::ToURL(std::string_view path) {
  if (path.find("://") != std::string_view::npos) return std::string(path);
  std::string full;
  if (!path.empty()) {
    std::error_code ec;
    full = std::filesystem::absolute(std::filesystem::path(std::string(path)), ec).lexically_normal().string();
  }
  if (full.empty()) engine::Log::Error("[Addressable]不存在这个文件路径" + std::string(path));
  return "file:///" + FormatPath(full);
}

bool Extensions::IsSameAs(std::string_view x, std::string_view y) { return x == y; }

}  // namespace OSTREL::Addressable
