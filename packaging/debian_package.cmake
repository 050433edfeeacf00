# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh).
set(CPACK_PACKAGE_NAME quvolo)
set(CPACK_PACKAGE_VENDOR Lumora)
set(CPACK_PACKAGE_CONTACT "Lumora <quvolo@lumora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deal statistics and a price monitor for the Tovana marketplace")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumora Quvolo reads the public pages of the game-item marketplace Tovana and shows the
recent completed deals with their figures, a comparison table, open offers with a price
monitor, the weekly rankings and marketplace-wide volume, and exports any list to an Excel
97-2003 file. Includes quvolo-cli (the same logic on the command line) and tovana-demo
(a demo marketplace on loopback).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Shared libraries give their packages through dpkg-shlibdeps; these are what is loaded or
# run otherwise: the browser engine's helper process, the toolkit's Chinese texts (the buttons
# of every box) and a font with Chinese characters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6webenginecore6-bin, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
