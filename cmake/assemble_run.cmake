# Copies what ships beside the executable from data/ into the runtime folder.
# Pictures, language packs and the mine pack are refreshed; custom mines are only
# added, so a mine the player saved under the same name is never overwritten.
file(MAKE_DIRECTORY ${DST} ${DST}/minas)
foreach(sub res lang)
  if(EXISTS ${SRC}/${sub})
    file(COPY ${SRC}/${sub} DESTINATION ${DST})
  endif()
endforeach()
if(EXISTS ${SRC}/minas.bin)
  file(COPY ${SRC}/minas.bin DESTINATION ${DST})
endif()
file(GLOB shipped RELATIVE ${SRC}/minas ${SRC}/minas/*.map)
foreach(f ${shipped})
  if(NOT EXISTS ${DST}/minas/${f})
    file(COPY ${SRC}/minas/${f} DESTINATION ${DST}/minas)
  endif()
endforeach()
