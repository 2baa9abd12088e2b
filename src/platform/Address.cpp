/*
 * Takes addresses apart to decide whether they name a web host, a domain or a path inside the
 * package, and percent-encodes text. The web checks all rest on hostOf(), whose empty result means
 * that the address is refused.
 */
#include "platform/Address.h"

#include <algorithm>

namespace platform {
namespace {

// Changes ASCII letters only, whatever the locale, and leaves the bytes of UTF-8 text alone.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool isBlankOrControl(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for blanks without the
    // cast.
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

bool isWebAddress(std::string_view address) {
    return !hostOf(address).empty();
}

bool isPackagePath(std::string_view path) {
    // A browser would read "%2e%2e" as "..", and drops blanks and controls before it looks at the rest.
    return !path.empty() && !path.starts_with('/') && !path.starts_with(' ') && path.find("..") == path.npos &&
           path.find_first_of(":\\%?#") == path.npos &&
           std::none_of(path.begin(), path.end(), [](char c) { return c != ' ' && isBlankOrControl(c); });
}

std::optional<std::string> packagePathOf(std::string_view address) {
    constexpr std::string_view PACKAGE_ROOT = "app:/";
    if (address.starts_with(PACKAGE_ROOT)) address.remove_prefix(PACKAGE_ROOT.size());
    if (!isPackagePath(address)) return {};
    return std::string(address);
}

std::string hostOf(std::string_view address) {
    const std::string lower = lowerCase(address);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) return {};
    if (std::any_of(lower.begin(), lower.end(), isBlankOrControl)) return {};

    std::string_view host = lower;
    host.remove_prefix(host.find("//") + 2);
    // Browsers read a backslash here as a slash, so it ends the host as well.
    host = host.substr(0, host.find_first_of("/\\?#"));
    // The last "@" counts, so "a@b@host" gives "host".
    if (const auto userEnd = host.rfind('@'); userEnd != host.npos) host.remove_prefix(userEnd + 1);
    const bool isIpv6 = host.starts_with('[');
    // The colons inside an IPv6 host are no port: "[::1]:80" gives "[::1]". Without a closing
    // bracket, npos + 1 wraps to 0 and the host is empty.
    return std::string(host.substr(0, isIpv6 ? host.find(']') + 1 : host.find(':')));
}

bool isBelowDomain(std::string_view address, std::string_view domain) {
    // The added dot keeps "nota.b" from passing as part of "a.b", while "x.a.b" does.
    return !domain.empty() && hostOf(address).ends_with('.' + lowerCase(domain));
}

bool isWithinDomain(std::string_view address, std::string_view domain) {
    return isBelowDomain(address, domain) || (!domain.empty() && hostOf(address) == lowerCase(domain));
}

std::string encodeComponent(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // The digits are indexed by this value, which must not be negative. A space, 0x20, becomes
        // "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += {'%', DIGITS[byte >> 4], DIGITS[byte & 0xf]};
    }
    return encoded;
}

} // namespace platform
