# The asset baker is a program of its own: its tests link its pieces and no engine.
vizir_test_program(bake_tests bake bake_core PkgConfig::PUGIXML)
if(TARGET bake_tests)
    target_compile_definitions(bake_tests PRIVATE VIZIR_BAKE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
endif()
