#include "host/update/install_kind.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/app/update_setup.h"
#include "host/tests/temp_dir.h"
#include "host/update/update_service.h"

namespace brambix::host::update {
namespace {

namespace fs = std::filesystem;
using namespace testing;

TEST(InstallKind, ReadsThePackageLineAfterTheVersion) {
  const std::pair<const char*, InstallKind> cases[] = {
      {"2.11.0\n", InstallKind::SelfUpdating},
      {"2.11.0", InstallKind::SelfUpdating},
      {"2.11.0\ninstall=package\n", InstallKind::Package},
      {"2.11.0\ninstall=package", InstallKind::Package},
      {"2.11.0\r\ninstall=package\r\n", InstallKind::Package},
      {"2.11.0\nother=1\ninstall=package\n", InstallKind::Package},
      // The first line is the version, never a setting.
      {"install=package\n", InstallKind::SelfUpdating},
      {"2.11.0\ninstall=packaged\n", InstallKind::SelfUpdating},
      {"2.11.0\n install=package\n", InstallKind::SelfUpdating},
      {"", InstallKind::SelfUpdating},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(installKindOfMarker(text), expected) << text;
}

TEST(InstallKind, ABuildFolderHasNoMarker) {
  TempDir dir;
  EXPECT_EQ(installKindOfTree(dir.path), InstallKind::NotInstalled);
  writeText(dir / "brambix-version.txt", "2.11.0\ninstall=package\n");
  EXPECT_EQ(installKindOfTree(dir.path), InstallKind::Package);
}

// A tree as the package installs it: the marker says so, and an update
// archive already waits in the cache, as if a per-user copy had left it.
struct PackageTree {
  TempDir dir;
  std::string tree = dir / "usr/lib/brambix";
  std::string cache = dir / "cache";

  PackageTree() {
    fs::create_directories(tree);
    fs::create_directories(cache);
    writeText(tree + "/brambix-desktop", "packaged executable");
    writeText(tree + "/brambix-version.txt", "2.11.0\ninstall=package\n");
    writeText(cache + "/update.tar.gz", "an archive");
  }
};

TEST(InstallKind, APackageInstallIsCheckedButNeverDownloadedOrSwapped) {
  PackageTree installed;
  const auto env = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  UpdateSetup setup = updateSetup(env, installed.dir.path, installed.tree + "/brambix-desktop", false);
  ASSERT_EQ(setup.settings.installKind, InstallKind::Package);
  // Nothing listens on port 9: the check still goes out and fails for that reason alone.
  setup.settings.endpoint = "https://127.0.0.1:9/latest.json";
  setup.settings.cacheDir = installed.cache;
  UpdateService service(setup.settings);
  EXPECT_TRUE(service.packageManaged());
  const CheckResult checked = service.check(std::chrono::seconds(5));
  ASSERT_TRUE(std::holds_alternative<CheckFailure>(checked));
  EXPECT_EQ(std::get<CheckFailure>(checked).message, kInvalidReleaseJson);

  EXPECT_EQ(service.download({}), std::optional<std::string>(kUpdateThroughPackageManager));
  EXPECT_EQ(service.install(), std::optional<std::string>(kUpdateThroughPackageManager));
  EXPECT_EQ(readText(installed.tree + "/brambix-desktop"), "packaged executable");
  EXPECT_EQ(readText(installed.cache + "/update.tar.gz"), "an archive");
  // Nothing was staged beside the tree.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(installed.dir / "usr/lib")) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST(InstallKind, APerUserInstallKeepsSelfUpdating) {
  TempDir dir;
  fs::create_directories(dir / "lib/brambix");
  writeText(dir / "lib/brambix/brambix-version.txt", "2.11.0\n");
  const auto env = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  const UpdateSetup setup = updateSetup(env, dir.path, dir / "lib/brambix/brambix-desktop", false);
  EXPECT_EQ(setup.settings.installKind, InstallKind::SelfUpdating);
  EXPECT_FALSE(UpdateService(setup.settings).packageManaged());
  // The download step goes on to its own checks.
  EXPECT_EQ(UpdateService(setup.settings).download({}), std::optional<std::string>("No update has been checked."));
}

}  // namespace
}  // namespace brambix::host::update
