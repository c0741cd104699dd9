// The application's configuration, compiled in; nothing of it is read from disk.
#pragma once

namespace brambix::host::config {

inline constexpr char kProductName[] = "BrambixApp";
inline constexpr char kVersion[] = "2.11.0";
// Names the per-user data folders and the application on the session bus.
inline constexpr char kIdentifier[] = "app.brambix.desktop";
inline constexpr char kShortDescription[] = "BrambixApp - Your Essential Developer Companion";
inline constexpr char kDeepLinkScheme[] = "brambixapp";

// The private scheme the web view loads the interface from.
inline constexpr char kAssetScheme[] = "brambix";
inline constexpr char kEntryUrl[] = "brambix://app/index.html";

inline constexpr char kMainWindowLabel[] = "main";
inline constexpr char kMainWindowTitle[] = "Brambix";
inline constexpr int kMainWindowWidth = 1200;
inline constexpr int kMainWindowHeight = 800;
inline constexpr int kMainWindowMinWidth = 720;
inline constexpr int kMainWindowMinHeight = 480;

}  // namespace brambix::host::config
