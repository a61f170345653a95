# The Windows install tree, flat as Windows programs are: the program with
# the DLLs it needs beside it, Qt's plugins and translations in their folders
# (qt.conf points Qt there), the examples and the licences. It makes the
# portable zip (cpack); scripts/windows.sh makes the installer from it.
set(QT_BIN_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
set(QT_PLUGIN_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
# The compiler's own run-time libraries, from the mingw-w64 packages.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE LIBSTDCXX_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(COMPILER_DLL_DIR "${LIBSTDCXX_DLL}" DIRECTORY)
find_file(WINPTHREAD_DLL libwinpthread-1.dll PATHS /usr/${MINGW_TRIPLE}/lib NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(QTBASE_RU_QM qtbase_ru.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH REQUIRED)

install(TARGETS bfs-tutor RUNTIME DESTINATION .)
install(FILES
    ${QT_BIN_DIR}/Qt6Core.dll ${QT_BIN_DIR}/Qt6Gui.dll ${QT_BIN_DIR}/Qt6Widgets.dll
    ${COMPILER_DLL_DIR}/libstdc++-6.dll ${COMPILER_DLL_DIR}/libgcc_s_seh-1.dll ${WINPTHREAD_DLL}
    DESTINATION .)
install(FILES ${QT_PLUGIN_DIR}/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${QT_PLUGIN_DIR}/styles/qwindowsvistastyle.dll DESTINATION plugins/styles)
install(FILES ${QTBASE_RU_QM} DESTINATION translations)
install(FILES data/windows/qt.conf DESTINATION .)
install(FILES ${EXAMPLE_GRAPHS} DESTINATION examples)
install(FILES data/icons/bfs-tutor.ico DESTINATION .)
install(FILES data/copyright DESTINATION licences RENAME bfs-tutor.txt)
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION licences RENAME LiberationSans.txt)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licences RENAME Qt.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences RENAME GCC.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences RENAME mingw-w64.txt)

# The DLLs come with their symbols (libstdc++ alone is 24 MB with them, 2 MB
# without); a user needs none of them.
install(CODE "
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll \${dlls})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME bfs-tutor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_STRIP_FILES ON)
include(CPack)
