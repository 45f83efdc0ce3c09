find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 harfbuzz vorbisfile librsvg-2.0 cairo libcurl libsecret-1 gmpxx)
pkg_check_modules(BACKEND REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libsodium)
