# Desktop integration and the Debian package (scripts/package): the manual page, the
# AppStream metadata, and the copyright file and changelog that Debian expects.
include(GNUInstallDirs)
set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)

# The metadata and the changelog list releases as history; the newest must be this version.
file(READ ${PACKAGING_DIR}/fr.toquelin.Toquelin.metainfo.xml METAINFO)
string(REGEX MATCH "<release version=\"([^\"]+)\"" _ "${METAINFO}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release of the AppStream metadata is '${CMAKE_MATCH_1}', "
                      "but package.json says ${PROJECT_VERSION}")
endif()
file(STRINGS ${PACKAGING_DIR}/changelog CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT CHANGELOG_TOP MATCHES "^toquelin \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "The newest entry of packaging/changelog is not ${PROJECT_VERSION}: "
                      "${CHANGELOG_TOP}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PACKAGING_DIR}/fr.toquelin.Toquelin.metainfo.xml ${PACKAGING_DIR}/changelog)

configure_file(${PACKAGING_DIR}/toquelin.1 ${PACKAGING_BUILD_DIR}/toquelin.1 @ONLY)
configure_file(${PACKAGING_DIR}/changelog ${PACKAGING_BUILD_DIR}/changelog COPYONLY)
# Debian ships manual pages and changelogs compressed, without a timestamp in the header.
set(COMPRESSED_DOCS ${PACKAGING_BUILD_DIR}/toquelin.1.gz ${PACKAGING_BUILD_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${COMPRESSED_DOCS}
  COMMAND gzip -9nkf toquelin.1 changelog
  DEPENDS ${PACKAGING_BUILD_DIR}/toquelin.1 ${PACKAGING_BUILD_DIR}/changelog
  WORKING_DIRECTORY ${PACKAGING_BUILD_DIR}
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(compressed_docs ALL DEPENDS ${COMPRESSED_DOCS})

install(FILES ${PACKAGING_BUILD_DIR}/toquelin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PACKAGING_DIR}/fr.toquelin.Toquelin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGING_DIR}/copyright ${PACKAGING_BUILD_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/toquelin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME toquelin)
set(CPACK_PACKAGE_VENDOR Toquelin)
set(CPACK_PACKAGE_CONTACT "Toquelin <contact@toquelin.fr>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the notes of the guitar and bass fingerboard")
# CPack puts the summary above this and indents it; an empty line separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Toquelin teaches guitarists and bassists the names and places of the notes
on the fingerboard. Click a position, or play a note into the microphone,
and it names the note, draws it on the staff and marks its unisons and
octaves. In the score game it asks ten notes in a row and scores the
answers, given by a click or on the instrument.

It covers the six-string guitar and the four-string bass in standard
tuning. Its window and user guide are in French, or in English when
chosen; it works offline and stores nothing.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://toquelin.fr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries it links: GStreamer decodes the game sounds (MP3) and opens the
# microphone through the sound server.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-pulseaudio")
include(CPack)

if(BUILD_TESTING)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(APPSTREAMCLI appstreamcli REQUIRED)
  find_program(LINTIAN lintian REQUIRED)
  add_test(NAME desktop_file_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/shell/fr.toquelin.Toquelin.desktop)
  # Warnings fail as errors do; pedantic remarks are printed only.
  add_test(NAME appstream_metadata_valid
           COMMAND ${APPSTREAMCLI} validate --no-net
                   ${PACKAGING_DIR}/fr.toquelin.Toquelin.metainfo.xml)
  # Builds the package from what the build tree holds now, then checks it as Debian would.
  add_test(NAME debian_package_lintian
           COMMAND sh -c "${CMAKE_CPACK_COMMAND} -G DEB >/dev/null && ${LINTIAN} --fail-on error,warning toquelin_${PROJECT_VERSION}_amd64.deb"
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
