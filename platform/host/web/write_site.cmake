# write_site.cmake: the files of the page that name its build, written after the program is linked:
# index.html asking for morvaine.js?v=BUILD and the service worker sw.js keeping that build, BUILD
# being the start of the SHA-256 of morvaine.js and morvaine.wasm together.
#   cmake -DSOURCE=<platform/host/web> -DSITE=<site folder> -P write_site.cmake
file(READ ${SITE}/morvaine.js script HEX)
file(READ ${SITE}/morvaine.wasm program HEX)
string(SHA256 digest "${script}${program}")
string(SUBSTRING ${digest} 0 16 BUILD)
file(READ ${SOURCE}/index.html page)
string(REPLACE "src=\"morvaine.js\"" "src=\"morvaine.js?v=${BUILD}\"" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
