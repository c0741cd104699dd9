// Case tables: JSON files of cases that another implementation wrote (each
// folder's tables/generate.mjs), loaded one way and walked with every case
// named in failure messages. An unreadable or empty table fails the test, so a
// lost file can never pass by checking nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brambix::testing {

class CaseTable {
 public:
  // Loads `file`; failures name it.
  static CaseTable load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) ADD_FAILURE() << "Cannot read the case table " << file;
    nlohmann::json content = stream ? nlohmann::json::parse(stream, nullptr, false) : nlohmann::json::array();
    if (content.is_discarded()) {
      ADD_FAILURE() << "The case table " << file << " is not JSON";
      content = nlohmann::json::array();
    }
    return CaseTable(file.filename().string(), std::move(content));
  }

  // One named list of a table that holds several ("utf8.json decode").
  CaseTable part(const std::string& key) const {
    if (!content_.contains(key)) ADD_FAILURE() << name_ << " has no part " << key;
    return CaseTable(name_ + " " + key, content_.value(key, nlohmann::json::array()));
  }

  const std::string& name() const { return name_; }
  const nlohmann::json& rows() const { return content_; }
  std::size_t size() const { return content_.size(); }

  // Calls check(row) for every case, each failure inside it labelled
  // "<table> case <n>: <the row>".
  template <class Check>
  void forEach(Check&& check) const {
    if (content_.empty()) ADD_FAILURE() << name_ << " has no cases";
    std::size_t index = 0;
    for (const auto& row : content_) {
      std::string shown = row.dump();
      if (shown.size() > 120) shown = shown.substr(0, 117) + "...";
      SCOPED_TRACE(name_ + " case " + std::to_string(index++) + ": " + shown);
      check(row);
    }
  }

 private:
  CaseTable(std::string name, nlohmann::json content) : name_(std::move(name)), content_(std::move(content)) {}

  std::string name_;
  nlohmann::json content_;
};

}  // namespace brambix::testing
