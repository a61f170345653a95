# A start and an end of the real program, with no graph, and a settings file
# that asks for more zoom than the screen has room for (or, with DAMAGED,
# one it cannot read): the file must be left byte for byte as it was, as
# nothing was changed, and a damaged one is replaced (its copy kept).
#   cmake -DPROGRAM=... -DFOLDER=... [-DDAMAGED=1] -P SettingsKeptCheck.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
if(DAMAGED)
    set(settings "[view\nlanguage=en\n")
else()
    set(settings "[view]\npanel=false\nzoom=4\n")
endif()
file(WRITE ${FOLDER}/bfs-tutor.ini "${settings}")
set(ENV{XDG_CONFIG_HOME} ${FOLDER})
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the program ended with ${result}: ${errors}")
endif()
file(READ ${FOLDER}/bfs-tutor.ini after)
if(DAMAGED)
    if(after STREQUAL settings OR NOT EXISTS ${FOLDER}/bfs-tutor.ini.bad)
        message(FATAL_ERROR "the damaged file was neither replaced nor kept aside")
    endif()
elseif(NOT after STREQUAL settings)
    message(FATAL_ERROR "nothing was changed, yet the settings were written:\n${after}")
endif()
