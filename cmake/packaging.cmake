# The Debian package, made by CPack from what `cmake --install` installs:
#   cpack -G DEB    (in a build folder; scripts/package.sh makes a Release one)
# It installs under /usr; its dependencies come from the shared libraries the
# program links (dpkg-shlibdeps, from dpkg-dev). The Qt plugins the program
# loads (the X11 platform, the SVG icon engine) come with libqt6gui6 and
# libqt6svg6, which those dependencies already name; the WebP and TIFF readers
# of the colouring pages are plugins of a package of their own, named here.

# Debian keeps the license of a package in /usr/share/doc/<package>/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/kolorashka RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolorashka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kolorashka developers")
set(CPACK_PACKAGE_CONTACT "The Kolorashka developers <kolorashka@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colouring book for children (Колорашка)")
set(CPACK_PACKAGE_DESCRIPTION
  "A child opens a line picture and colours it with the mouse: a click fills the
whole area up to the black outline. A palette of 18 colours and 6 of the
child's own, a coloured sample to copy, a pencil for the outlines, undo, zoom,
one folder of saved pictures per child, and a full-screen mode with a locked
menu. Ten pictures come with the program. Its texts are English or
Russian, in the desktop's language.
License: MIT.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/kolorashka/kolorashka)

# Installs into its staging folder with DESTDIR, so that the install-time
# prefix is /usr itself and the desktop entry names /usr/bin/kolorashka.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-image-formats-plugins)
# Qt's own dialogs in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
