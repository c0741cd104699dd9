// The validator library, loaded on first use: one instance per rule set with every
// error collected, strict mode off, the failing data kept, no automatic schema check,
// discriminators on and the standard formats added. It has no schema loader, so it
// never fetches a remote $ref.
import type { Validators } from './compileSchema';

export async function loadValidators(): Promise<Validators> {
  const [{ default: Ajv }, { default: Ajv2019 }, { default: Ajv2020 }, { default: addFormats }] = await Promise.all([
    import('ajv'),
    import('ajv/dist/2019'),
    import('ajv/dist/2020'),
    import('ajv-formats'),
  ]);
  const options = { allErrors: true, strict: false, verbose: true, validateSchema: false, discriminator: true } as const;
  const draft07 = new Ajv(options);
  const draft2019 = new Ajv2019(options);
  const draft2020 = new Ajv2020(options);
  for (const ajv of [draft07, draft2019, draft2020]) addFormats(ajv);
  return { draft07, draft2019, draft2020 };
}
