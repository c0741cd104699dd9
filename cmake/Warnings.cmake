# The warnings every target of the project is built with: link brambix_warnings
# PRIVATE (it carries only compile options, so nothing leaks to dependants).
# No -Werror here: a newer compiler's new warning must not break a user's build.
#
# -Wshadow catches a local that hides a member or an outer variable, a quiet
# source of wrong-variable bugs in the long parsers; the code base is clean
# under it. -Wnon-virtual-dtor and -Woverloaded-virtual guard the platform
# interfaces, which backends and test stand-ins implement. Header-only libraries come in as SYSTEM includes and stay quiet.
# -Wno-missing-field-initializers: leaving members to their defaults in a
# designated initializer ({.storage = ..., .dataDir = ...}) is the house idiom,
# and gcc 12 warns on it (clang does not).
add_library(brambix_warnings INTERFACE)
target_compile_options(brambix_warnings INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wno-missing-field-initializers>)
