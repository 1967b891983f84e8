# Cross build for 64-bit Arm Linux with Debian's cross compiler and the arm64 multiarch libraries
# (scripts/install-deps-arm64). Test binaries run through qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and headers come from /usr (lib/aarch64-linux-gnu first); programs are the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the arm64 libraries")

# Dynamic binaries run without -L / QEMU_LD_PREFIX: the multiarch loader /lib/ld-linux-aarch64.so.1
# finds the arm64 libraries itself, and fork() hangs under qemu-user when a prefix is given.
find_program(ZORV_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORV_QEMU_AARCH64})
