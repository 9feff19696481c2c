# The Debian package that scripts/package.sh builds with CPack. Inside the
# package the install layout lies unchanged in /usr/lib/toolden (every program
# still finds its data beside itself); packaging/PackageLayout.cmake then moves
# share/ to /usr/share and adds a command per program to /usr/bin.
set(SUITE_PACKAGE_NAME toolden)
set(SUITE_PACKAGE_FOLDER "/usr/lib/${SUITE_PACKAGE_NAME}")
set(SUITE_PACKAGE_MAINTAINER "Toolden developers <toolden@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
# The programs' install(CODE) steps write paths under the prefix into the
# desktop entries, so the prefix must be the real one with DESTDIR beneath it.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${SUITE_PACKAGE_FOLDER}")
set(CPACK_INSTALL_PREFIX "${SUITE_PACKAGE_FOLDER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/packaging/PackageLayout.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUITE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small Chinese desktop utilities with a launcher panel")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Six small desktop programs for Chinese-speaking users: Toolden, a
launcher panel that starts the other tools; Snipsy, which freezes the
screen, selects a region, annotates it and copies or saves it; Resizo,
which resizes a batch of JPEG or BMP pictures; Webloom, a wizard that
builds a small website from a template; and Vigilcam and Camvigil,
webcam recorders.")
# Shared libraries found by dpkg-shlibdeps, plus what the programs start or
# load at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "xdg-utils, wl-clipboard, fonts-noto-cjk, qt6-translations-l10n, \
gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
qt6-qpa-plugins, qt6-image-formats-plugins, qt6-wayland, libqt6svg6")

# Read by the layout step.
set(CPACK_SUITE_PACKAGE_FOLDER "${SUITE_PACKAGE_FOLDER}")
set(CPACK_SUITE_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
include(CPack)
