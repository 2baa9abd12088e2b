# The build step behind zarnholt_site: puts the page and the assets beside the linked program.
if(NOT IS_DIRECTORY ${ASSETS})
  message(FATAL_ERROR "There are no baked assets in ${ASSETS}; scripts/build web makes them.")
endif()

set(page ${CMAKE_CURRENT_LIST_DIR}/page)
file(REMOVE_RECURSE ${SITE}/dep)
file(COPY ${ASSETS} ${page}/shell.js ${page}/style.css DESTINATION ${SITE})

# The loading bar is full when the program and the full-scale assets have arrived.
file(GLOB_RECURSE downloads ${SITE}/*.wasm ${SITE}/dep/*)
list(FILTER downloads EXCLUDE REGEX "/dep/png/x1/")
set(DOWNLOAD_SIZE 0)
foreach(download IN LISTS downloads)
  file(SIZE ${download} size)
  math(EXPR DOWNLOAD_SIZE "${DOWNLOAD_SIZE} + ${size}")
endforeach()
configure_file(${page}/index.html ${SITE}/index.html @ONLY)
