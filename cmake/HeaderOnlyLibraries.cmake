# Header-only libraries from Debian's packages (libfmt-dev, libfast-float-dev):
# fmt's shortest-digits printing and fast_float's exact number reading. The
# WebAssembly compiler must not see /usr/include as a whole (glibc's headers would
# shadow its own libc), so each library's folder is copied into the build tree
# and both builds include it from there.
set(BRAMBIX_HEADER_ONLY_DIR ${CMAKE_BINARY_DIR}/header-only)
foreach(folder fmt fast_float)
  find_path(found_${folder} NAMES ${folder} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT found_${folder})
    message(FATAL_ERROR "/usr/include/${folder} not found: run scripts/setup.sh (libfmt-dev, libfast-float-dev)")
  endif()
  file(COPY ${found_${folder}}/${folder} DESTINATION ${BRAMBIX_HEADER_ONLY_DIR})
endforeach()

add_library(brambix_header_only INTERFACE)
target_include_directories(brambix_header_only SYSTEM INTERFACE ${BRAMBIX_HEADER_ONLY_DIR})
target_compile_definitions(brambix_header_only INTERFACE FMT_HEADER_ONLY)
