// SPDX-License-Identifier: MIT
#pragma once

// The application file as readable YAML, and back.

#include <string>
#include <string_view>

#include "appfile/application.h"
#include "platform/codec.h"

namespace korset::tool {

/// Every section and field by its name. `app` should have been loaded with
/// keep_raw, so that building the YAML gives back the same bytes.
std::string DumpApplicationYaml(const Application& app, const Codec& codec,
                                std::string_view source_name);

/// The application described by a YAML text; omitted fields are zero or
/// empty. Throws BuildError naming the line of the mistake.
Application BuildApplicationFromYaml(std::string_view yaml, const Codec& codec);

}  // namespace korset::tool
