# The host's tests start the real program, and close its window through X itself; one installs the
# build into a folder of its own and starts the game from there.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
vizir_test_program(desktop_tests desktop desktop_host PkgConfig::SDL2 PkgConfig::X11)
add_dependencies(desktop_tests vizir-tarv vizir-server)
target_compile_definitions(desktop_tests PRIVATE VIZIR_CMAKE="${CMAKE_COMMAND}" VIZIR_BUILD_DIR="${CMAKE_BINARY_DIR}")
