# `cmake --install build/<preset> [--prefix DIR]`: the game, the game server, the baked assets, a
# desktop entry and the icon, in the usual layout under the prefix:
#     bin/vizir-tarv, bin/vizir-server
#     share/vizir-tarv/                      the baked assets (world/world.toml among them)
#     share/applications/vizir-tarv.desktop
#     share/icons/hicolor/<size>/apps/vizir-tarv.png, scalable/apps/vizir-tarv.svg
# The game and the server find share/vizir-tarv beside their own folder, so the tree may be moved.
include(GNUInstallDirs)

set(VIZIR_BAKED ${CMAKE_SOURCE_DIR}/build/assets)

# The baked assets are not part of a plain build: bake them now, so that an install from a fresh
# clone carries them. The baker makes only what changed, so this is quick when they stand.
install(CODE "
    message(STATUS \"Baking the assets\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target assets
                    RESULT_VARIABLE baked)
    if(NOT baked EQUAL 0)
        message(FATAL_ERROR \"the assets did not bake; nothing more is installed\")
    endif()
")

install(TARGETS vizir-tarv vizir-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VIZIR_BAKED}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vizir-tarv)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/vizir-tarv.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 64 128 256)
    install(FILES ${VIZIR_BAKED}/icon/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME vizir-tarv.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/vizir-tarv.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
