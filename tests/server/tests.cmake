vizir_test_program(server_tests server server)
if(TARGET server_tests)
    target_compile_definitions(server_tests PRIVATE
        VIZIR_WORLD_FILE="${CMAKE_SOURCE_DIR}/assets/world/world.toml"
        VIZIR_SERVER_EXE="$<TARGET_FILE:vizir-server>")
    add_dependencies(server_tests vizir-server)
endif()
