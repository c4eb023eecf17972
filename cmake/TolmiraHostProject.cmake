# The start of a host tool's own project (cmake/TolmiraHostTool.cmake): C++20 and the res/ data
# the programs are built from, compiled into the tool named `name` with its `sources`.
#   tolmira_host_executable(make_book make_book.cpp)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
function(tolmira_host_executable name)
  include(${TOLMIRA_SOURCE_DIR}/res/sources.cmake)
  list(TRANSFORM TOLMIRA_RES_SOURCES PREPEND ${TOLMIRA_SOURCE_DIR}/res/)
  add_executable(${name} ${ARGN} ${TOLMIRA_RES_SOURCES})
  target_include_directories(${name} PRIVATE ${TOLMIRA_SOURCE_DIR} ${TOLMIRA_GENERATED_DIR})
  target_compile_options(${name} PRIVATE -ffp-contract=off -Wall -Wextra)
endfunction()
