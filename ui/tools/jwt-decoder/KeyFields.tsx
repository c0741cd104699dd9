// The inputs of both modes: a masked secret with its Base64 switch, a key text area,
// and the Encode mode's JSON editors.
import { CodeTextarea, OptionSwitch } from '../../widgets';
import { SECRET_PLACEHOLDER } from './texts';

export function SecretField(props: {
  id: string;
  value: string;
  onChange: (value: string) => void;
  base64: boolean;
  onBase64Change: (base64: boolean) => void;
}) {
  return (
    <div className="jwt-key-field">
      <label className="jwt-field-label" htmlFor={props.id}>
        Secret
      </label>
      <div className="jwt-secret-row">
        <input
          id={props.id}
          type="password"
          className="form-field form-field--mono jwt-secret-input"
          placeholder={SECRET_PLACEHOLDER}
          autoComplete="off"
          spellCheck={false}
          value={props.value}
          onChange={(event) => props.onChange(event.target.value)}
        />
        <OptionSwitch label="Base64 secret" checked={props.base64} onCheckedChange={props.onBase64Change} />
      </div>
    </div>
  );
}

export function KeyTextField(props: {
  id: string;
  label: string;
  placeholder: string;
  value: string;
  onChange: (value: string) => void;
  action?: React.ReactNode;
}) {
  return (
    <div className="jwt-key-field">
      <div className="jwt-field-head">
        <label className="jwt-field-label" htmlFor={props.id}>
          {props.label}
        </label>
        {props.action}
      </div>
      <CodeTextarea
        id={props.id}
        className="jwt-key-text"
        placeholder={props.placeholder}
        spellCheck={false}
        value={props.value}
        onChange={props.onChange}
      />
    </div>
  );
}

/** The header or payload editor, named "<label> JSON". */
export function JsonEditor(props: {
  id: string;
  label: 'Header' | 'Payload';
  value: string;
  onChange: (value: string) => void;
  short?: boolean;
}) {
  return (
    <div className="jwt-key-field">
      <label className="jwt-field-label" htmlFor={props.id}>
        {props.label}
      </label>
      <CodeTextarea
        id={props.id}
        aria-label={`${props.label} JSON`}
        className={props.short ? 'jwt-json-input jwt-json-input--header' : 'jwt-json-input'}
        spellCheck={false}
        value={props.value}
        onChange={props.onChange}
      />
    </div>
  );
}
