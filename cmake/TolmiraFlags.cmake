# One set of flags for every target of the project, so that the core, the window and the tests
# are all built alike.

# Exact IEEE 754 double arithmetic: no contraction into fused multiply-add, no fast-math.
set(TOLMIRA_FP_FLAGS -ffp-contract=off -fno-fast-math)

set(TOLMIRA_WARNING_FLAGS
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(TOLMIRA_WERROR OR DEFINED ENV{CI})
  list(APPEND TOLMIRA_WARNING_FLAGS -Werror)
endif()

if(TOLMIRA_SANITIZE)
  # float-divide-by-zero stays off: a division by zero that gives an infinity is part of the
  # arithmetic the solvers rely on.
  set(TOLMIRA_SANITIZERS address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=${TOLMIRA_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TOLMIRA_SANITIZERS})
endif()

# Applies the project's strict warnings and floating-point flags to one target.
function(tolmira_strict target)
  target_compile_options(${target} PRIVATE ${TOLMIRA_WARNING_FLAGS} ${TOLMIRA_FP_FLAGS})
endfunction()
