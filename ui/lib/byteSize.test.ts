import { describe, expect, it } from 'vitest';
import table from '../../core/lib/tests/tables/byte_size.json';
import { formatByteSize } from './byteSize';

const fromBits = (hex: string) => new Float64Array(new BigUint64Array([BigInt(hex)]).buffer)[0];

describe('formatByteSize', () => {
  it('writes the named examples', () => {
    expect([1536, 10240, 1023, 1152, 1048575].map(formatByteSize)).toEqual([
      '1.50 KB', '10.0 KB', '1023 B', '1.13 KB', '1024.0 KB',
    ]);
  });

  it('agrees with the table the core is tested against', () => {
    for (const [bits, expected] of table as [string, string][]) {
      expect(formatByteSize(fromBits(bits)), bits).toBe(expected);
    }
  });
});
