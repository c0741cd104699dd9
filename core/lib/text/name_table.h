// Looking a word up in a small table of names, as verbs and bindings read the
// name of a kind or a format.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace brambix::text {

template <class T, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, T>, N>;

template <class T, std::size_t N>
constexpr std::optional<T> findByName(const NameTable<T, N>& table, std::string_view name) {
  for (const auto& [text, value] : table) {
    if (text == name) return value;
  }
  return std::nullopt;
}

}  // namespace brambix::text
