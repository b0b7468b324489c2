// SPDX-License-Identifier: MIT
// korset-tool explain: the reference of the YAML format.

#include <iostream>

#include "cli.h"
#include "format_reference.h"
#include "platform/safe_file.h"
#include "yaml_fields.h"

namespace korset::tool {

// Prints the format reference for one topic, or writes it to the file given with -o. The text
// comes whole from ExplainTopic, where an empty topic stands for the overview. An unknown topic
// fails with a hint drawn from ExplainTopics, and nothing goes to the output.
int RunExplain(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (cl.help) {
    out << "Usage: korset-tool explain [TOPIC] [-o OUT.md]\n\n"
           "The YAML format, in Markdown: without a topic an overview; `control` the\n"
           "control fields and every control kind; `action` every action kind with\n"
           "what its target (T), operand (S), text (X) and option (N) mean;\n"
           "`defaults` the fields build fills in; a section (`dialogs`), a control\n"
           "kind (`edit`) or an action kind (`label_show`, or its number); `all`\n"
           "everything, as docs/format.md holds it.\n";
    return kExitOk;
  }
  if (cl.positional.size() > 1) {
    err << "korset-tool explain: too many arguments (see korset-tool explain --help)\n";
    return kExitFailure;
  }
  const std::string topic = cl.positional.empty() ? "" : cl.positional[0];
  std::optional<std::string> text = ExplainTopic(topic);
  if (!text) {
    std::vector<std::string> topics = ExplainTopics();
    // The braces build a list of views into `topics`, so that vector has to outlive the call.
    std::string hint = ClosestName(topic, {topics.begin(), topics.end()});
    err << "korset-tool explain: no topic '" << topic << "'"
        << (hint.empty() ? "" : " (did you mean '" + hint + "'?)")
        << "; try control, action, defaults or all\n";
    return kExitFailure;
  }
  if (!cl.output) {
    out << *text;
    // A stream that has failed by now, such as a closed pipe, turns into a failure status.
    return out ? kExitOk : kExitFailure;
  }
  // An empty result means that the file was written.
  if (std::optional<EngineError> failed = ReplaceFileContents(*cl.output, *text)) {
    err << "korset-tool: " << failed->Detail() << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace korset::tool
