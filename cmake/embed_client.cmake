# Turns every file of the client directory into a C++ byte array.
# Usage: cmake -DCLIENT_DIR=<dir> -DOUTPUT=<file.cpp> -P embed_client.cmake
if(NOT CLIENT_DIR OR NOT OUTPUT)
    message(FATAL_ERROR "embed_client.cmake needs CLIENT_DIR and OUTPUT")
endif()

file(GLOB entries LIST_DIRECTORIES false RELATIVE ${CLIENT_DIR} ${CLIENT_DIR}/*)
list(SORT entries)

set(arrays "")
set(table "")
set(index 0)
foreach(name IN LISTS entries)
    if(name MATCHES "^\\." OR IS_DIRECTORY ${CLIENT_DIR}/${name})
        continue()
    endif()
    file(READ ${CLIENT_DIR}/${name} hex HEX)
    file(SIZE ${CLIENT_DIR}/${name} size)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # Keep lines of a readable length.
    string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "// ${name}\nconst unsigned char file${index}[] = {\n${bytes}0x00};\n\n")
    string(APPEND table "    {\"${name}\", std::string_view(reinterpret_cast<const char*>(file${index}), ${size})},\n")
    math(EXPR index "${index} + 1")
endforeach()

set(content "// Generated from client/ at build time. Do not edit.\n#include \"assets.hpp\"\n\nnamespace {\n${arrays}}  // namespace\n\nconst EmbeddedFile kEmbeddedFiles[] = {\n${table}    {{}, {}},\n};\nconst std::size_t kEmbeddedFileCount = ${index};\n")

file(WRITE ${OUTPUT} "${content}")
