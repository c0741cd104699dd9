#include "host/common/page_languages.h"

#include <gtest/gtest.h>

namespace brambix::host {
namespace {

TEST(PageLanguages, EnglishOnlyWhenTheLocaleNamesNoLanguage) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> english{"en-US"};
  const Case cases[] = {
      {{"C"}, english},
      {{"C.UTF-8", "C"}, english},
      {{"POSIX", "C"}, english},
      {{"C@euro", "C"}, english},
      {{}, english},
      {{"en_US.UTF-8", "en_US", "en.UTF-8", "en", "C"}, {}},
      {{"de_DE.UTF-8", "de_DE", "de.UTF-8", "de", "C"}, {}},
      // LANGUAGE may name one while the locale itself stays C.
      {{"fr", "C"}, {}},
      // Only the whole language part counts.
      {{"Cy", "C"}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pageLanguages(c.names), c.expected) << ::testing::PrintToString(c.names);
  }
}

}  // namespace
}  // namespace brambix::host
