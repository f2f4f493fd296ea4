# The browser build (make web): Debian's emscripten, whose system libraries come
# prebuilt. No emscripten port (SDL2, libpng, zlib) and no host library: the
# game needs none, and emscripten's cache here is frozen.
#
#   grutalha-web   the game for the page: the browser front, ASYNCIFY so that
#                  every blocking loop of the game runs unchanged
#   grutalha-sim   the headless runner under node (the tapes, the page hashes)
#   grutalha-mines the mine tool under node, which packs minas.bin

# SSE2 through emscripten's SSE2 headers on WebAssembly SIMD; the AVX2 rows drop out.
add_compile_options(-msimd128 -msse2)
# Programs built here run under node (the mine pack is made by one).
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)

# CLI11 is headers only: its folder alone, so that no other host header is seen.
set(GRUTALHA_WEB_CLI11 ${CMAKE_BINARY_DIR}/cli11)
file(MAKE_DIRECTORY ${GRUTALHA_WEB_CLI11})
if(NOT EXISTS ${GRUTALHA_WEB_CLI11}/CLI)
  file(CREATE_LINK /usr/include/CLI ${GRUTALHA_WEB_CLI11}/CLI SYMBOLIC)
endif()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${GRUTALHA_WEB_CLI11})
target_compile_options(CLI11::CLI11 INTERFACE -fexceptions)
target_link_options(CLI11::CLI11 INTERFACE -fexceptions)

set(BUILD_TESTING OFF CACHE BOOL "" FORCE)

# Link options by kind: GAME the page's program, NODE a command-line program
# with the real file system of the machine it runs on.
function(grutalha_web_program target kind)
  target_link_options(${target} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432)
  if(kind STREQUAL "GAME")
    target_link_options(${target} PRIVATE
      -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web -sMODULARIZE=0
      -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall -sFORCE_FILESYSTEM=1 -lidbfs.js
      -sEXPORTED_FUNCTIONS=_main,_malloc,_free
      --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
  else()
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX .js)
endfunction()
