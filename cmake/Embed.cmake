# zarnholt_embed(<target> <name> FILES <file>...)
#
# Compiles the files into `target`. The generated header "embedded/<name>.h" declares
#
#     std::string_view embedded::<name>(std::string_view fileName);
#
# which gives a file's bytes by its name without folders, or an empty view. The files may be made by the build.
function(zarnholt_embed target name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" FILES)
  set(files)
  foreach(file IN LISTS arg_FILES)
    cmake_path(ABSOLUTE_PATH file)
    list(APPEND files ${file})
  endforeach()

  set(root ${PROJECT_BINARY_DIR}/generated/${name})
  set(source ${root}/embedded/${name}.cpp)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteEmbedded.cmake)
  file(CONFIGURE OUTPUT ${root}/embedded/${name}.h CONTENT [[
#pragma once

#include <string_view>

namespace embedded {
std::string_view @name@(std::string_view fileName);
}
]] @ONLY)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} "-DFILES=${files}" -DOUTPUT=${source} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Embedding ${name}"
    VERBATIM)
  set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
  target_sources(${target} PRIVATE ${source})
  target_include_directories(${target} PUBLIC ${root})
endfunction()
