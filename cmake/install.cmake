# Install rules and the Debian package.
#
#   <bindir>                          grutalha, grutalha-mines  (bin/, or games/
#                                     with GRUTALHA_DEBIAN_LAYOUT)
#   <datadir>                         res/, lang/, minas.bin, minas/ (sample mines)
#                                     (share/grutalha, or share/games/grutalha)
#   share/applications                the launcher
#   share/metainfo                    the AppStream metainfo
#   share/mime/packages               the type of the mine files (.map)
#   share/icons/hicolor/*/apps        the icon, 16..256 px and scalable
#   share/man/man6                    grutalha.6.gz, grutalha-mines.6.gz
#   share/doc/grutalha                copyright (and the Debian changelog)
#
# The data comes from data/ and the built mine pack, never from build/run, where
# test runs leave settings and scores.
set(GRUTALHA_APP_ID io.github.grutalha.Grutalha)
set(GRUTALHA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS grutalha grutalha-mines RUNTIME DESTINATION ${GRUTALHA_INSTALL_BINDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/res DESTINATION ${GRUTALHA_INSTALL_DATADIR}
        FILES_MATCHING PATTERN "*.bmp" PATTERN "*.png")
# Every file of a language goes with its pack: the pack, its notices, the mines'
# names and whatever else a translator puts beside it.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/lang DESTINATION ${GRUTALHA_INSTALL_DATADIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/minas DESTINATION ${GRUTALHA_INSTALL_DATADIR}
        FILES_MATCHING PATTERN "*.map")
install(FILES ${GRUTALHA_RUN_DIR}/minas.bin DESTINATION ${GRUTALHA_INSTALL_DATADIR})
# The mines journal's par and the author's runs.
install(FILES ${CMAKE_SOURCE_DIR}/data/minas.par DESTINATION ${GRUTALHA_INSTALL_DATADIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/mines/ DESTINATION ${GRUTALHA_INSTALL_DATADIR}/fitas
        FILES_MATCHING PATTERN "[0-9][0-9][0-9]-*.tape")

install(FILES ${GRUTALHA_PACKAGING_DIR}/${GRUTALHA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The mine files' type, so that a double click on a .map opens it in the game.
install(FILES ${GRUTALHA_PACKAGING_DIR}/${GRUTALHA_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${GRUTALHA_APP_ID}.xml)
install(FILES ${GRUTALHA_PACKAGING_DIR}/${GRUTALHA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${GRUTALHA_PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog go compressed, without a time stamp in the
# gzip header, so the same sources give the same package.
find_program(GRUTALHA_GZIP gzip REQUIRED)
set(GRUTALHA_GZIPPED)
foreach(pair "man/grutalha.6|grutalha.6.gz" "man/grutalha-mines.6|grutalha-mines.6.gz"
             "changelog|changelog.Debian.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 src)
  list(GET pair 1 out)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "${GRUTALHA_GZIP} -n9 -c '${GRUTALHA_PACKAGING_DIR}/${src}' > '${out}'"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging
    DEPENDS ${GRUTALHA_PACKAGING_DIR}/${src}
    VERBATIM)
  list(APPEND GRUTALHA_GZIPPED ${CMAKE_BINARY_DIR}/packaging/${out})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${GRUTALHA_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/grutalha.6.gz ${CMAKE_BINARY_DIR}/packaging/grutalha-mines.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${GRUTALHA_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(GRUTALHA_DEBIAN_LAYOUT)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# ---------------------------------------------------------------- the .deb
# `make deb` configures a Release build with the Debian layout and prefix /usr
# and runs `cpack -G DEB` in it.
set(GRUTALHA_MAINTAINER "Grutalha developers <grutalha@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grutalha)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${GRUTALHA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mining game: dig, climb and collect every treasure")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Grutalha is a single-player mining game. You steer a miner through mines
laid out on a grid: dig through soil, climb ladders, push loose rocks and
blast your way through stone to collect every treasure. Falling rocks crush
you, water drains your breath, some mines are dark and some have a time
limit.

Fifty mines ship with the game, and a built-in editor builds your own.
A top-10 table keeps the best scores. Sound is General MIDI; English and
Portuguese texts are included.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/grutalha/grutalha)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Shared libraries from dpkg-shlibdeps; FluidSynth's, which the game opens at run
# time where dpkg-shlibdeps cannot see it (libfluidsynth.so.3 is in libfluidsynth3);
# and any General MIDI soundfont the game knows (it looks for each of these).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REGEX REPLACE "^(lib[a-z0-9]+)\\.so\\.([0-9]+)$" "\\1\\2" GRUTALHA_FLUIDSYNTH_PACKAGE "${GRUTALHA_FLUIDSYNTH_SONAME}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "${GRUTALHA_FLUIDSYNTH_PACKAGE}, timgm6mb-soundfont | fluid-soundfont-gm | musescore-general-soundfont")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/deb)
include(CPack)
