# Writes the site from the linked program and the page's sources (cmake -P, from the site target).
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons ${SITE}/licences)

file(COPY ${PAGE}/index.html ${PAGE}/storage.js ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
file(COPY ${PROGRAM_DIR}/vekso15.js ${PROGRAM_DIR}/vekso15.wasm ${PROGRAM_DIR}/qtloader.js DESTINATION ${SITE})
file(COPY_FILE ${RESOURCES}/icon.svg ${SITE}/icons/icon.svg)
foreach(size 32 48 64 128 256)
  file(COPY_FILE ${RESOURCES}/icons/hicolor/${size}x${size}/apps/vekso15.png ${SITE}/icons/icon-${size}.png)
endforeach()
file(COPY_FILE ${LICENSE} ${SITE}/licences/vekso15.txt)
foreach(licence IN LISTS LICENCES)
  # /usr/share/doc/<package>/copyright
  get_filename_component(folder ${licence} DIRECTORY)
  get_filename_component(package ${folder} NAME)
  file(COPY_FILE ${licence} ${SITE}/licences/${package}.txt)
endforeach()

file(SIZE ${SITE}/vekso15.wasm VEKSO_WASM_BYTES)

# The service worker keeps every file of the site but itself, under a name that changes with any
# of them (the page's script with the page's sources).
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(APPEND files page.js)
list(SORT files)
file(SHA256 ${PAGE}/page.js hashes)
set(quoted "\"./\"")
foreach(name IN LISTS files)
  if(EXISTS ${SITE}/${name})
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
  endif()
  string(APPEND quoted ", \"${name}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VEKSO_SITE_VERSION)
set(VEKSO_SITE_FILES ${quoted})
configure_file(${PAGE}/page.js ${SITE}/page.js @ONLY)
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
