/*
 * Holds one run of a verb. The parser calls declare first, then setFlag, setOption and
 * addPositional, and the verb reads the values by name. Any name that was not declared stops the
 * program through undeclared. Output goes through write and flush, which share outputFailed_, so
 * the first failure is reported once and finish can turn success into kExitFailure.
 */
#include "cli/invocation.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace brambix::cli {

namespace {

// A verb that asks for what it did not declare has a typo that would otherwise
// read as "not given" for ever.
[[noreturn]] void undeclared(std::string_view name) {
  std::cerr << "brambix: internal error: '" << name << "' is not declared by this verb\n";
  std::abort();
}

}  // namespace

Invocation::Invocation(std::string tool, std::istream& in, std::ostream& out, std::ostream& err)
    : tool_(std::move(tool)), in_(in), out_(out), err_(err) {}

void Invocation::declare(std::initializer_list<Option> options, std::initializer_list<Positional> positionals) {
  // The options are viewed, not copied. Each positional starts with an empty word list, in
  // declared order.
  declaredOptions_ = {options.begin(), options.size()};
  for (const Positional& positional : positionals)
    positionals_.emplace_back(positional.name, std::vector<std::string>{});
}

void Invocation::addPositional(std::string_view name, std::string word) {
  for (auto& [declared, words] : positionals_)
    if (declared == name) return words.push_back(std::move(word));
  undeclared(name);
}

const Option& Invocation::declaredOption(std::string_view name) const {
  for (const Option& option : declaredOptions_)
    if (option.name == name) return option;
  undeclared(name);
}

bool Invocation::flag(std::string_view name) const {
  // This call is made only for its check that the name was declared.
  declaredOption(name);
  return std::find(flags_.begin(), flags_.end(), name) != flags_.end();
}

std::optional<std::string> Invocation::option(std::string_view name) const {
  const Option& declared = declaredOption(name);
  // The search runs from the back, so the last occurrence wins: "--indent 2 --indent 4" gives "4".
  // The fallback is used only when the option was never given.
  for (auto given = options_.rbegin(); given != options_.rend(); ++given)
    if (given->first == name) return given->second;
  if (!declared.fallback.empty()) return std::string(declared.fallback);
  return std::nullopt;
}

std::optional<long long> Invocation::integer(std::string_view name) const {
  const auto text = option(name);
  // A fallback is parsed the same way as a given value.
  return text ? readWholeNumber(*text) : std::nullopt;
}

const std::vector<std::string>& Invocation::positionals(std::string_view name) const {
  for (const auto& [declared, words] : positionals_)
    if (declared == name) return words;
  undeclared(name);
}

const std::string& Invocation::positional(std::string_view name) const {
  // A static empty string lets a missing positional return a reference that outlives the call.
  static const std::string none;
  const auto& words = positionals(name);
  return words.empty() ? none : words.front();
}

Result<Input> Invocation::openInput(const std::string& path) { return Input::open(path, in_); }

Result<std::string> Invocation::readInput(const std::string& path) {
  auto input = openInput(path);
  if (!input) return input.error();
  return input.value().whole();
}

void Invocation::outputFailedNow() {
  if (outputFailed_) return;
  outputFailed_ = true;
  err_ << "Failed to write the output.\n";
}

bool Invocation::write(std::string_view bytes) {
  if (outputFailed_) return false;
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream's failed state persists, so every later write also returns false.
  if (!out_) outputFailedNow();
  return !outputFailed_;
}

bool Invocation::flush() {
  if (outputFailed_) return false;
  if (!out_.flush()) outputFailedNow();
  return !outputFailed_;
}

int Invocation::finish(int status) {
  // Only a success is changed by a failed flush. A usage status of 2 stays 2.
  if (!flush() && status == kExitOk) return kExitFailure;
  return status;
}

void Invocation::notice(std::string_view line) { err_ << line << "\n"; }

int Invocation::failure(const Error& error) {
  err_ << describeError(error) << "\n";
  return kExitFailure;
}

int Invocation::usage(std::string_view problem) {
  err_ << "brambix " << tool_ << ": " << problem << ". Run 'brambix " << tool_ << " --help' for usage.\n";
  return kExitUsage;
}

}  // namespace brambix::cli
