/*
 * Tests how an update archive is turned into a new installed tree. The first test covers the path
 * rules that keep entries and link targets inside the tree. installTree unpacks a tar.gz and swaps
 * the result in place of the tree, and this is run with both swap methods. The Installed fixture
 * builds a minimal installed tree under a TempDir, with an executable and a version marker. Every
 * refused archive must leave the old files unchanged and nothing beside the tree. A folder without
 * the marker is never replaced, and leftover update or old folders from a cut-off run are cleared.
 */
#include "host/update/tree_install.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "host/tests/archive_fixture.h"
#include "host/tests/temp_dir.h"
#include "host/update/archive_unpack.h"

namespace brambix::host::update {
namespace {

namespace fs = std::filesystem;
using namespace testing;

TEST(TreeInstall, KeepsEntryPathsInsideTheTree) {
  // A null expectation means refused. A leading "./" and a trailing "/" are dropped, and "." alone
  // maps to the empty root. Names such as "a..b" pass because only whole "." or ".." parts are
  // refused. Inner "." and empty parts are refused.
  const std::pair<const char*, const char*> cases[] = {
      {"brambix-desktop", "brambix-desktop"},
      {"./brambix-desktop", "brambix-desktop"},
      {"./", ""},
      {".", ""},
      {"lib/", "lib"},
      {"lib/x.so", "lib/x.so"},
      {"a..b/c..", "a..b/c.."},
      {"/etc/passwd", nullptr},
      {"../brambix-desktop", nullptr},
      {"lib/../../x", nullptr},
      {"lib/./x", nullptr},
      {"lib//x", nullptr},
      {"", nullptr},
  };
  for (const auto& [name, expected] : cases) {
    const auto path = safeEntryPath(name);
    if (expected) {
      EXPECT_EQ(path, std::optional<std::string>(expected)) << name;
    } else {
      // Prints what was returned if a path was accepted by mistake.
      EXPECT_FALSE(path) << name << " -> " << path.value_or("");
    }
  }
  // Unlike entry paths, link targets may contain "." parts. Only empty or absolute targets, or
  // targets with any ".." part, are refused, even when the ".." would stay inside.
  for (const char* target : {"libx.so.1", "sub/dir/file", "./x"}) EXPECT_TRUE(isSafeLinkTarget(target)) << target;
  for (const char* target : {"", "/etc", "..", "../x", "a/../../x", "a/.."}) {
    EXPECT_FALSE(isSafeLinkTarget(target)) << target;
  }
}

struct Installed {
  TempDir dir;
  // Members are initialised in declaration order, so dir has to come before tree and archive,
  // which are built from its path.
  std::string tree = dir / "lib/brambix";
  std::string archive = dir / "update.tar.gz";

  Installed() {
    fs::create_directories(tree);
    writeText(tree + "/brambix-desktop", "old executable");
    // The executable bit is set because a refused case expects installTree to require an
    // executable.
    chmod((tree + "/brambix-desktop").c_str(), 0755);
    writeText(tree + "/brambix-version.txt", "2.11.0\n");
  }
  std::vector<std::string> siblings() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "lib")) {
      names.push_back(entry.path().filename().string());
    }
    // Sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }
  void expectOldTree() const {
    EXPECT_EQ(readText(tree + "/brambix-desktop"), "old executable");
    EXPECT_EQ(readText(tree + "/brambix-version.txt"), "2.11.0\n");
    // Checks that no staging or backup folder is left in lib after a refused install.
    EXPECT_EQ(siblings(), std::vector<std::string>{"brambix"}) << "nothing is left beside the tree";
  }
};

// "./" maps to the empty root, which unpacking skips. The hard link comes after its target, so the
// target already exists when the link is written. The symlink target is relative to share/.
const std::vector<TarEntry> kNewTree = {
    folder("./"),
    file("./brambix-desktop", "new executable", 0755),
    file("./brambix-version.txt", "2.12.0\n"),
    folder("./share"),
    file("./share/notes.txt", "notes"),
    symlink("./share/current", "notes.txt"),
    hardlink("./share/again.txt", "./share/notes.txt"),
};

