# Windows on x86-64 with Debian's mingw-w64 compilers (the POSIX-threads flavour, for std::thread),
# linked statically so that the programs run on a clean Windows with nothing beside them. Programs
# built here run under Wine for the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOLMIRA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOLMIRA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLMIRA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLMIRA_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TOLMIRA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")  # no symbols in what users get
# The tests run under Wine, started once more where Wine could not reach its server.
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/../../tests/windows/run_under_wine.sh)
