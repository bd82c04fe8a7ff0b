# The driver: the game played by commands on a simulated clock, for scenario tests and by hand.
file(GLOB drive_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/drive/*.cpp)
list(FILTER drive_sources EXCLUDE REGEX ".*/main\\.cpp$")
add_library(vizir_drive STATIC ${drive_sources})
target_include_directories(vizir_drive PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(vizir_drive PUBLIC vizir_test_support desktop_host game server engine PRIVATE PkgConfig::SDL2)
add_executable(vizir-drive ${CMAKE_CURRENT_LIST_DIR}/drive/main.cpp)
target_link_libraries(vizir-drive PRIVATE vizir_drive CLI11::CLI11)
