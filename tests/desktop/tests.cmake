# The host's tests start the real program, and close its window through X itself.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
vizir_test_program(desktop_tests desktop desktop_host PkgConfig::SDL2 PkgConfig::X11)
add_dependencies(desktop_tests vizir-tarv)
