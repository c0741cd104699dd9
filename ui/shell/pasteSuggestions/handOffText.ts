// Puts pasted text into the first editable text field of a tool's panel. The view may
// still be loading, so the field is looked for again every 50 ms for up to 3 s; after
// that the handoff gives up silently (the tool is open, the person can paste again).

export const HANDOFF_RETRY_MS = 50;
export const HANDOFF_LIMIT_MS = 3000;

const SINGLE_LINE_TYPES = new Set(['text', 'search', 'url', 'email', 'tel']);

function isEditableTextField(element: Element): element is HTMLTextAreaElement | HTMLInputElement {
  if (element instanceof HTMLTextAreaElement) return !element.readOnly && !element.disabled;
  return element instanceof HTMLInputElement && SINGLE_LINE_TYPES.has(element.type) && !element.readOnly && !element.disabled;
}

export function firstEditableField(panel: Element): HTMLTextAreaElement | HTMLInputElement | null {
  for (const element of panel.querySelectorAll('textarea, input')) if (isEditableTextField(element)) return element;
  return null;
}

// Through the prototype's setter, so that React sees a change (its own setter on the
// element would swallow it) and the field's undo history records the replaced text.
function typeInto(field: HTMLTextAreaElement | HTMLInputElement, text: string) {
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, 'value')?.set?.call(field, text);
  field.dispatchEvent(new Event('input', { bubbles: true }));
  field.focus();
}

/** Starts the handoff on the next turn; answers a function that stops it. */
export function handOffText(panelId: string, text: string): () => void {
  let timer: ReturnType<typeof setTimeout>;
  let firstTry: number | null = null;
  const attempt = () => {
    firstTry ??= Date.now();
    const panel = document.getElementById(panelId);
    const field = panel ? firstEditableField(panel) : null;
    if (field) typeInto(field, text);
    else if (Date.now() - firstTry < HANDOFF_LIMIT_MS) timer = setTimeout(attempt, HANDOFF_RETRY_MS);
  };
  timer = setTimeout(attempt, 0);
  return () => clearTimeout(timer);
}
