# Installing like a Linux game, in one of two layouts of the same build:
#  - `cmake --install` follows GNUInstallDirs under any prefix: bin/furrow,
#    share/furrow/data, lib/furrow for the window module;
#  - the Debian package takes Debian's games layout (component "deb"):
#    /usr/games/furrow, /usr/share/games/furrow/data, /usr/lib/games/furrow.
# Both carry the desktop entry, the icon, AppStream metadata and the man page
# in the standard places; the game finds its data and its window module from
# its own folder in either.
#
#   cmake --install build/release --prefix /usr/local
#   (cd build/package && cpack)              # or: ./furrow package
#
# Included once the `furrow` target exists.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

# The id names the desktop entry, the icon and the metadata alike.
set(FURROW_APP_ID org.example.furrow)
set(FURROW_VENDOR "Furrow Studio")
set(FURROW_MAINTAINER "Furrow developers <furrow@example.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(FURROW_DEB_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D farming simulator")

set(gnu_bin ${CMAKE_INSTALL_BINDIR})
set(gnu_lib ${CMAKE_INSTALL_LIBDIR}/furrow)
set(gnu_data ${CMAKE_INSTALL_DATADIR}/furrow/data)
set(deb_bin games)
set(deb_lib lib/games/furrow)
set(deb_data share/games/furrow/data)

# `to` seen from `from`, both folders under the same prefix.
function(furrow_relative from to out)
  cmake_path(ABSOLUTE_PATH from BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE from_full)
  cmake_path(ABSOLUTE_PATH to BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE to_full)
  file(RELATIVE_PATH relative ${from_full} ${to_full})
  set(${out} ${relative} PARENT_SCOPE)
endfunction()

# The installed game finds its data from its own folder, so the path between
# the two is compiled in for each layout; so is the build folder, whose binary
# alone may fall back on the source tree's data (src/app/DataDirectory.h).
furrow_relative(${gnu_bin} ${gnu_data} gnu_data_from_bin)
furrow_relative(${deb_bin} ${deb_data} deb_data_from_bin)
target_compile_definitions(furrow_app PUBLIC FURROW_DATA_FROM_BIN="${gnu_data_from_bin}"
                                             FURROW_GAMES_DATA_FROM_BIN="${deb_data_from_bin}"
                                             FURROW_BUILD_DIR="${PROJECT_BINARY_DIR}")
if(TARGET test_app)  # the install test installs this build tree
  target_compile_definitions(test_app PRIVATE FURROW_CMAKE_COMMAND="${CMAKE_COMMAND}"
                                              FURROW_APP_ID="${FURROW_APP_ID}")
endif()

# The window module is private to the game: the executable finds it through
# its RUNPATH, beside it in the build folder and in its own lib folder in
# either layout, so nothing needs ldconfig. One RUNPATH for the build and the
# install: rewriting it at install time would pad the build's with empty
# entries, which mean the working folder.
if(TARGET furrow_window)
  furrow_relative(${gnu_bin} ${gnu_lib} gnu_lib_from_bin)
  furrow_relative(${deb_bin} ${deb_lib} deb_lib_from_bin)
  set_target_properties(furrow PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                        INSTALL_RPATH "\$ORIGIN;\$ORIGIN/${gnu_lib_from_bin};\$ORIGIN/${deb_lib_from_bin}")
  # RUNPATH rather than the older RPATH, which LD_LIBRARY_PATH could not override.
  target_link_options(furrow PRIVATE "LINKER:--enable-new-dtags")
  if(TARGET test_app)
    target_compile_definitions(test_app PRIVATE FURROW_WINDOW_MODULE="$<TARGET_FILE_NAME:furrow_window>")
  endif()
endif()

# Release notes, the release date and the Debian changelog, all from CHANGELOG.md.
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
furrow_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${generated}/changelog)
configure_file(${packaging}/furrow.metainfo.xml.in ${generated}/${FURROW_APP_ID}.metainfo.xml @ONLY)

