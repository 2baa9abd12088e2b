/*
 * Tests the game framework's helpers through whole runs on a simulated host. A test picks an
 * edition, sets the host's capabilities or files, and only then boots, launches or starts the run,
 * because the framework reads them on the way up. Results are read from addons(), from the calls,
 * requests and log lines recorded by the host, or from events noted by callbacks. Loader callbacks
 * arrive later, so those tests call settle() before they check.
 */
#include "framework/FrameworkRun.h"
#include "framework/MorvaneGameFrameworkAddonsLocalisation.h"
#include "framework/extensions/MorvaneDevicesModule.h"
#include "platform/Stores.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace framework {
namespace {

// The name and the flags follow different rules. "AND 11,1" gives both the name "android" and the
// flag, while "ANDROID 11,1" gives the name but leaves isAndroid() false. Unmatched text counts as
// "web", and isAir() is true throughout.
TEST(Addons, TellsThePlatformFromTheVersionText) {
    const struct {
        const char* version;
        std::string_view os;
        bool isIOs, isAndroid;
    } cases[] = {{"AND 11,1", "android", false, true},
                 {"ios 11,1", "ios", true, false},
                 {"WIN 11,1", "web", false, false},
                 {"ANDROID 11,1", "android", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        FrameworkRun run;
        run.host.editCapabilities().version = c.version;
        run.boot();
        EXPECT_EQ(addons().os(), c.os);
        EXPECT_EQ(addons().isIOs(), c.isIOs);
        EXPECT_EQ(addons().isAndroid(), c.isAndroid);
        EXPECT_TRUE(addons().isAir());
    }
}

TEST(Addons, NamesTheStoreInLowerCaseButKeepsCapitalsForAnalytics) {
    FrameworkRun run(Edition::Android);
    run.boot();
    // Before the launch an event is dropped rather than queued: only "initialized" is looked for
    // later, and the call list is still empty here.
    addons().trackEvent("too early");
    EXPECT_THAT(run.host.calls(), IsEmpty());
    EXPECT_THAT(addons().more_games_url(), testing::EndsWith("?{time}"));

    run.launch();
    run.host.frames();
    EXPECT_THAT(run.host.calls(), Contains(Call{"trackEvent", "com.Test.Game_android_1.1.9", "initialized"}));
    // The launch replaces the {time} placeholder with a fraction between 0 and 1.
    EXPECT_THAT(addons().more_games_url(), testing::MatchesRegex(std::string(GAMES_URL) + "\\?0\\.[0-9]+"));
    EXPECT_EQ(addons().getAppProperty("absent"), "");

    EXPECT_EQ(addons().getLocalStore("key"), nullptr);
    addons().setLocalStore("key", 7);
    // The file name uses the application id in small letters, whereas the analytics call above
    // keeps "com.Test.Game".
    EXPECT_TRUE(run.host.storage().exists("com.test.game_extensions_v0.4.json"));
    // A second launch reads the file again, which shows that the value outlived the first.
    run.launch();
    EXPECT_EQ(*addons().getLocalStore("key"), 7);
}

// Small windows get the x1 assets on desktop and Android, but the web edition keeps x2 even at 614
// x 461. The phone model counts only in the iOS edition: "iPhone4,1" means x1 there and changes
// nothing on desktop.
TEST(Addons, HalvesTheAssetsForSmallWindowsAndSlowPhones) {
    const struct {
        Edition edition;
        platform::Size size;
        const char* system;
        const char* path;
    } cases[] = {{Edition::Web, {614, 461}, "Linux", "x2/x2.png"},
                 {Edition::Desktop, {512, 384}, "Linux", "x1/x1.png"},
                 {Edition::Desktop, {1024, 768}, "iPhone4,1", "x2/x2.png"},
                 {Edition::Ios, {960, 640}, "iPhone OS 7 iPhone4,1", "x1/x1.png"},
                 {Edition::Ios, {1136, 640}, "iPhone OS 7 iPhone5,1", "x2/x2.png"},
                 {Edition::Android, {480, 320}, "Linux", "x1/x1.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width);
        FrameworkRun run({.edition = c.edition, .size = c.size});
        run.host.setScreenSize(c.size);
        run.host.editCapabilities().os = c.system;
        run.start();
        // Both "@" marks are replaced, the folder's and the file's. Passing true, as below, asks
        // for x1 whatever the scale.
        EXPECT_EQ(addons().getPathByScale("@/@.png"), c.path);
        EXPECT_EQ(addons().getPathByScale("@/@.png", true), "x1/x1.png");
    }
}

// Engine waits count engine frames. Frame 1 fires "one" and "zero" in the order they were added,
// so a wait of 0 also takes a frame. "nested", added during that frame, is held for the next.
// While the host is inactive, five frames pass for the native wait alone; afterwards "nested"
// comes on engine frame 2 and "three" on frame 3.
TEST(Addons, EngineWaitsPauseWithTheEngineAndNativeOnesDoNot) {
    FrameworkRun run;
    run.start();
    const auto note = [&run](const char* name) { return [&run, name] { run.events.emplace_back(name); }; };
    addons().delay(note("three"), 3);
    addons().delay(note("one"), 1);
    addons().delay([&] { note("zero")(), addons().delay(note("nested")); }, 0);
    run.host.frames();
    EXPECT_THAT(run.takeEvents(), ElementsAre("one", "zero"));

    run.host.setActive(false);
    addons().delayNative(note("native"), 2);
    run.host.frames(5);
    EXPECT_THAT(run.takeEvents(), ElementsAre("native"));

    run.host.setActive(true);
    run.host.frames();
    EXPECT_THAT(run.takeEvents(), ElementsAre("nested"));
    run.host.frames();
    EXPECT_THAT(run.takeEvents(), ElementsAre("three"));
}

TEST(Addons, OpensWebAddressesOnly) {
    FrameworkRun run;
    run.start();
    for (const char* url : {"javascript:alert(1)//http://a", "file:///etc/passwd", "", "https://a.example/b"}) {
        addons().getUrl(url);
    }
    EXPECT_THAT(run.takeCalls(), ElementsAre("openLink https://a.example/b"));
}

TEST(Addons, FormatsTimeAtThreeLevels) {
    // 3725.9 s is 1 h, 2 min and 5.9 s, and the fraction is dropped. Lower levels leave out the
    // larger units instead of converting them: level 1 gives "2:05", not "62:05", and level 0
    // gives "5" without padding.
    EXPECT_EQ(MorvaneGameFrameworkAddons::getTimeFormat(3725.9), "1:02:05");
    EXPECT_EQ(MorvaneGameFrameworkAddons::getTimeFormat(3725.9, 1), "2:05");
    EXPECT_EQ(MorvaneGameFrameworkAddons::getTimeFormat(3725.9, 0), "5");
}

// No file is served, so every case must fail exactly once, and the recorded requests tell a
// refused path from one that was asked for and not found. Paths that climb out, start at the root
// or name a drive are refused without a request. Desktop requests inside the package gain the
// "app:/" prefix.
TEST(Loaders, AskOnlyForWebAddressesAndFilesInsideThePackage) {
    const struct {
        Edition edition;
        const char* path;
        Texts requests;
    } cases[] = {{Edition::Desktop, "dep/a.xml", {"app:/dep/a.xml"}},
                 {Edition::Web, "dep/a.xml", {"dep/a.xml"}},
                 {Edition::Desktop, "https://a.example/a.xml", {"https://a.example/a.xml"}},
                 {Edition::Desktop, "dep/../../secret", {}},
                 {Edition::Desktop, "/etc/passwd", {}},
                 {Edition::Desktop, "C:\\secret", {}},
                 {Edition::Web, "file:///a?http://", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FrameworkRun run(c.edition);
        run.boot();
        int failures = 0;
        addons().asyncLoadBytes(c.path, [&](const auto& bytes) { failures += !bytes; });
        // Even a path refused at once must be reported later, so callers can rely on the callback
        // running after their own code.
        EXPECT_EQ(failures, 0) << "answered inside the call";
        run.settle();
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(run.host.requests(), c.requests);
    }
}

TEST(Loaders, CallBackOnceEvenWhenTheFileOrTheCallbackIsBad) {
    FrameworkRun run;
    run.boot();
    run.serve("good.png", plain({3, 2}));
    run.serve("bad", "<neither");
    run.serve("good.xml", "<good/>");

    const auto noteXml = [&](const Xml& xml) {
        run.events.emplace_back(xml ? xml->document_element().name() : "no xml");
    };
    addons().asynLoadXML("bad", noteXml);
    // Tries the paths in order and stops at the first that parses, so "absent" and "bad" are
    // passed over and a single "good" is reported. The empty list below gives one "no xml".
    addons().asynLoadXMLByPathes({"absent", "bad", "good.xml", "bad"}, noteXml);
    addons().asynLoadXMLByPathes({}, noteXml);
    for (const char* path : {"good.png", "bad", "absent"}) {
        addons().asyncLoadImage(path, [&](const std::optional<platform::Picture>& picture) {
            run.events.push_back(picture ? std::to_string(picture->width()) : "no image");
            // An exception from the callback must neither cause a second call with no picture nor
            // keep the other loads from finishing.
            if (picture) throw std::runtime_error("the caller's own fault");
        });
    }
    run.settle();
    // The order is left open because the loads are independent of one another.
    EXPECT_THAT(run.events, testing::UnorderedElementsAre("no xml", "good", "no xml", "3", "no image", "no image"));
}

// Both pictures are 4096 wide, but only the one from the package is delivered; the one from the
// web address arrives as no picture.
TEST(Loaders, OnlyOurOwnPicturesMayBeLarge) {
    FrameworkRun run;
    run.boot();
    for (const std::string path : {"atlas.png", "https://a.example/advert.png"}) {
        run.serve(path, plain({4096, 1}));
        addons().asyncLoadImage(path, [&run, path](const auto& picture) {
            if (picture) run.events.push_back(path);
        });
    }
    run.settle();
    EXPECT_THAT(run.events, ElementsAre("atlas.png"));
}

TEST(Trace, WritesOneLineWhileItsCategoryIsEnabled) {
    FrameworkRun run;
    run.boot();
    auto& trace = MorvaneTraceModule::instance();
    trace.enableCategory("system");
    trace.disableCategory("never enabled");
    // The empty second argument still gets its separator, hence the two spaces after "system" in
    // the expected line.
    trace.log("system", "", 0.5, true);
    trace.log("System", "wrong case");
    trace.disableCategory("system");
    // Called without arguments after the first disable, this still writes the line "system".
    // Nothing more is written after the second disable.
    trace.log();
    trace.disableCategory("system");
    trace.log("system", "disabled");
    EXPECT_THAT(run.host.logLines(), ElementsAre("system  0.5 true", "system"));
}

// From the system only a two-letter code counts, with any region cut off: "fr-CA" gives FRA, but
// "deu" falls back to ENG. setLanguage() takes two or three letters in either case. An unknown
// code selects ENG instead of keeping the previous language, as "ITA" after ESP shows.
TEST(Localisation, ChoosesAmongItsSixLanguages) {
    const std::pair<const char*, const char*> systems[] = {{"ru-RU", "RUS"}, {"uk", "UKR"},  {"fr-CA", "FRA"},
                                                           {"it", "ENG"},    {"deu", "ENG"}, {"", "ENG"}};
    FrameworkRun run;
    for (const auto& [system, language] : systems) {
        run.host.editCapabilities().language = system;
        run.launch();
        EXPECT_EQ(addons().language(), language) << system;
    }
    const std::pair<const char*, const char*> codes[] = {{"esp", "ESP"}, {"ITA", "ENG"}, {"FR", "FRA"}, {"XX", "ENG"}};
    for (const auto& [code, language] : codes) {
        addons().setLanguage(code);
        EXPECT_EQ(addons().language(), language) << code;
    }
}

TEST(Localisation, FallsBackFromTheDictionaryToExtraTexts) {
    using Phrases = MorvaneGameFrameworkAddonsLocalisation;
    FrameworkRun run;
    run.boot();
    Phrases::setLanguage("de");
    // The built-in dictionary wins over these texts: "ratebox-not-now" stays "Später" despite
    // "Nein", while "default" is found only here and gives "Leer".
    Phrases::iniExternalTranslation({{"DEU", {{"ratebox-not-now", "Nein"}, {"default", "Leer"}}}});
    EXPECT_EQ(Phrases::getTranslationById(3), "Das Spiel ist aktualisiert");
    EXPECT_EQ(Phrases::getTranslationById(10), "");
    EXPECT_EQ(Phrases::getTranslationByWordId("ratebox-not-now"), "Später");
    EXPECT_EQ(Phrases::getTranslationByWordId("default"), "Leer");
    EXPECT_EQ(Phrases::getTranslationByWordId("unknown"), "");
    // In this lookup by language the word id itself comes back in place of a text, unlike the
    // empty string for "unknown" above.
    EXPECT_EQ(Phrases::getTranslationByWordIdAndLanguage("ratebox-title", "POL"), "ratebox-title");
}

// Within the iOS edition an unknown iPod becomes "ipod_unknown" and an unrecognised word becomes
// "ipad2". The web edition ignores the system text, so "iPad1,1" also reads as "ipad2" there. Of
// these cases only the iphone4s counts as slow, and all have high resolution.
TEST(Devices, AreKnownByTheLastWordOfTheSystemText) {
    const struct {
        const char* system;
        std::string_view device;
        Edition edition;
        bool isFast;
    } cases[] = {{"iPhone OS 7 iPhone4,1", "iphone4s", Edition::Ios, false},
                 {"iPhone OS 7 iPad3,4", "ipad4", Edition::Ios, true},
                 {"iPhone OS 8 iPod7,1", "ipod_unknown", Edition::Ios, true},
                 {"iPhone OS 8 Toaster", "ipad2", Edition::Ios, true},
                 {"Linux", "android_unknown", Edition::Android, true},
                 {"iPhone OS 7 iPad1,1", "ipad2", Edition::Web, true}};
    for (const auto& c : cases) {
        FrameworkRun run(c.edition);
        run.host.editCapabilities().os = c.system;
        run.launch();
        EXPECT_EQ(addons().devices().device(), c.device) << c.system;
        EXPECT_EQ(addons().devices().isHighDevicePerfomance(), c.isFast) << c.system;
        EXPECT_TRUE(addons().devices().isHighDeviceResolution()) << c.system;
    }
}

} // namespace
} // namespace framework
