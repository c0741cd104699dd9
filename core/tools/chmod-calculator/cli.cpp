// brambix chmod read|symbolic|apply|explain|command|umask: the chmod Calculator's
// readers and texts on the command line.
#include <optional>
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/chmod-calculator/describe.h"
#include "core/tools/chmod-calculator/free_input.h"
#include "core/tools/chmod-calculator/input_text.h"
#include "core/tools/chmod-calculator/parsers.h"
#include "core/tools/chmod-calculator/report.h"

namespace brambix::cli {
namespace {

using chmod::Mode;

// Reads a positional argument as UTF-8 and turns it into code points, the form the chmod readers
// take.
std::u32string argument(Invocation& call, std::string_view name) {
  return chmod::codePoints(text::utf8ToUtf16(call.positional(name)));
}

// --base defaults to 755, and a bad --base fails the command with parseOctal's message before TEXT
// is read.
Result<Mode> baseMode(Invocation& call) {
  return chmod::parseOctal(chmod::codePoints(text::utf8ToUtf16(call.option("--base").value_or("755"))));
}

// The lines every reader prints: the mode in each notation, then what else the input gave.
struct Reading {
  // Mode in the 12 bits; directory only decides whether the ls line starts with d or -.
  Mode mode = 0;
  bool directory = false;
  std::optional<char> type;
  std::optional<std::string> path;
  bool recursive = false;
  // Printed only when set; read leaves it empty for plain digits.
  std::optional<std::string> note;
};

// Writes the four notations, then type, path, recursive and note where present. It exits OK only
// when the write succeeded.
int printReading(Invocation& call, const Reading& r) {
  std::string lines = "octal: " + chmod::octalText(r.mode) + "\nsymbolic: " + chmod::symbolicText(r.mode) +
                      "\nls: " + chmod::lsText(r.mode, r.directory) + "\nexpression: " + chmod::expressionText(r.mode) +
                      "\n";
  if (r.type) lines += std::string("type: ") + *r.type + "\n";
  if (r.path) lines += "path: " + *r.path + "\n";
  if (r.recursive) lines += "recursive: yes\n";
  if (r.note) lines += "note: " + *r.note + "\n";
  return call.finish(call.write(lines) ? kExitOk : kExitFailure);
}

// A file type turns the directory flag on (d) or off (-); other types leave it.
bool directoryAfter(std::optional<char> type, bool directory) {
  // For example, read "drwxr-xr-x" without --dir prints an ls line that starts with d, and read
  // "-rwxr-xr-x" with --dir prints one that starts with -.
  return type == 'd' ? true : type == '-' ? false : directory;
}

// The expression reader still sees --dir itself. Only the printed ls line follows the type letter
// the text carried.
int read(Invocation& call) {
  const auto base = baseMode(call);
  if (!base) return call.failure(base.error());
  const auto input = chmod::readFreeInput(argument(call, "TEXT"), base.value(), call.flag("--dir"));
  if (!input) return call.failure(input.error());
  const chmod::FreeInput& in = input.value();
  // The initialiser follows Reading's field order: mode, directory, type, path, recursive, note.
  return printReading(call, {in.mode, directoryAfter(in.type, call.flag("--dir")), in.type, in.path, in.recursive,
                             in.plainOctal ? std::nullopt : std::optional(chmod::readAsNote(in.mode))});
}

// Only ls -l text is accepted here, and the directory flag comes from its type letter alone.
int symbolic(Invocation& call) {
  const auto input = chmod::parseSymbolic(argument(call, "TEXT"));
  if (!input) return call.failure(input.error());
  return printReading(call, {input.value().mode, input.value().type == 'd', input.value().type, {}, false, {}});
}

// Applies EXPR to --base; --dir decides how X behaves, because it is passed to applyExpression.
int apply(Invocation& call) {
  const auto base = baseMode(call);
  if (!base) return call.failure(base.error());
  const auto mode = chmod::applyExpression(argument(call, "EXPR"), base.value(), call.flag("--dir"));
  if (!mode) return call.failure(mode.error());
  return printReading(call, {mode.value(), call.flag("--dir"), {}, {}, false, {}});
}

// MODE in any notation the Octal field reads, against 755.
Result<Mode> modeArgument(Invocation& call, bool directory) {
  // The start mode is fixed at 0755 here, so an expression MODE such as "o-rx" is applied to 755
  // no matter what --base says.
  const auto input = chmod::readFreeInput(argument(call, "MODE"), 0755, directory);
  if (!input) return input.error();
  return input.value().mode;
}

// Prints the class lines first and then the notes, one per line, and adds no notation lines.
int explain(Invocation& call) {
  const auto mode = modeArgument(call, call.flag("--dir"));
  if (!mode) return call.failure(mode.error());
  const chmod::Explanation explanation = chmod::explain(mode.value(), call.flag("--dir"));
  std::string lines;
  for (const auto& line : explanation.classLines) lines += line + "\n";
  for (const auto& line : explanation.notes) lines += line + "\n";
  return call.finish(call.write(lines) ? kExitOk : kExitFailure);
}

int command(Invocation& call) {
  // MODE is always read as a file's mode here, so an expression with X behaves as it does for a
  // file.
  const auto mode = modeArgument(call, false);
  if (!mode) return call.failure(mode.error());
  // Without --path the path is empty, which commands writes as "file".
  const auto written = chmod::commands(mode.value(), call.option("--path").value_or(""), call.flag("--recursive"));
  return call.finish(call.write(written.octal + "\n" + written.symbolic + "\n") ? kExitOk : kExitFailure);
}

// For umask 022 this prints 0644 for new files and 0755 for new directories, each with its
// symbolic text.
int umask(Invocation& call) {
  const auto modes = chmod::readUmask(argument(call, "TEXT"));
  if (!modes) return call.failure(modes.error());
  return call.finish(call.write("New files: " + chmod::modeWithSymbolic(modes.value().files) +
                                "\nNew directories: " + chmod::modeWithSymbolic(modes.value().directories) + "\n")
                         ? kExitOk
                         : kExitFailure);
}

// Shared by read and apply, so that both take --base the same way.
constexpr Option baseOption() {
  return valued("--base", "MODE", "The octal mode an expression changes (default 755).");
}
constexpr Option directoryFlag() { return flag("--dir", "The mode is a directory's (X acts, ls -l shows d)."); }

// Each subcommand entry gives its name, help text, options, positional arguments and handler. The
// tool is known as chmod-calculator and also as chmod, which is the name the usage line at the top
// gives.
const Tool tool{
    "chmod-calculator",
    {"chmod"},
    "Unix file modes in octal, symbolic and expression form, chmod commands and umasks",
    {
        {"read",
         "Reads TEXT as the Octal field does: octal, ls -l text, an expression against --base, or a chmod command "
         "(put -- before a TEXT that starts with \"-\").",
         {baseOption(), directoryFlag()},
         {required("TEXT")},
         &read},
        {"symbolic", "Reads an ls -l text (rwxr-xr-x, drwxrwxrwt).", {}, {required("TEXT")}, &symbolic},
        {"apply",
         "Applies a chmod expression (u+x,go-w) to --base.",
         {baseOption(), directoryFlag()},
         {required("EXPR")},
         &apply},
        {"explain", "Explains MODE in words, one line each.", {directoryFlag()}, {required("MODE")}, &explain},
        {"command",
         "Prints the octal and the symbolic chmod command that set MODE.",
         {valued("--path", "P", "The file or directory (default: file)."),
          flag("--recursive", "Adds -R to both commands.")},
         {required("MODE")},
         &command},
        {"umask", "Prints the modes of new files and directories under a umask.", {}, {required("TEXT")}, &umask},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
