# Imported targets for wxWidgets built from wx-config, so that the engine can
# link wxBase alone while the program links the GUI libraries.  FindwxWidgets
# in CMake 3.25 only offers directory-wide flags, which would leak the GUI
# configuration into the engine.
# The Windows build names the wx-config of its own wxMSW with -DWX_CONFIG=.
find_program(WX_CONFIG wx-config REQUIRED)

function(pelgath_wx_target target libraries)
    execute_process(COMMAND ${WX_CONFIG} --cxxflags ${libraries}
                    OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${WX_CONFIG} --libs ${libraries}
                    OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
    separate_arguments(libs UNIX_COMMAND "${libs}")
    # Only the program is a windowed executable (WIN32 in add_executable);
    # the test programs keep their console for ctest to read.
    list(FILTER libs EXCLUDE REGEX "^(-mwindows|-Wl,--subsystem,windows)$")
    set(includes "")
    set(options "")
    foreach(flag IN LISTS cxxflags)
        if(flag MATCHES "^-I(.*)")
            list(APPEND includes "${CMAKE_MATCH_1}")
        else()
            list(APPEND options "${flag}")
        endif()
    endforeach()
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    # SYSTEM keeps the framework's own headers out of our warning count.
    set_target_properties(${target} PROPERTIES
        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}"
        INTERFACE_INCLUDE_DIRECTORIES "${includes}"
        INTERFACE_COMPILE_OPTIONS "${options}"
        INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

pelgath_wx_target(wx::base base)
pelgath_wx_target(wx::gui "core,base,adv,html")
