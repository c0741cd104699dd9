// Where the paste listener and the banner's keys stand back: a paste or a key meant for
// a field, a control or a dialog keeps its own meaning.

const PASTE_IGNORED =
  'input, textarea, select, [contenteditable]:not([contenteditable="false"]), dialog, [role="dialog"], [role="alertdialog"]';
const TEXT_FIELD = 'input, textarea, select, [contenteditable]:not([contenteditable="false"])';
const CONTROL = `${TEXT_FIELD}, button, a[href], summary, [role="button"], [role="link"], [role="tab"], [role="menuitem"], [role="option"], [role="checkbox"], [role="switch"], [role="radio"]`;

function elementOf(target: EventTarget | null): Element | null {
  if (target instanceof Element) return target;
  return target instanceof Node ? target.parentElement : null;
}

function within(target: EventTarget | null, selector: string): boolean {
  const element = elementOf(target);
  return element !== null && (element.closest(selector) !== null || (element as HTMLElement).isContentEditable === true);
}

/** A paste into a text field, a selection list, editable content or a dialog. */
export const isIgnoredPasteTarget = (target: EventTarget | null) => within(target, PASTE_IGNORED);

/** Whether the focus is in a text field (Escape then belongs to the field). */
export const isTextFieldFocused = () => within(document.activeElement, TEXT_FIELD);

/** Whether a control has the focus (Enter then belongs to the control). */
export const isControlFocused = () => within(document.activeElement, CONTROL);
