# Installation and the two Debian packages: `tavenor`, the program with its
# desktop entry, icon and AppStream metadata, and `tavenor-disc`, the sample
# disc under <prefix>/share/tavenor/disc, which the program plays when it is
# started with no disc in the current folder. `scripts/package` builds both
# (cpack after the disc target) and starts the unpacked program under Xvfb.
include(GNUInstallDirs)

set(_tavenor_id io.github.tavenor.Tavenor)
install(TARGETS tavenor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${_tavenor_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${_tavenor_id}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${_tavenor_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
# The disc as the disc target built it; the maker's manifest stays behind.
install(DIRECTORY ${PROJECT_BINARY_DIR}/disc/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tavenor/disc COMPONENT disc)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavenor)
set(CPACK_PACKAGE_VENDOR "tavenor")
set(CPACK_PACKAGE_CONTACT "tavenor developers <tavenor@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL program disc)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME tavenor)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "Arabic multimedia reference title on the month of fasting\n Runs the title's screens, readers, Quran page viewer, quiz and games from a disc folder.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# libmpv is opened at run time, so dpkg-shlibdeps cannot see it: the package
# that holds it is named here, found the way the build found the library.
get_filename_component(_mpv_dir ${TAVENOR_MPV_LIBRARY} DIRECTORY)
execute_process(COMMAND dpkg-query -S ${_mpv_dir}/${TAVENOR_MPV_SONAME}
                OUTPUT_VARIABLE _mpv_owner ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "^[^:,]+" _mpv_package "${_mpv_owner}")
if(NOT _mpv_package)
  set(_mpv_package libmpv2)
endif()
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS ${_mpv_package})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS tavenor-disc)

set(CPACK_DEBIAN_DISC_PACKAGE_NAME tavenor-disc)
set(CPACK_COMPONENT_DISC_DESCRIPTION
    "Sample disc for tavenor\n The texts, pictures, narrations, fonts and tables the title reads, built by its disc maker.")
set(CPACK_DEBIAN_DISC_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DISC_PACKAGE_SHLIBDEPS OFF)

include(CPack)
