import { describe, expect, it } from 'vitest';
import {
  analyzeHeaders,
  CLOCK_WARNING,
  failedChecks,
  formatDelay,
  methodResult,
  NO_HEADERS,
  report,
  resultClass,
} from './analyzeHeaders';

const received = (from: string, by: string, time: string) =>
  `Received: from ${from} (${from} [192.0.2.1]) by ${by} with ESMTP id x;\r\n\tTue, 1 Oct 2024 ${time} +0000`;

describe('analyzeHeaders: hops', () => {
  it('orders hops oldest first with delays from the latest dated point', () => {
    const analysis = analyzeHeaders(
      [
        received('c.example', 'd.example', '10:00:10'),
        received('b.example', 'c.example', '10:00:03'),
        received('a.example', 'b.example', '10:00:05'),
        'Date: Tue, 1 Oct 2024 10:00:00 +0000',
        'Subject: hi',
        '',
        'body: not a header',
      ].join('\r\n'),
    );
    expect(analysis.hops.map((hop) => [hop.index, hop.from, hop.by, hop.delay])).toEqual([
      [1, 'a.example', 'b.example', 5000],
      [2, 'b.example', 'c.example', -2000],
      [3, 'c.example', 'd.example', 7000],
    ]);
    expect(analysis.hops.map((hop) => formatDelay(hop.delay!))).toEqual(['5 s', '-2 s', '7 s']);
    expect(formatDelay(analysis.totalDelay!)).toBe('10 s');
    expect(analysis.warnings).toEqual([CLOCK_WARNING]);
    expect(analysis.headers.some((header) => header.name === 'body')).toBe(false);
  });

  it.each([
    [
      'from mail.example (mail.example [192.0.2.7]) by mx.example with ESMTPS id abc; Tue, 1 Oct 2024 10:00:00 +0000',
      { from: 'mail.example', ip: '192.0.2.7', by: 'mx.example', protocol: 'ESMTPS' },
    ],
    [
      'from [IPv6:2001:db8::1] (helo (nested) x) by mx.example (Postfix, from userid 0) with LMTP; Tue, 1 Oct 2024 10:00:00 +0000',
      { from: '[IPv6:2001:db8::1]', ip: '2001:db8::1', by: 'mx.example', protocol: 'LMTP' },
    ],
    [
      'from relay (HELO relay 198.51.100.4) by mx.example; Tue, 1 Oct 2024 10:00:00 +0000',
      { from: 'relay', ip: '198.51.100.4', by: 'mx.example', protocol: '' },
    ],
    ['by local.example id 42; garbage date', { from: '', ip: '', by: 'local.example', protocol: '' }],
  ])('reads %s', (value, expected) => {
    const [hop] = analyzeHeaders(`Received: ${value}`).hops;
    expect({ from: hop.from, ip: hop.ip, by: hop.by, protocol: hop.protocol }).toEqual(expected);
  });

  it('leaves delays out where a date is missing', () => {
    const analysis = analyzeHeaders(
      ['Received: by b; Tue, 1 Oct 2024 10:00:09 +0000', 'Received: by a; not a date', 'Subject: x'].join('\n'),
    );
    expect(analysis.hops.map((hop) => hop.delay)).toEqual([null, null]);
    // Without a Date header the total runs from the first dated hop.
    expect(analysis.totalDelay).toBe(0);
  });
});

