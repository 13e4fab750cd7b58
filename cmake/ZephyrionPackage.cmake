# The Debian package: `cpack -G DEB` in a build folder configured with CMAKE_INSTALL_PREFIX=/usr
# gives zephyrion_<version>_<arch>.deb (scripts/package.sh does the whole job). Its
# dependencies come from dpkg-shlibdeps on the installed programs.
set(CPACK_PACKAGE_NAME zephyrion)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zephyrion developers <maintainers@zephyrion.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football betting coupon systems, in Greek")
set(CPACK_PACKAGE_DESCRIPTION
    "Zephyrion is a suite of five Greek desktop programs for players of fixed-odds\n\
football betting coupons. The main program shows the current coupon, lets the\n\
player mark outcomes and set limits, and generates, filters, saves, checks,\n\
prints and exports betting systems; it also forecasts matches from championship\n\
standings. Marovia (outcome statistics), bathmoi (standings), fenomena (team\n\
statistics) and chat (an IRC room) share its data, and zephyrion-cli gives the\n\
same readers and computations on the command line. A demo program folder with\n\
real results of eleven championships is included.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # zephyrion_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Greek text needs a font with Greek letters; the chat's web strip is optional.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
