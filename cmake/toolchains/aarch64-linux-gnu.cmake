# Cross build for arm64 (Debian-based phones) on an amd64 Debian with the
# arm64 libraries installed side by side (multiarch; scripts/cross-arm64.sh
# installs them). Programs built here run on this machine through qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch: the arm64 libraries and their CMake files live under
# /usr/lib/aarch64-linux-gnu of the host's own root, so no separate root path
# is set (one would hide Qt's CMake files). Debian's arm64 Qt names the host's
# moc, rcc and qmlcachegen itself.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# Tests, and build steps that run a built program, go through the emulator.
find_program(OVRA_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${OVRA_QEMU_AARCH64})

# The package's architecture is the target's, not the build machine's.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
