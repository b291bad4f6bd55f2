# Writes stock_files.cpp, which holds the files that carried.txt lists, each under its path in a game folder.

file(READ carried.txt carried)
set(source "#include \"pack/game_files.h\"\n\nPack::GameFiles Pack::StockFiles() {\n  using namespace std::literals;\n  GameFiles files;\n")
foreach(file IN LISTS carried)
  file(RELATIVE_PATH path ${ROOT} ${file})
  string(REGEX REPLACE "^lua/" "assets/LuaSupport/" path ${path})
  string(REGEX REPLACE "^tools/pack/stock/" "" path ${path})
  file(READ ${file} content HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" content "${content}")
  string(APPEND source "  files[\"${path}\"] = ToBytes(\"${content}\"sv);\n")
endforeach()
file(WRITE stock_files.cpp "${source}  return files;\n}\n")
