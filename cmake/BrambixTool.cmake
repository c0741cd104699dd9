# A tool registers itself from core/tools/<tool id>/CMakeLists.txt:
#
#   brambix_tool(json-viewer
#     SOURCES  reader.cpp writer.cpp      # logic, into the core library
#     CLI      cli.cpp                    # command-line verbs (self-registering)
#     WASM     bindings.cpp               # WebAssembly bindings (self-registering)
#     TESTS    reader_test.cpp            # GoogleTest cases
#     LIBS     PkgConfig::NETTLE)         # libraries the logic needs, linked wherever the core is
#
# Self-registering sources are compiled into each final program directly, so the
# linker cannot drop their registration objects.
function(brambix_tool name)
  cmake_parse_arguments(TOOL "" "" "SOURCES;CLI;WASM;TESTS;LIBS" ${ARGN})
  foreach(kind SOURCES CLI WASM TESTS)
    set(absolute "")
    foreach(file IN LISTS TOOL_${kind})
      list(APPEND absolute "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY BRAMBIX_TOOL_${kind} ${absolute})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BRAMBIX_TOOL_LIBS ${TOOL_LIBS})
  set_property(GLOBAL APPEND PROPERTY BRAMBIX_TOOLS ${name})
endfunction()
