// The X.509 library and the metadata polyfill it needs, in one chunk loaded on the first decode.
import 'reflect-metadata';
import * as x509 from '@peculiar/x509';

x509.cryptoProvider.set(globalThis.crypto);

export { x509 };
