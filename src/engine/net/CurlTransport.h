#pragma once
// The network: libcurl's multi interface, driven from the frame loop so that no thread is needed.
// Every transfer speaks http or https only, gives up after its connect and total time-outs, and is
// cut off as soon as its answer grows past the request's limit.

#include "engine/net/HttpClient.h"

#include <map>
#include <memory>

namespace engine {

class CurlTransport final : public HttpTransport {
  public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(const HttpRequest& request, std::function<void(HttpResponse)> done) override;
    void poll() override;
    bool drain(double seconds) override;
    std::size_t inFlight() const override { return transfers_.size(); }

  private:
    struct Transfer;
    void collect();

    void* multi_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
