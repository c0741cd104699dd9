import type { FaqItem } from '../../widgets';

export const JSON_SCHEMA_FAQ: readonly FaqItem[] = [
  {
    q: 'Which JSON Schema drafts are supported?',
    a: 'Draft 2020-12, 2019-09, draft-07, and draft-06. The tool reads the draft from `$schema`. Without `$schema`, it uses draft-07. Draft-04 schemas are checked with the draft-07 rules after the tool converts `id` and boolean `exclusiveMinimum` and `exclusiveMaximum`.',
  },
  {
    q: 'Does the tool fetch a remote $ref?',
    a: 'No. The tool works offline and never fetches a URL. A `$ref` to a place in the same schema, such as `#/$defs/user`, works. For a remote schema, copy it into `$defs` and point the `$ref` at it.',
  },
  {
    q: 'How do I find the value that failed?',
    a: 'Each error shows the path to the value, such as `/items/2/price`, and the keyword that failed. Click an error to select that value in the data. For a property that is not allowed, the tool selects the property name.',
  },
  {
    q: 'Can I validate YAML, such as a Kubernetes manifest?',
    a: 'Yes. Text that does not start with `{` or `[` is read as YAML. This works for the data and for the schema.',
  },
  {
    q: 'Are formats such as email and date-time checked?',
    a: 'Yes. The tool checks the formats JSON Schema defines, including `email`, `uri`, `date-time`, `uuid`, and `ipv4`. Unknown keywords, such as the `x-` keywords in OpenAPI, are ignored.',
  },
  {
    q: 'How do I start a schema for my data?',
    a: 'Paste the data first, then click Generate from data. The tool writes a draft 2020-12 schema with the types and required properties from the sample. Edit it to add limits, formats, and optional properties.',
  },
];
