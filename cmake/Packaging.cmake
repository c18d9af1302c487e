# `make package`: a Debian package of the release build, made by CPack.
#
#   cmake --preset release && cmake --build --preset release
#   cd build/release && cpack          # build/release/vantorel_1.0.0-1_amd64.deb
#
# It holds what `cmake --install` puts under /usr, stripped, and what Debian's
# policy asks besides (cmake/debian/prepare_package.cmake): compressed man
# pages, the copyright file and the changelog. dpkg-shlibdeps (dpkg-dev) works
# out the shared libraries' packages; what the program loads by name instead
# is listed by hand: Qt's X11 platform plugin, and its Wayland one recommended
# (a Wayland-only session needs it; an X11 one does without). The window
# font's face is in the program; the banner and the legend look best in
# Liberation Sans.
# lintian (scripts/install-deps) accepts the package: tests/install runs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision of this version: the changelog's first entry names it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR Mirabent)
set(CPACK_PACKAGE_CONTACT "Mirabent <vantorel@mirabent.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor colour-code calculator")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.mirabent.example/vantorel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-wayland, qt6-translations-l10n")
# The long description; CPack puts the summary first and indents each line.
set(CPACK_PACKAGE_DESCRIPTION "Vantorel reads and writes the colour code of through-hole resistors. Its
window shows a resistor, a column of colour swatches under each band and a
legend of the colour names: point at a swatch to see what it means in that
band, click it to paint the band and read the resistance and tolerance, or
type a value such as 4k7 to see its bands. The window shows 4-band and
5-band resistors.
.
The command vantorel-code gives the same exact colour code on the command
line, for resistors of 3 to 6 bands: it decodes colours to a value,
tolerance and temperature coefficient, encodes a value to its bands, and
tells which E-series (E3 to E192) hold a value, reads the markings printed
on surface-mount resistors (smd: 472, 4R7, 4701, EIA-96 01C) and works out
series and parallel combinations and dividers, with text or JSON output.")
# The Debian files (copyright, changelog) and the man pages' compression.
find_program(VANTOREL_GZIP gzip REQUIRED)
set(CPACK_VANTOREL_GZIP ${VANTOREL_GZIP})
set(CPACK_VANTOREL_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/cmake/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/prepare_package.cmake)
include(CPack)
