# The system libraries, each as a target named lib::<name>. packages.txt lists the packages that hold them.

find_package(PkgConfig REQUIRED)

function(zarn_find name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

function(zarn_link_by_name name)
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(lib::${name} INTERFACE ${ARGN})
endfunction()

zarn_find(crypto libcrypto)
zarn_find(curl libcurl)
zarn_find(fmt fmt)
zarn_find(freetype freetype2)
zarn_find(fribidi fribidi)
zarn_find(gles glesv2)
zarn_find(jpeg libturbojpeg)
zarn_find(luajit luajit)
zarn_find(lz4 liblz4)
zarn_find(openal openal)
zarn_find(pcre2 libpcre2-8)
zarn_find(png libpng)
zarn_find(protobuf protobuf)
zarn_find(pugixml pugixml)
zarn_find(sdl sdl2)
zarn_find(sndfile sndfile)
zarn_find(sqlite sqlite3)
zarn_find(zip libzip)
zarn_find(zlib zlib)

zarn_link_by_name(gif gif)
zarn_link_by_name(polyclipping polyclipping)
zarn_link_by_name(unibreak unibreak)
# Their pkg-config files would pull in a second Lua.
zarn_link_by_name(lua_modules lua5.1-cjson lua5.1-lpeg lua5.1-socket lua5.1-mime)
