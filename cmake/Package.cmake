# The Debian package, made by `cpack -G DEB` in a Release build: what `cmake --install` puts
# under /usr, with the shared libraries' packages found by dpkg-shlibdeps and the fonts the
# program needs at run time (DejaVu Sans, its substitute face) declared beside them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varendal)
set(CPACK_PACKAGE_VENDOR "The varendal developers")
set(CPACK_PACKAGE_CONTACT "varendal maintainers <maintainers@users.noreply.c-seed-dbc51d98.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic quiz competition and fifteen mini-games")
# The long description in lines under 80 characters, as Debian shows it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "An engine for an Arabic multimedia title of quizzes and games: a quiz\n"
       "competition for one or two players and fifteen mini-games behind one\n"
       "picture menu, with Arabic texts in a display face, sound effects and\n"
       "films. It plays the sample disc it comes with, or a copy of an original\n"
       "disc.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY varendal)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The control files with the permissions that Debian policy asks for.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
