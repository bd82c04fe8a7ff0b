# The world's pictures, checked in the baked asset folder.
vizir_test_program(assets_tests assets server PkgConfig::TOMLPP PkgConfig::PUGIXML)
target_compile_definitions(assets_tests PRIVATE VIZIR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
