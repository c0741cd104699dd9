// How each detector finds its candidates. A pattern finds its whole match, or
// only one capture group ("group n") when the text around it is context.

import { isPrivateIpv4, isPrivateIpv6, isValidIpv6, passesLuhn, shannonEntropy } from './checks';
import type { DetectorId } from './detectors';
import { findPrivateKeyBlocks } from './privateKeyBlocks';
import { findSecretAssignments } from './secretAssignments';

export interface ScanOptions {
  keepPrivateIps: boolean;
  entropyThreshold: number;
}

export interface Pattern {
  regex: RegExp;
  /** The capture group that is the finding; 0 (the whole match) by default. */
  group?: number;
  keep?: (value: string, options: ScanOptions) => boolean;
}

export type Scanner = { patterns: readonly Pattern[] } | { find: (text: string) => [number, number][] };

const IPV4 = /(?<![\d.])(?:(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)\.){3}(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(?!\d|\.\d)/g;
const IPV6 = /(?<![:\w])(?:[0-9A-Fa-f]{0,4}:){2,7}[0-9A-Fa-f]{0,4}(?![:\w])/g;

const digitCount = (value: string) => value.replace(/\D/g, '').length;

export const SCANNERS: Record<DetectorId, Scanner> = {
  'private-key': { find: findPrivateKeyBlocks },
  // Long-term (AKIA) and temporary (ASIA) keys, service bearer tokens (ABIA) and context credentials (ACCA).
  'aws-access-key': { patterns: [{ regex: /(?<![A-Za-z0-9])(?:AKIA|ASIA|ABIA|ACCA)[A-Z0-9]{16}(?![A-Za-z0-9])/g }] },
  'aws-secret-key': {
    patterns: [
      {
        regex: /(\baws_?secret_?(?:access_?)?key["']?[ \t]{0,8}[:=][ \t]{0,8}["']?)([A-Za-z0-9/+=]{40})(?![A-Za-z0-9/+=])/gi,
        group: 2,
      },
    ],
  },
  'github-token': {
    patterns: [
      { regex: /(?<![A-Za-z0-9_])gh[pousr]_[A-Za-z0-9]{36,255}(?![A-Za-z0-9_])/g },
      { regex: /(?<![A-Za-z0-9_])github_pat_\w{22,255}(?![A-Za-z0-9_])/g },
    ],
  },
  'anthropic-key': { patterns: [{ regex: /(?<![\w-])sk-ant-[\w-]{20,}/g }] },
  'openai-key': { patterns: [{ regex: /(?<![\w-])sk-(?!ant-)[\w-]{20,}/g }] },
  'google-api-key': { patterns: [{ regex: /(?<![\w-])AIza[\w-]{35}(?![\w-])/g }] },
  'stripe-key': { patterns: [{ regex: /(?<![A-Za-z0-9_])[sr]k_(?:live|test)_[A-Za-z0-9]{10,}/g }] },
  'slack-token': { patterns: [{ regex: /(?<![A-Za-z0-9-])(?:xox[bpaes]|xapp)-[A-Za-z0-9-]{10,}/g }] },
  'slack-webhook': {
    patterns: [{ regex: /https:\/\/hooks\.slack\.com\/(?:services|workflows|triggers)\/[\w/-]{10,}/g }],
  },
  jwt: { patterns: [{ regex: /(?<![\w-])eyJ[\w-]{5,}\.eyJ[\w-]{5,}\.[\w-]*/g }] },
  'bearer-token': {
    patterns: [
      {
        regex: /(\bAuthorization["']?[ \t]{0,8}[:=][ \t]{0,8}["']?(?:(?:Bearer|Basic|Token|Digest|Bot)[ \t]{1,8})?)([A-Za-z0-9._~+/=-]{8,})/gi,
        group: 2,
      },
      { regex: /(\bBearer[ \t]{1,8})([A-Za-z0-9._~+/-]{16,}=*)/gi, group: 2 },
    ],
  },
  'connection-password': {
    patterns: [
      {
        regex: /(?<![A-Za-z0-9+.-])([A-Za-z][A-Za-z0-9+.-]{1,20}:\/\/)([^\s:@/?#]{0,128}:)([^\s@/]{1,256})@(?=[^\s@/])/g,
        group: 3,
      },
    ],
  },
  'secret-assignment': { find: findSecretAssignments },
  'credit-card': {
    patterns: [
      {
        regex: /(?<![\d-])\d(?:[ -]?\d){12,18}(?![\d-])/g,
        keep: (value) => {
          const digits = value.replace(/[ -]/g, '');
          return digits.length >= 13 && digits.length <= 19 && passesLuhn(digits);
        },
      },
    ],
  },
  email: {
    patterns: [
      { regex: /(?<![\w.%+-])[\w.%+-]{1,64}@[A-Za-z0-9-]{1,63}(?:\.[A-Za-z0-9-]{1,63})*\.[A-Za-z]{2,24}(?![A-Za-z0-9-])/g },
    ],
  },
  ssn: { patterns: [{ regex: /(?<![\d-])(?!000|666|9\d\d)\d{3}-(?!00)\d{2}-(?!0000)\d{4}(?![\d-])/g }] },
  'ip-address': {
    patterns: [
      { regex: IPV4, keep: (value, options) => !(options.keepPrivateIps && isPrivateIpv4(value)) },
      { regex: IPV6, keep: (value, options) => isValidIpv6(value) && !(options.keepPrivateIps && isPrivateIpv6(value)) },
    ],
  },
  phone: {
    patterns: [
      { regex: /(?<![\w+])\+[1-9]\d{6,14}(?!\d)/g },
      {
        regex: /(?<![\w+])\+[1-9]\d{0,2}(?:[ .-]\(?\d{1,4}\)?){2,5}(?![\d-])/g,
        keep: (value) => {
          const digits = digitCount(value);
          return digits >= 7 && digits <= 15;
        },
      },
      { regex: /(?<![\w(+-])(?:\(\d{3}\)[ .-]?|\d{3}[.-])\d{3}[.-]\d{4}(?![\d-])/g },
    ],
  },
  'high-entropy': {
    patterns: [
      {
        regex: /[A-Za-z0-9+/_=-]{20,}/g,
        keep: (value, options) => /\d/.test(value) && /[A-Za-z]/.test(value) && shannonEntropy(value) >= options.entropyThreshold,
      },
    ],
  },
};

/** Calls `found` with each non-empty candidate of the scanner, left to right. */
export function scan(scanner: Scanner, text: string, options: ScanOptions, found: (start: number, end: number) => void): void {
  if ('find' in scanner) {
    for (const [start, end] of scanner.find(text)) if (end > start) found(start, end);
    return;
  }
  for (const { regex, group = 0, keep } of scanner.patterns) {
    for (const match of text.matchAll(regex)) {
      const value = match[group];
      if (!value) continue;
      if (keep && !keep(value, options)) continue;
      let start = match.index;
      for (let i = 1; i < group; i++) start += match[i]?.length ?? 0;
      found(start, start + value.length);
    }
  }
}
