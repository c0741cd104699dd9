import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { installDesktopBridge } from './bridge/installDesktopBridge';
import { App } from './shell/App';
import { readThemePreference } from './shell/preferences/createPreferencesStore';
import { applyAppearance, effectiveAppearance, systemPrefersDark } from './shell/theme/appearance';
import './assets/theme.css';

installDesktopBridge();

// The stored appearance is applied before the first paint, so a dark window never flashes light.
applyAppearance(effectiveAppearance(readThemePreference(), systemPrefersDark()));

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
