// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "appfile/records.h"

namespace korset {

/// The runs of bytes where `want` differs from `got`, taken from `want`.
RawPatches DiffBytes(const unsigned char* want, const unsigned char* got, std::size_t n);

/// Writes each patch into `bytes` (`n` bytes); patches beyond `n` are cut.
void ApplyPatches(const RawPatches& patches, unsigned char* bytes, std::size_t n);

}  // namespace korset
