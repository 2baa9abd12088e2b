#pragma once

#include "platform/Host.h"
#include "platform/common/Handle.h"
#include "platform/common/Limits.h"

#include <curl/curl.h>

#include <list>

namespace platform {

/// Fetches http(s) addresses without ever waiting for the network. Certificates are verified, redirects stay on
/// http(s), and a download that is too slow or too large fails.
class Downloader {
public:
    explicit Downloader(int timeLimitMs = DOWNLOAD_TIME_LIMIT_MS) : _timeLimitMs(timeLimitMs) {}
    ~Downloader() { cancelAll(); }
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void start(const std::string& address, Loader::BytesCallback done);
    /// Moves the transfers on, and answers those that have ended.
    void poll();
    /// Drops the transfers unanswered.
    void cancelAll();

private:
    struct Transfer {
        Handle<CURL, curl_easy_cleanup> handle;
        Loader::BytesCallback done;
        Bytes body;
        std::optional<bool> succeeded;
    };

    bool begin(Transfer& transfer, const std::string& address);

    int _timeLimitMs;
    Handle<CURLM, curl_multi_cleanup> _multi;
    std::list<Transfer> _transfers;
};

} // namespace platform
