# cmake -DSOURCE_DIR=... -DSCRATCH=... -P ChangelogTest.cmake
#
# What CHANGELOG.md turns into: the Debian changelog (whose weekdays lintian
# checks), the AppStream notes and date of the version built, and a configure
# that stops on a version the changelog does not describe.
include(${SOURCE_DIR}/cmake/Changelog.cmake)
set(fixtures ${SOURCE_DIR}/tests/fixtures/changelog)
set(FURROW_MAINTAINER "Someone <someone@example.org>")
set(PROJECT_VERSION 1.2.0)
file(REMOVE_RECURSE ${SCRATCH})

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}:\n--- got\n${actual}\n--- expected\n${expected}")
  endif()
endfunction()

furrow_read_changelog(${fixtures}/CHANGELOG.md ${SCRATCH}/changelog)
file(READ ${SCRATCH}/changelog debian)
expect_equal("the Debian changelog" "${debian}" "furrow (1.2.0) unstable; urgency=medium

  * A leap day release whose line is long enough to be broken onto a second
    line; it keeps its semicolon, <angle brackets> & its ampersand.
  * A second change.

 -- Someone <someone@example.org>  Thu, 29 Feb 2024 00:00:00 +0000

furrow (1.1.0) unstable; urgency=medium

  * The first change.

 -- Someone <someone@example.org>  Sat, 01 Jan 2000 00:00:00 +0000

")
expect_equal("the release date" "${FURROW_RELEASE_DATE}" "2024-02-29")
expect_equal("the release epoch" "${FURROW_RELEASE_EPOCH}" "1709164800")
expect_equal("the release notes" "${FURROW_RELEASE_NOTES}" "<ul>
          <li>A leap day release whose line is long enough to be broken onto a second line; it keeps its semicolon, &lt;angle brackets&gt; &amp; its ampersand.</li>
          <li>A second change.</li>
        </ul>")

# The ones that must stop the configure, each in a cmake of its own.
foreach(case "1.3.0|CHANGELOG.md|has no entry for 1.3.0"
             "1.2.0|no-date.md|release 1.2.0 has no date")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 version)
  list(GET case 1 file)
  list(GET case 2 said)
  file(WRITE ${SCRATCH}/stop.cmake "include(${SOURCE_DIR}/cmake/Changelog.cmake)
set(PROJECT_VERSION ${version})
furrow_read_changelog(${fixtures}/${file} ${SCRATCH}/stopped)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${SCRATCH}/stop.cmake RESULT_VARIABLE failed ERROR_VARIABLE error)
  # CMake breaks its messages into lines.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  if(NOT failed OR NOT error MATCHES "${said}")
    message(FATAL_ERROR "${version} from ${file}: expected a stop saying \"${said}\", got (${failed}) ${error}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
