# Installation of the suite: `cmake --install BUILD --prefix P` gives
#   P/lib/zephyrion/          the programs and their libraries under their own names
#                             (zephyrion_program / zephyrion_program_library install them)
#   P/bin/                    entry points: symbolic links into lib/zephyrion/ with names of
#                             their own (zephyrion, zephyrion-cli, zephyrion-marovia, ...)
#   P/share/zephyrion/demo/   the demo program folder, copied into a player's per-user folder
#                             the first time a program finds that folder empty
#   P/share/applications/     one .desktop file per windowed program
#   P/share/icons/hicolor/    their icons (SVG and PNG)
# Nothing is written under P at run time.
set(ZEPHYRION_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

# Entry points: program file name in lib/zephyrion -> command name in bin.
set(ZEPHYRION_ENTRY_POINTS
    "zephyrion:zephyrion" "zephyrion-cli:zephyrion-cli" "Marovia:zephyrion-marovia"
    "bathmoi:zephyrion-bathmoi" "fenomena:zephyrion-fenomena" "chat:zephyrion-chat")
set(ZEPHYRION_ENTRY_DIR ${CMAKE_BINARY_DIR}/entry-points)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${ZEPHYRION_ENTRY_DIR})
foreach(entry IN LISTS ZEPHYRION_ENTRY_POINTS)
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 program)
    list(GET pair 1 command)
    file(CREATE_LINK ../${ZEPHYRION_INSTALL_PROGRAM_DIR}/${program}
         ${ZEPHYRION_ENTRY_DIR}/${command} SYMBOLIC)
    install(FILES ${ZEPHYRION_ENTRY_DIR}/${command} DESTINATION bin)
endforeach()

# The demo program folder, imported once more into a folder of its own so that nothing a
# program writes into build/bin while it is tried out ends up in the installation.
if(TARGET zephyrion-cli)
    set(ZEPHYRION_DEMO_INSTALL_DIR ${CMAKE_BINARY_DIR}/demo)
    file(GLOB ZEPHYRION_DEMO_INSTALL_CSV CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/data/football-csv/*/*.csv)
    list(SORT ZEPHYRION_DEMO_INSTALL_CSV)
    add_custom_command(
        OUTPUT ${ZEPHYRION_DEMO_INSTALL_DIR}/zephyrion.dat
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZEPHYRION_DEMO_INSTALL_DIR}
        COMMAND zephyrion-cli import --out ${ZEPHYRION_DEMO_INSTALL_DIR} --coupon 01/04/2023
                ${ZEPHYRION_DEMO_INSTALL_CSV} > ${CMAKE_BINARY_DIR}/demo-import.log
        DEPENDS zephyrion-cli ${ZEPHYRION_DEMO_INSTALL_CSV}
        COMMENT "Demo program folder for the installation in ${ZEPHYRION_DEMO_INSTALL_DIR}")
    add_custom_target(demo-install-folder ALL DEPENDS ${ZEPHYRION_DEMO_INSTALL_DIR}/zephyrion.dat)
    install(DIRECTORY ${ZEPHYRION_DEMO_INSTALL_DIR}/ DESTINATION share/zephyrion/demo)
endif()

# Menu entries and icons.
set(ZEPHYRION_DESKTOP_NAMES zephyrion zephyrion-marovia zephyrion-bathmoi zephyrion-fenomena
                            zephyrion-chat)
foreach(name IN LISTS ZEPHYRION_DESKTOP_NAMES)
    install(FILES ${ZEPHYRION_DIST_DIR}/applications/${name}.desktop
            DESTINATION share/applications)
    install(FILES ${ZEPHYRION_DIST_DIR}/icons/${name}.svg
            DESTINATION share/icons/hicolor/scalable/apps)
    foreach(size 48 128)
        install(FILES ${ZEPHYRION_DIST_DIR}/icons/png/${size}/${name}.png
                DESTINATION share/icons/hicolor/${size}x${size}/apps)
    endforeach()
endforeach()

# What a Debian package must carry beside the programs.
install(FILES ${ZEPHYRION_DIST_DIR}/debian/copyright DESTINATION share/doc/zephyrion)
execute_process(COMMAND gzip -9nc ${ZEPHYRION_DIST_DIR}/debian/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/zephyrion)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${ZEPHYRION_DIST_DIR}/debian/changelog)

# A manual page for each entry point, compressed as Debian wants them.
foreach(entry IN LISTS ZEPHYRION_ENTRY_POINTS)
    string(REGEX REPLACE "^[^:]*:" "" command "${entry}")
    execute_process(COMMAND gzip -9nc ${ZEPHYRION_DIST_DIR}/man/${command}.1
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/man/${command}.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${command}.1.gz DESTINATION share/man/man1)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${ZEPHYRION_DIST_DIR}/man/${command}.1)
endforeach()
install(FILES ${ZEPHYRION_DIST_DIR}/debian/lintian-overrides DESTINATION share/lintian/overrides
        RENAME zephyrion)
