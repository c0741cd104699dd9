// Works out the XML Inspector's result for the settled inputs: checks the
// document in every mode, then formats, minifies or queries it. Results for an
// out-of-date input are dropped.
import { useEffect, useState } from 'react';
import { formatCode } from '../../lib/format/formatCode';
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

const NOTHING: XmlInspection = { result: null, error: null, working: false };

export function useXmlInspection(request: XmlRequest): XmlInspection {
  const [state, setState] = useState<XmlInspection>(NOTHING);
  useEffect(() => {
    setState(NOTHING);
    if (request.text.trim() === '') return;
    const parsed = parseXmlChecked(request.text);
    if (!parsed.ok) {
      setState({ result: null, error: parsed.message, working: false });
      return;
    }
    if (request.mode === 'xpath') {
      const answer = evaluateXPath(parsed.value, request.expression, request.namespaces);
      setState(answer.ok ? { result: answer.value, error: null, working: false } : { result: null, error: answer.message, working: false });
      return;
    }
    let live = true;
    setState({ result: null, error: null, working: true });
    formatCode(request.text, { language: 'xml', mode: request.mode, indent: '2' }).then((formatted) => {
      if (!live) return;
      setState(formatted.ok ? { result: formatted.text, error: null, working: false } : { result: null, error: formatted.message, working: false });
    });
    return () => {
      live = false;
    };
  }, [request]);
  return state;
}
