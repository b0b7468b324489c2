// SPDX-License-Identifier: MIT
#pragma once

namespace korset {

extern const char16_t kCodePage1250[128];
extern const char16_t kCodePage1251[128];
extern const char16_t kCodePage1252[128];

}  // namespace korset
