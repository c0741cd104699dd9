// The decoding call: RGBA pixels in, the text and four corners out, trying the
// image as it is and with inverted brightness (light codes on dark backgrounds).
import jsQR from 'jsqr';

export interface Point {
  x: number;
  y: number;
}

export interface DecodedCode {
  text: string;
  location: { topLeft: Point; topRight: Point; bottomRight: Point; bottomLeft: Point };
}

export function decodeQr(data: Uint8ClampedArray, width: number, height: number): DecodedCode | null {
  if (width <= 0 || height <= 0 || data.length < width * height * 4) return null;
  const found = jsQR(data, width, height, { inversionAttempts: 'attemptBoth' });
  if (!found) return null;
  const { topLeftCorner, topRightCorner, bottomRightCorner, bottomLeftCorner } = found.location;
  const point = ({ x, y }: Point) => ({ x, y });
  return {
    text: found.data,
    location: { topLeft: point(topLeftCorner), topRight: point(topRightCorner), bottomRight: point(bottomRightCorner), bottomLeft: point(bottomLeftCorner) },
  };
}
