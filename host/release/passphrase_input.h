// The secret key's passphrase: from BRAMBIX_RELEASE_KEY_PASSPHRASE when it is
// set (scripted releases, tests), else typed at the terminal with echo off.
// The passphrase lives in one fixed buffer that is wiped when it goes, so no
// copy is left behind by a growing string; it is never printed.
#pragma once

#include <fcntl.h>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace brambix::host::release {

inline constexpr char kPassphraseVariable[] = "BRAMBIX_RELEASE_KEY_PASSPHRASE";
inline constexpr char kPassphraseNeeded[] =
    "A passphrase is needed: set BRAMBIX_RELEASE_KEY_PASSPHRASE or run in a terminal.";

class Passphrase {
 public:
  static constexpr std::size_t kMaxLength = 1023;

  Passphrase() = default;
  Passphrase(const Passphrase&) = delete;
  Passphrase& operator=(const Passphrase&) = delete;
  ~Passphrase() { sodium_memzero(buffer_.data(), buffer_.size()); }

  std::string_view view() const { return {buffer_.data(), length_}; }
  // False when the text is longer than kMaxLength.
  bool assign(std::string_view text) {
    if (text.size() > kMaxLength) return false;
    sodium_memzero(buffer_.data(), buffer_.size());
    std::memcpy(buffer_.data(), text.data(), text.size());
    length_ = text.size();
    return true;
  }
  bool append(char c) {
    if (length_ >= kMaxLength) return false;
    buffer_[length_++] = c;
    return true;
  }
  bool operator==(const Passphrase& other) const {
    return length_ == other.length_ && sodium_memcmp(buffer_.data(), other.buffer_.data(), length_) == 0;
  }

 private:
  std::array<char, kMaxLength + 1> buffer_{};
  std::size_t length_ = 0;
};

namespace detail {

// What a signal handler needs to give the terminal its echo back.
inline int echoOffTerminal = -1;
inline termios echoOnSettings{};

inline void restoreEchoAndDie(int signal) {
  if (echoOffTerminal >= 0) tcsetattr(echoOffTerminal, TCSANOW, &echoOnSettings);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

inline void say(int tty, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(tty, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Shows `prompt` and reads one line with echo off; an error text, or nothing.
inline std::optional<std::string> promptWithoutEcho(int tty, std::string_view prompt, Passphrase& out) {
  termios settings{};
  if (tcgetattr(tty, &settings) != 0) return std::string(kPassphraseNeeded);
  constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  struct sigaction before[std::size(kSignals)]{};
  struct sigaction restore {};
  restore.sa_handler = restoreEchoAndDie;
  sigemptyset(&restore.sa_mask);
  echoOnSettings = settings;
  echoOffTerminal = tty;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &restore, &before[i]);

  termios silent = settings;
  silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(tty, TCSAFLUSH, &silent);
  say(tty, prompt);
  std::optional<std::string> error;
  bool ended = false;
  for (;;) {
    char c = 0;
    const ssize_t n = read(tty, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (c == '\n') {
      ended = true;
      break;
    }
    if (!out.append(c)) error = "The passphrase is longer than 1023 bytes.";
  }
  tcsetattr(tty, TCSAFLUSH, &settings);
  say(tty, "\n");
  echoOffTerminal = -1;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &before[i], nullptr);
  if (!ended && !error) error = "No passphrase was entered.";
  return error;
}

}  // namespace detail

// Puts the passphrase in `out`; `confirm` (a new key) asks twice at the
// terminal and compares. An error text, or nothing.
inline std::optional<std::string> readPassphrase(bool confirm, Passphrase& out) {
  if (const char* given = std::getenv(kPassphraseVariable)) {
    if (!out.assign(given)) return std::string("The passphrase is longer than 1023 bytes.");
    return std::nullopt;
  }
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return std::string(kPassphraseNeeded);
  std::optional<std::string> error = detail::promptWithoutEcho(
      tty, confirm ? "Passphrase for the new secret key: " : "Passphrase for the secret key: ", out);
  if (!error && confirm) {
    Passphrase again;
    error = detail::promptWithoutEcho(tty, "The same passphrase again: ", again);
    if (!error && !(again == out)) error = "The two passphrases differ.";
  }
  close(tty);
  return error;
}

}  // namespace brambix::host::release
