export type Inflated = { ok: true; output: Uint8Array } | { ok: false; tooLarge: boolean };

/** Output chunks kept under a byte budget; `add` answers false once it is passed. */
export class ChunkBudget {
  private readonly chunks: Uint8Array[] = [];
  private total = 0;

  constructor(private readonly limit: number) {}

  add(chunk: Uint8Array): boolean {
    this.total += chunk.length;
    if (this.total > this.limit) {
      this.chunks.length = 0;
      return false;
    }
    this.chunks.push(chunk);
    return true;
  }

  joined(): Uint8Array {
    const output = new Uint8Array(this.total);
    let at = 0;
    for (const chunk of this.chunks) {
      output.set(chunk, at);
      at += chunk.length;
    }
    return output;
  }
}
