vizir_test_program(game_tests game game)
if(TARGET game_tests)
    # The pay table is checked as written, before any baking.
    target_compile_definitions(game_tests PRIVATE VIZIR_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
endif()
