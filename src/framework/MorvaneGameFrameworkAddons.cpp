/*
 * Ties the framework together: it tells platforms apart, starts the service modules, fits the view
 * port to the screen, chooses the asset scale and gives access to the descriptor and the local
 * store. ini opens the store and starts the preroll, while setQuenrel hands over the engine, whose
 * context creation sets the view port and starts rendering. Both paths feed one counter, and READY
 * goes out when it reaches its full number of steps. updateViewPort and ambilight use the engine
 * without a test, so setQuenrel has to come before them.
 */
#include "framework/MorvaneGameFrameworkAddons.h"

#include "engine/Window.h"
#include "framework/MorvaneGameFrameworkAddonsEvents.h"
#include "framework/MorvaneGameFrameworkAddonsLocalisation.h"
#include "framework/Text.h"
#include "framework/depositary/AddonsDepositary.h"
#include "framework/depositary/MorvaneGameFrameworkDepositaryManager.h"
#include "framework/extensions/MorvaneAdMobModule.h"
#include "framework/extensions/MorvaneDevicesModule.h"
#include "framework/extensions/MorvaneGameCenterModule.h"
#include "framework/extensions/MorvaneIAdsModule.h"
#include "framework/extensions/MorvaneInterstitialModule.h"
#include "framework/extensions/MorvaneMoreGamesModule.h"
#include "framework/extensions/MorvaneNotificationModule.h"
#include "framework/extensions/MorvaneRateBoxModule.h"
#include "framework/extensions/MorvaneSocialModule.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "framework/extensions/MorvaneVendrelIAdsModule.h"
#include "framework/view/MorvaneMoreGamesSprite.h"
#include "platform/Address.h"
#include "platform/Host.h"
#include "platform/Settings.h"
#include "platform/Stores.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <map>

