#pragma once

#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/headless/Editions.h"
#include "platform/headless/StandIns.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Storage;

struct HeadlessOptions {
    /// Decides the capabilities and which stand-ins are present.
    Edition edition = Edition::Desktop;
    std::uint64_t seed = 1;
    double step = FRAME_TIME;
    Size size = {1024, 768};
    /// Empty: the folder of the running program, where the build puts "dep/".
    std::string packageFolder;
    /// Empty: the stores live in memory, and last as long as the host.
    std::string savesFolder;
    Settings settings = madeUpSettings();
    /// On, web addresses that are not served by `setFile` really are downloaded, and analytics really are sent.
    bool network = false;
    /// On, sound is really decoded and mixed, for `takeMixedSound`.
    bool mixSound = false;
    /// On, a real context is current from the start. Otherwise the first `screenshot` makes it.
    bool graphics = false;
    /// On, log lines are also written to standard error.
    bool printLog = false;
};

/// The host of tests and tools: virtual time, injected input, no window and no sound device, and recording stand-ins
/// for whatever lies outside. The same seed and the same inputs give the same run.
class HeadlessHost final : public Host {
public:
    static constexpr int MIX_RATE = 44100;

    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    // Running

    /// Makes the application and drives it from now on.
    void start(const ApplicationFactory& makeApplication);
    /// Drives an application that the caller owns; call `stop` before it dies.
    void attach(Application& application);
    /// Drops the application, unanswered requests and unflushed store values. The host can then start another.
    void stop();

    /// Each frame: time passes, requests are answered, then the application's `frame` runs, if there is one.
    void frames(int count = 1);
    /// Runs frames until at least this much time has passed.
    void wait(double seconds);
    int frameCount() const;

    // Input

    void pointer(const PointerEvent& event);
    void resize(Size size);
    void setActive(bool active);
    void suspend();

    // The machine, to be changed before the application starts

    Settings& editSettings();
    Capabilities& editCapabilities();
    Services& editServices();
    void setScreenSize(Size size);
    void setProgramLoad(LoadProgress progress);

    // Faults

    /// Serves a package path or a web address (whatever its query) from memory; nothing makes it fail.
    void setFile(const std::string& address, std::optional<Bytes> content);
    /// Requests for this address get no answer until it is released, as from a very slow server.
    void holdFile(const std::string& address);
    void releaseFile(const std::string& address);
    void refuseContext();
    void refuseTextures(std::function<bool(Size)> refused);
    void loseContext();
    void restoreContext();

    // What came out

    /// Draws the application. Throws when the machine cannot give a GL context.
    Picture screenshot();
    /// The mix since the last call, as interleaved stereo at MIX_RATE; 1 is full scale, and nothing is clipped.
    std::vector<float> takeMixedSound();
    StandIns& standIns();
    /// Calls to the stand-ins and opened links ("openLink"). This and the next three lists may be cleared at will.
    std::vector<Call>& calls();
    std::vector<std::string>& sounds();
    std::vector<std::string>& requests();
    std::vector<std::string>& logLines();
    Cursor cursor() const;
    /// The message given to `fail`.
    const std::optional<std::string>& failure() const;
    /// False when the error page has no button.
    bool pressErrorButton();
    Storage& storage();

    const Settings& settings() const override;
    const Capabilities& capabilities() const override;
    const Clock& clock() const override;
    Random& random() override;
    Window& window() override;
    Graphics& graphics() override;
    Loader& loader() override;
    Stores& stores() override;
    SoundOutput& sound() override;
    const Services& services() const override;
    MemoryUse memory() const override;
    LoadProgress programLoad() const override;
    void log(std::string_view line) override;
    bool openLink(std::string_view address) override;
    void fail(std::string_view message, std::function<void()> onButton = {}) override;

private:
    struct Machine;

    std::unique_ptr<Machine> _machine;
};

} // namespace platform
