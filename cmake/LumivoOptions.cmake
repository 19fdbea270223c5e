# One interface target carries the warning flags, defines and sanitizer switches for every target.
add_library(lumivo_options INTERFACE)
target_compile_options(lumivo_options INTERFACE -Wall -Wextra -Werror)
# GCC 12 reports false -Wrestrict warnings inside std::string concatenation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(lumivo_options INTERFACE -Wno-restrict)
endif()
target_compile_definitions(lumivo_options INTERFACE LUMIVO_VERSION="${PROJECT_VERSION}")

if(LUMIVO_SANITIZE)
    target_compile_options(lumivo_options INTERFACE -fsanitize=${LUMIVO_SANITIZE} -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=all)
    target_link_options(lumivo_options INTERFACE -fsanitize=${LUMIVO_SANITIZE})
endif()
