# Writes the page's service worker and manifest beside the built page, the worker's cache named
# after a hash of the page, script, WebAssembly and data, so each build keeps its own.
#   cmake -DPAGE_SOURCE=app/page -DOUT=build-web -P service_worker.cmake
set(digest "")
foreach(file brontor.html brontor.js brontor.wasm brontor.data)
  file(SHA256 "${OUT}/${file}" one)
  string(APPEND digest "${one}")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING "${digest}" 0 16 BRONTOR_BUILD)
configure_file("${PAGE_SOURCE}/service_worker.js" "${OUT}/service-worker.js" @ONLY)
configure_file("${PAGE_SOURCE}/manifest.webmanifest" "${OUT}/manifest.webmanifest" COPYONLY)
