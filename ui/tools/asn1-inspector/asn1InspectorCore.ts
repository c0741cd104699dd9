// ASN.1 Inspector's typed calls into the core (core/tools/asn1-inspector/bindings.cpp).
import { utf8 } from '../../lib/core/coreModule';
import { defineFacade, inputError } from '../../lib/core/facade';
import type { CoreTask } from '../../lib/core/useCoreTask';

export type ExampleResult = { ok: true; text: string } | { ok: false; message: string };

export const asn1InspectorCore = defineFacade('ASN.1 Inspector', ['asn1InspectorExample'], (core) => ({
  example(text: string): ExampleResult {
    const result = core.callText('asn1InspectorExample', utf8(text));
    return result.ok ? { ok: true, text: result.value } : { ok: false, message: inputError(result.error).message };
  },
}));

/** The view's work through the compute hook; small inputs, so on the page. */
export const EXAMPLE_TASK: CoreTask<string, ExampleResult> = {
  page: (core, text) => asn1InspectorCore(core).example(text),
};
