# Talmeo as a library for other projects: installed headers, libraries, a CMake package and talmeo.pc.
#
# Headers are included as <talmeo/<folder>/<Header>.h>, inside the project and outside:
# - In the build tree, include/talmeo/<folder> is a link to the source folder, and the libraries give
#   that include/ folder to whoever links them (the Python module and the consumer-style code use it).
#   The project's own code keeps writing includes from the repository root ("solver/TriangCalcCls.h").
# - Installed, the headers sit under include/talmeo/<folder>/, and their includes of one another are
#   written <talmeo/...> (cmake/InstallHeader.cmake makes that form at build time), so that only
#   include/ is on a user's include path and no short name such as "trig/" leaks into it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The folders of the installed libraries (Talmeo::trig and Talmeo::solver make up Talmeo::core).
set(TALMEO_LIBRARY_FOLDERS trig solver geo text)
# The text library's codec and character layer, the solver's bisection and its case lookup stay inside
# (the tests use the first two; only the solver's sources include the others). The always-on check is
# installed: the inline helpers of the public headers (ElementId.h, AngleUnit.h, Outcome.h) use it.
set(TALMEO_INTERNAL_HEADERS text/Cp1252.h text/SempreChars.h solver/Bisection.h solver/StudyPhrases.h solver/TriangleCase.h
                             solver/TriangCaseAccess.h)

set(talmeo_include_root ${PROJECT_BINARY_DIR}/include)
set(talmeo_staged_headers)
set(TALMEO_PUBLIC_HEADERS) # relative to the source folder: what is installed and documented
foreach(folder IN LISTS TALMEO_LIBRARY_FOLDERS)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder})
    continue()
  endif()
  file(MAKE_DIRECTORY ${talmeo_include_root}/talmeo)
  if(NOT IS_SYMLINK ${talmeo_include_root}/talmeo/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${talmeo_include_root}/talmeo/${folder} SYMBOLIC)
  endif()
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(REMOVE_ITEM headers ${TALMEO_INTERNAL_HEADERS})
  foreach(header IN LISTS headers)
    set(staged ${PROJECT_BINARY_DIR}/installed-include/talmeo/${header})
    add_custom_command(
      OUTPUT ${staged}
      COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/${header} -DOUT=${staged} -P
              ${PROJECT_SOURCE_DIR}/cmake/InstallHeader.cmake
      DEPENDS ${PROJECT_SOURCE_DIR}/${header} ${PROJECT_SOURCE_DIR}/cmake/InstallHeader.cmake
      COMMENT "Installed form of ${header}"
      VERBATIM)
    list(APPEND talmeo_staged_headers ${staged})
    list(APPEND TALMEO_PUBLIC_HEADERS ${header})
    get_filename_component(dir ${header} DIRECTORY)
    install(FILES ${staged} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/talmeo/${dir} COMPONENT Talmeo_Development)
  endforeach()
endforeach()
add_custom_target(talmeo_installed_headers ALL DEPENDS ${talmeo_staged_headers})

# talmeo_library_target(<target> <exported name>): the settings every installed library shares.
function(talmeo_library_target target export_name)
  set_target_properties(
    ${target}
    PROPERTIES EXPORT_NAME ${export_name}
               OUTPUT_NAME talmeo_${export_name}
               VERSION ${PROJECT_VERSION}
               SOVERSION ${PROJECT_VERSION_MAJOR}
               CXX_VISIBILITY_PRESET hidden
               VISIBILITY_INLINES_HIDDEN ON)
  if(TALMEO_BUILD_PYTHON)
    # The static libraries also go into the Python module, a shared object.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${talmeo_include_root}>
                                                 $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endfunction()

talmeo_library_target(talmeo_trig trig)
talmeo_library_target(talmeo_solver solver)
talmeo_library_target(talmeo_geo geo)
talmeo_library_target(talmeo_text text)
# Talmeo::core: the angle library and the solver together.
set_target_properties(talmeo_core PROPERTIES EXPORT_NAME core)
add_library(Talmeo::core ALIAS talmeo_core)
add_library(Talmeo::geo ALIAS talmeo_geo)
add_library(Talmeo::text ALIAS talmeo_text)
set(talmeo_installed_targets talmeo_trig talmeo_solver talmeo_core talmeo_geo talmeo_text)
set(TALMEO_PC_LIBS "-ltalmeo_geo -ltalmeo_text -ltalmeo_solver -ltalmeo_trig")

install(
  TARGETS ${talmeo_installed_targets}
  EXPORT TalmeoTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Talmeo_Development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Talmeo_Runtime NAMELINK_COMPONENT Talmeo_Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Talmeo_Runtime)
set(talmeo_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Talmeo)
install(
  EXPORT TalmeoTargets
  NAMESPACE Talmeo::
  DESTINATION ${talmeo_cmake_dir}
  COMPONENT Talmeo_Development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TalmeoConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/TalmeoConfig.cmake INSTALL_DESTINATION ${talmeo_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TalmeoConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TalmeoConfig.cmake ${PROJECT_BINARY_DIR}/TalmeoConfigVersion.cmake
        DESTINATION ${talmeo_cmake_dir} COMPONENT Talmeo_Development)

# talmeo.pc finds its prefix from its own place, so the tree works wherever it is installed.
file(RELATIVE_PATH TALMEO_PC_PREFIX_FROM_PCFILEDIR /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" TALMEO_PC_PREFIX_FROM_PCFILEDIR "${TALMEO_PC_PREFIX_FROM_PCFILEDIR}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/talmeo.pc.in ${PROJECT_BINARY_DIR}/talmeo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/talmeo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT Talmeo_Development)

if(TALMEO_BUILD_TESTS)
  # Installs this build into a scratch prefix and builds a small outside program against it, through the
  # CMake package and through pkg-config (tests/consumer).
  set(consumer_flags "")
  if(TALMEO_SANITIZE)
    set(consumer_flags "-fsanitize=address,undefined")
  endif()
  add_test(NAME package.consumer
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/consumer/run-consumer-test.sh ${PROJECT_BINARY_DIR}
                   ${PROJECT_BINARY_DIR}/consumer-test "${consumer_flags}")
  set(consumer_env "CXX=${CMAKE_CXX_COMPILER}")
  if(TALMEO_BUILD_PYTHON AND NOT TALMEO_SANITIZE)
    list(APPEND consumer_env "TALMEO_TEST_PYTHON=${Python3_EXECUTABLE}")
  endif()
  set_tests_properties(package.consumer PROPERTIES ENVIRONMENT "${consumer_env}")
endif()
