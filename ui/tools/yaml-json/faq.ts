import type { FaqItem } from '../../widgets';

export const CONFIG_FAQ: readonly FaqItem[] = [
  { q: 'Is my data uploaded?', a: 'No. The conversion runs on this device. Nothing is sent over the network.' },
  {
    q: 'Which formats can I convert?',
    a: 'JSON, YAML, TOML, .env, Java .properties, and TOON, in any direction. Pick the source and target formats in the toolbar. When you paste into an empty input, the tool picks the source format for you.',
  },
  {
    q: 'What happens with several YAML documents?',
    a: 'YAML files can hold several documents separated by a line with three dashes (---). JSON and TOON output is an array with one item for each document. YAML output keeps the documents separate. TOML, .env, and .properties need one document.',
  },
  {
    q: 'What is TOON?',
    a: 'TOON (Token-Oriented Object Notation) is a compact, line-based encoding of the JSON data model. It is made for data that you put in LLM prompts. Nested objects use indentation, like YAML. An array of objects that have the same keys becomes a table: the header lists the keys one time, and each object becomes one row. The header also gives the number of items, for example users[3]{id,name}:.',
  },
  {
    q: 'When does TOON use fewer tokens than JSON?',
    a: 'TOON saves the most tokens on arrays of objects that have the same keys and primitive values, such as rows from a database. It saves fewer tokens when the objects have different keys. For deeply nested or non-uniform data, minified JSON can use fewer tokens than TOON. The tool shows the real numbers for your data.',
  },
  {
    q: 'How are the tokens counted?',
    a: 'When the source or the target is TOON, the status bar shows the tokens of the TOON text and of the same data as JSON. The tool counts with the o200k_base encoding, the same as the Token Counter (GPT-4o and newer). The percent saved compares TOON with minified JSON. Pretty JSON with a 2-space indent is also shown. Other models use other tokenizers, so their counts are different.',
  },
  {
    q: 'Which TOON delimiter should I use?',
    a: 'The delimiter separates the values in table rows and in inline arrays. A comma is the default. A tab often uses fewer tokens, and a value that has commas needs no quotes. Use a pipe when the values have commas and tabs. TOON input can use any of the three delimiters, because the header tells the parser which one it uses.',
  },
  {
    q: 'How are nested values written to a .env file?',
    a: 'Each nested key becomes one UPPER_SNAKE variable. Parts join with two underscores by default, so database.maxPool becomes DATABASE__MAX_POOL. ASP.NET Core and pydantic read this style. Set Nested keys to A_B for Spring Boot, which reads DATABASE_MAX_POOL. List items use their index, for example SERVERS__0.',
  },
  {
    q: 'How are .properties keys turned into nested YAML or JSON?',
    a: 'Dots in a key make nested objects, and [0] makes a list, the way Spring Boot reads application.properties. A key cannot hold a value and also have nested keys, for example a=1 and a.b=2. The tool shows an error for this. When the target is .properties, nested keys join with dots again.',
  },
  {
    q: 'Why are numbers from .env and .properties files in quotes?',
    a: 'These files store every value as text. The tool keeps the values as strings, so 8080 becomes "8080" in YAML. This also matches a Kubernetes ConfigMap, which needs string values. The tool does not expand ${VAR} references in .env files.',
  },
  {
    q: 'Why does TOML show an error for null?',
    a: 'TOML has no null value. Remove the key or give it a value before you convert. TOML dates become ISO 8601 text in the other formats.',
  },
  {
    q: 'Why are my comments missing from the output?',
    a: 'The tool reads the data and writes it again, so comments are not kept. YAML anchors and aliases are expanded into full copies of the values.',
  },
  {
    q: 'How do I find a syntax error?',
    a: 'The error message shows the line and column where the parser stopped. The real mistake is often on that line or just before it, for example a wrong indent or a missing quote.',
  },
];
