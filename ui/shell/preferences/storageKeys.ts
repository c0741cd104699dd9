// Every storage key the shell's preferences use, in one place.
export const THEME_PREFERENCE_KEY = 'brambix-theme-preference';
export const SIDEBAR_ON_LAUNCH_KEY = 'brambix-sidebar-on-launch';
export const PASTE_SUGGESTIONS_KEY = 'brambix-paste-suggestions';
export const AUTO_UPDATE_KEY = 'brambix-auto-update';
export const FAVORITES_KEY = 'brambix-favorites';
export const RECENT_TOOLS_KEY = 'brambix-recent-tools';
