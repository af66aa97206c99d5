# The hardening Debian builds its own packages with, for every binary this
# tree builds, so that the tests run what the package ships: fortified libc
# calls, stack protectors, and a relocation table that is read-only once
# the program has started. None of it touches the floating-point code, so
# every picture stays the same. Not in the sanitizer build, whose checks
# cover the same ground and whose run-time replaces the fortified calls, nor
# in the WebAssembly build, which has neither stack guard nor relocations.
if(NOT SURFACES_SANITIZE AND NOT EMSCRIPTEN)
  # glibc fortifies only optimised code, and warns under -O0.
  target_compile_options(project_options INTERFACE -fstack-protector-strong
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  target_link_options(project_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
