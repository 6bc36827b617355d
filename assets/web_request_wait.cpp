#include "assets/web_request_wait.h"

#include "engine/net/http_client.h"

namespace OSTREL::Addressable {

engine::Routine WebRequestWait::SendAndWait(std::shared_ptr<engine::WebRequest> request) {
  if (!request) co_return;
  request->Send();
  // A named wait: this compiler destroys a capturing lambda in a temporary co_await operand twice.
  engine::WaitUntil done{[request] {
    engine::HttpClient::Default().Poll();
    return request->IsDone();
  }};
  co_await done;
}

}  // namespace OSTREL::Addressable
