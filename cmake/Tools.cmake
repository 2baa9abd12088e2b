# zarnholt_tool(<program> LIBRARY <library> LINK <target>... [MORE_PROGRAMS <name>...] [MAKES_ASSETS])
#
# The calling folder as a tool. `program` is its main.cpp and each further program its <name>.cpp. All other sources make
# up `library`, so that tests and other tools can use them, by including "<folder>/...".
function(zarnholt_tool program)
  cmake_parse_arguments(PARSE_ARGV 1 arg MAKES_ASSETS LIBRARY "LINK;MORE_PROGRAMS")
  set(programs ${program} ${arg_MORE_PROGRAMS})
  set(mains main ${arg_MORE_PROGRAMS})
  list(TRANSFORM mains APPEND .cpp)
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(REMOVE_ITEM sources ${mains})

  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  add_library(${arg_LIBRARY} STATIC)
  zarnholt_sources(${arg_LIBRARY} ${sources})
  zarnholt_publish_headers(${arg_LIBRARY} ${folder} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${arg_LIBRARY} PUBLIC ${arg_LINK})

  foreach(name main IN ZIP_LISTS programs mains)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARY})
    add_dependencies(tools ${name})
    if(NOT arg_MAKES_ASSETS)
      add_dependencies(${name} assets)
    endif()
  endforeach()

  # Every build waits for the tools that make its assets, so they run at full speed whatever the preset.
  if(arg_MAKES_ASSETS)
    foreach(target IN LISTS arg_LIBRARY programs)
      target_compile_options(${target} PRIVATE -O2 -fno-sanitize=all)
      target_link_options(${target} PRIVATE -fno-sanitize=all)
    endforeach()
  endif()
endfunction()
