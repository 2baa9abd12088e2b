/*
 * Holds the device's name, speed class and resolution class as views of the constants below, and
 * answers questions about them. ini() replaces the defaults with what it finds, so it has to run
 * before the answers describe the real device.
 */
#pragma once

#include "framework/FrameworkSingleton.h"

#include <string_view>

namespace framework {

/// Sorts a phone or tablet by name, speed and resolution. Slow ones get the half-scale atlases.
class MorvaneDevicesModule : public FrameworkSingleton<MorvaneDevicesModule> {
public:
    // The names that _device can take. Being static, they outlive the views kept of them.
    static constexpr std::string_view IPAD1 = "ipad1", IPAD2 = "ipad2", IPAD3 = "ipad3", IPAD4 = "ipad4",
                                      IPAD_UNKNOWN = "ipad_unknown";
    static constexpr std::string_view IPHONE = "iphone", IPHONE3G = "iphone3g", IPHONE3GS = "iphone3gs",
                                      IPHONE4 = "iphone4", IPHONE4S = "iphone4s", IPHONE5 = "iphone5",
                                      IPHONE5S = "iphone5s", IPHONE5C = "iphone5c", IPHONE_UNKNOWN = "iphone_unknown";
    static constexpr std::string_view IPOD1G = "ipod1g", IPOD2G = "ipod2g", IPOD3G = "ipod3g", IPOD4G = "ipod4g",
                                      IPOD5G = "ipod5g", IPOD_UNKNOWN = "ipod_unknown";
    static constexpr std::string_view ANDROID_UNKNOWN = "android_unknown";

    // Speed classes carry their platform in the value, so a test for a fast device has to compare
    // with both the iOS and the Android one.
    static constexpr std::string_view OS_IOS_HIGH_PERFOMANCE = "ios_high_perf";
    static constexpr std::string_view OS_IOS_LOW_PERFOMANCE = "ios_small_perf";
    static constexpr std::string_view OS_ANDROID_HIGH_PERFOMANCE = "android_high_perf";
    static constexpr std::string_view OS_ANDROID_LOW_PERFOMANCE = "android_small_perf";
    // Resolution classes, kept apart from speed: a fast iOS device drawn at half scale has the low
    // one.
    static constexpr std::string_view OS_IOS_HIGH_RESOLUTION = "ios_high_res";
    static constexpr std::string_view OS_IOS_LOW_RESOLUTION = "ios_small_res";
    static constexpr std::string_view OS_ANDROID_HIGH_RESOLUTION = "android_high_res";
    static constexpr std::string_view OS_ANDROID_LOW_RESOLUTION = "android_small_res";

    /// Anything that is neither iOS nor Android keeps the defaults of a fast iPad.
    void ini();

    bool isHighDevicePerfomance() const {
        return _performance == OS_IOS_HIGH_PERFOMANCE || _performance == OS_ANDROID_HIGH_PERFOMANCE;
    }
    bool isHighDeviceResolution() const {
        return _resolution == OS_IOS_HIGH_RESOLUTION || _resolution == OS_ANDROID_HIGH_RESOLUTION;
    }
    std::string_view device() const { return _device; }
    std::string_view os() const { return _device; }

    static bool isIOs();
    static bool isAndroid();
    /// 0.5 when the engine draws the game at half its size or less, otherwise 1.
    static double scale();

private:
    // The constructor is private, so the friend is what lets Runtime make the instance.
    friend class engine::Runtime;
    MorvaneDevicesModule() = default;

    // Expects the model in lower case, as the table it is compared with is.
    void classifyIos(std::string_view model);

    // Until ini() has run, both isHigh tests give true because of these three defaults.
    std::string_view _device = IPAD2;
    std::string_view _performance = OS_IOS_HIGH_PERFOMANCE;
    std::string_view _resolution = OS_IOS_HIGH_RESOLUTION;
};

} // namespace framework
