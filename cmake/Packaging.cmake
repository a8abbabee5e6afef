# A Debian package of what `cmake --install` puts in place: `cpack` in a build configured
# with CMAKE_INSTALL_PREFIX=/usr, as `make package` does.
set(TIVELO_MAINTAINER "Tivelo developers <tivelo@example.org>" CACHE STRING "Maintainer field of the .deb")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tivelo)
set(CPACK_PACKAGE_VENDOR "Tivelo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic drill game for children")
set(CPACK_PACKAGE_DESCRIPTION [=[
Tivelo shows one sum at a time and tells the child straight away whether
the typed answer is right. Three levels go from adding and subtracting
numbers up to 9 to all four operations with numbers up to 40.]=])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TIVELO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Qt's libraries are read off the binary by dpkg-shlibdeps. The font is only asked for by
# name, so nothing links to it and it has to be named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-comic-neue)
set(CPACK_STRIP_FILES ON)

include(CPack)
