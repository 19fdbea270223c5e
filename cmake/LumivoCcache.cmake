# Compiles through ccache when it is installed, so that a second build of any tree (or another tree of
# the same sources) takes its objects from the cache. A launcher given on the command line wins.
option(LUMIVO_USE_CCACHE "Compile through ccache when it is installed" ON)
if(LUMIVO_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(LUMIVO_CCACHE ccache)
    if(LUMIVO_CCACHE)
        set(CMAKE_C_COMPILER_LAUNCHER ${LUMIVO_CCACHE})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${LUMIVO_CCACHE})
    endif()
endif()
