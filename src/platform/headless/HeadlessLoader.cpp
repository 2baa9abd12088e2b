/*
 * Answers file requests from content set in memory, from a real loader, or with a refusal when the
 * network is off. load notes each request and either parks it under a held address or passes it to
 * serve, which chooses the source. Answers made here wait in a queue until poll runs them.
 */
#include "platform/headless/HeadlessLoader.h"

#include "platform/Address.h"
#include "platform/native/PictureFiles.h"

namespace platform {
namespace {

/// The same for all spellings of one file's address.
std::string fileKey(const std::string& address) {
    return packagePathOf(address).value_or(address.substr(0, address.find('?')));
}

} // namespace

// The key is looked up before the address is moved into the request. Held requests are listed in
// requests as well.
void HeadlessLoader::load(std::string address, BytesCallback done) {
    requests.push_back(address);
    const auto held = _held.find(fileKey(address));
    Request request{std::move(address), std::move(done)};
    if (held != _held.end())
        held->second.push_back(std::move(request));
    else
        serve(std::move(request));
}

// The content is copied into the answer, so a later setFile does not change it. A file set to
// nullopt is answered as missing.
void HeadlessLoader::serve(Request request) {
    const bool isWeb = isWebAddress(request.address);
    const auto file = _files.find(fileKey(request.address));
    if (file != _files.end() && (isWeb || packagePathOf(request.address)))
        _answers.post([content = file->second, done = std::move(request.done)] { done(content); });
    else if (isWeb && !_network)
        _answers.post([done = std::move(request.done)] { done(std::nullopt); });
    else
        _real.load(std::move(request.address), std::move(request.done));
}

void HeadlessLoader::decode(Bytes encoded, PictureCallback done) {
    _answers.post([picture = decodePictureLazily(std::move(encoded)), done = std::move(done)] { done(picture); });
}

void HeadlessLoader::setFile(const std::string& address, std::optional<Bytes> content) {
    _files[fileKey(address)] = std::move(content);
}

// Holding an address twice keeps the requests already waiting.
void HeadlessLoader::hold(const std::string& address) {
    _held.try_emplace(fileKey(address));
}

void HeadlessLoader::release(const std::string& address) {
    // The entry is taken out before its requests are served, so new loads of this address are no
    // longer parked.
    if (auto held = _held.extract(fileKey(address)))
        for (Request& request : held.mapped())
            serve(std::move(request));
}

void HeadlessLoader::poll() {
    _answers.run();
    _real.poll();
}

void HeadlessLoader::cancelAll() {
    _answers.clear();
    _real.cancelAll();
    // Only the waiting requests go; the addresses stay held.
    for (auto& held : _held)
        held.second.clear();
}

} // namespace platform
