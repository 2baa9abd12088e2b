# The build step behind zarnholt_site: gathers the page, the linked program and the assets.
if(NOT IS_DIRECTORY ${ASSETS})
  message(FATAL_ERROR "There are no baked assets in ${ASSETS}; scripts/build web makes them.")
endif()

set(page ${CMAKE_CURRENT_LIST_DIR}/page)
file(REMOVE_RECURSE ${SITE})
file(COPY ${ASSETS} ${PROGRAM}/zarnholt.js ${page}/shell.js ${page}/style.css DESTINATION ${SITE})
# Packed, the program is a third of its size, and a plain file server would not do that for us.
file(ARCHIVE_CREATE OUTPUT ${SITE}/zarnholt.wasm.gz PATHS ${PROGRAM}/zarnholt.wasm FORMAT raw
     COMPRESSION GZip COMPRESSION_LEVEL 9)

# The loading bar is full when the program and the full-scale assets have arrived.
file(GLOB_RECURSE downloads ${SITE}/*.wasm.gz ${SITE}/dep/*)
list(FILTER downloads EXCLUDE REGEX "/dep/png/x1/")
set(DOWNLOAD_SIZE 0)
foreach(download IN LISTS downloads)
  file(SIZE ${download} size)
  math(EXPR DOWNLOAD_SIZE "${DOWNLOAD_SIZE} + ${size}")
endforeach()
configure_file(${page}/index.html ${SITE}/index.html @ONLY)
