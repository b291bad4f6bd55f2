# The system libraries, each as a target named lib::<name>. packages.txt lists the packages that hold them.

find_package(PkgConfig REQUIRED)

function(zarn_find name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

# A library that nothing else in the process loads is linked in whole: placing each shared library costs every
# start-up its share, protobuf's a millisecond and more.
function(zarn_find_archive name module archive)
  pkg_check_modules(${name} REQUIRED QUIET ${module})
  find_library(${name}_ARCHIVE ${archive} REQUIRED NO_CACHE)
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(lib::${name} INTERFACE ${${name}_ARCHIVE} ${ARGN})
endfunction()

function(zarn_link_by_name name)
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(lib::${name} INTERFACE ${ARGN})
endfunction()

zarn_find(crypto libcrypto)
zarn_find(curl libcurl)
zarn_find(fmt fmt)
zarn_find(freetype freetype2)
zarn_find(gles glesv2)
zarn_find(luajit luajit)
zarn_find(lz4 liblz4)
zarn_find(openal openal)
zarn_find(png libpng)
zarn_find(sdl sdl2)
zarn_find(sndfile sndfile)
zarn_find(sqlite sqlite3)
zarn_find(zip libzip)
zarn_find(zlib zlib)

zarn_find_archive(fribidi fribidi libfribidi.a)
zarn_find_archive(jpeg libturbojpeg libturbojpeg.a)
zarn_find_archive(pcre2 libpcre2-8 libpcre2-8.a)
zarn_find_archive(protobuf protobuf libprotobuf.a lib::zlib)
zarn_find_archive(pugixml pugixml libpugixml.a)

zarn_link_by_name(gif gif)
zarn_link_by_name(polyclipping polyclipping)
zarn_link_by_name(unibreak unibreak)
# Their pkg-config files would pull in a second Lua.
zarn_link_by_name(lua_modules lua5.1-cjson lua5.1-lpeg lua5.1-socket lua5.1-mime)
