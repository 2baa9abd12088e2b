#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Begins with http:// or https://, names a host, and holds no blank or control character.
bool isWebAddress(std::string_view address);

/// A relative path that cannot lead out of the package: no "..", root, drive, scheme or escape.
bool isPackagePath(std::string_view path);

/// The path inside the package that a loader's address names, with or without "app:/" before it.
std::optional<std::string> packagePathOf(std::string_view address);

/// The lower-case host of a web address, without user and port; empty for anything else.
std::string hostOf(std::string_view address);

/// The address's host ends in "." and the domain. An empty domain never matches.
bool isBelowDomain(std::string_view address, std::string_view domain);

/// The address's host is the domain itself or lies below it.
bool isWithinDomain(std::string_view address, std::string_view domain);

/// Percent-encodes everything but letters, digits and "-._~".
std::string encodeComponent(std::string_view text);

} // namespace platform
