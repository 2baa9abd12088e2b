/*
 * Hands loading and decoding to the page's script, which answers through a callback where null
 * means failure. Requests turned down here go to the script's `refuse` with the same callback, so
 * they are answered along the same path.
 */
#include "platform/web/FetchLoader.h"

#include "platform/Address.h"
#include "platform/common/Limits.h"
#include "platform/common/PictureHeader.h"
#include "platform/web/Script.h"

namespace platform {
namespace {

Picture toPicture(const val& imageData) {
    Bytes pixels = copyOf(imageData["data"]);
    // The browser's ImageData has straight alpha.
    premultiply({pixels.data(), pixels.size()});
    return {{imageData["width"].as<int>(), imageData["height"].as<int>()}, std::move(pixels)};
}

} // namespace

void FetchLoader::load(std::string address, BytesCallback done) {
    const val answer = makeCallback([this, done = std::move(done)](const val& bytes) {
        // The inner lambda holds `bytes` and `done` by reference, so `_deliver` must run it before
        // returning.
        _deliver([&] { done(bytes.isNull() ? std::nullopt : std::optional(copyOf(bytes))); });
    });
    const val files = shell("files");
    if (isWebAddress(address))
        files.call<void>("download", address, DOWNLOAD_TIME_LIMIT_MS, DOWNLOAD_SIZE_LIMIT, answer);
    else if (const auto path = packagePathOf(address))
        files.call<void>("loadFromPackage", *path, answer);
    else
        files.call<void>("refuse", answer);
}

void FetchLoader::decode(Bytes encoded, PictureCallback done) {
    const val answer = makeCallback([this, done = std::move(done)](const val& imageData) {
        _deliver([&] { done(imageData.isNull() ? std::nullopt : std::optional(toPicture(imageData))); });
    });
    const ByteView bytes{encoded.data(), encoded.size()};
    // Only bytes whose header can be measured reach the browser's decoder.
    if (measurePicture(bytes))
        shell("files").call<void>("decode", viewOf(bytes), answer);
    else
        shell("files").call<void>("refuse", answer);
}

} // namespace platform
