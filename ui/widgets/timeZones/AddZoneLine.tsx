import { Plus } from 'lucide-react';
import { useId, useState } from 'react';
import { savedZones } from '../../lib/time';
import { FormMessage } from '../formControls/FormMessage';
import '../formControls/formControls';
import { ZoneSuggestions } from './ZoneSuggestions';
import './addZone.css';

/** The field that appends a zone to the saved list every time tool shares. */
export function AddZoneLine() {
  const [text, setText] = useState('');
  const [error, setError] = useState('');
  const listId = useId();

  const add = () => {
    if (text.trim() === '') return;
    const message = savedZones.add(text);
    if (message) {
      setError(message);
    } else {
      setText('');
      setError('');
    }
  };

  return (
    <div className="add-zone">
      <div className="add-zone-line">
        <input
          className="form-field form-field--mono add-zone-field"
          type="text"
          aria-label="Add a time zone"
          placeholder="Add a time zone, such as Asia/Tokyo"
          list={listId}
          value={text}
          aria-invalid={error !== '' || undefined}
          autoComplete="off"
          spellCheck={false}
          onChange={(event) => {
            setText(event.target.value);
            setError('');
          }}
          onKeyDown={(event) => {
            if (event.key === 'Enter') {
              event.preventDefault();
              add();
            }
          }}
        />
        <button type="button" className="form-button" disabled={text.trim() === ''} onClick={add}>
          <Plus size={14} aria-hidden="true" />
          Add
        </button>
      </div>
      <ZoneSuggestions id={listId} />
      {error && <FormMessage tone="error">{error}</FormMessage>}
    </div>
  );
}
