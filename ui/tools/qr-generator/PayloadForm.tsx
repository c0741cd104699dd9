import { useId } from 'react';
import { CopyButton, OptionSwitch } from '../../widgets';
import { FORM_FIELDS, switchAllDay, type ContentType, type FieldSpec } from './contentTypes';

export type Fields = Record<string, string | boolean>;

function Field({ spec, fields, onFields }: { spec: FieldSpec; fields: Fields; onFields: (fields: Fields) => void }) {
  const id = useId();
  const value = typeof fields[spec.name] === 'string' ? (fields[spec.name] as string) : '';
  const set = (next: string) => onFields({ ...fields, [spec.name]: next });
  if (spec.kind === 'switch')
    return (
      <OptionSwitch
        label={spec.label}
        checked={fields[spec.name] === true}
        onCheckedChange={(on) => onFields(spec.name === 'all-day' ? switchAllDay(fields, on) : { ...fields, [spec.name]: on })}
      />
    );
  let control;
  if (spec.kind === 'multiline')
    control = <textarea id={id} className="tool-form-input" rows={3} value={value} onChange={(event) => set(event.target.value)} />;
  else if (spec.kind === 'security')
    control = (
      <select id={id} className="tool-form-input" value={value || 'WPA'} onChange={(event) => set(event.target.value)}>
        <option value="WPA">WPA, WPA2 or WPA3</option>
        <option value="WEP">WEP</option>
        <option value="nopass">None (open network)</option>
      </select>
    );
  else if (spec.kind === 'datetime')
    control = (
      <input id={id} className="tool-form-input" type={fields['all-day'] === true ? 'date' : 'datetime-local'} value={value} onChange={(event) => set(event.target.value)} />
    );
  else control = <input id={id} className="tool-form-input" value={value} placeholder={spec.placeholder} onChange={(event) => set(event.target.value)} />;
  return (
    <div className="tool-form-field">
      <label htmlFor={id}>{spec.label}</label>
      {control}
    </div>
  );
}

export function PayloadForm(props: { type: Exclude<ContentType, 'text'>; fields: Fields; onFields: (fields: Fields) => void; payload: string; hint: string }) {
  const { type, fields, onFields, payload, hint } = props;
  const id = useId();
  const specs = FORM_FIELDS[type].filter((spec) => !(spec.name === 'password' && fields.security === 'nopass'));
  const rows = Math.min(12, Math.max(2, payload.split('\n').length));
  return (
    <div className="qr-generator-form">
      {specs.map((spec) => (
        <Field key={spec.name} spec={spec} fields={fields} onFields={onFields} />
      ))}
      <div className="qr-generator-payload-head">
        <label htmlFor={id}>Payload</label>
        <CopyButton value={payload} label="Copy payload" />
      </div>
      <textarea id={id} className="tool-form-input qr-generator-payload" readOnly rows={rows} value={payload} placeholder={hint} />
    </div>
  );
}
