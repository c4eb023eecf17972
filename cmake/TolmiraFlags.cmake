# The flags that correctness depends on, carried by one INTERFACE target that every target of the
# project links: nothing can be built without them by forgetting a call.
add_library(tolmira_flags INTERFACE)

# Exact IEEE 754 double arithmetic: no contraction into fused multiply-add, no fast-math.
target_compile_options(tolmira_flags INTERFACE -ffp-contract=off -fno-fast-math)

target_compile_options(tolmira_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wdouble-promotion -Wformat=2
  -Wimplicit-fallthrough
  $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual>)
# g++ 12 warns of overlapping copies inside std::string's concatenation at -O2 and above where
# there are none (GCC bug 105651); the warning stays on for later compilers.
target_compile_options(tolmira_flags INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
# Warnings become errors through CMAKE_COMPILE_WARNING_AS_ERROR, which the presets set.

# Headers are named by their path from the project's top folder ("core/field_exchange.h"); the
# generated ones stand under the same names in the build tree.
set(TOLMIRA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
target_include_directories(tolmira_flags INTERFACE ${PROJECT_SOURCE_DIR} ${TOLMIRA_GENERATED_DIR})

if(TOLMIRA_SANITIZE)
  # float-divide-by-zero stays off: a division by zero that gives an infinity is part of the
  # arithmetic the solvers rely on.
  set(TOLMIRA_SANITIZERS address,undefined,float-cast-overflow)
  target_compile_options(tolmira_flags INTERFACE -fsanitize=${TOLMIRA_SANITIZERS}
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tolmira_flags INTERFACE -fsanitize=${TOLMIRA_SANITIZERS})
endif()

if(TOLMIRA_FUZZ)
  # Coverage counters in everything a fuzz target links, so that libFuzzer is guided by the
  # code under test and not only by the target's own few lines.
  target_compile_options(tolmira_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
