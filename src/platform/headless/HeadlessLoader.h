#pragma once

#include "platform/Host.h"
#include "platform/common/TaskQueue.h"
#include "platform/native/NativeLoader.h"

#include <map>
#include <vector>

namespace platform {

/// Serves what a test has put in place, else the package's folder. The network is off unless asked for, and pictures
/// are decoded only when somebody looks at them.
class HeadlessLoader final : public Loader {
public:
    HeadlessLoader(std::filesystem::path packageFolder, bool network)
        : _real(std::move(packageFolder)), _network(network) {}

    void load(std::string address, BytesCallback done) override;
    void decode(Bytes encoded, PictureCallback done) override;

    void setFile(const std::string& address, std::optional<Bytes> content);
    void hold(const std::string& address);
    void release(const std::string& address);
    void poll();
    void cancelAll();

    std::vector<std::string> requests;

private:
    struct Request {
        std::string address;
        BytesCallback done;
    };

    void serve(Request request);

    NativeLoader _real;
    bool _network;
    TaskQueue _answers;
    std::map<std::string, std::optional<Bytes>> _files;
    std::map<std::string, std::vector<Request>> _held;
};

} // namespace platform