describe('analyzeHeaders: authentication', () => {
  it('reads Authentication-Results methods, properties and comments', () => {
    const analysis = analyzeHeaders(
      'Authentication-Results: mx.example; spf=pass smtp.mailfrom=a.example; dkim=fail (bad signature) header.d=a.example header.b=abcd; dmarc=fail\n',
    );
    expect(analysis.auth).toHaveLength(1);
    expect(analysis.auth[0].server).toBe('mx.example');
    expect(methodResult(analysis, 'spf')).toMatchObject({ result: 'pass', props: { 'smtp.mailfrom': 'a.example' } });
    expect(methodResult(analysis, 'dkim')).toEqual({
      method: 'dkim',
      result: 'fail',
      props: { 'header.d': 'a.example', 'header.b': 'abcd' },
      comment: 'bad signature',
    });
    expect(failedChecks(analysis)).toEqual(['DKIM fail', 'DMARC fail']);
  });

  it('counts only the top server’s results; lower ones from other servers are not verified', () => {
    const analysis = analyzeHeaders(
      [
        'Authentication-Results: mx.example; spf=pass smtp.mailfrom=a.example',
        // Added by the sender further down: must not fill in DKIM or DMARC for mx.example.
        'Authentication-Results: mx.example.attacker; dkim=pass header.d=bank.example; dmarc=pass',
        'Authentication-Results: MX.example; dkim=fail header.d=a.example',
      ].join('\n'),
    );
    expect(analysis.auth.map((entry) => [entry.server, entry.verified])).toEqual([
      ['mx.example', true],
      ['mx.example.attacker', false],
      ['MX.example', true],
    ]);
    expect(methodResult(analysis, 'dkim')?.result).toBe('fail');
    expect(methodResult(analysis, 'dmarc')).toBeNull();
    expect(failedChecks(analysis)).toEqual(['DKIM fail']);
  });

  it('falls back to ARC results, then adds Received-SPF when no SPF result exists', () => {
    const arc = analyzeHeaders(
      'ARC-Authentication-Results: i=1; mx.example; spf=pass smtp.mailfrom=a.example; none\nSubject: x',
    );
    expect(arc.auth).toEqual([
      {
        server: 'mx.example',
        source: 'ARC-Authentication-Results',
        results: [{ method: 'spf', result: 'pass', props: { 'smtp.mailfrom': 'a.example' }, comment: '' }],
        verified: true,
      },
    ]);
    const spf = analyzeHeaders(
      'Authentication-Results: mx.example; dkim=pass header.d=a.example\n' +
        'Received-SPF: SoftFail (mx.example: domain does not designate 192.0.2.1) receiver=mx.example; client-ip=192.0.2.1; envelope-from="x@a.example"\n',
    );
    expect(spf.auth[1]).toMatchObject({ server: 'mx.example', source: 'Received-SPF', verified: true });
    expect(spf.auth[1].results[0]).toMatchObject({
      method: 'spf',
      result: 'softfail',
      comment: 'mx.example: domain does not designate 192.0.2.1',
      props: { receiver: 'mx.example', 'client-ip': '192.0.2.1', 'envelope-from': 'x@a.example' },
    });
    expect(failedChecks(spf)).toEqual(['SPF softfail']);
  });

  it.each([
    ['pass', 'pass'],
    ['softfail', 'fail'],
    ['temperror', 'fail'],
    ['hardfail', 'fail'],
    ['neutral', 'neutral'],
    ['none', 'neutral'],
  ])('classes %s as %s', (result, expected) => {
    expect(resultClass(result)).toBe(expected);
  });
});

describe('analyzeHeaders: envelope and warnings', () => {
  it('decodes the envelope, reads DKIM signatures and warns about a foreign Reply-To', () => {
    const analysis = analyzeHeaders(
      '\uFEFF\nFrom sender Tue Oct  1 10:00:00 2024\n' +
        'From: =?utf-8?q?Ren=C3=A9?= <rene@X.example>\n' +
        'Reply-To: <help@y.example>\n' +
        'Subject: =?utf-8?b?4oKs?= 5\n' +
        'Message-ID: <id@x.example>\n' +
        'DKIM-Signature: v=1; a=rsa-sha256; d=X.Example; s=sel1;\n  b=abc\n  def\n',
    );
    expect(analysis.from).toBe('René <rene@X.example>');
    expect(analysis.subject).toBe('€ 5');
    expect(analysis.messageId).toBe('<id@x.example>');
    expect(analysis.dkimSignatures).toEqual([{ domain: 'x.example', selector: 'sel1', algorithm: 'rsa-sha256' }]);
    expect(analysis.warnings).toEqual(['Replies go to y.example, not to the sender domain x.example.']);
  });

  it('refuses text without mail headers', () => {
    expect(() => analyzeHeaders('hello: there\nnothing to see')).toThrow(NO_HEADERS);
    expect(() => analyzeHeaders('')).toThrow(NO_HEADERS);
  });
});

describe('formatDelay and report', () => {
  it.each([
    [0, '<1 s'],
    [-400, '-<1 s'],
    [40_000, '40 s'],
    [312_000, '5 min 12 s'],
    [7_200_000, '2 h'],
    [97_200_000, '1 d 3 h'],
    [90_061_000, '1 d 1 h'],
    [-3_601_000, '-1 h'],
    [59_600, '1 min'],
  ])('%d ms reads %s', (ms, text) => {
    expect(formatDelay(ms)).toBe(text);
  });

  it('writes the report with its keys in order', () => {
    const analysis = analyzeHeaders(
      'Received: from a by b; Tue, 1 Oct 2024 10:00:05 +0000\nDate: Tue, 1 Oct 2024 10:00:00 +0000\nAuthentication-Results: b; spf=pass\n',
    );
    const text = report(analysis);
    expect(Object.keys(JSON.parse(text))).toEqual([
      'from', 'subject', 'date', 'totalDelayMs', 'authentication', 'dkimSignatures', 'hops', 'warnings',
    ]);
    expect(JSON.parse(text).hops).toEqual([
      { index: 1, from: 'a', ip: '', by: 'b', protocol: '', date: '2024-10-01T10:00:05.000Z', delayMs: 5000 },
    ]);
    expect(text).toContain('\n  "date": "2024-10-01T10:00:00.000Z"');
  });
});
