# talmeo_export_header(<target> <folder>): the export header of a Talmeo library, generated into the
# build tree as <talmeo/<folder>/Export.h> and added to the library's public header set (so it is
# installed with the other headers). Its TALMEO_<FOLDER>_EXPORT marks the classes and functions that a
# shared library exports: the libraries are compiled with hidden visibility, so nothing else leaves the
# shared object. For a static library the module writes the marks empty.
include_guard(GLOBAL)

function(talmeo_export_header target folder)
  # Included here: the module keeps its own folder in a variable of the scope that includes it.
  include(GenerateExportHeader)
  string(TOUPPER "${folder}" upper)
  set(header_dir ${CMAKE_CURRENT_BINARY_DIR}/include)
  set(header ${header_dir}/talmeo/${folder}/Export.h)
  generate_export_header(${target} BASE_NAME TALMEO_${upper} EXPORT_FILE_NAME ${header})
  target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${header_dir} FILES ${header})
endfunction()
