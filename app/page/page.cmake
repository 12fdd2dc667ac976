# The browser build of the app: the frame loop handed to the page, the channel in the page, and
# the page itself (brontor.html, .js, .wasm and .data, the font).
target_sources(brontor_app PRIVATE browser_loop.cpp page_channel.cpp)
target_link_libraries(brontor_app PUBLIC brontor_web)
set(page ${CMAKE_CURRENT_SOURCE_DIR}/page)
# The one file the game reads that it does not write: its font, at the path the desktop reads.
# The page carries only the characters the game bakes (the ranges in platform/ui/font.cpp), the
# same outlines and metrics at a fiftieth of the size; the baked atlas is the same, byte for byte.
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(page_font ${CMAKE_CURRENT_BINARY_DIR}/page/DejaVuSans-Bold.ttf)
# Debian's python, which has Debian's fontTools.
add_custom_command(OUTPUT ${page_font}
  COMMAND /usr/bin/python3 -m fontTools.subset ${font} "--unicodes=U+0020-007E,U+00A0-00FF,U+2022,U+2026"
          --no-hinting --layout-features= --output-file=${page_font}
  DEPENDS ${font}
  COMMENT "Keeping the font's baked characters for the page")
add_custom_target(brontor_page_font DEPENDS ${page_font})
add_dependencies(brontor brontor_page_font)
set_target_properties(brontor PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${page}/shell.html;${page}/page_channel.js;${page_font};${page}/service_worker.js;${page}/manifest.webmanifest")
target_link_options(brontor PRIVATE
  "SHELL:--shell-file ${page}/shell.html"
  "SHELL:--js-library ${page}/page_channel.js"
  "SHELL:--preload-file ${page_font}@${font}"
  # Debian's emscripten cannot minify the page (a packaging fault); the page is small anyway.
  -sMINIFY_HTML=0
  -sENVIRONMENT=web
  -sUSE_SDL=0
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # The game draws with WebGL2's core alone. Emscripten would otherwise turn on every extension
  # the browser offers as the context is made, a round trip to the GPU process each.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=_main
  -sEXPORTED_RUNTIME_METHODS=ccall
  # Binaryen's pass over the linked page keeps it small (web/web.cmake says why).
  -Oz
)

# The page's icons, painted by the game's own painter at build time: the icon tool built for
# node, which writes them to the build folder.
add_executable(brontor_page_icon ${CMAKE_CURRENT_SOURCE_DIR}/icon_tool.cpp)
target_link_libraries(brontor_page_icon PRIVATE brontor_game)
# One file: this emscripten would fetch a separate .wasm, which node cannot do from a path.
target_link_options(brontor_page_icon PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
set(page_icons ${PROJECT_BINARY_DIR}/icons/192x192.png ${PROJECT_BINARY_DIR}/icons/512x512.png
               ${PROJECT_BINARY_DIR}/icons/maskable-512x512.png)
add_custom_command(OUTPUT ${page_icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
  COMMAND node $<TARGET_FILE:brontor_page_icon> ${PROJECT_BINARY_DIR}/icons 192 512 m512
  DEPENDS brontor_page_icon
  COMMENT "Painting the page's icons")
add_custom_target(brontor_page_icons ALL DEPENDS ${page_icons})
add_dependencies(brontor brontor_page_icons)

# The installable app: the manifest and the service worker that keeps this build for offline play.
add_custom_command(TARGET brontor POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_SOURCE=${page} -DOUT=${PROJECT_BINARY_DIR} -P ${page}/service_worker.cmake
  COMMENT "Writing the page's service worker and manifest")
