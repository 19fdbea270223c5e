# The Debian package: `cpack -G DEB` in the build folder writes lumivo_<version>_amd64.deb with what
# `cmake --install` installs (the program, the command-line tool, the reference data, the manual, the
# desktop entry and the icon) under /usr.
set(CPACK_PACKAGE_NAME lumivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lumivo")
set(CPACK_PACKAGE_CONTACT "Lumivo maintainers <maintainers@users.noreply.c-seed-d8d12d4d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lumivo 起名: choose a Chinese given name for a newborn")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A Chinese-language desktop program that generates given names in seven modes, scores each by\n"
       "the stroke-count numerology (five grids, 81 numbers, three talents) and explains every name,\n"
       "character and family name from its own reference data. lumivo-cli offers the same core on\n"
       "the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumivo.example.org")
# Declared by hand rather than found by dpkg-shlibdeps, so that the list does not hang on what the
# build machine happens to have: the Qt 6 libraries with the platform and image plugins the windows
# need, the engines the core links, the speech synthesiser that reads names aloud, the Chinese fonts
# and the desktop's opener for the manual and the exports.
set(LUMIVO_DEB_DEPENDS
    "libc6 (>= 2.36)"
    "libstdc++6 (>= 12)"
    "libqt6core6 (>= 6.4)"
    "libqt6gui6 (>= 6.4)"
    "libqt6widgets6 (>= 6.4)"
    "libqt6network6 (>= 6.4)"
    "libqt6multimedia6 (>= 6.4)"
    "libqt6printsupport6 (>= 6.4)"
    "libqt6svg6 (>= 6.4)"
    "qt6-qpa-plugins"
    "libsqlite3-0 (>= 3.40)"
    "libcurl4 (>= 7.87)"
    "espeak-ng"
    "fonts-noto-cjk"
    "xdg-utils")
list(JOIN LUMIVO_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The toolkit's own buttons and menus in Chinese, and sound for the player.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, gstreamer1.0-plugins-good")
include(CPack)
