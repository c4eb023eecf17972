# A tool of the project built for the build machine with its own compiler, whatever the target
# (Windows, WebAssembly): a CMake project of its own in SOURCE_DIR whose build tracks its sources
# like any other and runs on every build of this one. Sets <name>_PATH to the executable; the
# target <name>_host builds it.
#   tolmira_host_tool(make_rc ${CMAKE_CURRENT_SOURCE_DIR}/resources)
include(ExternalProject)
function(tolmira_host_tool name source_dir)
  set(binary_dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(executable ${binary_dir}/${name}${CMAKE_HOST_EXECUTABLE_SUFFIX})
  ExternalProject_Add(${name}_host
    SOURCE_DIR ${source_dir}
    BINARY_DIR ${binary_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTOLMIRA_SOURCE_DIR=${PROJECT_SOURCE_DIR}
               -DTOLMIRA_GENERATED_DIR=${TOLMIRA_GENERATED_DIR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${executable})
  set(${name}_PATH ${executable} PARENT_SCOPE)
endfunction()
