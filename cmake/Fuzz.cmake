# The libFuzzer targets of the readers of outside and operator input
# (tests/fuzz/<name>.cpp, one per reader), built by the fuzz preset only:
#   cmake --preset fuzz && cmake --build build/fuzz --target fuzz_targets
# scripts/fuzz.sh runs them (make fuzz, and once over their corpora in make test).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "WIZ_FUZZ needs clang (the fuzz preset sets it)")
endif()

add_custom_target(fuzz_targets)

# wiz_fuzz_target(<name> <libraries>...): bin/fuzz_<name> from tests/fuzz/<name>.cpp.
function(wiz_fuzz_target name)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}.cpp)
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  add_dependencies(fuzz_targets fuzz_${name})
endfunction()

# The script reader alone, without the automatic user it belongs to (which
# would bring the whole program): its source needs the base layer only.
add_library(wiz_fuzz_script STATIC ${CMAKE_SOURCE_DIR}/src/autouser/script.cpp)
target_include_directories(wiz_fuzz_script PUBLIC ${CMAKE_BINARY_DIR}/layers/wiz_autouser)
target_link_libraries(wiz_fuzz_script PUBLIC wiz_base)

wiz_fuzz_target(box_page wiz_box_impl)
wiz_fuzz_target(seed_ini wiz_box_impl)
wiz_fuzz_target(lang_override wiz_shell)
wiz_fuzz_target(html_label wiz_ui)
wiz_fuzz_target(launcher_ini boxchooser_core)
wiz_fuzz_target(ip_text wiz_netconfig_impl)
wiz_fuzz_target(tcpip_registry wiz_netconfig_impl wiz_sim)
wiz_fuzz_target(telnet_banner wiz_box_impl)
wiz_fuzz_target(wlan_profile wiz_wlan wiz_sim)
wiz_fuzz_target(wlan_codes wiz_wlan)
wiz_fuzz_target(wps_credentials wiz_wps_impl wiz_sim)
wiz_fuzz_target(base64 wiz_shell)
wiz_fuzz_target(settings_cipher wiz_shell)
wiz_fuzz_target(world wiz_sim)
wiz_fuzz_target(script wiz_fuzz_script)
wiz_fuzz_target(sim_xml wiz_sim)
