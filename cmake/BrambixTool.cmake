# A tool registers itself from core/tools/<tool id>/CMakeLists.txt:
#
#   brambix_tool(json-viewer
#     SOURCES  reader.cpp writer.cpp      # logic, into the core library
#     CLI      cli.cpp                    # command-line verbs (self-registering)
#     WASM     bindings.cpp               # WebAssembly bindings (self-registering)
#     TESTS    reader_test.cpp            # GoogleTest cases
#     FUZZ     fuzz/reader_fuzz.cpp       # libFuzzer targets (see below)
#     LIBS     PkgConfig::NETTLE)         # libraries the logic needs, linked wherever the core is
#
# Self-registering sources are compiled into each final program directly, so the
# linker cannot drop their registration objects.
#
# A fuzz target is one file defining LLVMFuzzerTestOneInput, named <name>_fuzz.cpp;
# its seed inputs are in corpus/ beside it and an optional dictionary is
# <name>.dict beside it. The shared routines register theirs with
# brambix_fuzz_targets() (core/CMakeLists.txt finds core/lib/*/fuzz/*_fuzz.cpp).
# They are built only when configured with clang and -DBRAMBIX_FUZZ=ON
# (cmake/Fuzz.cmake; scripts/fuzz.sh builds and runs them).
function(brambix_tool name)
  cmake_parse_arguments(TOOL "" "" "SOURCES;CLI;WASM;TESTS;FUZZ;LIBS" ${ARGN})
  foreach(kind SOURCES CLI WASM TESTS FUZZ)
    set(absolute "")
    foreach(file IN LISTS TOOL_${kind})
      list(APPEND absolute "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
    set(TOOL_${kind} ${absolute})
  endforeach()
  foreach(kind SOURCES CLI WASM TESTS)
    set_property(GLOBAL APPEND PROPERTY BRAMBIX_TOOL_${kind} ${TOOL_${kind}})
  endforeach()
  brambix_fuzz_targets(${TOOL_FUZZ})
  set_property(GLOBAL APPEND PROPERTY BRAMBIX_TOOL_LIBS ${TOOL_LIBS})
  set_property(GLOBAL APPEND PROPERTY BRAMBIX_TOOLS ${name})
endfunction()

# Registers fuzz target sources (absolute paths, or relative to the calling folder).
function(brambix_fuzz_targets)
  foreach(file IN LISTS ARGN)
    get_filename_component(absolute "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT absolute MATCHES "_fuzz\\.cpp$")
      message(FATAL_ERROR "Fuzz target ${absolute}: the file name must end in _fuzz.cpp")
    endif()
    set_property(GLOBAL APPEND PROPERTY BRAMBIX_FUZZ_TARGETS "${absolute}")
  endforeach()
endfunction()
