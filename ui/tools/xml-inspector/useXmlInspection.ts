// Works out the XML Inspector's result for the settled inputs: checks the
// document in every mode, then formats or minifies it in the format worker, or
// queries it on the page. Results for an out-of-date input are dropped; the last
// result stays while a newer one is worked out.
import { useMemo } from 'react';
import { useCoreTask } from '../../lib/core/useCoreTask';
import { formatTask } from '../../lib/format/formatTask';
import { parseXmlChecked } from './checkedXml';
import { evaluateXPath } from './xpath';

export type XmlMode = 'beautify' | 'minify' | 'xpath';

export interface XmlRequest {
  text: string;
  mode: XmlMode;
  expression: string;
  namespaces: string;
}

export interface XmlInspection {
  result: string | null;
  error: string | null;
  working: boolean;
}

type Answer = Omit<XmlInspection, 'working'>;

// The plan step checks the document and answers a query itself; formatting goes to the worker.
const INSPECT = formatTask<XmlRequest, Answer>({
  plan: (request) => {
    const parsed = parseXmlChecked(request.text);
    if (!parsed.ok) return { value: { result: null, error: parsed.message } };
    if (request.mode === 'xpath') {
      const answer = evaluateXPath(parsed.value, request.expression, request.namespaces);
      return { value: answer.ok ? { result: answer.value, error: null } : { result: null, error: answer.message } };
    }
    return { work: { text: request.text, options: { language: 'xml', mode: request.mode, indent: '2' } } };
  },
  receive: (formatted) => (formatted.ok ? { result: formatted.text, error: null } : { result: null, error: formatted.message }),
});

export function useXmlInspection(request: XmlRequest): XmlInspection {
  const input = useMemo(() => (request.text.trim() === '' ? null : request), [request]);
  const { value, pending, failure } = useCoreTask(input, INSPECT);
  if (failure !== null) return { result: null, error: failure, working: false };
  return { result: value?.result ?? null, error: value?.error ?? null, working: pending };
}
