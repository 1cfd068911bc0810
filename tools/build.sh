# shellcheck shell=bash
# Sourced by the project's commands, from the project's root. All chatter goes to standard error.
source tools/packages.sh

has_header() {
  c++ -E -x c++ - <<<"#include <$1>"
}

show_packages=(
  'g++=command -v c++'
  'make=command -v make'
  'cmake=command -v cmake'
  'libsdl2-dev=has_header SDL2/SDL.h'
  'libpng-dev=has_header png.h'
)
development_packages=(
  'libgtest-dev=has_header gtest/gtest.h'
  'libbenchmark-dev=has_header benchmark/benchmark.h'
  'libx11-dev=has_header X11/Xlib.h'
  'xvfb=command -v Xvfb'
  'xdotool=command -v xdotool'
)

# configure FOLDER [CMAKE OPTION]...
configure() {
  cmake -S . -B "$1" --log-level=WARNING "${@:2}" >&2
}

# build FOLDER TARGET...
build() {
  cmake --build "$1" --parallel "$(getconf _NPROCESSORS_ONLN)" --target "${@:2}" >&2
}

build_for_release() {
  need_packages "${show_packages[@]}"
  configure build -DCMAKE_BUILD_TYPE=Release
  build build frostmoot
}

# build_for_development TARGET...
build_for_development() {
  need_packages "${show_packages[@]}" "${development_packages[@]}"
  configure build/develop -DFROSTMOOT_DEVELOP=ON
  build build/develop "$@"
}
