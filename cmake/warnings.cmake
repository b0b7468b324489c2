# SPDX-License-Identifier: MIT
# Warnings every korset target compiles with.
add_library(korset_warnings INTERFACE)
target_compile_options(korset_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
