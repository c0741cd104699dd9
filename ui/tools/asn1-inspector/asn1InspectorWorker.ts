// ASN.1 Inspector's worker: large inputs are decoded here, off the page's thread.
import type { Core } from '../../lib/core/loadCore';
import { serveCoreTasks } from '../../lib/core/serveCoreTasks';
import { asn1InspectorCore, type Asn1Input } from './asn1InspectorCore';

serveCoreTasks({
  decode: (core: Core, input: Asn1Input) => asn1InspectorCore(core).decode(input),
});
