# Third-party code, all from Debian's packages, under the same target names for every machine:
# nlohmann_json::nlohmann_json, pugixml::pugixml, stb, gles and openal_library.

add_library(gles INTERFACE)
add_library(openal_library INTERFACE)

# The stb libraries are headers that carry their own implementation. They are compiled optimised and unchecked in every
# preset: they are not ours to debug, and slow without it.
set(stb_source ${PROJECT_BINARY_DIR}/generated/stb.cpp)
file(CONFIGURE OUTPUT ${stb_source} CONTENT [[
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_vorbis.h>
]])
add_library(stb STATIC ${stb_source})
target_compile_options(stb PRIVATE -O2 -w -fno-sanitize=all)

if(NOT EMSCRIPTEN)
  find_package(nlohmann_json REQUIRED)
  find_package(pugixml REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
  pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
  target_link_libraries(gles INTERFACE PkgConfig::Gles)
  target_link_libraries(openal_library INTERFACE PkgConfig::OpenAl)
  return()
endif()

# /usr/include holds the desktop's C library too, so the web build sees only links to single folders of it.
set(borrowed ${PROJECT_BINARY_DIR}/include/system)
file(MAKE_DIRECTORY ${borrowed})
foreach(folder nlohmann stb)
  file(CREATE_LINK /usr/include/${folder} ${borrowed}/${folder} SYMBOLIC)
endforeach()
target_include_directories(stb SYSTEM PUBLIC ${borrowed})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${borrowed})

set(pugixml_folder ${PROJECT_BINARY_DIR}/pugixml)
if(NOT EXISTS ${pugixml_folder}/src/pugixml.cpp)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian-source pugixml ${pugixml_folder}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
add_library(pugixml STATIC ${pugixml_folder}/src/pugixml.cpp)
add_library(pugixml::pugixml ALIAS pugixml)
target_include_directories(pugixml SYSTEM PUBLIC ${pugixml_folder}/src)
target_compile_options(pugixml PRIVATE -w)

target_link_libraries(openal_library INTERFACE -lopenal)
