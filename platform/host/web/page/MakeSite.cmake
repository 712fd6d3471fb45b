# Writes the site from the linked program and the page's sources (cmake -P, from the site target).
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons ${SITE}/licences)

file(COPY ${PAGE}/storage.js ${PAGE}/reader.js ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
file(COPY ${PROGRAM_DIR}/vekso15.js ${PROGRAM_DIR}/vekso15.wasm ${PROGRAM_DIR}/qtloader.js DESTINATION ${SITE})
file(COPY_FILE ${RESOURCES}/icon.svg ${SITE}/icons/icon.svg)
foreach(size 32 48 64 128 256)
  file(COPY_FILE ${RESOURCES}/icons/hicolor/${size}x${size}/apps/vekso15.png ${SITE}/icons/icon-${size}.png)
endforeach()
# The launcher's icons of the manifest, and the one a launcher may cut to its own shape.
file(COPY ${RESOURCES}/icons/web/icon-192.png ${RESOURCES}/icons/web/icon-512.png
     ${RESOURCES}/icons/web/icon-maskable-512.png DESTINATION ${SITE}/icons)
file(COPY_FILE ${LICENSE} ${SITE}/licences/vekso15.txt)
foreach(licence IN LISTS LICENCES)
  # /usr/share/doc/<package>/copyright
  get_filename_component(folder ${licence} DIRECTORY)
  get_filename_component(package ${folder} NAME)
  file(COPY_FILE ${licence} ${SITE}/licences/${package}.txt)
endforeach()

file(SIZE ${SITE}/vekso15.wasm VEKSO_WASM_BYTES)

# A file's revision: the start of the SHA-256 of its bytes. The page asks for its scripts and code
# with it in the URL, so that the browser's HTTP cache never hands it another build's copy, and
# the service worker checks each file it keeps against it.
function(revision name out)
  file(SHA256 ${SITE}/${name} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} ${hash} PARENT_SCOPE)
endfunction()

# The build's name: the revisions of the files copied above and the sources of the three files
# written below from them, which so change with it.
file(GLOB_RECURSE copied RELATIVE ${SITE} ${SITE}/*)
list(SORT copied)
set(hashes "")
foreach(name IN LISTS copied)
  revision(${name} hash)
  string(APPEND hashes "${hash} ${name}\n")
endforeach()
foreach(source index.html page.js sw.js)
  file(SHA256 ${PAGE}/${source} hash)
  string(APPEND hashes "${hash} ${source}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VEKSO_SITE_VERSION)

revision(qtloader.js VEKSO_QTLOADER_REVISION)
revision(vekso15.js VEKSO_GLUE_REVISION)
revision(vekso15.wasm VEKSO_WASM_REVISION)
set(VEKSO_PAGE_REVISIONS "\"qtloader.js\": \"${VEKSO_QTLOADER_REVISION}\", \"vekso15.js\": \"${VEKSO_GLUE_REVISION}\", \"vekso15.wasm\": \"${VEKSO_WASM_REVISION}\", ")
configure_file(${PAGE}/page.js ${SITE}/page.js @ONLY)
revision(page.js VEKSO_PAGE_REVISION)
revision(storage.js VEKSO_STORAGE_REVISION)
revision(reader.js VEKSO_READER_REVISION)
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)

# The service worker keeps every file of the site but itself, the page also under the folder's
# own address.
list(APPEND copied index.html page.js)
list(SORT copied)
revision(index.html hash)
set(VEKSO_SITE_FILES "[\"./\", \"${hash}\"]")
foreach(name IN LISTS copied)
  revision(${name} hash)
  string(APPEND VEKSO_SITE_FILES ", [\"${name}\", \"${hash}\"]")
endforeach()
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