# The man page: the game's own --help, through help2man, dated by the release
# so that a rebuild makes the same page.
find_program(FURROW_HELP2MAN help2man REQUIRED)
find_program(FURROW_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${generated}/furrow.6.gz ${generated}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${FURROW_RELEASE_EPOCH}
          ${FURROW_HELP2MAN} --section=6 --no-info --name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
          --include=${packaging}/furrow.h2m --output=${generated}/furrow.6 $<TARGET_FILE:furrow>
  COMMAND ${FURROW_GZIP} -9nkf ${generated}/furrow.6 ${generated}/changelog
  DEPENDS furrow ${packaging}/furrow.h2m ${generated}/changelog
  COMMENT "Making the man page from furrow --help"
  VERBATIM)
add_custom_target(furrow_docs ALL DEPENDS ${generated}/furrow.6.gz ${generated}/changelog.gz)
if(TARGET test_app)  # whose install test installs them
  add_dependencies(test_app furrow_docs)
endif()

# One layout: the executable, its window module, its data, the desktop entry
# (whose Exec runs EXEC), icon, metadata, man page, and the documents given.
function(furrow_install_layout component bin lib data)
  cmake_parse_arguments(L "EXCLUDE_FROM_ALL" "EXEC" "DOCS" ${ARGN})
  set(only)
  if(L_EXCLUDE_FROM_ALL)
    set(only EXCLUDE_FROM_ALL)
  endif()
  install(TARGETS furrow RUNTIME DESTINATION ${bin} COMPONENT ${component} ${only})
  if(TARGET furrow_window)
    install(TARGETS furrow_window LIBRARY DESTINATION ${lib} COMPONENT ${component} ${only})
  endif()
  # The data folder as a whole: whatever is added under data/ ships with it.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${data} COMPONENT ${component} ${only})

  set(FURROW_EXEC ${L_EXEC})
  configure_file(${packaging}/furrow.desktop.in ${generated}/${component}/${FURROW_APP_ID}.desktop @ONLY)
  install(FILES ${generated}/${component}/${FURROW_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${component} ${only})
  install(FILES ${generated}/${FURROW_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT ${component} ${only})
  # The PNG is furrow.svg drawn at 256 px: rsvg-convert -w 256 -h 256 furrow.svg -o furrow-256.png
  install(FILES ${packaging}/furrow.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${FURROW_APP_ID}.svg COMPONENT ${component} ${only})
  install(FILES ${packaging}/furrow-256.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
          RENAME ${FURROW_APP_ID}.png COMPONENT ${component} ${only})
  install(FILES ${generated}/furrow.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT ${component} ${only})
  install(FILES ${L_DOCS} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/furrow COMPONENT ${component} ${only})
endfunction()

# `cmake --install --prefix` may move the game, so its menu entry finds it on the PATH.
furrow_install_layout(game ${gnu_bin} ${gnu_lib} ${gnu_data} EXEC furrow
                      DOCS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
# Debian's documents: the machine-readable copyright (the licence text is the
# system's common-licenses/GPL-3) and the changelog in Debian's own form.
# /usr/games is not on every PATH (root's, for one): the package's entry names it.
furrow_install_layout(deb ${deb_bin} ${deb_lib} ${deb_data} EXCLUDE_FROM_ALL EXEC ${FURROW_DEB_PREFIX}/${deb_bin}/furrow
                      DOCS ${packaging}/copyright ${generated}/changelog.gz)

# The package is the "deb" component installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};deb;/")
set(CPACK_PACKAGE_NAME furrow)
set(CPACK_PACKAGE_VENDOR ${FURROW_VENDOR})
# Debian's long description: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Pick a level and a machine, then plough, harvest into a trailer, spray, cut
and bale your way through the level's field task before the countdown runs
out. Nine farm levels, a shop of machines to unlock, fuel, coins and a daily
bonus, in a window of its own (SDL2 and OpenGL).")
set(CPACK_PACKAGING_INSTALL_PREFIX ${FURROW_DEB_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FURROW_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (dpkg-dev) names the runtime libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's first choice of font; without it the game draws ImGui's own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
include(CPack)
