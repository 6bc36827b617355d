/*
 * Each fixed update compares url with mCachUrl, the address last taken up, and on a change shows
 * what fetchImageAction finds or starts the Download coroutine. Both ways end in Show, which keeps
 * in owned_ the picture to destroy later. Hiding the element during a download clears mCachUrl, so
 * the address is taken up again.
 */
#include "panels/promotion/web_image.h"

#include "engine/native/network_reachability.h"
#include "engine/net/capped_get.h"
#include "engine/render/texture_2d.h"
#include "panels/promotion/promote_manager.h"
#include "panels/promotion/promote_requests.h"

void WebImage::FixedUpdate() {
  engine::RawImage::FixedUpdate();
  if (url.empty() || url == mCachUrl) return;
  engine::Texture2D* cached = fetchImageAction ? fetchImageAction(url) : nullptr;
  if (cached)
    Show(cached, true);
  else
    StartCoroutine(Download(url));
  // Set at once and not when the picture arrives; otherwise every update during a download would
  // start another one.
  mCachUrl = url;
}

void WebImage::UsePromotionCache() {
  fetchImageAction = [](const std::string& address) -> engine::Texture2D* {
    PromoteManager* manager = PromoteManager::Instance();
    return manager ? manager->GetTexture(address) : nullptr;
  };
  cacheImageAction = [](engine::Texture2D* picture, const std::string& address, bool dispose) {
    if (PromoteManager* manager = PromoteManager::Instance()) manager->OnTextureFetched(picture, address, dispose);
  };
}

// The address is taken by value because the coroutine outlives the call that starts it, and url
// may change meanwhile.
engine::Routine WebImage::Download(std::string address) {
  if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) co_return;
  mIsSucceed = false;
  downloading_ = true;
  for (int i = 0; i < kTries && !mIsSucceed; ++i) {
    const OSTREL::DownloadLimits& limits = OSTREL::CommonRequests::limits;
    auto get = engine::CappedGet::Start(address, limits.pictureBytes, limits.pictureSeconds,
                                        OSTREL::CommonRequests::kMaxRedirects);
    co_await engine::CappedGet::Finished(get);
    if (!get->Succeeded()) {
      PromoteManager::LogError(address + "\n" + get->ErrorText());
    } else if (engine::Texture2D* picture = OSTREL::CommonRequests::DecodePicture(get->body)) {
      // A picture 64 wide is destroyed and counts as a failed try; one 65 wide is shown.
      if (picture->Width() > 64) {
        mIsSucceed = true;
        Show(picture, true);
        if (cacheImageAction) cacheImageAction(picture, address, false);
      } else {
        engine::Object::DestroyImmediate(picture);
      }
    }
    co_await engine::WaitForSeconds{0.5f};
  }
  downloading_ = false;
}

void WebImage::OnDisable() {
  if (downloading_) mCachUrl.clear();
  downloading_ = false;
  engine::RawImage::OnDisable();
}

void WebImage::Show(engine::Texture2D* picture, bool own) {
  // Showing the same picture again must not destroy it.
  if (engine::Texture2D* old = owned_.Get(); old && old != picture) engine::Object::Destroy(old);
  owned_ = own ? picture : nullptr;
  SetTexture(picture);
}

void WebImage::OnDestroy() {
  if (engine::Texture2D* old = owned_.Get()) engine::Object::Destroy(old);
  engine::RawImage::OnDestroy();
}
