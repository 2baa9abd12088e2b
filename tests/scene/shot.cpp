// engine_scene_shot FILE: writes the scene, as the desktop's OpenGL draws it, to a PNG.

#include "EngineScene.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/native/Files.h"
#include "platform/native/PictureFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    platform::HeadlessHost host({.graphics = true});
    host.start([](platform::Host& given) { return std::make_unique<test::EngineScene>(given); });
    host.frames(test::EngineScene::FRAMES);
    return platform::writeFile(argv[1], platform::encodePng(host.screenshot())) ? 0 : 1;
}
