# The Windows programs' tests run under Wine, in a prefix of their own under the build folder that
# one fixture makes first: Wine's first start there takes a while, and "宋体" is mapped to the
# installed Song face so that Chinese shows.
set(TOLMIRA_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
# The environment the scripts share (scripts/lib/wine.env), in this prefix.
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/lib/wine.env TOLMIRA_WINE_ENVIRONMENT REGEX "^[A-Z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/lib/wine.env)
list(APPEND TOLMIRA_WINE_ENVIRONMENT "WINEPREFIX=${TOLMIRA_WINE_PREFIX}")

function(tolmira_wine_prefix_fixture)
  add_test(NAME wine_prefix
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/make_wine_prefix.sh ${TOLMIRA_WINE_PREFIX})
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT
                       "${TOLMIRA_WINE_ENVIRONMENT}" TIMEOUT 300)
endfunction()

# A test that runs the Windows program `target` under Wine (CTest puts the emulator in front).
function(tolmira_wine_test name target)
  add_test(NAME ${name} COMMAND ${target} ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine
                       ENVIRONMENT "${TOLMIRA_WINE_ENVIRONMENT}" TIMEOUT 300)
endfunction()
