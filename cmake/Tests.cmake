# Native tests run directly; Windows tests run under Wine through the
# project's wine environment (scripts/wine-env.sh), started and stopped by a
# CTest fixture.
if(NOT CMAKE_CROSSCOMPILING)
  file(GLOB_RECURSE unit_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  # mkart's colour reduction is tested with the rest (tests/unit/tools/).
  set(mkart_sources quantize.cpp image.cpp color.cpp)
  list(TRANSFORM mkart_sources PREPEND ${CMAKE_SOURCE_DIR}/tools/mkart/)
  add_executable(unit_tests ${unit_sources} ${support_sources} ${mkart_sources})
  target_include_directories(unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${GEN} ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(unit_tests PRIVATE wiz_autouser boxchooser_core wiz_gtest_main)
  target_compile_definitions(unit_tests PRIVATE WIZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_definitions(unit_tests PRIVATE WIZ_ENCIPHERED_TABLE="${enciphered_txt}")
  # The cipher is checked against libgcrypt's Blowfish (libgcrypt20-dev, from scripts/setup.sh).
  find_library(GCRYPT_LIBRARY gcrypt REQUIRED)
  target_link_libraries(unit_tests PRIVATE ${GCRYPT_LIBRARY})
  # Each test is a CTest test of its own: a failure names it, and `ctest -j`
  # spreads them over the cores. The list is read from the program when
  # ctest runs, so a build does not start it.
  include(GoogleTest)
  gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES NO_PRETTY_TYPES
    PROPERTIES ENVIRONMENT "WIZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")

  file(GLOB script_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/native/*.sh)
  foreach(t IN LISTS script_tests)
    get_filename_component(n ${t} NAME_WE)
    add_test(NAME ${n} COMMAND bash ${t})
    set_tests_properties(${n} PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT
      "WIZ_SOURCE_DIR=${CMAKE_SOURCE_DIR};WIZ_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  endforeach()
else()
  set(wine_env ${CMAKE_SOURCE_DIR}/scripts/wine-env.sh)
  set(wine_vars "WIZ_WINE_DIR=${CMAKE_BINARY_DIR}/wine")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_env} run)

  # Every stream redirected (CTest would wait on pipes that Wine's service
  # processes inherit); the start's messages are shown when it fails.
  set(wine_log ${CMAKE_BINARY_DIR}/wine-start.log)
  add_test(NAME wine_start
    COMMAND sh -c "'${wine_env}' start </dev/null >'${wine_log}' 2>&1 || (cat '${wine_log}' && exit 1)")
  add_test(NAME wine_stop COMMAND sh -c "'${wine_env}' stop </dev/null >/dev/null 2>&1")
  set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${wine_vars}" TIMEOUT 300)
  set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${wine_vars}")

  file(GLOB_RECURSE win_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/*.cpp)
  list(FILTER win_sources EXCLUDE REGEX "/tests/win/helper/")
  # The win32-thread MinGW has no std::mutex: GoogleTest gets its Notification
  # from us and uses its own Windows mutex otherwise.
  foreach(t IN ITEMS gtest gtest_main gmock gmock_main)
    if(TARGET ${t})
      target_compile_definitions(${t} PUBLIC GTEST_HAS_NOTIFICATION_=1)
      target_compile_options(${t} PUBLIC -include ${CMAKE_SOURCE_DIR}/tests/win/gtest_notification.h)
    endif()
  endforeach()
  # A small console program the process tests start, find and end.
  add_executable(wiz_test_child ${CMAKE_SOURCE_DIR}/tests/win/helper/wiz_test_child.cpp)
  target_link_libraries(wiz_test_child PRIVATE wiz_win32)
  # A WiFiMan.dll with some of the library's exports, in a folder of its own
  # (bin/wifiman_partial; bin/ holds the stand-in).
  add_library(wifiman_partial SHARED ${CMAKE_SOURCE_DIR}/tests/win/helper/wifiman_partial.cpp)
  set_target_properties(wifiman_partial PROPERTIES OUTPUT_NAME WiFiMan PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/wifiman_partial
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/wifiman_partial)
  target_link_libraries(wifiman_partial PRIVATE wiz_win32)
  target_link_options(wifiman_partial PRIVATE -Wl,--kill-at)
  # A Native Wi-Fi library with some of the exports, under a name of its own
  # so that it is never taken for the system's "wlanapi.dll", in a folder of
  # its own (bin/wlanapi_partial: the import check of bin/ refuses its exports).
  add_library(wlanapi_partial SHARED ${CMAKE_SOURCE_DIR}/tests/win/helper/wlanapi_partial.cpp)
  set_target_properties(wlanapi_partial PROPERTIES PREFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/wlanapi_partial
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/wlanapi_partial)
  target_link_libraries(wlanapi_partial PRIVATE wiz_win32)  # the Windows layer's header
  target_link_options(wlanapi_partial PRIVATE -Wl,--kill-at)
  add_executable(win_tests ${win_sources})
  target_include_directories(win_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(win_tests PRIVATE wiz_app wiz_sim wiz_win32ui wiz_gtest_main ws2_32)
  add_dependencies(win_tests wiz_test_child wifiman_partial wlanapi_partial wifiman_standin jumpstart_standin)
  # The program's own resources, so the tests load them from win_tests.exe.
  target_sources(win_tests PRIVATE ${GEN}/wizconnect.rc)
  add_test(NAME win_tests COMMAND win_tests --gtest_brief=1)
  set_tests_properties(win_tests PROPERTIES FIXTURES_REQUIRED wine
    ENVIRONMENT "${wine_vars};WIZ_OUT_DIR=${CMAKE_BINARY_DIR}/e2e" TIMEOUT 600)

  # End-to-end runs of the programs under Wine (scripts get the paths).
  file(GLOB e2e_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.sh)
  foreach(t IN LISTS e2e_tests)
    get_filename_component(n ${t} NAME_WE)
    add_test(NAME ${n} COMMAND bash ${t})
    set_tests_properties(${n} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 600 SKIP_RETURN_CODE 77 ENVIRONMENT
      "${wine_vars};WIZ_SOURCE_DIR=${CMAKE_SOURCE_DIR};WIZ_BIN_DIR=${CMAKE_BINARY_DIR}/bin;WIZ_OUT_DIR=${CMAKE_BINARY_DIR}/e2e")
  endforeach()

  add_test(NAME import_tables COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-imports.sh
    ${CMAKE_BINARY_DIR}/bin)
endif()
