// How much of a model's context window a prompt and its expected answer take.

export interface ContextUse {
  percent: number;
  remaining: number;
  over: boolean;
}

export function contextUse(used: number, window: number): ContextUse {
  return {
    percent: window > 0 ? (used / window) * 100 : 0,
    remaining: window - used,
    over: used > window,
  };
}
