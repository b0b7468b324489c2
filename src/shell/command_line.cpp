// SPDX-License-Identifier: MIT
#include "shell/command_line.h"

#include <charconv>
#include <optional>

#include "script/script_reference.h"

namespace korset::ui {
namespace {

// Turns the argument list into a CommandLine: options to run with, or a request for help, the
// version or an error. ParseCommandLine goes left to right and returns at the first error or at
// help or version, so what follows is not looked at. Its local helpers share the loop's state:
// value() may consume the next argument, and fail() records the message in the result. The texts
// shown for --help are joined by UsageText.
constexpr std::string_view kUsage =
    "Usage: korset [OPTIONS] [APPLICATION]\n\n"
    "Plays the application of APPLICATION: a folder whose SS01.INI names the\n"
    "application file, that SS01.INI, or the application file itself. Without\n"
    "one the current directory is played when it holds an SS01.INI; otherwise\n"
    "the player asks for an application.\n\n"
    "Options (those taking a value also as --option=VALUE):\n"
    "  --headless              run without a display; message boxes, file and printer\n"
    "                          dialogs never block: they are logged and answered from\n"
    "                          the script\n"
    "  --script FILE           drive the application from a script (see the README)\n"
    "  --allow-outside-files   let a headless run read and write files outside the\n"
    "                          application's folder (each use is logged; refused\n"
    "                          without it); on the desktop the player asks\n"
    "  --trace                 print every name run and every action executed (stderr)\n"
    "  --codepage CP           code page of the application's texts (default windows-1252)\n"
    "  --fullscreen            full screen (F11 toggles it): a resizable application\n"
    "                          gets the whole screen, a fixed-size one is centred\n"
    "  --scale N               draw everything N times as large (1 to 8, default 1);\n"
    "                          lowered to the largest that fits the screen\n"
    "  --scale fit             the largest scale at which the window fits the screen\n"
    "  --scale-filter F        how bitmaps are enlarged: smooth (default) or pixel\n"
    "  -platform NAME          Qt's window-system plugin (xcb, wayland, offscreen, ...)\n"
    "  -style NAME             Qt's widget style (fusion, windows, ...)\n"
    "  -h, --help              this help\n"
    "  --version               the player's version\n\n"
    "Ctrl+Shift+F1 opens the player's own menu (About, Open application...,\n"
    "Recent, and with --trace the trace), unless the application uses that key.\n\n"
    "Exit status: 0; 1 when a script's expectation failed; 2 when the application\n"
    "could not start, the script could not be read, or the command line is wrong.\n";

// Qt's own options that the player hands on; each takes a value.
constexpr std::string_view kQtOptions[] = {"platform", "style"};

// The entire text has to be the number: "8x", "+3" and an empty text give nullopt, as does one too
// large for int. "-2" does parse, so callers check the range themselves.
std::optional<int> WholeNumber(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace

// The script commands come from ScriptCommandsUsage, so kUsage does not list them.
std::string UsageText() {
  return std::string(kUsage) + "\nScript commands (--script FILE; the README says more):\n" +
         ScriptCommandsUsage();
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine out;
  Options& o = out.options;
  // Returns a copy of `out`, so that a caller can write `return fail(...)`; options read before
  // the error stay in it.
  auto fail = [&out](std::string message) {
    out.then = CommandLine::Then::Fail;
    out.error = std::move(message);
    return out;
  };
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as the application, as does everything after "--",
    // which lets a path begin with a dash.
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      if (o.app_path) return fail("one application only (see korset --help)");
      o.app_path = arg;
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    // "--name=value" and "--name value" are the same option.
    const bool gnu = arg.starts_with("--");
    std::string name = arg.substr(gnu ? 2 : 1);
    std::optional<std::string> inline_value;
    // Cut at the first '=', so that a value may contain more of them: "--script=a=b" gives the
    // name "script" and the value "a=b".
    if (std::size_t eq = name.find('='); eq != std::string::npos) {
      inline_value = name.substr(eq + 1);
      name.resize(eq);
    }
    // Call this at most once for an option, because it moves `i` past the argument it takes. That
    // argument is taken whatever it looks like: "--script --trace" reads a script named "--trace".
    // An inline value wins even when empty, so "--script=" does not reach for the next argument.
    auto value = [&]() -> std::optional<std::string> {
      if (inline_value) return inline_value;
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    auto needs = [&](const char* what) {
      return fail((gnu ? "--" : "-") + name + " needs " + what + " (see korset --help)");
    };

    bool is_qt = false;
    for (std::string_view qt : kQtOptions) is_qt |= name == qt;
    // Handled before single-dash names are refused, since these options are accepted with one dash
    // or two. They are handed on with one dash and the value apart: "--platform=xcb" becomes
    // "-platform" and "xcb".
    if (is_qt) {
      std::optional<std::string> v = value();
      if (!v || v->empty()) return needs("a name");
      o.qt_arguments.push_back("-" + name);
      o.qt_arguments.push_back(*v);
      continue;
    }
    // Of the remaining names only "h" may have a single dash, so "-trace" is unknown.
    if (!gnu && name != "h") return fail("unknown option " + arg + " (see korset --help)");

    if (name == "h" || name == "help") {
      out.then = CommandLine::Then::Help;
      return out;
    } else if (name == "version") {
      out.then = CommandLine::Then::Version;
      return out;
    } else if (name == "headless" || name == "trace" || name == "fullscreen" ||
               name == "allow-outside-files") {
      if (inline_value) return fail("--" + name + " takes no value");
      // The last branch needs no test of its own: the condition above admits just these four
      // names. A new switch has to be added in both places.
      bool& on = name == "headless"     ? o.headless
                 : name == "trace"      ? o.trace
                 : name == "fullscreen" ? o.fullscreen
                                        : o.allow_outside_files;
      on = true;
    } else if (name == "script") {
      std::optional<std::string> v = value();
      if (!v || v->empty()) return needs("a script file");
      o.script = *v;
    } else if (name == "codepage") {
      std::optional<std::string> v = value();
      if (!v) return needs("a code page");
      std::optional<Codec> codec = Codec::ByName(*v);
      if (!codec)
        return fail("unknown code page '" + *v + "' (known: " + std::string(Codec::KnownNames()) +
                    ")");
      o.codec = *codec;
    } else if (name == "scale") {
      std::optional<std::string> v = value();
      if (!v) return needs("a number");
      // Written on each --scale, so that the last one wins: "--scale fit --scale 2" ends with
      // scale_fit false and scale 2. With "fit" the number is set to 1, which also passes the
      // range check.
      o.scale_fit = *v == "fit";
      std::optional<int> n = o.scale_fit ? 1 : WholeNumber(*v);
      if (!n || *n < 1 || *n > kMaxScale)
        return fail("--scale takes a whole number from 1 to " + std::to_string(kMaxScale) +
                    " or fit, not '" + *v + "'");
      o.scale = *n;
    } else if (name == "scale-filter") {
      std::optional<std::string> v = value();
      if (!v) return needs("smooth or pixel");
      if (*v == "smooth")
        o.scale_filter = ScaleFilter::Smooth;
      else if (*v == "pixel")
        o.scale_filter = ScaleFilter::Pixel;
      else
        return fail("--scale-filter takes smooth or pixel, not '" + *v + "'");
    } else {
      return fail("unknown option --" + name + " (see korset --help)");
    }
  }
  // Reached only when every argument was accepted; `then` still has the value it was constructed
  // with.
  return out;
}

}  // namespace korset::ui
