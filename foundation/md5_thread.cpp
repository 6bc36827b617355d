#include "foundation/md5_thread.h"

CryptUtils::MD5Thread* CryptUtils::MD5Thread::Create(std::function<void(std::string)> thread, std::string bytes,
                                                     std::function<void(std::string)> onfinished) {
  auto* watcher = engine::GameObject::Create("__MD5Thread__")->AddComponent<MD5Thread>();
  watcher->Prepare(std::move(thread), std::move(bytes));
  watcher->onFinished = std::move(onfinished);
  return watcher;
}

void CryptUtils::MD5Thread::Report() {
  if (onFinished) onFinished(CryptUtils::LastMd5Value());
}
