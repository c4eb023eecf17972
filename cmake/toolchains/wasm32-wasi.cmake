# The core as WebAssembly for WASI, with Debian's own toolchain: clang 19 and lld 19, wasi-libc,
# and libc++ and libc++abi for wasm32. That libc++abi has no exception support, so nothing is
# built with exceptions.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# A test program cannot run here; compiling one is enough to tell what the library has.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
# The page downloads the module: the smallest code clang makes.
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "")
