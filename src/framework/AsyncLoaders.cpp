/*
 * Loads bytes, pictures and XML from the package or the web and hands the outcome to a callback
 * later on. The loaders turn a path into an address, or into nothing if it is not allowed, and
 * pass it to request, which starts the load and logs a failure. The picture and XML loaders then
 * decode the bytes inside their own callbacks. A failure travels on as an empty optional or a null
 * document, so the caller needs no other error path.
 */
#include "framework/AsyncLoaders.h"

#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "platform/Address.h"
#include "platform/Host.h"
#include "platform/common/Limits.h"
#include "platform/common/PictureHeader.h"

#include <pugixml.hpp>

namespace framework {
namespace {

constexpr const char* INSTALL_FOLDER = "app:/";

/// Web addresses are the publisher's settings, and stay out of the log.
std::string loggable(const std::string& path) {
    return platform::isPackagePath(path) ? path : "(outside the package)";
}

// Nothing means the path is refused. A package path such as "data/a.xml" becomes "app:/data/a.xml"
// under AIR and stays as it is elsewhere.
std::optional<std::string> resolve(const std::string& path) {
    if (platform::isWebAddress(path)) return path;
    if (!platform::isPackagePath(path)) return std::nullopt;
    return addons().isAir() ? INSTALL_FOLDER + path : path;
}

void request(const std::optional<std::string>& address, std::string complaint, AsyncLoaders::BytesCallback callback) {
    auto answer = [complaint = std::move(complaint),
                   callback = std::move(callback)](std::optional<platform::Bytes> bytes) {
        if (!bytes) logSystem(complaint);
        callback(std::move(bytes));
    };
    // A refused path is answered through delayNative, so that the callback does not run inside the
    // caller's own call.
    if (address)
        engine::host().loader().load(*address, std::move(answer));
    else
        addons().delayNative([answer] { answer(std::nullopt); });
}

} // namespace

// load_buffer copies the text, so the view need not outlive this call.
Xml parseXml(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    return document->load_buffer(text.data(), text.size()) ? document : nullptr;
}

void AsyncLoaders::asyncLoadBytes(const std::string& path, BytesCallback callback) {
    logSystem("asyncLoadBytes", loggable(path));
    request(resolve(path), "Error, asyncLoadBytes. File is not existe " + loggable(path), std::move(callback));
}

void AsyncLoaders::asyncLoadImage(const std::string& path, ImageCallback callback) {
    const std::string name = loggable(path);
    logSystem("asyncLoadImage", name);
    // The name and the remote flag are captured by value, since the path may be gone when the
    // bytes arrive.
    asyncLoadBytes(path, [name, isRemote = platform::isWebAddress(path),
                          callback = std::move(callback)](std::optional<platform::Bytes> bytes) {
        // Web pictures are measured before any decoding; dropping the bytes sends an unfit one
        // down the same way as a failed load.
        if (bytes && isRemote && !platform::measurePicture(*bytes, platform::REMOTE_PICTURE_SIDE_LIMIT)) bytes.reset();
        if (!bytes) {
            logSystem("Error asyncLoadImage. loaded bytes is null");
            callback(std::nullopt);
            return;
        }
        // Web bytes go through decode and package bytes through decodeOwn; both take the same
        // arguments, so one call serves for either.
        const auto decode = isRemote ? &platform::Loader::decode : &platform::Loader::decodeOwn;
        (engine::host().loader().*
         decode)(std::move(*bytes), [name, callback](std::optional<platform::Picture> picture) {
            // Logged first, because the picture is moved into the callback next. A failed decode
            // reaches the callback as an empty optional.
            logSystem(picture ? name : "Error asyncLoadImage. Not an image: " + name);
            attempt("Error asyncLoadImage. " + name, [&] { callback(std::move(picture)); });
        });
    });
}

// Unlike resolve, this refuses web addresses and adds the install folder on every platform.
void AsyncLoaders::asyncLoadAtf(const std::string& path, BytesCallback callback) {
    request(platform::isPackagePath(path) ? std::optional(INSTALL_FOLDER + path) : std::nullopt,
            "Error, asyncLoadAtf. File is not existe " + loggable(path), std::move(callback));
}

void AsyncLoaders::asynLoadXML(const std::string& path, XmlCallback callback) {
    const std::string name = loggable(path);
    const std::string complaint = "asynLoadXML error loading " + name;
    logSystem("asynLoadXML", name);
    request(resolve(path), complaint,
            [name, complaint, callback = std::move(callback)](const std::optional<platform::Bytes>& bytes) {
                Xml xml = bytes ? parseXml(platform::asText(*bytes)) : nullptr;
                // Without bytes, request has already logged the complaint, so only the outcome of
                // parsing is logged here.
                if (bytes) logSystem(xml ? "asynLoadXML loaded " + name : complaint);
                callback(std::move(xml));
            });
}

// Tries one path at a time, and each failure calls this again with the rest. For a, b with both
// failing, it loads a, then b, and then the empty list yields null.
void AsyncLoaders::asynLoadXMLByPathes(std::vector<std::string> paths, XmlCallback callback) {
    if (paths.empty()) {
        addons().delayNative([callback] { callback(nullptr); });
        return;
    }
    const std::string first = paths.front();
    paths.erase(paths.begin());
    asynLoadXML(first, [rest = std::move(paths), callback = std::move(callback)](Xml xml) {
        if (xml)
            callback(std::move(xml));
        else
            asynLoadXMLByPathes(rest, callback);
    });
}

} // namespace framework
