// The input is the server's games list: merged with a stored one, read back by the next launch, and announced.

#include "framework/extensions/GamesList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace framework;
    FrameworkRun run(Edition::Android);
    startWithGames(run, listed(OWN_ID) + listed("known"));

    run.host.setFile(GAMES_URL, platform::Bytes(data, data + size));
    run.start();
    // A refused reply leaves the embedded list, which is not worth reading a million times.
    if (!parseXml(platform::asText({data, size}))) return 0;

    run.start();
    run.host.setActive(false);
    run.host.setActive(true);
    gamesList().clearNewGamesNotifications();
    return 0;
}
