# A Debian package of the installed tree. Library dependencies are read off the binaries by
# dpkg-shlibdeps; the Chinese font and Qt's Chinese texts are what the window needs besides.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolmira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Nuvet)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bit-rate calculator for a microcontroller's UART0")
set(CPACK_PACKAGE_DESCRIPTION
    "Solves crystal frequency, bit rate or division count of UART0's bit-rate generator and writes the C code that initialises it, in a Simplified Chinese window or with tolmira-cli from scripts.")
set(CPACK_PACKAGE_CONTACT "Nuvet <nuvet@tolmira.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
