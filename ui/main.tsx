import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { installDesktopBridge } from './bridge/installDesktopBridge';
import { App } from './shell/App';
import { readThemePreference } from './shell/preferences/createPreferencesStore';
import { whenStylesLoaded } from './shell/frame/whenStylesLoaded';
import { applyAppearance, effectiveAppearance, systemPrefersDark } from './shell/theme/appearance';

installDesktopBridge();

// index.html has painted the frame already, in the stored appearance; this keeps the root's
// class in step with the preferences store from here on. The colour tokens (theme.css) are
// inline in the page.
applyAppearance(effectiveAppearance(readThemePreference(), systemPrefersDark()));

// React replaces the painted frame only once the style sheets are on, so it never shows unstyled.
void whenStylesLoaded().then(() =>
  createRoot(document.getElementById('root')!).render(
    <StrictMode>
      <App />
    </StrictMode>,
  ),
);
