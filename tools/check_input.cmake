# Stops the build with the package's name when an input of the reference data is missing; passes
# once the set-up has installed it. Run as: cmake -DINPUT=FILE -DPACKAGE=TEXT -P check_input.cmake
if(NOT EXISTS "${INPUT}")
    message(FATAL_ERROR "missing ${INPUT}: it comes with ${PACKAGE}; run scripts/setup to install it")
endif()
