# What "cmake --install" puts where, and the Debian package CPack builds from
# it. The program finds its examples at ../share/bfs-tutor/examples from
# its own folder, so the installed tree works wherever the prefix is.
include(GNUInstallDirs)

set(APP_ID io.github.bfstutor.BfsTutor)

install(TARGETS bfs-tutor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the program looks for its window (see src/app).
if(BFS_TUTOR_WINDOW_MODULE)
    install(TARGETS bfs-tutor-window LIBRARY DESTINATION ${WINDOW_MODULE_DIR})
endif()
install(FILES ${EXAMPLE_GRAPHS} DESTINATION ${CMAKE_INSTALL_DATADIR}/bfs-tutor/examples)
install(FILES data/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/bfs-tutor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
    install(FILES data/icons/bfs-tutor-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${APP_ID}.png)
endforeach()

# Debian wants the manual page and the changelog compressed, reproducibly.
find_program(GZIP gzip REQUIRED)
foreach(source bfs-tutor.1 changelog.Debian)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${source}.gz
                       COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/data/${source} > ${PROJECT_BINARY_DIR}/${source}.gz
                       DEPENDS ${PROJECT_SOURCE_DIR}/data/${source})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/bfs-tutor.1.gz ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/bfs-tutor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/copyright ${PROJECT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bfs-tutor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bfs-tutor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "BFS Tutor developers <bfs-tutor@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "BFS Tutor developers <bfs-tutor@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "step through breadth-first search on small graphs")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A teaching program for breadth-first search on small undirected graphs
(up to 20 vertices). A graph is loaded from a text file, built in the
window or generated at random; the search is stepped by hand or on a timer,
once from every vertex in turn, and every step is drawn and explained.
The program records each vertex's eccentricity and reports the graph's
diameter, radius and centre. Russian and English.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://bfstutor.github.io/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Liberation Sans is the program's font: every caption is measured for it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
