#!/usr/bin/env bash
# Makes sure a Debian machine has what one of the commands needs, installing what is missing.
#   setup.sh example   cmake, a C++ compiler, make
#   setup.sh test      the same and GoogleTest; also a locale with a decimal comma (de_DE.UTF-8),
#                      without which the formatter's locale test is skipped rather than failing
#   setup.sh fuzz      cmake, make, clang and its libFuzzer runtime (fuzz/run.sh)
#   setup.sh bench     cmake, a C++ compiler, make and Google Benchmark (the builds of bench/)
# Installs with apt-get as root, or through sudo for another user. Where neither works it stops
# with the exact commands to run as root. Does nothing when everything is there.
set -euo pipefail

what=${1:-}
case "$what" in
  example|test) command_name="./scripts/$what.sh" ;;
  fuzz) command_name="fuzz/run.sh" ;;
  bench) command_name="the benchmarks of bench/" ;;
  *) echo "usage: $0 example|test|fuzz|bench" >&2; exit 2 ;;
esac

# Debian packages still missing. Tools are looked for by command, so a compiler or a newer CMake
# installed some other way is used as it is.
missing=()
command -v cmake >/dev/null || missing+=(cmake)
if [ "$what" = fuzz ]; then
  # libFuzzer's runtime is packaged apart from the compiler (a recommendation that an install
  # without recommendations leaves out).
  command -v clang++ >/dev/null || missing+=(clang)
  compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a' >/dev/null ||
    compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/*/libclang_rt.fuzzer*.a' >/dev/null || missing+=(libclang-rt-dev)
else
  [ -n "${CXX:-}" ] || command -v c++ >/dev/null || command -v g++ >/dev/null || missing+=(g++)
fi
command -v make >/dev/null || missing+=(make)
if [ "$what" = test ]; then
  # libgtest-dev carries the headers, the static libraries and the CMake package; the tests do
  # not use GoogleMock.
  [ -f /usr/include/gtest/gtest.h ] || [ -f /usr/local/include/gtest/gtest.h ] || missing+=(libgtest-dev)
fi
if [ "$what" = bench ]; then
  [ -f /usr/include/benchmark/benchmark.h ] || [ -f /usr/local/include/benchmark/benchmark.h ] ||
    missing+=(libbenchmark-dev)
fi

has_comma_locale() { locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; }
want_locale=no
if [ "$what" = test ] && ! has_comma_locale; then want_locale=yes; fi

# Root is at hand when we are root or sudo is installed (sudo may ask for the password).
can_be_root() { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null; }
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get's and dpkg's output goes to a log, shown only when the install fails.
apt_install() {
  local log
  log=$(mktemp)
  if as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$log" 2>&1 &&
     as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" \
       >>"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  tail -n 20 "$log" >&2
  rm -f "$log"
  return 1
}

locale_commands="apt-get install -y locales
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen && locale-gen"

if [ ${#missing[@]} -gt 0 ]; then
  if command -v apt-get >/dev/null && can_be_root; then
    echo "setup: installing ${missing[*]} (needed by $command_name)"
    apt_install "${missing[@]}" && missing=()
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    {
      echo "setup: $command_name needs ${missing[*]}, which could not be installed."
      if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian machine (no apt-get). Install with your package manager:"
        echo "CMake 3.20 or newer, a C++20 compiler (g++ 12), make and, for the tests, GoogleTest;"
        echo "for the fuzzer, clang with its libFuzzer runtime; for the benchmarks, Google Benchmark."
      else
        can_be_root || echo "You are not root and sudo is not installed."
        echo "As root, run:"
        echo
        echo "    apt-get update && apt-get install -y ${missing[*]}"
        if [ "$want_locale" = yes ]; then
          echo
          echo "and, for the formatter's decimal-comma locale test (skipped without it):"
          echo
          echo "    $locale_commands"
        fi
        echo
        echo "then run $command_name again."
      fi
    } >&2
    exit 1
  fi
fi

[ "$want_locale" = yes ] || exit 0

# A locale whose C library writes a decimal comma, so that the formatter's test of the host
# locale runs. Optional: when it cannot be made, that one test is skipped and the rest run.
make_comma_locale() {
  command -v apt-get >/dev/null && can_be_root || return 1
  if [ ! -x /usr/sbin/locale-gen ]; then   # not on the PATH of a user other than root
    apt_install locales || return 1
  fi
  as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen || return 1
  if ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null || return 1
  fi
  as_root locale-gen >/dev/null
}
if can_be_root && command -v apt-get >/dev/null; then
  echo "setup: generating the locale de_DE.UTF-8 (for the formatter's locale test)"
fi
if ! make_comma_locale || ! has_comma_locale; then
  {
    echo "setup: no locale de_DE.UTF-8, so the formatter's locale test will be skipped."
    echo "To run it, as root:"
    echo
    echo "    $locale_commands"
    echo
  } >&2
fi
