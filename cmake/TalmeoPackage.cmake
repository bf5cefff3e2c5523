# Talmeo as a library for other projects: installed headers, libraries, a CMake package and talmeo.pc.
#
# Headers are included as <talmeo/<folder>/<Header>.h>, inside the project and outside. Each library
# declares them in its own CMakeLists.txt: the installed ones in its FILE_SET HEADERS (base folder
# <folder>/include), the ones only its sources use in a private file set. The base folder reaches whoever
# links the library in the build tree; installed, the headers go from the file sets to include/talmeo/,
# and only include/ is on a user's include path.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The installed libraries (Talmeo::trig and Talmeo::solver make up Talmeo::core).
set(talmeo_library_targets talmeo_trig talmeo_solver talmeo_geo talmeo_text)

# What is installed and documented: every library's public header file set.
set(TALMEO_PUBLIC_HEADERS)
foreach(target IN LISTS talmeo_library_targets)
  get_target_property(headers ${target} HEADER_SET)
  list(APPEND TALMEO_PUBLIC_HEADERS ${headers})
endforeach()

# talmeo_library_target(<target> <exported name> <version>): the settings every installed library shares.
# A library's version is its interface's, apart from the program's: its major number (the shared object's
# SOVERSION) goes up when the installed interface loses or changes something.
function(talmeo_library_target target export_name version)
  string(REGEX MATCH "^[0-9]+" major "${version}")
  set_target_properties(
    ${target}
    PROPERTIES EXPORT_NAME ${export_name}
               OUTPUT_NAME talmeo_${export_name}
               VERSION ${version}
               SOVERSION ${major}
               CXX_VISIBILITY_PRESET hidden
               VISIBILITY_INLINES_HIDDEN ON)
  if(TALMEO_BUILD_PYTHON)
    # The static libraries also go into the Python module, a shared object.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
endfunction()

talmeo_library_target(talmeo_trig trig ${PROJECT_VERSION})
# 2.0: the laws as free functions (TriangleLaws.h); the case keys, the three-sides text and the outcome
# of a code left the installed interface.
talmeo_library_target(talmeo_solver solver 2.0.0)
talmeo_library_target(talmeo_geo geo ${PROJECT_VERSION})
talmeo_library_target(talmeo_text text ${PROJECT_VERSION})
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
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Talmeo_Runtime
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Talmeo_Development)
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
