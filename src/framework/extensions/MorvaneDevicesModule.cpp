/*
 * Works out from the host's system text which device the game runs on, and derives its speed and
 * resolution class. ini() takes the model out of that text; on iOS a table decides name and speed,
 * on Android the draw scale alone decides.
 */
#include "framework/extensions/MorvaneDevicesModule.h"

#include "engine/Engine.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/Text.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "platform/Host.h"

namespace framework {
namespace {

using Devices = MorvaneDevicesModule;

enum class Speed { Low, High };

struct IosDevice {
    std::string_view name;
    Speed speed;
    std::string_view models; ///< Separated by blanks.
};

// Models are in lower case because ini() lowers the system text before the search. A slow model
// has to be listed here, as unlisted ones count as fast.
constexpr IosDevice IOS_DEVICES[] = {
    {Devices::IPAD1, Speed::Low, "ipad1,1"},
    {Devices::IPAD2, Speed::High, "ipad2,1 ipad2,2 ipad2,3 ipad2,4"},
    {Devices::IPAD3, Speed::High, "ipad3,1 ipad3,2 ipad3,3"},
    {Devices::IPAD4, Speed::High, "ipad3,4 ipad3,5 ipad3,6"},
    {Devices::IPHONE, Speed::Low, "iphone1,1"},
    {Devices::IPHONE3G, Speed::Low, "iphone1,2"},
    {Devices::IPHONE3GS, Speed::Low, "iphone2,1"},
    {Devices::IPHONE4, Speed::Low, "iphone3,1 iphone3,2 iphone3,3"},
    {Devices::IPHONE4S, Speed::Low, "iphone4,1"},
    {Devices::IPHONE5, Speed::High, "iphone5,1 iphone5,2"},
    {Devices::IPHONE5C, Speed::High, "iphone5,3"},
    {Devices::IPHONE5S, Speed::High, "iphone5,4"},
    {Devices::IPOD1G, Speed::Low, "ipod1,1"},
    {Devices::IPOD2G, Speed::Low, "ipod2,1"},
    {Devices::IPOD3G, Speed::Low, "ipod3,1"},
    {Devices::IPOD4G, Speed::Low, "ipod4,1"},
    {Devices::IPOD5G, Speed::High, "ipod5,1"},
};

IosDevice identify(std::string_view model) {
    for (const IosDevice& device : IOS_DEVICES) {
        for (const std::string_view known : words(device.models)) {
            if (known == model) return device;
        }
    }
    // A model that we do not know is newer than those we do.
    if (contains(model, "iphone")) return {Devices::IPHONE_UNKNOWN, Speed::High};
    if (contains(model, "ipad")) return {Devices::IPAD_UNKNOWN, Speed::High};
    if (contains(model, "ipod")) return {Devices::IPOD_UNKNOWN, Speed::High};
    // An iOS model that names none of the three families gets the same name as the default of
    // _device.
    return {Devices::IPAD2, Speed::High};
}

} // namespace

void Devices::ini() {
    const std::string system = toLower(engine::host().capabilities().os);
    // The model is the last word: "iPhone OS 7.0 iPhone4,1" gives "iphone4,1".
    const std::string model = split(system, ' ').back();
    logSystem(system);
    logSystem(model);

    if (isIOs()) {
        classifyIos(model);
    } else if (isAndroid()) {
        _device = ANDROID_UNKNOWN;
        _resolution = scale() == 1 ? OS_ANDROID_HIGH_RESOLUTION : OS_ANDROID_LOW_RESOLUTION;
        _performance = scale() == 1 ? OS_ANDROID_HIGH_PERFOMANCE : OS_ANDROID_LOW_PERFOMANCE;
    }
}

void Devices::classifyIos(std::string_view model) {
    const IosDevice device = identify(model);
    // The name views a constant, so it stays valid after `device` is gone. `model` views a local
    // string of ini() and must not be stored.
    _device = device.name;
    _performance = device.speed == Speed::High ? OS_IOS_HIGH_PERFOMANCE : OS_IOS_LOW_PERFOMANCE;
    // For a slow device _resolution keeps the value it had.
    if (device.speed == Speed::High) _resolution = scale() == 1 ? OS_IOS_HIGH_RESOLUTION : OS_IOS_LOW_RESOLUTION;
}

bool Devices::isIOs() {
    return MorvaneGameFrameworkAddons::isIOs();
}

bool Devices::isAndroid() {
    return MorvaneGameFrameworkAddons::isAndroid();
}

double Devices::scale() {
    const engine::Engine* quenrel = addons().quenrel();
    // A factor of 0.5 gives 0.5, while 0.75 gives 1, as does having no engine yet.
    return quenrel && quenrel->contentScaleFactor() <= 0.5 ? 0.5 : 1;
}

} // namespace framework
