// The detector table: what each detector is called, how its findings are masked
// and how it ranks when two findings overlap. The order is the order they run in.

export type DetectorGroup = 'keys' | 'credentials' | 'personal' | 'heuristic';

export type DetectorId =
  | 'private-key'
  | 'aws-access-key'
  | 'aws-secret-key'
  | 'github-token'
  | 'anthropic-key'
  | 'openai-key'
  | 'google-api-key'
  | 'stripe-key'
  | 'slack-token'
  | 'slack-webhook'
  | 'jwt'
  | 'bearer-token'
  | 'connection-password'
  | 'secret-assignment'
  | 'credit-card'
  | 'email'
  | 'ssn'
  | 'ip-address'
  | 'phone'
  | 'high-entropy';

export interface Detector {
  id: DetectorId;
  label: string;
  tag: string;
  prefix: string;
  group: DetectorGroup;
  defaultOn: boolean;
  priority: number;
}

const row = (
  id: DetectorId,
  label: string,
  tag: string,
  prefix: string,
  group: DetectorGroup,
  defaultOn: boolean,
  priority: number,
): Detector => ({ id, label, tag, prefix, group, defaultOn, priority });

export const DETECTORS: readonly Detector[] = [
  row('private-key', 'Private key blocks', 'private-key', 'PRIVATE_KEY', 'keys', true, 100),
  row('aws-access-key', 'AWS access key IDs', 'aws-access-key', 'AWS_KEY', 'keys', true, 90),
  row('aws-secret-key', 'AWS secret keys', 'aws-secret-key', 'AWS_SECRET', 'keys', true, 88),
  row('github-token', 'GitHub tokens', 'github-token', 'GITHUB_TOKEN', 'keys', true, 90),
  row('anthropic-key', 'Anthropic keys', 'anthropic-key', 'ANTHROPIC_KEY', 'keys', true, 92),
  row('openai-key', 'OpenAI keys', 'openai-key', 'OPENAI_KEY', 'keys', true, 90),
  row('google-api-key', 'Google API keys', 'google-api-key', 'GOOGLE_KEY', 'keys', true, 90),
  row('stripe-key', 'Stripe keys', 'stripe-key', 'STRIPE_KEY', 'keys', true, 90),
  row('slack-token', 'Slack tokens', 'slack-token', 'SLACK_TOKEN', 'keys', true, 90),
  row('slack-webhook', 'Slack webhooks', 'slack-webhook', 'SLACK_WEBHOOK', 'keys', true, 90),
  row('jwt', 'JWTs', 'jwt', 'JWT', 'credentials', true, 85),
  row('bearer-token', 'Authorization headers', 'bearer-token', 'TOKEN', 'credentials', true, 75),
  row('connection-password', 'Connection string passwords', 'password', 'PASSWORD', 'credentials', true, 70),
  row('secret-assignment', 'Password and secret values', 'secret', 'SECRET', 'credentials', true, 60),
  row('credit-card', 'Card numbers', 'credit-card', 'CARD', 'personal', true, 50),
  row('email', 'Email addresses', 'email', 'EMAIL', 'personal', true, 45),
  row('ssn', 'US Social Security numbers', 'ssn', 'SSN', 'personal', false, 40),
  row('ip-address', 'IP addresses', 'ip-address', 'IP', 'personal', true, 35),
  row('phone', 'Phone numbers', 'phone', 'PHONE', 'personal', false, 30),
  row('high-entropy', 'High-entropy strings', 'high-entropy', 'SECRET', 'heuristic', false, 10),
];

export const DETECTOR_GROUPS: readonly { id: DetectorGroup; label: string }[] = [
  { id: 'keys', label: 'API keys' },
  { id: 'credentials', label: 'Credentials' },
  { id: 'personal', label: 'Personal data' },
  { id: 'heuristic', label: 'Heuristic' },
];

const BY_ID = new Map(DETECTORS.map((detector) => [detector.id, detector]));

export function detectorById(id: string): Detector | undefined {
  return BY_ID.get(id as DetectorId);
}

export type DetectorSwitches = Partial<Record<DetectorId, boolean>>;

/** Whether each detector is on: the given switches over the defaults. */
export function detectorsOn(switches: DetectorSwitches = {}): Record<DetectorId, boolean> {
  const on = {} as Record<DetectorId, boolean>;
  for (const detector of DETECTORS) on[detector.id] = switches[detector.id] ?? detector.defaultOn;
  return on;
}
