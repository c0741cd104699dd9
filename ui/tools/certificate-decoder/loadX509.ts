// Loads the library chunk once; a failed load is forgotten so the next decode tries again.
import { loadOnce } from '../../lib/async/loadOnce';

export type X509 = (typeof import('./x509Library'))['x509'];

export const loadX509: () => Promise<X509> = loadOnce(() => import('./x509Library').then((chunk) => chunk.x509));
