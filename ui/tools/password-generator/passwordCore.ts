// Password Generator's typed calls into the core (core/tools/password-generator/bindings.cpp).
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export interface PasswordSettings {
  length: number;
  uppercase: boolean;
  lowercase: boolean;
  numbers: boolean;
  symbols: boolean;
}

export interface PasswordRequest extends PasswordSettings {
  /** A new request object per press of "Generate new password", so the same settings draw again. */
  press: number;
}

export interface PasswordResult {
  /** The new password, or the message when none could be made. */
  password: { ok: true; text: string } | { ok: false; message: string };
  /** The settings' score, 0-5. */
  score: number;
}

export const passwordCore = defineFacade('Password Generator', ['passwordGenerate', 'passwordRate'], (core) => ({
  generate(s: PasswordSettings): PasswordResult {
    const flags = [s.uppercase, s.lowercase, s.numbers, s.symbols].map(Number);
    const result = core.callText('passwordGenerate', s.length, ...flags);
    return {
      password: result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message },
      score: core.callNumber('passwordRate', s.length, ...flags),
    };
  },
}));

export const PASSWORD_TASK: CoreTask<PasswordRequest, PasswordResult> = {
  page: (core, request) => passwordCore(core).generate(request),
};

export interface Rating {
  word: 'Weak' | 'Fair' | 'Good' | 'Strong';
  width: string;
  tone: 'danger' | 'warning' | 'info' | 'success';
}

export function rating(score: number): Rating {
  if (score <= 2) return { word: 'Weak', width: '25%', tone: 'danger' };
  if (score === 3) return { word: 'Fair', width: '50%', tone: 'warning' };
  if (score === 4) return { word: 'Good', width: '75%', tone: 'info' };
  return { word: 'Strong', width: '100%', tone: 'success' };
}
