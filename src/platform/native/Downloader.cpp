/*
 * Runs downloads side by side on one curl multi handle, driven by calls of poll instead of
 * threads. start puts a Transfer in the list and registers its easy handle, and curl then fills
 * that entry's body through appendToBody. `succeeded` stays empty while a transfer runs; poll
 * answers and drops an entry once it is set. Curl holds a pointer to the body, so the entries live
 * in a std::list, whose nodes do not move.
 */
#include "platform/native/Downloader.h"

namespace platform {
namespace {

std::size_t appendToBody(const char* data, std::size_t size, std::size_t count, void* body) {
    auto& bytes = *static_cast<Bytes*>(body);
    const std::size_t length = size * count;
    // Taking less than was offered ends the transfer.
    if (bytes.size() + length > DOWNLOAD_SIZE_LIMIT) return 0;
    bytes.insert(bytes.end(), data, data + length);
    return length;
}

bool hasGoodStatus(CURL* handle) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Integer division accepts 200 to 299: 204 gives 2, 304 gives 3.
    return status / 100 == 2;
}

} // namespace

void Downloader::start(const std::string& address, Loader::BytesCallback done) {
    Transfer& transfer = _transfers.emplace_back();
    transfer.done = std::move(done);
    // A download that cannot begin is only marked here and answered by the next poll, so `done`
    // does not run inside start.
    if (!begin(transfer, address)) transfer.succeeded = false;
}

bool Downloader::begin(Transfer& transfer, const std::string& address) {
    constexpr long MAX_REDIRECTS = 5;
    // The first easy handle starts the library up, so a run that downloads nothing never does.
    transfer.handle.reset(curl_easy_init());
    if (!_multi) _multi.reset(curl_multi_init());
    if (!transfer.handle || !_multi) return false;

    CURL* handle = transfer.handle.get();
    // curl_easy_setopt is variadic and converts nothing, so numbers must already be long, hence 1L
    // and long{}.
    const auto set = [handle](CURLoption option, auto value) {
        return curl_easy_setopt(handle, option, value) == CURLE_OK;
    };
    // Without CURLOPT_QUICK_EXIT a time-out would wait for a name server that does not answer.
    return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, MAX_REDIRECTS) &&
           set(CURLOPT_TIMEOUT_MS, long{_timeLimitMs}) && set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_WRITEFUNCTION, appendToBody) && set(CURLOPT_WRITEDATA, &transfer.body) &&
           curl_multi_add_handle(_multi.get(), handle) == CURLM_OK;
}

void Downloader::poll() {
    if (_transfers.empty()) return;

    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        CURL* handle = message->easy_handle;
        for (Transfer& transfer : _transfers)
            if (transfer.handle.get() == handle)
                transfer.succeeded = message->data.result == CURLE_OK && hasGoodStatus(handle);
        // Removing the handle invalidates `message`, so its result is read before this.
        curl_multi_remove_handle(_multi.get(), handle);
    }

    // Taken out first, because an answer may start another download.
    std::list<Transfer> ended;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // `next` steps on first, because the splice takes this node into the other list.
        const auto transfer = next++;
        if (transfer->succeeded.has_value()) ended.splice(ended.end(), _transfers, transfer);
    }
    for (Transfer& transfer : ended)
        transfer.done(transfer.succeeded == true ? std::optional(std::move(transfer.body)) : std::nullopt);
}

void Downloader::cancelAll() {
    // Handles leave the multi handle before clear frees them.
    for (const Transfer& transfer : _transfers)
        curl_multi_remove_handle(_multi.get(), transfer.handle.get());
    _transfers.clear();
}

} // namespace platform
