# Puts the page together in SITE (run with cmake -P): the page's own files from SOURCE, the
# window's SVG pictures from ROOT/src/resources, the sample catalogue from ROOT/data, the device
# pictures and the icon the desktop build NATIVE drew, the list of device pictures for the page,
# and the service worker with every file it keeps for offline use and a cache name that changes
# whenever one of them does. The engine and the words are already in SITE.

foreach(var SOURCE SITE ROOT NATIVE VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "assemble_site.cmake needs -D${var}=...")
  endif()
endforeach()

set(device ${NATIVE}/run/device)
set(icons ${NATIVE}/tools/app_icons/quenra_app_icons)
if(NOT EXISTS ${device}/.drawn.stamp OR NOT EXISTS ${icons})
  message(FATAL_ERROR "The device pictures and the icon are drawn by the desktop build: "
                      "cmake --build ${NATIVE} --target device_folder quenra_app_icons")
endif()

# The page's own files; sw.js.in becomes sw.js below.
file(COPY ${SOURCE}/ DESTINATION ${SITE} PATTERN "sw.js.in" EXCLUDE)

file(REMOVE_RECURSE ${SITE}/pictures ${SITE}/device ${SITE}/data)
file(GLOB bearing_pictures ${ROOT}/src/resources/bearing_*.svg)
file(COPY ${bearing_pictures} DESTINATION ${SITE}/pictures)
foreach(name lang_en lang_zh print info bearing_button motor_button logo_small app_icon)
  file(COPY ${ROOT}/src/resources/${name}.svg DESTINATION ${SITE}/pictures)
endforeach()
# The icon at the sizes installed web apps are shown at, drawn by the desktop's icon program.
execute_process(COMMAND ${icons} ${ROOT}/src/resources/app_icon.svg ${SITE}/pictures 192 512
                RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "The icon could not be drawn for the page.")
endif()
file(COPY ${ROOT}/data/Lubricator.db ${ROOT}/data/Bearingspec.db DESTINATION ${SITE}/data)

file(GLOB device_pictures RELATIVE ${device} ${device}/*.jpg)
list(SORT device_pictures)
file(COPY ${device}/ DESTINATION ${SITE}/device FILES_MATCHING PATTERN "*.jpg")
set(listing "// Generated at build time: the device pictures drawn for the sample catalogue.\n")
string(APPEND listing "export const deviceFiles = [\n")
foreach(name IN LISTS device_pictures)
  string(REPLACE "\\" "\\\\" name "${name}")
  string(REPLACE "\"" "\\\"" name "${name}")
  string(APPEND listing "  \"${name}\",\n")
endforeach()
string(APPEND listing "];\n")
file(WRITE ${SITE}/js/device_files.js "${listing}")

# Everything the page needs offline, and a cache name from their contents.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "${VERSION}")
set(entries "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file}:${hash}\n")
  string(REPLACE "\\" "\\\\" url "${file}")
  string(REPLACE "\"" "\\\"" url "${url}")
  string(APPEND entries "  \"./${url}\",\n")
endforeach()
string(SHA256 digest "${hashes}")
string(SUBSTRING "${digest}" 0 16 digest)
set(QUENRA_CACHE "quenra-${VERSION}-${digest}")
set(QUENRA_FILES "  \"./\",\n${entries}")
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
