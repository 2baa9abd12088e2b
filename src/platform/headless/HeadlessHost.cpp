/*
 * Runs an application without a window, in virtual time, while the caller plays the user, the
 * network and the outside services. All state sits in one Machine: start or attach gives it an
 * application, frames moves the clock and delivers queued answers, and the input methods forward
 * events. The application reaches these objects through the Host accessors; a test reads or alters
 * them through the remaining methods. After fail, the application gets no more frames, events or
 * draws until stop clears the failure.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/Address.h"
#include "platform/common/HttpAnalytics.h"
#include "platform/common/SystemClock.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/HeadlessLoader.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/native/Files.h"
#include "platform/native/FolderStorage.h"
#include "platform/native/ProcessMemory.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

/// Begins on 7 March 2025 at 14:05:09, in a place whose time is UTC.
class VirtualClock final : public Clock {
public:
    double now() const override { return _now; }
    // Rounds to whole milliseconds: at _now = 1.5 the result is START_MS + 1500.
    std::int64_t unixMilliseconds() const override { return START_MS + std::llround(_now * MS_PER_SECOND); }
    LocalTime localTime() const override {
        // Integer division drops the milliseconds, so at _now = 1.5 the time reads 14:05:10.
        // gmtime_r keeps the machine's own time zone out of the result.
        const std::time_t seconds = unixMilliseconds() / MS_PER_SECOND;
        std::tm time{};
        gmtime_r(&seconds, &time);
        return toLocalTime(time);
    }

    void advance(double seconds) { _now += seconds; }

private:
    static constexpr int MS_PER_SECOND = 1000;
    static constexpr std::int64_t START_MS = 1'741'356'309'000;

    double _now = 0;
};

} // namespace

// Members are initialised in the order of their declaration, and many read earlier ones: stores
// needs both storages, services needs capabilities of standIns, and several need options. Keep to
// that order when adding a member.
struct HeadlessHost::Machine {
    Machine(HeadlessOptions chosen, LogFunction log) : options(std::move(chosen)), stores(storage(), std::move(log)) {}

    // The cast gives both branches the type Storage&, which the conditional operator needs to pick
    // between two different classes.
    Storage& storage() { return options.savesFolder.empty() ? static_cast<Storage&>(memoryStorage) : folderStorage; }
    // Null after a failure as well as without an application, so one check covers both cases.
    Application* running() const { return failure ? nullptr : application; }

    HeadlessOptions options;
    Capabilities capabilities = capabilitiesOf(options.edition);
    VirtualClock clock;
    Random random{options.seed};
    HeadlessDisplay display{options.size};
    HeadlessLoader loader{options.packageFolder.empty() ? programFolder().string() : options.packageFolder,
                          options.network};
    HeadlessSound sound{options.mixSound ? MIX_RATE : 0};
    MemoryStorage memoryStorage;
    FolderStorage folderStorage{options.savesFolder};
    Stores stores;
    TaskQueue serviceAnswers;
    // Replies are queued for frames to run, instead of being called from inside the application's
    // own request.
    StandIns standIns{[this](std::function<void()> answer) { serviceAnswers.post(std::move(answer)); }};
    HttpAnalytics analytics{options.settings, loader};
    Services services = servicesOf(options.edition, standIns);
    LoadProgress programLoad{1, 1};

    std::vector<std::string> logLines;
    std::optional<std::string> failure;
    std::function<void()> onErrorButton;
    int frameCount = 0;

    // The application being driven. After start it is the one in ownedApplication; attach points
    // it at an object of the caller.
    Application* application = nullptr;
    std::unique_ptr<Application> ownedApplication;
};

// The log callback reaches logLines through _machine, which is set only once the whole Machine has
// been built.
HeadlessHost::HeadlessHost(HeadlessOptions options)
    : _machine(std::make_unique<Machine>(std::move(options), [this](std::string_view line) { log(line); })) {
    _machine->capabilities.isDebugger = true;
    if (_machine->options.network) _machine->services.analytics = _machine->analytics.ifConfigured();
    if (_machine->options.graphics) _machine->display.realise();
}

// Stops while _machine is still whole, because an application may call its host from its
// destructor.
HeadlessHost::~HeadlessHost() {
    stop();
}

// A running application is stopped first. The new one counts as running only after the factory has
// returned, so nothing is forwarded to it while it is being made.
void HeadlessHost::start(const ApplicationFactory& makeApplication) {
    if (_machine->application) stop();
    _machine->ownedApplication = makeApplication(*this);
    _machine->application = _machine->ownedApplication.get();
}

// Only the pointer changes: nothing is stopped, and ownedApplication stays as it is.
void HeadlessHost::attach(Application& application) {
    _machine->application = &application;
}

// The clock, the frame count, the random state, the recorded lists and the files put in place by
// setFile all survive, so the next application goes on from there.
void HeadlessHost::stop() {
    // Callbacks may own parts of the application, so they go before it does.
    _machine->loader.cancelAll();
    _machine->serviceAnswers.clear();
    _machine->standIns.dropListeners();
    _machine->onErrorButton = nullptr;
    // Cleared before the application is destroyed, so that running() is already null while its
    // destructor runs.
    _machine->application = nullptr;
    _machine->ownedApplication.reset();
    // Closed last, so that the application's destructor still finds its stores open.
    _machine->stores.closeAll();
    _machine->failure.reset();
}

// Answers are delivered before the application's frame, so it sees their effects in the same
// frame. A count of zero or less does nothing.
void HeadlessHost::frames(int count) {
    Machine& machine = *_machine;
    for (int frame = 0; frame < count; ++frame) {
        ++machine.frameCount;
        machine.clock.advance(machine.options.step);
        // Mixing comes before the application's frame, so a sound started in that frame is first
        // heard in the mix of the next one.
        machine.sound.mixUntil(machine.clock.now());
        // After a failure time still passes and sound is still mixed, but answers stay in their
        // queues.
        if (machine.failure) continue;
        machine.serviceAnswers.run();
        machine.loader.poll();
        // Asked again here because an answer that has just run may have failed or stopped the
        // application.
        if (Application* application = machine.running()) application->frame(machine.options.step);
    }
}

// Rounds up to whole frames: with a step of 0.25, 0.6 seconds is 2.4 steps and so 3 frames, while
// 0.5 seconds is exactly 2. The step must be above zero.
void HeadlessHost::wait(double seconds) {
    // Without the margin, rounding would make one second last 32 frames.
    constexpr double MARGIN = 1e-9;
    frames(static_cast<int>(std::ceil(seconds / _machine->options.step - MARGIN)));
}

int HeadlessHost::frameCount() const {
    return _machine->frameCount;
}

void HeadlessHost::pointer(const PointerEvent& event) {
    if (Application* application = _machine->running()) application->pointer(event);
}

// The display changes first, so the application finds the new size when it is told. The display is
// resized even when no application is running.
void HeadlessHost::resize(Size size) {
    _machine->display.resize(size);
    if (Application* application = _machine->running()) application->resized();
}

void HeadlessHost::setActive(bool active) {
    if (Application* application = _machine->running()) active ? application->activated() : application->deactivated();
}

void HeadlessHost::suspend() {
    if (Application* application = _machine->running()) application->suspended();
}

Settings& HeadlessHost::editSettings() {
    return _machine->options.settings;
}

Capabilities& HeadlessHost::editCapabilities() {
    return _machine->capabilities;
}

Services& HeadlessHost::editServices() {
    return _machine->services;
}

void HeadlessHost::setScreenSize(Size size) {
    _machine->display.screen = size;
}

void HeadlessHost::setProgramLoad(LoadProgress progress) {
    _machine->programLoad = progress;
}

void HeadlessHost::setFile(const std::string& address, std::optional<Bytes> content) {
    _machine->loader.setFile(address, std::move(content));
}

void HeadlessHost::holdFile(const std::string& address) {
    _machine->loader.hold(address);
}

void HeadlessHost::releaseFile(const std::string& address) {
    _machine->loader.release(address);
}

void HeadlessHost::refuseContext() {
    _machine->display.contextRefused = true;
}

void HeadlessHost::refuseTextures(std::function<bool(Size)> refused) {
    _machine->display.refusedTextures = std::move(refused);
}

// As with resize, the display changes state before the application hears of it.
void HeadlessHost::loseContext() {
    _machine->display.loseContext();
    if (Application* application = _machine->running()) application->contextLost();
}

void HeadlessHost::restoreContext() {
    _machine->display.restoreContext();
    if (Application* application = _machine->running()) application->contextRestored();
}

// Works without a running application too: nothing is drawn then, and the pixels are read as they
// stand.
Picture HeadlessHost::screenshot() {
    _machine->display.realise();
    if (Application* application = _machine->running()) application->draw();
    return _machine->display.readPixels();
}

// Leaves an empty buffer behind. The sound object keeps its own count of mixed frames, so the next
// mix continues where this one ended.
std::vector<float> HeadlessHost::takeMixedSound() {
    return std::exchange(_machine->sound.mixed, {});
}

StandIns& HeadlessHost::standIns() {
    return _machine->standIns;
}

std::vector<Call>& HeadlessHost::calls() {
    return _machine->standIns.outside.calls;
}

std::vector<std::string>& HeadlessHost::sounds() {
    return _machine->sound.started;
}

std::vector<std::string>& HeadlessHost::requests() {
    return _machine->loader.requests;
}

std::vector<std::string>& HeadlessHost::logLines() {
    return _machine->logLines;
}

Cursor HeadlessHost::cursor() const {
    return _machine->display.cursor;
}

const std::optional<std::string>& HeadlessHost::failure() const {
    return _machine->failure;
}

// The button is the one given with the first failure; it is empty before any failure and again
// after stop.
bool HeadlessHost::pressErrorButton() {
    if (!_machine->onErrorButton) return false;
    _machine->onErrorButton();
    return true;
}

Storage& HeadlessHost::storage() {
    return _machine->storage();
}

const Settings& HeadlessHost::settings() const {
    return _machine->options.settings;
}

const Capabilities& HeadlessHost::capabilities() const {
    return _machine->capabilities;
}

const Clock& HeadlessHost::clock() const {
    return _machine->clock;
}

Random& HeadlessHost::random() {
    return _machine->random;
}

Window& HeadlessHost::window() {
    return _machine->display;
}

Graphics& HeadlessHost::graphics() {
    return _machine->display;
}

Loader& HeadlessHost::loader() {
    return _machine->loader;
}

Stores& HeadlessHost::stores() {
    return _machine->stores;
}

SoundOutput& HeadlessHost::sound() {
    return _machine->sound;
}

const Services& HeadlessHost::services() const {
    return _machine->services;
}

MemoryUse HeadlessHost::memory() const {
    return processMemory();
}

LoadProgress HeadlessHost::programLoad() const {
    return _machine->programLoad;
}

void HeadlessHost::log(std::string_view line) {
    // The kept copy is a std::string and so ends in a null character, which the view passed in
    // need not do.
    const std::string& kept = _machine->logLines.emplace_back(line);
    if (_machine->options.printLog) std::fprintf(stderr, "%s\n", kept.c_str());
}

bool HeadlessHost::openLink(std::string_view address) {
    if (!isWebAddress(address)) return false;
    calls().push_back({"openLink", std::string(address)});
    return !_machine->standIns.outside.failing.contains("openLink");
}

// Each message is logged, but only the first failure is kept, along with its button. The
// application is not destroyed here, since it may be the caller; it just stops counting as
// running.
void HeadlessHost::fail(std::string_view message, std::function<void()> onButton) {
    log(message);
    if (_machine->failure) return;
    _machine->failure = message;
    _machine->onErrorButton = std::move(onButton);
}

} // namespace platform
