# Fuzz targets (registered with brambix_tool's FUZZ or brambix_fuzz_targets),
# built with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# over the core library's sources, when configured with -DBRAMBIX_FUZZ=ON:
#
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBRAMBIX_FUZZ=ON
#   cmake --build build/fuzz --target brambix_fuzz
#
# Each target is bin/<name>_fuzz in the build folder; fuzz-targets.txt there lists
# "<name>_fuzz<TAB><its source folder>" per line for scripts/fuzz.sh, which runs them.
option(BRAMBIX_FUZZ "Build the fuzz targets (needs clang)" OFF)
if(NOT BRAMBIX_FUZZ OR EMSCRIPTEN)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "BRAMBIX_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# -O1 -g: fast enough to fuzz, and reports name the lines. A sanitizer finding
# ends the run, undefined behaviour included.
set(BRAMBIX_FUZZ_FLAGS -g -O1 -fno-sanitize-recover=undefined)

# The core again, instrumented. A static library, so each target links only the
# objects it reaches (and the libraries those need).
get_target_property(BRAMBIX_CORE_SOURCES brambix_core SOURCES)
get_property(BRAMBIX_TOOL_LIBS GLOBAL PROPERTY BRAMBIX_TOOL_LIBS)
add_library(brambix_fuzz_core STATIC EXCLUDE_FROM_ALL ${BRAMBIX_CORE_SOURCES})
target_include_directories(brambix_fuzz_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brambix_fuzz_core PUBLIC brambix_header_only ${BRAMBIX_TOOL_LIBS} PRIVATE brambix_warnings)
target_compile_options(brambix_fuzz_core PUBLIC ${BRAMBIX_FUZZ_FLAGS} -fsanitize=fuzzer-no-link,address,undefined)

add_custom_target(brambix_fuzz)
get_property(BRAMBIX_FUZZ_TARGETS GLOBAL PROPERTY BRAMBIX_FUZZ_TARGETS)
set(listing "")
foreach(source IN LISTS BRAMBIX_FUZZ_TARGETS)
  get_filename_component(name "${source}" NAME_WE)
  get_filename_component(folder "${source}" DIRECTORY)
  if(TARGET ${name})
    message(FATAL_ERROR "Two fuzz targets are named ${name}: ${source}")
  endif()
  add_executable(${name} EXCLUDE_FROM_ALL "${source}")
  target_link_libraries(${name} PRIVATE brambix_fuzz_core brambix_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(brambix_fuzz ${name})
  string(APPEND listing "${name}\t${folder}\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/fuzz-targets.txt CONTENT "${listing}")
