# talmeo_install_man_page(<page source> <section>)
# Installs a manual page compressed (gzip -9n: reproducible, as Debian wants it) into the man directory.
include(GNUInstallDirs)
function(talmeo_install_man_page source section)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${compressed}
                     DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source}
                     COMMENT "Compressing the manual page ${name}" VERBATIM)
  add_custom_target(man-${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
