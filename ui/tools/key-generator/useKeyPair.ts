// The Key Pair Generator's work: generation runs (only the latest may change the
// input), reading the Key pane, and the outputs for the read key and the choices.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useCoreTask, type CoreTask } from '../../lib/core/useCoreTask';
import { KeyError } from '../../lib/keys';
import { useDebouncedValue } from '../../widgets';
import { generatePrivateKey, type KeyType } from './generate';
import type { CoreKey } from './keyGeneratorCore';
import { computeOutputs, type AllOutputs, type OutputChoices } from './keyOutputs';
import { readKeyText } from './keyReading';

type Outcome<T> = { ok: true; value: T } | { ok: false; message: string };

/** Key errors keep their message; anything else reads as the fallback and its message. */
function outcome<T>(work: Promise<T>, fallback: string): Promise<Outcome<T>> {
  return work.then(
    (value): Outcome<T> => ({ ok: true, value }),
    (error: unknown): Outcome<T> => {
      if (error instanceof KeyError) return { ok: false, message: error.message };
      console.error(`${fallback}`, error);
      const message = error instanceof Error ? error.message : '';
      return { ok: false, message: message ? `${fallback} ${message}` : fallback };
    },
  );
}

const READ: CoreTask<string, Outcome<CoreKey>> = {
  page: (core, text) => outcome(readKeyText(core, text), 'Could not read the key.'),
};
const OUTPUTS: CoreTask<{ key: CoreKey; choices: OutputChoices }, Outcome<AllOutputs>> = {
  page: (core, input) => outcome(computeOutputs(core, input.key, input.choices), 'Could not convert the key.'),
};

export function useKeyPair(choices: OutputChoices) {
  const [input, setInputText] = useState('');
  const [generating, setGenerating] = useState(false);
  const [generationError, setGenerationError] = useState<string | null>(null);
  const generation = useRef(0);

  const generate = useCallback(async (type: KeyType) => {
    const run = ++generation.current;
    setGenerating(true);
    setGenerationError(null);
    const made = await outcome(generatePrivateKey(type), 'Could not generate the key.');
    if (run !== generation.current) return;
    setGenerating(false);
    if (made.ok) setInputText(made.value);
    else setGenerationError(made.message);
  }, []);

  /** Typing cancels a pending generation. */
  const setInput = (text: string) => {
    generation.current++;
    setGenerating(false);
    setGenerationError(null);
    setInputText(text);
  };

  // At open: an Ed25519 key. Closing the view drops a run still under way.
  useEffect(() => {
    const counter = generation;
    void generate('ed25519');
    return () => {
      counter.current++;
    };
  }, [generate]);

  const text = useDebouncedValue(input);
  const read = useCoreTask(text.trim() === '' ? null : text, READ);
  // The last read key and outputs stay shown while newer ones are worked out.
  const key = read.value?.ok ? read.value.value : null;
  const outputsInput = useMemo(() => (key ? { key, choices } : null), [key, choices]);
  const outputs = useCoreTask(outputsInput, OUTPUTS);

  const readError = text.trim() === '' ? null : (read.failure ?? (read.value && !read.value.ok ? read.value.message : null));
  const outputError = key && outputs.value && !outputs.value.ok ? outputs.value.message : null;
  const shown: AllOutputs | null = key && outputs.value?.ok ? outputs.value.value : null;
  const keyHints = useMemo(() => (key ? (JSON.parse(key.jwk) as { kid?: string; kty: string }) : null), [key]);

  return {
    input,
    setInput,
    generate,
    generating,
    generationError,
    error: generationError ?? readError ?? outputError,
    outputs: text.trim() === '' ? null : shown,
    keyKty: keyHints?.kty ?? null,
  };
}
