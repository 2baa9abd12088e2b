#pragma once

#include "platform/Host.h"
#include "platform/web/Script.h"

namespace platform {

/// Loads with `fetch`, package files from beside the page, and decodes with the browser's decoder.
class FetchLoader final : public Loader {
public:
    explicit FetchLoader(Deliver deliver) : _deliver(std::move(deliver)) {}

    void load(std::string address, BytesCallback done) override;
    void decode(Bytes encoded, PictureCallback done) override;

private:
    Deliver _deliver;
};

} // namespace platform
