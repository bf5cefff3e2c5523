# The project's compiler flags, one interface target each:
#  - talmeo_exact_math: exact arithmetic; the last digit of a result depends on it (no contraction into
#    fused multiply-adds, no fast-math);
#  - talmeo_warnings: the warnings, and with TALMEO_WARNINGS_AS_ERRORS warnings as errors.
# talmeo_use_project_flags(<dir>) links both, privately and for the build only, into every target built
# from <dir> and the folders under it.
include_guard(GLOBAL)

add_library(talmeo_exact_math INTERFACE)
target_compile_options(talmeo_exact_math
  INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-ffp-contract=off -fno-fast-math>
            $<$<CXX_COMPILER_ID:MSVC>:/fp:precise>)

add_library(talmeo_warnings INTERFACE)
target_compile_options(talmeo_warnings
  INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion
            -Wno-sign-conversion>
            $<$<CXX_COMPILER_ID:MSVC>:/W4>)
if(TALMEO_WARNINGS_AS_ERRORS)
  target_compile_options(talmeo_warnings INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Werror>
                                                   $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()

function(talmeo_use_project_flags dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:talmeo_exact_math>
                                              $<BUILD_INTERFACE:talmeo_warnings>)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    talmeo_use_project_flags(${subdir})
  endforeach()
endfunction()
