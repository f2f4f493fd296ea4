# The site's offline copy: the build's id (the first 12 hex digits of a SHA-256
# over the files the service worker keeps) in version.txt and in sw.js, so that
# a new build replaces the cached one at the next load.
#   cmake -DSITE=... -DSRC=web/sw.js -DVERSION=0.1 -P web_offline.cmake
set(_all "")
foreach(f index.html grutalha-web.js grutalha-web.wasm grutalha-web.data manifest.webmanifest icon.png)
  file(SHA256 ${SITE}/${f} _h)
  string(APPEND _all ${_h})
endforeach()
string(SHA256 _id "${_all}")
string(SUBSTRING ${_id} 0 12 _id)
file(WRITE ${SITE}/version.txt "${VERSION}-${_id}\n")
file(READ ${SRC} _sw)
string(REPLACE "@BUILD@" "${VERSION}-${_id}" _sw "${_sw}")
file(WRITE ${SITE}/sw.js "${_sw}")
