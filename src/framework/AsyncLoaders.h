#pragma once

#include "platform/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace framework {

using Xml = std::shared_ptr<const pugi::xml_document>;

/// Null when the text is not well-formed.
Xml parseXml(std::string_view text);

/// The framework's loaders. A path is an http(s) address or names a file inside the package; any other fails, since
/// some paths come from remote files. Each loader calls back exactly once, later, and with nothing on failure.
class AsyncLoaders {
public:
    using BytesCallback = std::function<void(std::optional<platform::Bytes>)>;
    using ImageCallback = std::function<void(std::optional<platform::Picture>)>;
    using XmlCallback = std::function<void(Xml)>;

    static void asyncLoadBytes(const std::string& path, BytesCallback callback);
    /// A picture from the web must be small enough to decode between two frames.
    static void asyncLoadImage(const std::string& path, ImageCallback callback);
    /// Reads from the package only.
    static void asyncLoadAtf(const std::string& path, BytesCallback callback);
    static void asynLoadXML(const std::string& path, XmlCallback callback);
    /// Gives the first of the files that loads.
    static void asynLoadXMLByPathes(std::vector<std::string> paths, XmlCallback callback);
};

} // namespace framework
