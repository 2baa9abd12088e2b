// The input is the server's promo file. Its advert is asked for, shown, pressed and closed.

#include "framework/FrameworkRun.h"
#include "framework/extensions/MorvaneInterstitialModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace framework;
    // The picture is the same for every input, so it is encoded once per process.
    static const platform::Bytes picture = platform::encodePng(plain({16, 16}));

    FrameworkRun run(Edition::Android);
    run.serve(GAMES_URL, "<games/>");
    run.host.setFile("https://assets.example/ad.png", picture);
    run.host.setFile(PROMO_URL, platform::Bytes(data, data + size));
    run.start();

    // The unforced request goes first, so the forced one also meets whatever state that left
    // behind.
    for (const bool forced : {false, true}) {
        addons().interstitial().show(forced);
        run.settle();
        run.tap({512, 384});
        addons().interstitial().hide();
        run.settle();
    }
    // An exception that leaves the entry point ends the run as a crash, so leftovers are reported
    // with their input.
    if (run.stage().numChildren() != 0) throw std::logic_error("The advert has left something on the stage");
    return 0;
}
