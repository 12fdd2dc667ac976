# The browser build of the app: the frame loop handed to the page, the channel in the page, and
# the page itself (brontor.html, .js, .wasm and .data, the font).
target_sources(brontor_app PRIVATE browser_loop.cpp page_channel.cpp)
target_link_libraries(brontor_app PUBLIC brontor_web)
set(page ${CMAKE_CURRENT_SOURCE_DIR}/page)
# The one file the game reads that it does not write: its font, at the path the desktop reads.
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set_target_properties(brontor PROPERTIES SUFFIX ".html" LINK_DEPENDS "${page}/shell.html;${page}/page_channel.js")
target_link_options(brontor PRIVATE
  "SHELL:--shell-file ${page}/shell.html"
  "SHELL:--js-library ${page}/page_channel.js"
  "SHELL:--preload-file ${font}@${font}"
  # Debian's emscripten cannot minify the page (a packaging fault); the page is small anyway.
  -sMINIFY_HTML=0
  -sENVIRONMENT=web
  -sUSE_SDL=0
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=_main
  -sEXPORTED_RUNTIME_METHODS=ccall
)
