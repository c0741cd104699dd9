import { Segmented, type SegmentedChoice } from '../../widgets';
import { isKnownId } from '../catalog/catalog';
import {
  clearFavorites,
  clearRecents,
  setPasteSuggestions,
  setSidebarOnLaunch,
  setThemePreference,
  usePreferences,
  type ThemePreference,
} from '../preferences';
import { SettingGroup, SettingRow, SwitchRow } from './SettingRow';

const THEME_CHOICES: readonly SegmentedChoice<ThemePreference>[] = [
  { value: 'system', label: 'System' },
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
];

function ThemeChoice({ value }: { value: ThemePreference }) {
  return <Segmented kind="radio" size="regular" label="Theme" choices={THEME_CHOICES} value={value} onChange={setThemePreference} />;
}

export function GeneralSection() {
  const prefs = usePreferences();
  // Ids that left the catalog stay stored but are not counted.
  const recentCount = prefs.recents.filter(isKnownId).length;
  const favoriteCount = prefs.favorites.filter(isKnownId).length;
  return (
    <>
      <SettingGroup title="Appearance">
        <SettingRow label="Theme" description="System follows the appearance of your computer.">
          <ThemeChoice value={prefs.themePreference} />
        </SettingRow>
        <SwitchRow
          label="Show the sidebar at launch"
          description="Turn this off to start with more room for tools."
          checked={prefs.sidebarOnLaunch}
          onCheckedChange={setSidebarOnLaunch}
        />
      </SettingGroup>
      <SettingGroup title="Paste">
        <SwitchRow
          label="Suggest a tool when I paste"
          description="Paste a JWT, JSON, a URL, or other text outside a text field to see matching tools."
          checked={prefs.pasteSuggestions}
          onCheckedChange={setPasteSuggestions}
        />
      </SettingGroup>
      <SettingGroup title="Data">
        <SettingRow label="Recent tools" description={`${recentCount} saved on this computer.`}>
          <button type="button" className="settings-button" disabled={recentCount === 0} onClick={clearRecents}>
            Clear recent tools
          </button>
        </SettingRow>
        <SettingRow label="Favorites" description={`${favoriteCount} saved on this computer.`}>
          <button type="button" className="settings-button" disabled={favoriteCount === 0} onClick={clearFavorites}>
            Clear favorites
          </button>
        </SettingRow>
      </SettingGroup>
    </>
  );
}
