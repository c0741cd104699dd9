import { CertificateDecoder } from './CertificateDecoder';

export default CertificateDecoder;
