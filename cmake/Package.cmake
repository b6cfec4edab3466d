# cpack -G DEB (from a Release build folder) makes a Debian package of the installed tree.
# Its library dependencies are found by dpkg-shlibdeps; the fonts that pages name are declared.
set(CPACK_PACKAGE_NAME duzoruvuro)
set(CPACK_PACKAGE_VENDOR "Duzoruvuro developers")
set(CPACK_PACKAGE_CONTACT "Duzoruvuro developers <duzoruvuro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for banks of multiple-choice questions about mechanisms")
set(CPACK_PACKAGE_DESCRIPTION "Teachers write, browse and edit questions about levers, gears, cams,
pulleys and other mechanisms, with pictures, preview each one as a page whose answer buttons can be
clicked, print and export question sets (HTML, Moodle XML, GIFT, Aiken) and check spelling, also as they
type. Includes vktool, the command-line tool for the same files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libzip is loaded at run time, where dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, ${DUZ_LIBZIP_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
