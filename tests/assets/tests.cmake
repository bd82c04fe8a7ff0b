# The world's pictures, checked in the baked asset folder.
vizir_test_program(assets_tests assets game server PkgConfig::SDL2 PkgConfig::TOMLPP PkgConfig::PUGIXML)
target_compile_definitions(assets_tests PRIVATE VIZIR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
