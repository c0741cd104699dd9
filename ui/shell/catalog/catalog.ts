// The one ordered list of tools. Everything that names, finds or opens a tool reads it; the
// order is fixed data, and category groups follow from it (a group's place is set by its first
// tool, so a tool appended at the end joins its category's existing group).
import {
  Barcode,
  Binary,
  Braces,
  Brackets,
  Calculator,
  CalendarCog,
  Clock,
  Code,
  CodeXml,
  Coins,
  Database,
  DatabaseZap,
  Dices,
  Earth,
  FileArchive,
  FileBadge,
  FileBraces,
  FileCheck,
  FileCodeCorner,
  FileDiff,
  FileImage,
  FileLock,
  FilePlay,
  FileSearch,
  FileStack,
  FileText,
  Globe,
  Hash,
  Image,
  Key,
  KeyRound,
  KeySquare,
  ListOrdered,
  Lock,
  Mail,
  MailSearch,
  MonitorPlay,
  Network,
  Palette,
  Quote,
  RefreshCw,
  Ruler,
  Scan,
  ScanLine,
  ScanText,
  Shield,
  ShieldExclamationPoint,
  ShieldOff,
  Sparkles,
  Tags,
  Terminal,
  TextAlignStart,
  Type,
  Workflow,
  type LucideIcon,
} from 'lucide-react';

export type ToolFrame = 'editor' | 'form';

export interface Tool {
  id: string;
  name: string;
  category: string;
  keywords: readonly string[];
  icon: LucideIcon;
  /** 'editor' fills the content area; 'form' is a centred column. */
  frame: ToolFrame;
}

export interface CategoryGroup {
  category: string;
  tools: readonly Tool[];
}

function tool(
  id: string,
  name: string,
  category: string,
  frame: ToolFrame,
  icon: LucideIcon,
  keywords: readonly string[],
): Tool {
  return Object.freeze({ id, name, category, frame, icon, keywords: Object.freeze([...keywords]) });
}

const DEV = 'Development Tools';
const GEN = 'Generators';
const CONV = 'Converters';
const NET = 'Network';
const TIME = 'Time & Date';
const MEDIA = 'Media';
const TEXT = 'Text Tools';
const UTIL = 'Utilities';
const AI = 'AI Tools';

