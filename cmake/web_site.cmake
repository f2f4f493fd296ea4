# The static site of the browser build, build-web/site/:
#   index.html, grutalha-web.js/.wasm/.data   the game and its data (/data)
#   sound/                                    js-synthesizer, FluidSynth in wasm, the soundfont
#   licences/                                 the licence of everything shipped
#   manifest.webmanifest, icon-*.png, sw.js    installable, and offline from the second visit
#   version.txt                               the build's id (the page shows it)
set(GRUTALHA_SITE ${CMAKE_BINARY_DIR}/site)
set(GRUTALHA_SITE_DATA ${CMAKE_BINARY_DIR}/site-data)
set(GRUTALHA_NODE_MODULES ${CMAKE_SOURCE_DIR}/web/node_modules)
set(GRUTALHA_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH "The General MIDI soundfont the site ships")

# The game's data as it ships (never build-web/run, where runs leave settings
# and scores): pictures, language packs, the mine pack and the sample mines.
file(GLOB_RECURSE _data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/res/* ${CMAKE_SOURCE_DIR}/data/lang/*
     ${CMAKE_SOURCE_DIR}/data/minas/* ${CMAKE_SOURCE_DIR}/data/minas.par ${CMAKE_SOURCE_DIR}/data/mines/*.tape)
add_custom_command(
  OUTPUT ${GRUTALHA_SITE_DATA}/minas.bin
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GRUTALHA_SITE_DATA}
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/data -DDST=${GRUTALHA_SITE_DATA}
          -P ${CMAKE_SOURCE_DIR}/cmake/assemble_run.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${GRUTALHA_RUN_DIR}/minas.bin ${GRUTALHA_SITE_DATA}/minas.bin
  DEPENDS ${GRUTALHA_RUN_DIR}/minas.bin ${_data_files}
  COMMENT "The site's data folder"
  VERBATIM)
add_custom_target(site_data DEPENDS ${GRUTALHA_SITE_DATA}/minas.bin)
add_dependencies(site_data minepack)
add_dependencies(grutalha-web site_data)
target_link_options(grutalha-web PRIVATE "SHELL:--preload-file ${GRUTALHA_SITE_DATA}@/data")
set_property(TARGET grutalha-web APPEND PROPERTY LINK_DEPENDS ${GRUTALHA_SITE_DATA}/minas.bin)

set(_synth ${GRUTALHA_NODE_MODULES}/js-synthesizer)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GRUTALHA_SITE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GRUTALHA_SITE}/sound ${GRUTALHA_SITE}/licences
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/grutalha-web.js
          ${CMAKE_BINARY_DIR}/grutalha-web.wasm ${CMAKE_BINARY_DIR}/grutalha-web.data ${GRUTALHA_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/res/icon.png ${GRUTALHA_SITE}/icon.png
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web_icons ${CMAKE_SOURCE_DIR}/data/res/icon.png ${GRUTALHA_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${GRUTALHA_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${_synth}/externals/libfluidsynth-2.4.6.js ${GRUTALHA_SITE}/sound/libfluidsynth.js
  COMMAND ${CMAKE_COMMAND} -E copy ${_synth}/dist/js-synthesizer.min.js ${_synth}/dist/js-synthesizer.worklet.js
          ${GRUTALHA_SITE}/sound
  COMMAND ${CMAKE_COMMAND} -E copy ${GRUTALHA_SOUNDFONT} ${GRUTALHA_SITE}/sound/TimGM6mb.sf2
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/copyright ${GRUTALHA_SITE}/licences/grutalha.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${_synth}/LICENSE ${GRUTALHA_SITE}/licences/js-synthesizer.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${_synth}/externals/LICENSE.fluidsynth.txt ${GRUTALHA_SITE}/licences/fluidsynth.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/timgm6mb-soundfont/copyright ${GRUTALHA_SITE}/licences/timgm6mb-soundfont.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/GPL-2 ${GRUTALHA_SITE}/licences/GPL-2.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/GPL-3 ${GRUTALHA_SITE}/licences/GPL-3.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/licences.html ${GRUTALHA_SITE}/licences/index.html
  # Sharing mines by link: the CRC-32 of a link and its QR code.
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GRUTALHA_SITE}/share
  COMMAND ${CMAKE_COMMAND} -E copy ${GRUTALHA_NODE_MODULES}/crc-32/crc32.js ${GRUTALHA_NODE_MODULES}/qrcode-generator/dist/qrcode.js
          ${GRUTALHA_SITE}/share
  COMMAND ${CMAKE_COMMAND} -E copy ${GRUTALHA_NODE_MODULES}/crc-32/LICENSE ${GRUTALHA_SITE}/licences/crc-32.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/qrcode-generator.LICENSE.txt ${GRUTALHA_SITE}/licences/qrcode-generator.txt
  COMMAND ${CMAKE_COMMAND} -DSITE=${GRUTALHA_SITE} -DSRC=${CMAKE_SOURCE_DIR}/web/sw.js -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
  DEPENDS grutalha-web ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/licences.html
          ${CMAKE_SOURCE_DIR}/web/qrcode-generator.LICENSE.txt
          ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/tools/web_icons
          ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
  COMMENT "Assembling the site in ${GRUTALHA_SITE}"
  VERBATIM)
