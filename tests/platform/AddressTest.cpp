/*
 * Pins down how addresses are read: which host they name, whether it belongs to a domain, and
 * which paths count as files of the package. Input that does not qualify gives an empty host,
 * false or nullopt.
 */
#include "platform/Address.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The host comes back in lower case and without its port, and what stands before an @ is skipped.
// A backslash or question mark ends the host part, so an @ after it no longer counts.
TEST(Address, HostIsParsedNotSearchedFor) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://Games.Example:8080/a?b#c", "games.example"},
        {"HTTP://partner.example@evil.example/", "evil.example"},
        {"http://evil.example\\@partner.example/", "evil.example"},
        {"http://evil.example?@partner.example", "evil.example"},
        {"http://[::1]:80/", "[::1]"},
        {"http:///path", ""},
        {"http://a.example/ --flag", ""},
        {"javascript:alert(1)//http://a.example", ""},
        {"file:///etc/passwd", ""},
    };
    for (const auto& [address, host] : cases) {
        EXPECT_EQ(hostOf(address), host) << address;
        EXPECT_EQ(isWebAddress(address), *host != '\0') << address;
    }
}

// isBelowDomain wants at least one label in front of the domain, while isWithinDomain also takes
// the domain itself.
TEST(Address, DomainsMatchByWholeLabels) {
    EXPECT_TRUE(isBelowDomain("https://www.partner.example/game", "Partner.example"));
    EXPECT_FALSE(isBelowDomain("https://partner.example/", "partner.example"));
    EXPECT_TRUE(isWithinDomain("https://partner.example/", "partner.example"));
    for (const char* address : {"https://notpartner.example/", "https://partner.example.evil.example/",
                                "https://evil.example/.partner.example"})
        EXPECT_FALSE(isWithinDomain(address, "partner.example")) << address;
    // A blank domain matches nothing, not even a host that ends in a dot.
    EXPECT_FALSE(isWithinDomain("https://a.example./", ""));
    EXPECT_FALSE(isWithinDomain("nonsense", ""));
}

TEST(Address, PathsStayInsideThePackage) {
    EXPECT_EQ(packagePathOf("app:/dep/xml/a.xml"), "dep/xml/a.xml");
    EXPECT_EQ(packagePathOf("dep/png/@/a b.png"), "dep/png/@/a b.png");
    // Climbing out is refused in disguise too, with the dots written as %2e or split by a tab.
    for (const char* path : {"", "../a", "dep/../../a", "/etc/passwd", "app://etc/passwd", "//host/a", " //host/a",
                             "C:\\a", "%2e%2e/a", ".\t./a", "data:text/plain,a"})
        EXPECT_EQ(packagePathOf(path), std::nullopt) << path;
}

} // namespace
} // namespace platform
