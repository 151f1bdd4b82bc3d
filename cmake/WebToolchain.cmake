# The browser build: Emscripten's own toolchain, with libraries found only in the third-party
# browser builds that scripts/web prepares (CURBSIDE_WEB_DEPS: a list of install prefixes) and
# never on the host. Configure with scripts/web, or by hand:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake -DCURBSIDE_WEB_DEPS=...
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CURBSIDE_WEB_DEPS "" CACHE STRING "Install prefixes of the third-party browser builds")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CURBSIDE_WEB_DEPS)
list(APPEND CMAKE_FIND_ROOT_PATH ${CURBSIDE_WEB_DEPS})

set(pkg_config_dirs "")
foreach(prefix IN LISTS CURBSIDE_WEB_DEPS)
  list(APPEND pkg_config_dirs "${prefix}/lib/pkgconfig")
endforeach()
string(REPLACE ";" ":" pkg_config_dirs "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_PATH} "")
