// SPDX-License-Identifier: MIT
// The lint: runs the passes and puts their findings in the order of the
// application's sections, and within a section in record order.

#include "check.h"

#include <algorithm>
#include <map>

#include "check_context.h"
#include "check_passes.h"

namespace korset::tool {

std::vector<Finding> CheckApplication(const Application& app, const std::filesystem::path& app_dir,
                                      const Codec& codec) {
  CheckContext cx(app, app_dir, codec);
  CheckNames(cx);
  CheckRecordReferences(cx);
  CheckActions(cx);
  CheckAssetFiles(cx);
  CheckDatabases(cx);
  std::vector<Finding> findings = cx.TakeFindings();

  std::map<std::string, int, std::less<>> rank{{"header", 0}};
  ForEachSection(app, [&](int index, const char* key, const auto&) { rank[key] = index + 1; });
  std::stable_sort(findings.begin(), findings.end(), [&](const Finding& a, const Finding& b) {
    int ra = rank.at(a.section), rb = rank.at(b.section);
    return ra != rb ? ra < rb : a.index < b.index;
  });
  return findings;
}

std::string FormatFinding(const Finding& f) {
  std::string line = EscapeControls(f.section);
  if (f.section != "header") {
    line += "[" + std::to_string(f.index) + "]";
    if (!f.name.empty()) line += " " + EscapeControls(f.name);
  }
  line += f.severity == Severity::Error ? ": error: " : ": warning: ";
  return line + EscapeControls(f.message);
}

}  // namespace korset::tool
