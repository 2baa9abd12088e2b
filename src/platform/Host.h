#pragma once

#include "platform/Bytes.h"
#include "platform/Picture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SoundOutput;
class Stores;
struct Services;
struct Settings;

/// A moment on the player's own calendar.
struct LocalTime {
    int year = 0;
    int month = 0; ///< 1 to 12.
    int day = 0;   ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the host was made; never runs backwards.
    virtual double now() const = 0;
    virtual std::int64_t unixMilliseconds() const = 0;
    virtual LocalTime localTime() const = 0;
};

/// The one source of chance. A seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    double next();

private:
    std::uint64_t _state;
};

enum class Cursor { Arrow, Hand };

class Window {
public:
    virtual ~Window() = default;

    /// In real pixels, which are also the unit of pointer events.
    virtual Size drawableSize() const = 0;
    virtual Size screenSize() const = 0;
    /// Real pixels to one of the system's own units: 2 on a typical high-DPI display.
    virtual double pixelRatio() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
};

/// The window's OpenGL ES 2 context. Its loss and return reach the `Application`.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// False when the machine gives no context; the cause is then in `contextError()`.
    virtual bool createContext() = 0;
    virtual std::string contextError() const = 0;
    /// Whether GL may be called now. Not while the context is lost, and on the headless host not until somebody wants
    /// to see a picture, so GL objects are best made when they are first drawn.
    virtual bool isCurrent() const = 0;
    /// Whether the device can hold a texture of this size. May be asked whether or not the context is current.
    virtual bool acceptsTexture(Size size) = 0;
};

/// Each request is answered exactly once, between frames and never inside the call; a failure answers with nothing.
class Loader {
public:
    using BytesCallback = std::function<void(std::optional<Bytes>)>;
    using PictureCallback = std::function<void(std::optional<Picture>)>;

    virtual ~Loader() = default;

    /// `address` is an http(s) address or a path inside the package, which may begin with "app:/". Anything else fails,
    /// as do downloads that are too slow or too large.
    virtual void load(std::string address, BytesCallback done) = 0;
    /// Takes PNG, JPEG and GIF of at most 4096 pixels a side.
    virtual void decode(Bytes encoded, PictureCallback done) = 0;
    /// The same for a picture of our own, which need only be checked now and may be decoded when first used.
    virtual void decodeOwn(Bytes encoded, PictureCallback done) { decode(std::move(encoded), std::move(done)); }
};

/// What the machine says of itself.
struct Capabilities {
    std::string playerType; ///< "Desktop" when installed, on phones too; "PlugIn" in a browser.
    std::string version;    ///< System and version: "LNX 1,0,0,0", "WEB ...", "IOS ..." or "AND ...".
    std::string os;         ///< "Linux"; on a phone it names the model, as in "iPhone OS 7.1 iPad3,1".
    std::string language;   ///< Two lower-case letters.
    std::optional<std::string> runtimeVersion; ///< Only when installed.
    bool isDebugger = false; ///< Whether debug lines are wanted. A player's build logs only what went wrong.
};

/// In bytes.
struct MemoryUse {
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};

/// How many bytes of the program itself have arrived.
struct LoadProgress {
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
};

/// Everything that a machine gives the game: a desktop, a browser, or the headless host of the tests. Nothing above
/// this layer reads a clock, a file or a random number in any other way.
class Host {
public:
    virtual ~Host() = default;

    virtual const Settings& settings() const = 0;
    virtual const Capabilities& capabilities() const = 0;
    virtual const Clock& clock() const = 0;
    virtual Random& random() = 0;
    virtual Window& window() = 0;
    virtual Graphics& graphics() = 0;
    virtual Loader& loader() = 0;
    virtual Stores& stores() = 0;
    virtual SoundOutput& sound() = 0;
    virtual const Services& services() const = 0;

    virtual MemoryUse memory() const = 0;
    virtual LoadProgress programLoad() const = 0;
    virtual void log(std::string_view line) = 0;

    /// Opens an http(s) address in a new browser window. False for any other address, or when it cannot be opened.
    virtual bool openLink(std::string_view address) = 0;
    /// Tells the player that the game cannot go on, and why. The call returns, but no further frame runs: the desktop
    /// shows the message and exits with a failure, and the browser shows the error page. That page has one button when
    /// `onButton` is given.
    virtual void fail(std::string_view message, std::function<void()> onButton = {}) = 0;
};

} // namespace platform
