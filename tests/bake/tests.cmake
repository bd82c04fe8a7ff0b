# The asset baker is a program of its own: its tests link its pieces and nothing of the engine.
file(GLOB BAKE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(bake_tests ${BAKE_TEST_SOURCES})
target_link_libraries(bake_tests PRIVATE bake_core PkgConfig::PUGIXML GTest::gtest GTest::gtest_main)
target_compile_definitions(bake_tests PRIVATE VIZIR_BAKE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
gtest_discover_tests(bake_tests DISCOVERY_TIMEOUT 60)