namespace framework {
namespace {

using Addons = MorvaneGameFrameworkAddons;

constexpr const char* STORE_SUFFIX = "_extensions_v0.4";
constexpr const char* GAMES_LIST_PATH = "/api/xml/mobile/games.xml?{time}";
constexpr std::string_view TIME_PLACEHOLDER = "{time}";
constexpr std::string_view DASHES = "----------------------------------------";
/// The preroll picture, its border and the GPU context.
constexpr unsigned READY_STEPS = 3;
constexpr double HALF_SCALE = 0.5;

const platform::Capabilities& capabilities() {
    return engine::host().capabilities();
}

// The first word of the version string in capitals, so "and 1,2" gives "AND".
std::string systemWord() {
    return toUpper(split(capabilities().version, ' ').front());
}

// Searches the whole version string, whereas isIOs and isAndroid compare its first word exactly.
// Whatever matches neither is taken for the web.
std::string_view detectOs() {
    const std::string version = toLower(capabilities().version);
    if (contains(version, "and")) return Addons::ANDROID;
    return contains(version, "ios") ? Addons::IOS : Addons::WEB;
}

} // namespace

Addons::MorvaneGameFrameworkAddons()
    : _os(detectOs()), _moreGamesUrl(engine::host().settings().assetServer + GAMES_LIST_PATH) {
    traceBanner();
    // The native waits count frames from here on; the engine's own waits get none until a context
    // is created.
    engine::Window::getInstance().addEventListener(engine::NATIVE_FRAME, &_nativeWaits, &FrameWaits::onFrame);
}

// The platform

bool Addons::isAir() {
    return capabilities().playerType == "Desktop";
}

bool Addons::isBrowser() {
    return capabilities().playerType == "ActiveX" || capabilities().playerType == "PlugIn";
}

bool Addons::isIOs() {
    return systemWord() == "IOS";
}

bool Addons::isAndroid() {
    return systemWord() == "AND";
}

void Addons::traceBanner() {
    logSystem(DASHES, "framework", version, "engine", engine::Engine::VERSION);
    logSystem("isAir", isAir());
    logSystem("isStandAlone", capabilities().playerType == "StandAlone");
    logSystem("isBrowser", isBrowser());
    logSystem("isExternal", capabilities().playerType == "External");
    logSystem("isIOs", isIOs());
    logSystem("isAndroid", isAndroid());
    logSystem(capabilities().version);
    logSystem(DASHES);
    if (const auto& runtimeVersion = capabilities().runtimeVersion) logSystem(*runtimeVersion);
    logSystem(DASHES);
}

// Start-up

void Addons::ini(std::string appleId, const PrerollImage& preroll, const PrerollImage& prerollBorder, Xml descriptor,
                 ScaleMode scaleMode) {
    _stage = &engine::Window::getInstance();
    // Has to be set before the store is opened, because app_name reads the store's name from the
    // descriptor.
    _descriptor = std::move(descriptor);
    _appleId = std::move(appleId);
    _scaleMode = scaleMode;
    // Before the preroll, which makes the depositary manager, which reads its crash mark.
    _store = &engine::host().stores().open(app_name() + STORE_SUFFIX);

    if (isAir()) {
        // A phone's preroll covers the whole screen, as its view port will later; other devices
        // use the window. The callback counts one ready step each time it is called.
        _preroll.iniPreroll(isPhone() ? viewPortFillScreen() : viewPortStage(), scaleMode == ScaleMode::SCALE_NO_BORDER,
                            preroll, prerollBorder, [this] { countReadyStep(); });
    } else {
        // No preroll runs here, so the steps for its picture and border are granted at once. If
        // the context came first, 1 + 2 makes 3 and the start-up completes right here.
        _readySteps += 2;
        checkReady();
    }

    // A query that is never the same keeps caches from answering.
    if (const auto time = _moreGamesUrl.find(TIME_PLACEHOLDER); time != std::string::npos) {
        _moreGamesUrl.replace(time, TIME_PLACEHOLDER.size(), engine::numberToText(engine::random()));
    }
    // May be null, which trackEvent tests for.
    _analytics = engine::host().services().analytics;
    _depositary = std::make_shared<AddonsDepositary>();

    MorvaneMoreGamesModule::instance().ini();
    interstitial().ini();
    devices().ini();
    MorvaneGameFrameworkAddonsLocalisation::ini();

    // These listeners need no engine, so they are in place before a context exists. Those that
    // start and stop the engine are added in onContextCreated.
    if (!isAir()) return;
    _stage->addEventListener(engine::SUSPEND, this, [] { logSystem("SUSPEND"); });
    _stage->addEventListener(engine::ACTIVATE, this, [] { update(); });
    _stage->addEventListener(engine::DEACTIVATE, this, [] { natificate(); });
}

// Stores only the address of the engine and does not own it. A context error is passed on as an
// event of this object, while a created context sets off the rest of the start-up.
void Addons::setQuenrel(engine::Engine& quenrel) {
    _quenrel = &quenrel;
    quenrel.addEventListener(engine::CONTEXT_ERROR, this, [this] { dispatchEvent(Events::QUENREL_CONTEXT3D_ERROR); });
    quenrel.addEventListener(engine::CONTEXT_CREATE, this, &Addons::onContextCreated);
}

void Addons::onContextCreated() {
    // This runs again after a lost context, but a method is subscribed only once.
    _quenrel->addEventListener(engine::ENTER_FRAME, &_waits, &FrameWaits::onFrame);
    trackEvent("initialized");
    updateViewPort();

    auto& window = engine::Window::getInstance();
    if (!isPhone()) window.addEventListener(engine::RESIZE, this, &Addons::updateViewPort);
    if (isAir()) {
        window.addEventListener(engine::ACTIVATE, this, &Addons::onActivate);
        window.addEventListener(engine::DEACTIVATE, this, &Addons::onDeactivate);
    }

    // The engine is started before the event, so listeners find it started. The ready step is
    // counted last, which puts the context event ahead of READY.
    _quenrel->start();
    dispatchEvent(Events::QUENREL_CONTEXT3D_CREATE);
    countReadyStep();
}

// The view port is brought up to date before the engine starts again, so its first frame already
// uses the current size.
void Addons::onActivate() {
    updateViewPort();
    _quenrel->start();
    dispatchEvent(Events::QUENREL_ACTIVE);
}

void Addons::onDeactivate() {
    _quenrel->stop();
    dispatchEvent(Events::QUENREL_DIACTIVATE);
}

void Addons::countReadyStep() {
    ++_readySteps;
    checkReady();
}

void Addons::checkReady() {
    engine::trace("checkReady", _readySteps);
    // Tests for equality, so steps counted beyond the third, as when a lost context is made again,
    // do not announce READY once more.
    if (_readySteps != READY_STEPS) return;
    // Put off, so that the three modules below are initialised before listeners hear of it.
    delay([this] { dispatchEvent(Events::READY); });
    gamecenter().ini();
    ratebox().ini();
    social().ini();
}

// The application

std::string Addons::app_name() const {
    return toLower(getAppProperty("id"));
}

// Follows a path of element names parted by slashes, starting below the root. A missing element
// gives a null node, on which pugixml keeps answering without failing, so the result is then an
// empty string.
std::string Addons::getAppProperty(std::string_view name) const {
    if (!_descriptor) return {};
    pugi::xml_node node = _descriptor->document_element();
    // Every element shares the root's namespace, and so its prefix if it has one.
    const std::string root = node.name();
    // For a root "ns:application" the prefix is "ns:". Without a colon, find gives npos, adding 1
    // wraps it to 0, and the prefix is empty.
    const std::string prefix = root.substr(0, root.find(':') + 1);
    for (const std::string& step : split(name, '/'))
        node = node.child((prefix + step).c_str());
    return node.child_value();
}

const std::string& Addons::language() {
    return MorvaneGameFrameworkAddonsLocalisation::language();
}

void Addons::setLanguage(std::string_view code) {
    MorvaneGameFrameworkAddonsLocalisation::setLanguage(code);
}

// Null means that the key is absent or that ini has not opened the store yet. The pointer leads
// into the live store, so setting the same key again changes what it shows.
const nlohmann::json* Addons::getLocalStore(const std::string& key) const {
    if (!_store) return nullptr;
    const auto value = _store->data().find(key);
    return value == _store->data().end() ? nullptr : &*value;
}

// Each call is flushed at once. Before ini there is no store, and the value is dropped.
void Addons::setLocalStore(const std::string& key, nlohmann::json value) {
    if (!_store) return;
    _store->data()[key] = std::move(value);
    _store->flush();
}

void Addons::trackEvent(std::string_view action) const {
    if (!_analytics) return;
    // The category joins id, system and version with underscores, so events of different releases
    // are kept apart.
    const std::string category = getAppProperty("id") + '_' + std::string(_os) + '_' + app_version();
    attempt("Error trackEvent", [&] { _analytics->trackEvent(category, action); });
}

void Addons::getUrl(std::string_view url) {
    // Anything but a web address is refused before the host sees it. Both kinds of failure end in
    // the same log line, and the caller is not told.
    if (!platform::isWebAddress(url) || !engine::host().openLink(url)) logSystem("Error getUrl!");
}

// The screen

void Addons::updateViewPort() {
    // The stage keeps the fixed resolution and only the view port follows the device, so layout
    // coordinates are the same on every screen.
    _quenrel->stage().stageWidth = resolution.width;
    _quenrel->stage().stageHeight = resolution.height;
    _quenrel->viewPort = isAir() && isPhone() ? viewPortFillScreen() : viewPortStage();
}

// Centres the resolution, scaled evenly, in an area of the given size. The factor k is resolution
// units per pixel, so the smaller one covers the area and crops, while the larger one fits inside
// and leaves bars. For 320 x 480 in 640 x 1136, kx is 0.5 and ky about 0.42: without borders the
// result is 757 x 1136 at x = -59, otherwise 640 x 960 at y = 88.
engine::Rect Addons::transformViewPort(double width, double height) const {
    // A minimised window can report no size at all.
    const double kx = resolution.width / std::max(width, 1.0);
    const double ky = resolution.height / std::max(height, 1.0);
    const double k = _scaleMode == ScaleMode::SCALE_NO_BORDER ? std::min(kx, ky) : std::max(kx, ky);
    const engine::Point size{resolution.width / k, resolution.height / k};
    return {engine::roundHalfUp((width - size.x) / 2), engine::roundHalfUp((height - size.y) / 2),
            engine::roundHalfUp(size.x), engine::roundHalfUp(size.y)};
}

// The sides are sorted and then put in the order that landscape() asks for, so it does not matter
// which way round the host reports the screen.
engine::Rect Addons::viewPortFillScreen() const {
    const platform::Size screen = engine::host().window().screenSize();
    const int shorter = std::min(screen.width, screen.height);
    const int longer = std::max(screen.width, screen.height);
    return landscape() ? transformViewPort(longer, shorter) : transformViewPort(shorter, longer);
}

engine::Rect Addons::viewPortStage() const {
    const platform::Size window = engine::host().window().drawableSize();
    return transformViewPort(window.width, window.height);
}

// Gives a fixed size by kind of device, turned to the orientation. It is separate from the
// engine's view port, which updateViewPort computes from real sizes.
engine::Rect Addons::viewPort() const {
    const std::map<std::string_view, engine::Point> deviceResolutions{{IPAD, {384, 512}}, {IPHONE, {320, 480}}};
    const engine::Point sides = deviceResolutions.at(iPad() ? IPAD : IPHONE);
    return portrait() ? engine::Rect{0, 0, sides.x, sides.y} : engine::Rect{0, 0, sides.y, sides.x};
}

// Judges by the shorter side alone, in either orientation: 1536 x 2048 passes as twice 768, while
// 1080 x 1920 does not.
bool Addons::iPad() {
    constexpr int IPAD_SHORTER_SIDE = 768;
    const platform::Size screen = engine::host().window().screenSize();
    const platform::Size window = engine::host().window().drawableSize();
    logSystem("screen", screen.width, screen.height, "stage", window.width, window.height);
    const int shorter = std::min(screen.width, screen.height);
    return shorter == IPAD_SHORTER_SIDE || shorter == 2 * IPAD_SHORTER_SIDE;
}

// The part of the resolution that is not cropped, in resolution units. A negative origin is the
// strip cut off on one side; since the port is centred, twice that is lost. With x = -59, a width
// of 757 and a resolution 320 wide, about 25 units are hidden on each side and 270 stay visible.
// Bars give a positive origin and hide nothing.
engine::Rect Addons::visibleArea() const {
    if (!_quenrel) return resolution;
    const engine::Rect& port = _quenrel->viewPort;
    const double hiddenX = port.x < 0 ? -port.x * (resolution.width / port.width) : 0;
    const double hiddenY = port.y < 0 ? -port.y * (resolution.height / port.height) : 0;
    return {hiddenX, hiddenY, resolution.width - 2 * hiddenX, resolution.height - 2 * hiddenY};
}

// Tints the stage from its present colour to the average of the current picture. A port that
// starts at 0, 0 leaves nothing to tint, and without a picture the colour stays as it is.
void Addons::ambilight() {
    if (_quenrel->viewPort.x == 0 && _quenrel->viewPort.y == 0) return;
    if (const auto picture = _quenrel->drawToPicture()) {
        changeStageColor(engine::Window::getInstance().overlay().color, getColorAverage(*picture));
    }
}

void Addons::changeStageColor(std::uint32_t from, std::uint32_t to, unsigned frames, std::function<void()> onComplete) {
    _tint.changeStageColor(from, to, frames, std::move(onComplete));
}

// Assets

double Addons::scale() const {
    const double factor = _quenrel ? _quenrel->contentScaleFactor() : 1;
    logSystem("contentScaleFactor", factor);
    // Performance is asked about only on phones, as the test stops at the first false part.
    const bool weak = isPhone() && !devices().isHighDevicePerfomance();
    const bool crashed = isAndroid() && MorvaneGameFrameworkDepositaryManager::instance().isCrashed();
    // Only two results are possible: a factor of 0.5 gives 0.5, while 0.75 gives 1 unless the
    // device is weak or Android has a crash on record.
    return factor <= HALF_SCALE || weak || crashed ? HALF_SCALE : 1;
}

// The scale is worked out and logged even when half is forced, so the log shows what the device
// would have got.
double Addons::getScale(bool forceHalf) const {
    const double value = scale();
    logSystem("scale\t", value);
    return forceHalf ? HALF_SCALE : value;
}

// Puts the scale's folder in place of every '@': "img/@/a.png" becomes "img/x1/a.png" at half
// scale and "img/x2/a.png" at full scale.
std::string Addons::getPathByScale(std::string_view path, bool forceHalf) const {
    const std::string_view folder = getScale(forceHalf) == HALF_SCALE ? "x1" : "x2";
    std::string result;
    for (const char c : path) {
        if (c == '@')
            result += folder;
        else
            result += c;
    }
    return result;
}

// Service modules

MorvaneSocialModule& Addons::social() {
    return MorvaneSocialModule::instance();
}

MorvaneNotificationModule& Addons::notifications() {
    return MorvaneNotificationModule::instance();
}

MorvaneGameCenterModule& Addons::gamecenter() {
    return MorvaneGameCenterModule::instance();
}

MorvaneTraceModule& Addons::trace_module() {
    return MorvaneTraceModule::instance();
}

MorvaneVendrelIAdsModule& Addons::iads() {
    return MorvaneVendrelIAdsModule::instance();
}

MorvaneIAdsModule& Addons::iadsvendrel() {
    return MorvaneIAdsModule::instance();
}

MorvaneAdMobModule& Addons::admob() {
    return MorvaneAdMobModule::instance();
}

MorvaneInterstitialModule& Addons::interstitial() {
    return MorvaneInterstitialModule::instance();
}

MorvaneRateBoxModule& Addons::ratebox() {
    return MorvaneRateBoxModule::instance();
}

MorvaneDevicesModule& Addons::devices() {
    return MorvaneDevicesModule::instance();
}

// Makes a new form on each call, unlike the modules above, which are shared instances.
std::shared_ptr<MorvaneMoreGamesSprite> Addons::getMoreGamesForm(bool landscape) {
    return std::make_shared<MorvaneMoreGamesSprite>(landscape);
}

// Under AIR, ini has this called on every activation of the window, and natificate on every
// deactivation.
void Addons::update() {
    MorvaneMoreGamesModule::instance().update();
}

void Addons::natificate() {
    MorvaneMoreGamesModule::instance().natificate();
}

void Addons::traceMemory() {
    constexpr std::uint64_t KIBIBYTE = 1024;
    const platform::MemoryUse memory = engine::host().memory();
    // A host that reports no total would cause a division by zero, so the share is then 0. With
    // 512 free of 2048 the log shows 25.
    const double freeShare =
        memory.total == 0 ? 0 : static_cast<double>(memory.free) / static_cast<double>(memory.total);
    logSystem(DASHES);
    logSystem("freeMemory", memory.free / KIBIBYTE);
    logSystem("totalMemory", memory.total / KIBIBYTE);
    logSystem("%", engine::roundHalfUp(100 * freeShare));
    logSystem(DASHES);
}

// Level 0 gives the seconds within the minute, 1 the minutes within the hour and seconds, and any
// higher level the hours as well. For 3725 seconds that is "5", "2:05" and "1:02:05". The leading
// number is not padded, and hours do not wrap at a day.
std::string Addons::getTimeFormat(double seconds, unsigned detailLevel) {
    const auto twoDigits = [](int value) { return (value < 10 ? ":0" : ":") + std::to_string(value); };
    const int whole = engine::toInt(seconds);
    const int minutes = whole / 60 % 60;
    if (detailLevel == 0) return std::to_string(whole % 60);
    if (detailLevel == 1) return std::to_string(minutes) + twoDigits(whole % 60);
    return std::to_string(whole / 3600) + twoDigits(minutes) + twoDigits(whole % 60);
}

} // namespace framework
