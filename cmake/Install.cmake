# Installing like a Linux game: the executable, its data, a desktop entry, the
# icon and AppStream metadata in the standard places (GNUInstallDirs), and a
# Debian package of all that through CPack.
#
#   cmake --install build/release --prefix /usr/local
#   (cd build/release && cpack -G DEB)         # or: ./furrow package
#
# Included once the `furrow` target exists.
include(GNUInstallDirs)

# The id names the desktop entry, the icon and the metadata alike.
set(FURROW_APP_ID org.example.furrow)
set(FURROW_VENDOR "Furrow Studio")
set(FURROW_MAINTAINER "Furrow developers <furrow@example.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(FURROW_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/furrow/data)

# The installed game finds its data from its own folder, so the path between
# the two is compiled in; so is the build folder, whose binary alone may fall
# back on the source tree's data (src/app/DataDirectory.h).
cmake_path(ABSOLUTE_PATH FURROW_DATA_INSTALL_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE furrow_data_full)
file(RELATIVE_PATH furrow_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${furrow_data_full})
target_compile_definitions(furrow_app PUBLIC FURROW_DATA_FROM_BIN="${furrow_data_from_bin}"
                                             FURROW_BUILD_DIR="${PROJECT_BINARY_DIR}")
if(TARGET test_app)  # the install test installs this build tree
  target_compile_definitions(test_app PRIVATE FURROW_CMAKE_COMMAND="${CMAKE_COMMAND}"
                                              FURROW_APP_ID="${FURROW_APP_ID}")
endif()

install(TARGETS furrow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window front end, where it is a module of its own, goes where the game
# looks for it beside its bin/ folder: ../lib/furrow.
if(TARGET furrow_window)
  install(TARGETS furrow_window LIBRARY DESTINATION lib/furrow)
  if(TARGET test_app)
    target_compile_definitions(test_app PRIVATE FURROW_WINDOW_MODULE="$<TARGET_FILE_NAME:furrow_window>")
  endif()
endif()
# The data folder as a whole: whatever is added under data/ ships with it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${FURROW_DATA_INSTALL_DIR})

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
configure_file(${packaging}/furrow.desktop.in ${PROJECT_BINARY_DIR}/packaging/${FURROW_APP_ID}.desktop @ONLY)
configure_file(${packaging}/furrow.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${FURROW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${FURROW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${FURROW_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The PNG is furrow.svg drawn at 256 px: rsvg-convert -w 256 -h 256 furrow.svg -o furrow-256.png
install(FILES ${packaging}/furrow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FURROW_APP_ID}.svg)
install(FILES ${packaging}/furrow-256.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${FURROW_APP_ID}.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME furrow)
set(CPACK_PACKAGE_VENDOR ${FURROW_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D farming simulator")
# Debian's long description: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Pick a level and a machine, then plough, harvest into a trailer, spray, cut
and bale your way through the level's field task before the countdown runs
out. Nine farm levels, a shop of machines to unlock, fuel, coins and a daily
bonus, in a window of its own (SDL2 and OpenGL).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FURROW_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) names the runtime libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
