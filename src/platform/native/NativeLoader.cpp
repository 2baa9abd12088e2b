/*
 * Sends web addresses to the downloader and queues package reads and decoding in `_answers`; poll
 * runs the queue, then moves the downloads on.
 */
#include "platform/native/NativeLoader.h"

#include "platform/Address.h"
#include "platform/native/Files.h"
#include "platform/native/PictureFiles.h"

namespace platform {

void NativeLoader::load(std::string address, BytesCallback done) {
    if (isWebAddress(address)) {
        _downloader.start(address, std::move(done));
        return;
    }
    _answers.post([this, path = packagePathOf(address), done = std::move(done)] {
        done(path ? readFile(_packageFolder / *path) : std::nullopt);
    });
}

void NativeLoader::decode(Bytes encoded, PictureCallback done) {
    _answers.post([encoded = std::move(encoded), done = std::move(done)] { done(decodePicture(encoded)); });
}

void NativeLoader::decodeOwn(Bytes encoded, PictureCallback done) {
    // The picture is made before the task is queued, which is cheap for a whole PNG: its pixels
    // are decoded only when first asked for.
    _answers.post([picture = decodePictureLazily(std::move(encoded)), done = std::move(done)] { done(picture); });
}

void NativeLoader::poll() {
    _answers.run();
    _downloader.poll();
}

void NativeLoader::cancelAll() {
    _answers.clear();
    _downloader.cancelAll();
}

} // namespace platform
