# The game as a WebAssembly program: how it is compiled and linked for the browser, and the site.
# Included by the top-level list in place of the desktop's plain executable.

# Qt's finaliser makes the loader and the module's entry function (and adds embind).
qt_add_executable(vekso15)
# The handlers raise the file-stream errors, as on the desktop: exceptions on everywhere.
target_compile_options(vekso15_core PUBLIC -fexceptions)
# How every program for the browser is linked, the game and the web floor (bench/web) alike.
# Dialogs and message boxes run their own loops (exec), and the storage is waited for: asyncify.
# -Oz: the download is what a first visit waits for.
set(VEKSO_WEB_LINK_OPTIONS -fexceptions "SHELL:-s ASYNCIFY" -Oz)
target_link_options(vekso15 PRIVATE ${VEKSO_WEB_LINK_OPTIONS})
# Qt's plugins of the types the game uses no member of stay out of the link: it reads no image
# file but its PNG icons, which Qt Gui reads itself, and draws its SVG pictures with Qt Svg.
qt_import_plugins(vekso15 EXCLUDE_BY_TYPE imageformats iconengines)
# The symbol map (beside the program, not in the site) names the functions for tests/web's check
# of what asyncify leaves out.
target_link_options(vekso15 PRIVATE "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$UTF8ToString"
    --emit-symbol-map)

add_subdirectory(${PROJECT_SOURCE_DIR}/platform/host/web/page ${PROJECT_BINARY_DIR}/site-files)
