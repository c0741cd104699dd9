import type { Width } from './numberBaseCore';

export interface BitGridProps {
  /** The unsigned pattern, most significant bit first. */
  bits: string;
  width: Width;
  onFlip: (bit: number) => void;
}

/** One group of eight buttons per byte, from the most significant, each named "Bit {n}". */
export function BitGrid({ bits, width, onFlip }: BitGridProps) {
  const bytes = Array.from({ length: width / 8 }, (_, index) => width - 8 * index - 1);
  return (
    <div className="number-base-bits" role="group" aria-label="Bits">
      {bytes.map((high) => (
        <div className="number-base-byte" key={high}>
          <div className="number-base-byte-bits">
            {Array.from({ length: 8 }, (_, offset) => {
              const bit = high - offset;
              const set = bits[width - 1 - bit] === '1';
              return (
                <button
                  key={bit}
                  type="button"
                  className="number-base-bit"
                  aria-pressed={set}
                  aria-label={`Bit ${bit}`}
                  title={`Bit ${bit}`}
                  onClick={() => onFlip(bit)}
                >
                  {set ? '1' : '0'}
                </button>
              );
            })}
          </div>
          <span className="number-base-byte-caption">
            {high}:{high - 7}
          </span>
        </div>
      ))}
    </div>
  );
}
