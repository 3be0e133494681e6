# Turns the client's files (the names in CLIENT_FILES, comma-separated, as
# package.json lists them) into C++ byte arrays.
# Usage: cmake -DCLIENT_DIR=<dir> -DCLIENT_FILES=<a,b,...> -DOUTPUT=<file.cpp> -P embed_client.cmake
if(NOT CLIENT_DIR OR NOT CLIENT_FILES OR NOT OUTPUT)
    message(FATAL_ERROR "embed_client.cmake needs CLIENT_DIR, CLIENT_FILES and OUTPUT")
endif()

string(REPLACE "," ";" entries "${CLIENT_FILES}")
list(SORT entries)

set(arrays "")
set(table "")
set(index 0)
foreach(name IN LISTS entries)
    if(NOT EXISTS ${CLIENT_DIR}/${name} OR IS_DIRECTORY ${CLIENT_DIR}/${name})
        message(FATAL_ERROR "embed_client.cmake: client/${name} is missing")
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
