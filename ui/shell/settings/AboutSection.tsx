import { BrambixLinks } from './aboutLinks';
import { SettingGroup, SettingRow } from './SettingRow';

export function AboutSection({ appVersion }: { appVersion: string | null }) {
  return (
    <SettingGroup title="About">
      <div className="about">
        <div className="about__name">Brambix</div>
        <div className="about__version">{appVersion ? `Version ${appVersion}` : 'Browser preview'}</div>
        <p className="about__text">
          Developer utilities in one window. Everything you give a tool stays on this computer.
        </p>
      </div>
      {BrambixLinks.map((link) => (
        <SettingRow key={link.href} label={link.label} description={link.description}>
          <a className="settings-button" href={link.href} target="_blank" rel="noreferrer noopener">
            {link.action}
          </a>
        </SettingRow>
      ))}
    </SettingGroup>
  );
}
