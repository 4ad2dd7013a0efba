# Outside libraries, all from the distribution. tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Keeps a package's headers and link line but not its definitions, which would rule out the shared
# precompiled header.
function(outside_library name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(outside::${name} INTERFACE IMPORTED)
    target_include_directories(outside::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(outside::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

outside_library(sdl sdl2 SDL2_image)
outside_library(fonts freetype2 harfbuzz fribidi libunibreak fontconfig)
outside_library(audio openal vorbisfile)
outside_library(sodium libsodium)
outside_library(curl libcurl)
outside_library(dbus dbus-1)

# Someone who only plays has neither of these.
option(TAVERN_CHECKS "Build the tests and the benchmarks" ON)
if(TAVERN_CHECKS)
    outside_library(gtest gmock gtest)
    outside_library(benchmark benchmark)
endif()
