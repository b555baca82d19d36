# The desktop installation (cmake --install) and its Debian package (cpack). The programs find
# their campaign files relative to the prefix they land in, so the tree can go anywhere.
set(SAWDUST_APP_ID org.sawdustandsparks.Sawdust)
set(linux_dir ${PROJECT_SOURCE_DIR}/dist/linux)

install(TARGETS sawdust-sim sawdust-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sawdust
        FILES_MATCHING PATTERN "*.json")
install(FILES ${linux_dir}/sawdust-sim.6 ${linux_dir}/sawdust-save.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sawdust
        RENAME copyright)

if(TARGET sawdust)
  install(TARGETS sawdust RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${linux_dir}/sawdust.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${linux_dir}/${SAWDUST_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${linux_dir}/${SAWDUST_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/${SAWDUST_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${SAWDUST_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The icon theme's sizes, painted by the game's own art code as the browser's icons are.
  set(icon_dir ${PROJECT_BINARY_DIR}/desktop-icons)
  set(icon_sizes 16 24 32 48 64 128 256 512)
  set(icon_files)
  foreach(size ${icon_sizes})
    list(APPEND icon_files ${icon_dir}/icon-${size}.png)
    install(FILES ${icon_dir}/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${SAWDUST_APP_ID}.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
                     COMMAND sawdust-icon ${PROJECT_SOURCE_DIR}/data ${icon_dir} ${icon_sizes}
                     DEPENDS sawdust-icon ${PROJECT_SOURCE_DIR}/data/woodworking.json
                     COMMENT "Painting the desktop icons")
  add_custom_target(sawdust-desktop-icons ALL DEPENDS ${icon_files})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sawdust)
set(CPACK_PACKAGE_VENDOR "The Sawdust & Sparks developers")
set(CPACK_PACKAGE_CONTACT "The Sawdust & Sparks developers <developers@sawdustandsparks.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle crafting game of woodworking and blacksmithing")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Start with an oak log and build whole production chains, hire workers, train them "
       "and upgrade their tools; the workshop keeps crafting while the game is closed.\n"
       "Includes sawdust-sim, the game without a screen, and sawdust-save, a save file tool.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The typeface is found through fontconfig at start, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
