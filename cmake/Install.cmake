# What `cmake --install` puts where: the program and its tools in bin/, the sample disc under
# share/varendal/, the desktop entry with its icons, the AppStream metadata and the man pages
# in their standard places. The installed program finds its sample disc relative to itself
# (../share/varendal/sample-disc), so a prefix moved by DESTDIR or a package works as well.
include(GNUInstallDirs)

set(VARENDAL_APP_ID org.varendal.Varendal)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# The icon, drawn by the builder into the build tree at every size the hicolor theme holds.
set(VARENDAL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VARENDAL_ICON_DIR}
  COMMAND varendal-icon ${VARENDAL_ICON_DIR} ${VARENDAL_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons.stamp
  DEPENDS varendal-icon
  COMMENT "Drawing the program's icon")
add_custom_target(program_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons.stamp)

# The man pages and the change log, compressed as Debian keeps them (-n: no name or time in
# the header, so the same text gives the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
function(varendal_compressed source output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
endfunction()

set(man_pages varendal.6 varendal-help.1 varendal-content.1)
set(compressed_files)
foreach(page ${man_pages})
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  varendal_compressed(${packaging}/${page} ${compressed})
  list(APPEND compressed_files ${compressed})
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
# A package made from this tree is its own upstream: its change log is changelog.gz.
set(compressed_changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
varendal_compressed(${packaging}/changelog ${compressed_changelog})
list(APPEND compressed_files ${compressed_changelog})
install(FILES ${compressed_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

install(TARGETS varendal varendal-help varendal-content RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VARENDAL_SAMPLE_DISC_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/varendal/sample-disc)
install(FILES ${packaging}/${VARENDAL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${VARENDAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VARENDAL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