TEST(TreeInstall, SwapsTheNewTreeInWithEitherMethod) {
  for (const auto method : {SwapMethod::Exchange, SwapMethod::TwoRenames}) {
    Installed installed;
    // A file only in the old tree must be gone afterwards, which shows the tree is replaced and
    // not merged.
    writeText(installed.tree + "/only-in-old", "gone after the update");
    writeTarGz(installed.archive, kNewTree);
    ASSERT_EQ(installTree(installed.tree, installed.archive, method), std::nullopt);
    EXPECT_EQ(readText(installed.tree + "/brambix-desktop"), "new executable");
    EXPECT_EQ(readText(installed.tree + "/brambix-version.txt"), "2.12.0\n");
    EXPECT_EQ(readText(installed.tree + "/share/current"), "notes");
    EXPECT_EQ(readText(installed.tree + "/share/again.txt"), "notes");
    EXPECT_FALSE(fs::exists(installed.tree + "/only-in-old"));
    // The executable bit from the archive has to survive unpacking and the swap.
    EXPECT_EQ(fs::status(installed.tree + "/brambix-desktop").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
    EXPECT_EQ(installed.siblings(), std::vector<std::string>{"brambix"}) << "the old tree is removed";
  }
}

TEST(TreeInstall, LeavesTheOldTreeAsItWasWhenTheArchiveIsRefused) {
  // Refusals are tested in order: the executable is missing, the executable is not executable, an
  // unsafe name follows valid entries (so nothing partial is installed), an absolute name, a
  // symlink to an absolute folder, a symlink climbing out with "../..", a hard link outside, and a
  // FIFO.
  const std::pair<std::vector<TarEntry>, std::string> cases[] = {
      {{file("brambix-version.txt", "2.12.0\n")},
       "The update archive does not hold the application (brambix-desktop and brambix-version.txt)."},
      {{file("brambix-desktop", "not executable", 0644), file("brambix-version.txt", "x")},
       "The update archive does not hold the application (brambix-desktop and brambix-version.txt)."},
      {{file("brambix-desktop", "x", 0755), file("../escape", "x"), file("brambix-version.txt", "x")},
       "The update archive holds an unsafe path: ../escape"},
      {{file("/tmp/absolute", "x")}, "The update archive holds an unsafe path: /tmp/absolute"},
      {{symlink("etc", "/etc"), file("etc/owned", "x")}, "The update archive holds an unsafe path: etc"},
      {{folder("a"), symlink("a/up", "../.."), file("a/up/owned", "x")},
       "The update archive holds an unsafe path: a/up"},
      {{hardlink("passwd", "../../etc/passwd")}, "The update archive holds an unsafe path: passwd"},
      {{{TarEntry::Type::Fifo, "pipe", {}, 0644}},
       "The update archive holds an entry that is not a file, folder or link: pipe"},
  };
  for (const auto& [entries, expected] : cases) {
    Installed installed;
    writeTarGz(installed.archive, entries);
    EXPECT_EQ(installTree(installed.tree, installed.archive), expected);
    installed.expectOldTree();
    EXPECT_FALSE(fs::exists(installed.dir / "escape"));
  }
}

TEST(TreeInstall, RefusesADamagedArchiveAndAFolderThatIsNotAnInstalledTree) {
  {
    Installed installed;
    writeText(installed.archive, "this is not gzip");
    const auto error = installTree(installed.tree, installed.archive);
    ASSERT_TRUE(error);
    // rfind with position 0 tests whether the text starts with the prefix.
    EXPECT_EQ(error->rfind("The update archive could not be unpacked: ", 0), 0u) << *error;
    installed.expectOldTree();
  }
  {
    // A build folder (no marker) is never replaced.
    Installed installed;
    fs::remove(installed.tree + "/brambix-version.txt");
    writeTarGz(installed.archive, kNewTree);
    const auto error = installTree(installed.tree, installed.archive);
    ASSERT_TRUE(error);
    // Only part of the message is matched.
    EXPECT_NE(error->find("is not an installed tree"), std::string::npos) << *error;
    EXPECT_EQ(readText(installed.tree + "/brambix-desktop"), "old executable");
  }
}

TEST(TreeInstall, ClearsLeftoversOfAnInstallThatWasCutOff) {
  Installed installed;
  // Folders named with the tree's update and old prefixes are removed. The unrelated other-app
  // folder is kept.
  fs::create_directories(installed.dir / "lib/.brambix.update-abc123/half");
  fs::create_directories(installed.dir / "lib/.brambix.old-xyz789");
  fs::create_directories(installed.dir / "lib/other-app");
  writeTarGz(installed.archive, kNewTree);
  ASSERT_EQ(installTree(installed.tree, installed.archive), std::nullopt);
  EXPECT_EQ(installed.siblings(), (std::vector<std::string>{"brambix", "other-app"}));
}

}  // namespace
}  // namespace brambix::host::update
