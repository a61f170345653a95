# The program as a page: Qt's WebAssembly platform.
#
# Qt's platform target turns off the catching of C++ exceptions, and its
# options come last on the link line; without catching, no error the
# program raises would reach its error box. Taken out here, the option set
# at the top (catching on) holds.
get_target_property(qt_web_options Qt6::Platform INTERFACE_LINK_OPTIONS)
list(REMOVE_ITEM qt_web_options "SHELL:-s DISABLE_EXCEPTION_CATCHING=1")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${qt_web_options}")

# The examples travel in the program's own file system, where the loader
# reads them as files.
target_link_options(bfs-tutor PRIVATE -Os "SHELL:--embed-file ${PROJECT_SOURCE_DIR}/examples@/examples")

# The site: the page, the program, Qt's loader, the icon and the licences
# (the program links Qt, the C library and Liberation Sans into itself), and
# a zip of the folder to put on any web server.
set(SITE ${PROJECT_BINARY_DIR}/site)
set(SITE_ZIP ${PROJECT_BINARY_DIR}/bfs-tutor-${PROJECT_VERSION}-web.zip)
add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${SITE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}/licences
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/web/index.html ${PROJECT_SOURCE_DIR}/data/icons/bfs-tutor.svg
            $<TARGET_FILE_DIR:bfs-tutor>/bfs-tutor.js $<TARGET_FILE_DIR:bfs-tutor>/bfs-tutor.wasm
            $<TARGET_FILE_DIR:bfs-tutor>/qtloader.js ${SITE}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/copyright ${SITE}/licences/bfs-tutor.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/emscripten/copyright ${SITE}/licences/emscripten.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-liberation2/copyright ${SITE}/licences/LiberationSans.txt
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/libqt6core6/copyright ${SITE}/licences/Qt.txt
    COMMAND ${CMAKE_COMMAND} -E rm -f ${SITE_ZIP}
    COMMAND ${CMAKE_COMMAND} -E chdir ${SITE} ${CMAKE_COMMAND} -E tar cf ${SITE_ZIP} --format=zip .
    DEPENDS bfs-tutor
    VERBATIM)
