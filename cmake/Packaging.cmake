# `make package`: a Debian package of the release build, made by CPack.
#
#   cmake --preset release && cmake --build --preset release
#   cd build/release && cpack          # build/release/vantorel_1.0.0_amd64.deb
#
# It holds what `cmake --install` puts under /usr, stripped. dpkg-shlibdeps
# (dpkg-dev) works out the shared libraries' packages; what the program
# loads by name instead is listed by hand: Qt's X11 platform plugin and the
# fonts its window is drawn in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-extra, fonts-liberation2")
# The long description; CPack puts the summary first and indents each line.
set(CPACK_PACKAGE_DESCRIPTION "Vantorel reads the colour code of a through-hole resistor. Its window shows
a resistor, a column of colour swatches under each band and a legend of the
colour names: point at a swatch to see what it means in that band, click it
to paint the band and read the resistance and tolerance. It handles 4-band
and 5-band resistors.")
include(CPack)
