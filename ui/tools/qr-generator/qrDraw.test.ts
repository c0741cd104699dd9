import { expect, it } from 'vitest';
import table from '../../../core/tools/qr-generator/tests/logo_area.twin.json';
import { logoArea } from './qrDraw';

// The core's SVG writer (core/tools/qr-generator/payloads.cpp) runs the same table.
it.each(table.areas)('a logo in $n modules covers $size from $start', ({ n, start, size }) => {
  expect(logoArea(n)).toEqual({ start, size });
});
