# `cmake --install` and `make package`: the game, the level tools and the content in the usual
# layout (bin/, share/screwpuzzle/content). The game finds its content from its own place, so an
# installed tree can be moved as a whole. Test scenes, the gallery, the hand-made scripted-run
# catalogue and the Python generators stay in the checkout.
include(GNUInstallDirs)

if(TARGET screwpuzzle)
  install(TARGETS screwpuzzle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
if(TARGET screwpuzzle-levels)
  install(TARGETS screwpuzzle-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/screwpuzzle/content
  COMPONENT game
  PATTERN "*.py" EXCLUDE
  PATTERN "__pycache__" EXCLUDE
  PATTERN "_replay" EXCLUDE
  PATTERN "gallery.json" EXCLUDE
  PATTERN "sample.json" EXCLUDE
  PATTERN "sample_extra.json" EXCLUDE
  PATTERN "sample_crate.json" EXCLUDE
  PATTERN "level_placeholder.json" EXCLUDE
  PATTERN "level_database_handmade.json" EXCLUDE
  REGEX "/scenes/levels$" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)

set(CPACK_PACKAGE_NAME "screwpuzzle")
set(CPACK_PACKAGE_VENDOR "The screw-puzzle team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screw Puzzle: a 2D puzzle game of screws, holes and falling sticks")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR "TGZ")
set(CPACK_SYSTEM_NAME "debian12-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}")
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