export const catalog: readonly Tool[] = Object.freeze([
  tool('json-viewer', 'JSON Viewer', DEV, 'editor', FileBraces, [
    'json', 'format', 'pretty', 'minify', 'validate', 'jsonpath', 'query', 'python dict', 'ruby hash',
    'js object', 'json5', 'jsonc', 'ndjson', 'jsonl', 'repair',
  ]),
  tool('code-playground', 'Code Playground', DEV, 'form', Code, [
    'javascript', 'js', 'html', 'css', 'run', 'editor',
  ]),
  tool('regex-generator', 'Regex Tester', DEV, 'editor', Terminal, [
    'regex', 'regexp', 'pattern', 'match', 'replace', 'capture group', 'regex generator',
  ]),
  tool('json-typescript', 'JSON to Code', DEV, 'editor', Type, [
    'typescript', 'ts', 'interface', 'types', 'go', 'golang', 'struct', 'rust', 'serde', 'python',
    'dataclass', 'pydantic', 'swift', 'codable', 'kotlin', 'json schema', 'codegen', 'model',
  ]),
  tool('json-schema', 'JSON Schema Validator', DEV, 'editor', FileCheck, [
    'json schema', 'validate', 'validator', 'ajv', 'draft 2020-12', 'draft-07', 'openapi', 'kubernetes', 'yaml',
  ]),
  tool('json-diff', 'JSON Diff', DEV, 'editor', FileDiff, [
    'json diff', 'compare', 'difference', 'json patch', 'rfc 6902', 'structural', 'yaml', 'jsonpath',
  ]),
  tool('certificate-decoder', 'X.509 Certificate Decoder', DEV, 'editor', FileBadge, [
    'x509', 'certificate', 'pem', 'der', 'ssl', 'tls', 'csr', 'fingerprint', 'chain', 'san',
  ]),
  tool('html-preview', 'HTML Preview', DEV, 'editor', MonitorPlay, [
    'html', 'preview', 'render', 'live', 'sandbox', 'iframe', 'responsive', 'viewport',
  ]),
  tool('code-formatter', 'Code Formatter', DEV, 'editor', Braces, [
    'beautify', 'prettify', 'minify', 'html', 'css', 'js', 'xml', 'sql',
  ]),
  tool('semver', 'Semver Calculator', DEV, 'form', Tags, [
    'semver', 'version range', 'caret', 'tilde', 'npm version', 'cargo version', 'pep 440', 'composer',
    'satisfies', 'compare versions',
  ]),
  tool('hash-generator', 'Hash Generator', GEN, 'editor', Hash, [
    'md5', 'sha', 'sha1', 'sha256', 'sha512', 'hmac', 'checksum', 'keccak',
  ]),
  tool('uuid-generator', 'UUID Generator', GEN, 'form', Key, ['uuid', 'guid', 'ulid', 'v4', 'v7']),
  tool('password-generator', 'Password Generator', GEN, 'form', Lock, [
    'password', 'passphrase', 'secure',
  ]),
  tool('lorem-generator', 'Lorem Ipsum', GEN, 'editor', Quote, [
    'lorem', 'placeholder', 'dummy text', 'fake data', 'name', 'email', 'url',
  ]),
  tool('qr-generator', 'QR Generator', GEN, 'editor', Barcode, ['qr', 'qrcode', 'barcode', 'wifi', 'vcard']),
  tool('bcrypt-generator', 'Bcrypt Generator', GEN, 'form', KeyRound, ['bcrypt', 'hash', 'password']),
  tool('random-string', 'Random String', GEN, 'editor', Dices, ['nanoid', 'nano id', 'token', 'random', 'id']),
  tool('key-generator', 'Key Pair Generator', GEN, 'editor', KeySquare, [
    'rsa', 'ecdsa', 'ed25519', 'ssh-keygen', 'ssh key', 'pem', 'jwk', 'keypair', 'public key', 'private key',
    'openssh', 'fingerprint', 'jwks',
  ]),
  tool('base64', 'Base64', CONV, 'editor', RefreshCw, [
    'b64', 'encode', 'decode', 'data uri', 'base32', 'totp',
  ]),
  tool('case-converter', 'Case Converter', CONV, 'editor', Type, [
    'camelcase', 'snake_case', 'kebab', 'pascal', 'upper', 'lower', 'train-case', 'dot.case', 'constant', 'slug',
    'slugify', 'url slug', 'permalink', 'seo url', 'transliterate', 'remove accents', 'diacritics',
  ]),
  tool('number-base', 'Number Base', CONV, 'form', Binary, [
    'binary', 'hex', 'octal', 'decimal', 'radix', "two's complement", 'signed', 'expression', 'calculator',
    'evaluate', 'bitwise', 'bit shift', 'xor', 'bits', 'toggle bit', 'popcount', 'endianness', 'byte swap',
    'roman numerals', 'roman',
  ]),
  tool('markdown', 'Markdown', CONV, 'editor', FileText, [
    'md', 'preview', 'html', 'gfm', 'github', 'readme', 'table',
  ]),
  tool('url-encoder', 'URL Encoder', CONV, 'editor', Globe, [
    'url', 'uri', 'percent', 'encode', 'decode', 'query string',
  ]),
  tool('csv-json', 'CSV to JSON', CONV, 'editor', Database, ['csv', 'tsv', 'spreadsheet']),
  tool('yaml-json', 'Config Converter', CONV, 'editor', FileCodeCorner, [
    'yaml to json', 'json to yaml', 'yaml', 'yml', 'toml', 'dotenv', '.env', 'properties', 'spring boot',
    'configmap', 'docker compose', 'toon', 'token-oriented object notation', 'llm', 'prompt', 'tokens',
    'token savings',
  ]),
  tool('escape-tools', 'Escape Tools', CONV, 'editor', CodeXml, [
    'escape', 'unescape', 'html entities', 'backslash', 'unicode', 'hex', 'punycode', 'idn', 'idna',
    'internationalized domain', 'xn--', 'unicode domain', 'domain to ascii', 'rfc 3492',
  ]),
  tool('html-to-jsx', 'HTML to JSX', CONV, 'editor', CodeXml, [
    'jsx', 'react', 'html', 'convert', 'classname', 'component', 'tsx', 'markup',
  ]),
  tool('svg-to-css', 'SVG to CSS', CONV, 'editor', FileImage, [
    'svg', 'svgo', 'optimize svg', 'minify svg', 'compress svg', 'css', 'data uri', 'base64', 'background-image',
    'mask', 'icon', 'encode',
  ]),
  tool('php-tools', 'PHP Tools', CONV, 'editor', Brackets, [
    'php', 'serialize', 'unserialize', 'wordpress', 'laravel', 'session', 'array', 'var_export', 'json',
  ]),
  tool('compression', 'Compression', CONV, 'editor', FileArchive, [
    'gzip', 'gunzip', 'zlib', 'deflate', 'inflate', 'compress', 'decompress', 'helm', 'gz',
  ]),
  tool('curl-to-code', 'cURL to Code', CONV, 'editor', Terminal, [
    'curl', 'fetch', 'python requests', 'go', 'php', 'reqwest', 'httpie', 'http request',
  ]),
  tool('ip-cidr', 'IP / CIDR Calculator', NET, 'form', Network, [
    'ip', 'ipv4', 'ipv6', 'cidr', 'subnet', 'netmask', 'subnet mask', 'wildcard mask', 'prefix',
    'network address', 'broadcast', 'host range', 'reverse dns', 'in-addr.arpa', 'ip6.arpa', 'rfc 1918', 'cgnat',
    'supernet', 'summarize',
  ]),
  tool('har-viewer', 'HAR Viewer', NET, 'editor', FileSearch, [
    'har', 'http archive', 'network log', 'waterfall', 'requests', 'curl', 'sanitize', 'devtools export',
  ]),
  tool('email-reader', 'Email Reader', NET, 'editor', Mail, [
    'email', 'eml', 'msg', 'outlook', 'mime', 'rfc 822', 'rfc 5322', 'message', 'headers', 'attachments', 'mail',
    'inbox',
  ]),
  tool('email-headers', 'Email Header Analyzer', NET, 'editor', MailSearch, [
    'email headers', 'received', 'spf', 'dkim', 'dmarc', 'arc', 'authentication-results', 'deliverability',
    'delivery delay', 'hops', 'spam', 'phishing', 'message headers', 'show original',
  ]),
  tool('timestamp', 'Timestamp', TIME, 'form', Clock, [
    'unix', 'epoch', 'date', 'time', 'milliseconds', 'iso 8601', 'time zone', 'utc',
  ]),
  tool('date-difference', 'Date Difference', TIME, 'form', Calculator, ['days', 'between', 'duration']),
  tool('cron-calculator', 'Cron Calculator', TIME, 'form', Scan, [
    'cron', 'crontab', 'schedule', 'builder', 'quartz',
  ]),
  tool('date-format', 'Date Format Translator', TIME, 'editor', CalendarCog, [
    'strftime', 'golang time format', 'go layout', 'simpledateformat', 'datetimeformatter', 'moment format',
    'dayjs', 'date-fns', 'php date', 'dotnet', 'date format',
  ]),
  tool('color-palette', 'Color Palette', MEDIA, 'form', Palette, [
    'gradient', 'css gradient', 'color', 'colour', 'hex', 'rgb', 'hsl', 'hwb', 'oklch', 'alpha', 'picker',
    'palette', 'harmony', 'complementary', 'triadic', 'shades', 'contrast', 'wcag', 'color blind', 'colorblind',
    'protanopia', 'deuteranopia', 'tritanopia', 'cvd', 'accessibility',
  ]),
  tool('image-converter', 'Image Converter', MEDIA, 'form', Image, [
    'image', 'png', 'jpg', 'webp', 'avif', 'mozjpeg', 'oxipng', 'palette', 'compress', 'resize', 'crop', 'rotate',
    'flip',
  ]),
  tool('qr-reader', 'QR Reader', MEDIA, 'editor', ScanLine, ['qr', 'scan', 'decode', 'read']),
  tool('pdf-tools', 'PDF Tools', MEDIA, 'editor', FileStack, [
    'pdf', 'merge pdf', 'combine pdf', 'split pdf', 'extract pages', 'delete pages', 'reorder pages', 'rotate pdf',
    'image to pdf', 'jpg to pdf', 'png to pdf', 'pdf to image', 'pdf to jpg', 'pdf to png', 'remove pdf metadata',
  ]),
  tool('text-compare', 'Text Compare', TEXT, 'editor', TextAlignStart, ['diff', 'compare', 'difference']),
  tool('jwt-decoder', 'JWT Decoder', TEXT, 'editor', Shield, ['jwt', 'token', 'bearer', 'decode', 'verify']),
  tool('api-formatter', 'API Formatter', TEXT, 'form', FileBraces, ['api', 'rest', 'graphql', 'response']),
  tool('string-inspector', 'String Inspector', TEXT, 'editor', ScanText, [
    'count', 'characters', 'words', 'bytes', 'unicode', 'invisible', 'zero width', 'normalization', 'normalize',
    'nfc', 'nfd', 'nfkc', 'nfkd', 'combining characters', 'unicode equivalence',
  ]),
  tool('line-tools', 'Line Tools', TEXT, 'editor', ListOrdered, [
    'split', 'join', 'wrap', 'replace', 'sum', 'product', 'sort', 'dedupe', 'unique', 'lines', 'shuffle', 'reverse',
    'filter', 'grep', 'compare lists', 'set difference', 'intersection',
  ]),
  tool('unit-converter', 'Unit Converter', UTIL, 'form', Ruler, [
    'units', 'length', 'weight', 'temperature', 'currency',
  ]),
  tool('chmod-calculator', 'chmod Calculator', UTIL, 'form', FileLock, [
    'chmod', 'permissions', 'file mode', 'octal', 'rwx', 'umask', 'setuid', 'setgid', 'sticky bit', 'ls -l',
  ]),
  tool('image-metadata', 'Image Metadata Cleaner', AI, 'editor', ShieldOff, [
    'exif', 'metadata', 'remove metadata', 'gps', 'c2pa', 'content credentials', 'ai generated',
    'stable diffusion prompt', 'privacy', 'strip exif',
  ]),
  tool('video-metadata', 'Video Metadata Cleaner', AI, 'editor', FilePlay, [
    'video metadata', 'remove metadata', 'mp4', 'mov', 'mkv', 'webm', 'c2pa', 'content credentials', 'ai video',
    'sora', 'veo', 'runway', 'gps', 'gopro', 'iphone video', 'exif', 'privacy', 'strip metadata',
  ]),
  tool('secret-redactor', 'Secret & PII Redactor', AI, 'editor', ShieldExclamationPoint, [
    'redact', 'secrets', 'api key', 'token', 'password', 'pii', 'mask', 'sanitize', 'chatgpt', 'privacy',
  ]),
  tool('token-counter', 'Token Counter', AI, 'editor', Coins, [
    'tokens', 'tokenizer', 'gpt', 'openai', 'o200k', 'llm', 'prompt', 'cost', 'context window', 'claude',
  ]),
  tool('ai-text-cleaner', 'AI Text Cleaner', AI, 'editor', Sparkles, [
    'clean text', 'invisible characters', 'zero width', 'smart quotes', 'em dash', 'citations', 'markdown',
    'chatgpt', 'normalize',
  ]),
  tool('xml-inspector', 'XML Inspector', DEV, 'editor', CodeXml, [
    'xml', 'xpath', 'namespace', 'format', 'minify',
  ]),
  tool('checksum', 'Checksum', UTIL, 'editor', Hash, [
    'crc', 'crc32', 'crc32c', 'crc16', 'modbus', 'luhn', 'check digit',
  ]),
  tool('asn1-inspector', 'ASN.1 Inspector', DEV, 'editor', FileSearch, [
    'asn1', 'asn.1', 'der', 'ber', 'pem', 'oid', 'binary',
  ]),
  tool('stopwatch', 'Stopwatch', TIME, 'form', Clock, ['stopwatch', 'timer', 'elapsed', 'laps', 'split']),
  tool('time-zone-converter', 'Time Zone Converter', TIME, 'form', Earth, [
    'timezone', 'time zone', 'convert', 'utc to local', 'local to utc', 'world clock', 'dst', 'daylight saving',
    'meeting time',
  ]),
  tool('mermaid-renderer', 'Mermaid Renderer', DEV, 'editor', Workflow, [
    'mermaid', 'diagram', 'flowchart', 'sequence diagram', 'class diagram', 'er diagram', 'gantt', 'mind map',
    'svg', 'png', 'draw', 'flowchart editor', 'visual editor',
  ]),
  tool('db-diagram', 'DB Diagram', DEV, 'editor', DatabaseZap, [
    'dbml', 'erd', 'er diagram', 'entity relationship', 'database diagram', 'schema', 'dbdiagram', 'drawsql', 'sql',
    'ddl', 'create table', 'postgres', 'mysql', 'sql server', 'sqlite', 'foreign key',
  ]),
]);

function groupByCategory(tools: readonly Tool[]): readonly CategoryGroup[] {
  const groups = new Map<string, Tool[]>();
  for (const entry of tools) {
    const group = groups.get(entry.category);
    if (group) group.push(entry);
    else groups.set(entry.category, [entry]);
  }
  return Object.freeze([...groups].map(([category, members]) => Object.freeze({ category, tools: Object.freeze(members) })));
}

export const categoryGroups: readonly CategoryGroup[] = groupByCategory(catalog);

const byId: ReadonlyMap<string, Tool> = new Map(catalog.map((entry) => [entry.id, entry]));

export function findTool(id: string): Tool | undefined {
  return byId.get(id);
}

export function isKnownId(id: string): boolean {
  return byId.has(id);
}

/** The tools for a list of stored or received ids, in that order, skipping unknown ids. */
export function toolsForIds(ids: readonly string[]): Tool[] {
  const tools: Tool[] = [];
  for (const id of ids) {
    const found = byId.get(id);
    if (found) tools.push(found);
  }
  return tools;
}
