#pragma once

#include "platform/Host.h"
#include "platform/common/TaskQueue.h"
#include "platform/native/Downloader.h"

#include <filesystem>

namespace platform {

/// Loads from the package's folder and from the network.
class NativeLoader final : public Loader {
public:
    explicit NativeLoader(std::filesystem::path packageFolder) : _packageFolder(std::move(packageFolder)) {}

    void load(std::string address, BytesCallback done) override;
    void decode(Bytes encoded, PictureCallback done) override;
    void decodeOwn(Bytes encoded, PictureCallback done) override;

    /// Answers the requests that can be answered now.
    void poll();
    /// Whether `poll` has work that does not wait for the network.
    bool hasAnswers() const { return !_answers.empty(); }
    void cancelAll();

private:
    std::filesystem::path _packageFolder;
    TaskQueue _answers;
    Downloader _downloader;
};

} // namespace platform
