import { DETECTORS, DETECTOR_GROUPS, type DetectorId } from '../../lib/redact';
import { OptionSwitch } from '../../widgets';

export interface DetectorsPanelProps {
  on: Record<DetectorId, boolean>;
  onToggle: (id: DetectorId, on: boolean) => void;
  keepPrivateIps: boolean;
  onKeepPrivateIps: (keep: boolean) => void;
}

/** One line per group: its label, then a switch per detector. */
export function DetectorsPanel({ on, onToggle, keepPrivateIps, onKeepPrivateIps }: DetectorsPanelProps) {
  return (
    <div className="redactor-detectors" role="group" aria-label="Detectors">
      {DETECTOR_GROUPS.map((group) => (
        <div className="redactor-detector-group" key={group.id}>
          <span className="redactor-detector-group-label">{group.label}</span>
          <span className="redactor-detector-switches">
            {DETECTORS.filter((detector) => detector.group === group.id).map((detector) => (
              <OptionSwitch
                key={detector.id}
                label={detector.label}
                checked={on[detector.id]}
                onCheckedChange={(checked) => onToggle(detector.id, checked)}
              />
            ))}
            {group.id === 'personal' && (
              <OptionSwitch
                label="Keep private IPs"
                checked={keepPrivateIps}
                onCheckedChange={onKeepPrivateIps}
                disabled={!on['ip-address']}
              />
            )}
          </span>
        </div>
      ))}
    </div>
  );
}
