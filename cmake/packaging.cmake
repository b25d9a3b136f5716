# Installing the desktop program system-wide and packaging it: the programs and BOOK.DAT come from their
# own folders' rules; here are the desktop entry, the MIME type of saved games, the icons, and CPack's
# Debian package (cpack -G DEB in the build folder).
if(NOT NARDU_GUI OR NARDU_FUZZ)
  return()
endif()

# The system-wide desktop entry finds the program on the PATH (the per-user entry written at start-up
# names the running program's own path).
set(NARDU_PROGRAM nardu)
configure_file(${CMAKE_SOURCE_DIR}/res/nardu.desktop.in ${CMAKE_BINARY_DIR}/nardu.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/nardu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/res/nardu-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME nardu.xml)

foreach(size 16 22 32 48 64 128 256)
  set(icon_folder ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size})
  install(FILES ${CMAKE_SOURCE_DIR}/res/icons/nardu_${size}.png DESTINATION ${icon_folder}/apps
    RENAME nardu.png)
  install(FILES ${CMAKE_SOURCE_DIR}/res/icons/nardu_document_${size}.png DESTINATION ${icon_folder}/mimetypes
    RENAME application-x-nardu.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nardu)
set(CPACK_PACKAGE_VENDOR "NARDU")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Xiangqi (Chinese chess) against the computer")
set(CPACK_PACKAGE_DESCRIPTION
  "NARDU is a desktop Xiangqi program: you play RED against the computer, which answers from its opening book or with a four-ply alpha-beta search. Games can be taken back, saved, printed and previewed. The package also holds nardu-engine, a UCI engine on the same game code.")
set(CPACK_PACKAGE_CONTACT "NARDU maintainers <maintainers@nardu.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://nardu.invalid/")
# The dependencies (the Qt 6 runtime libraries, the C and C++ libraries) as dpkg-shlibdeps finds them
# in the programs. The MIME and desktop databases are refreshed by the triggers of shared-mime-info and
# desktop-file-utils.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese menus and dialogs need a CJK font; Qt's own Chinese texts (the standard dialogs' buttons)
# come with Qt's translations. The program's own translations are built into it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, qt6-translations-l10n")
include(CPack)
