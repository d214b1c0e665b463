# Enciphered configuration values of the main window's string table.
#
# WIZ_CIPHER_KEY (cache, 16 characters) is the Blowfish key the program uses to
# decipher them. At configure time wiz_generate_enciphered_strings(OUT_VAR):
#   - builds tools/encipher with the host C++ compiler (the main build may be a
#     cross build, so the tool cannot come from the target toolchain),
#   - runs it on resources/enciphered_plain.txt and writes
#     ${CMAKE_BINARY_DIR}/gen/enciphered_strings.txt (a [TFormWZ] string table),
#   - writes ${CMAKE_BINARY_DIR}/gen/cipher_key.h with the key for the program,
#   - sets OUT_VAR to the path of the generated table.
# Generated files are rewritten only when their content changes. Needs CMake 3.17.

set(WIZ_CIPHER_KEY "OoMz5DM3dMZK8aWj" CACHE STRING
    "Blowfish key of the enciphered configuration values (16 characters)")

function(wiz_generate_enciphered_strings OUT_VAR)
    string(LENGTH "${WIZ_CIPHER_KEY}" _key_length)
    if(NOT _key_length EQUAL 16
       OR NOT WIZ_CIPHER_KEY MATCHES "^[A-Za-z0-9!#$%&'()*+,./:;<=>?@^_`{|}~-]+$")
        message(FATAL_ERROR
            "WIZ_CIPHER_KEY must be 16 printable ASCII characters without spaces, double quotes or backslashes")
    endif()

    get_filename_component(_root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
    set(_gen_dir "${CMAKE_BINARY_DIR}/gen")
    set(_tool_dir "${CMAKE_BINARY_DIR}/host-tools")
    set(_input "${_root}/resources/enciphered_plain.txt")
    set(_sources
        "${_root}/tools/encipher/encipher.cpp"
        "${_root}/src/shell/blowfish.cpp"
        "${_root}/src/shell/base64.cpp"
        "${_root}/src/shell/cipher.cpp")
    set(_headers
        "${_root}/src/shell/blowfish.h"
        "${_root}/src/shell/base64.h"
        "${_root}/src/shell/cipher.h")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${_sources} ${_headers} "${_input}")
    file(MAKE_DIRECTORY "${_gen_dir}" "${_tool_dir}")

    find_program(WIZ_HOST_CXX NAMES c++ g++ clang++
        NO_CMAKE_FIND_ROOT_PATH
        DOC "Host C++ compiler for the build tools")
    if(NOT WIZ_HOST_CXX)
        message(FATAL_ERROR "No host C++ compiler (c++, g++ or clang++) found for tools/encipher")
    endif()

    # Rebuild the tool when it is missing or older than any of its sources.
    set(_tool "${_tool_dir}/encipher")
    set(_rebuild FALSE)
    if(NOT EXISTS "${_tool}")
        set(_rebuild TRUE)
    else()
        foreach(_file IN LISTS _sources _headers)
            if("${_file}" IS_NEWER_THAN "${_tool}")
                set(_rebuild TRUE)
            endif()
        endforeach()
    endif()
    if(_rebuild)
        execute_process(
            COMMAND "${WIZ_HOST_CXX}" -std=c++20 -O2 -I "${_root}/src"
                    ${_sources} -o "${_tool}"
            RESULT_VARIABLE _result
            OUTPUT_VARIABLE _output
            ERROR_VARIABLE _output)
        if(NOT _result EQUAL 0)
            file(REMOVE "${_tool}")
            message(FATAL_ERROR "Building tools/encipher failed:\n${_output}")
        endif()
    endif()

    set(_table "${_gen_dir}/enciphered_strings.txt")
    execute_process(
        COMMAND "${_tool}" --key "${WIZ_CIPHER_KEY}" --table TFormWZ
                "${_input}" "${_table}.tmp"
        RESULT_VARIABLE _result
        OUTPUT_VARIABLE _output
        ERROR_VARIABLE _output)
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "tools/encipher failed:\n${_output}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${_table}.tmp" "${_table}")
    file(REMOVE "${_table}.tmp")

    string(CONCAT _header_text
        "// Generated from the build setting WIZ_CIPHER_KEY. Do not edit.\n"
        "#pragma once\n\n"
        "namespace wiz::shell {\n\n"
        "inline constexpr char kCipherKey[] = \"${WIZ_CIPHER_KEY}\";\n\n"
        "}  // namespace wiz::shell\n")
    file(WRITE "${_gen_dir}/cipher_key.h.tmp" "${_header_text}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different
        "${_gen_dir}/cipher_key.h.tmp" "${_gen_dir}/cipher_key.h")
    file(REMOVE "${_gen_dir}/cipher_key.h.tmp")

    set(${OUT_VAR} "${_table}" PARENT_SCOPE)
endfunction()
